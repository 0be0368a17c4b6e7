/*
 * Describes the program's menus, the editor's context menu, the main tool bar and the tag tool
 * bar's pages as plain data. Small helpers build a MenuItem of each kind, and one function per
 * menu or tag page gathers them. Each public function builds its table once, in a function-local
 * static, and returns it by reference. Every caller therefore sees the same vectors, and pointers
 * into them stay valid until the program ends. findItem searches such a tree for a command id.
 */
#include "app/CommandTable.h"

#include "markup/CommandIds.h"

namespace {

// Shortcut and icon are text, empty when the item has none; a command never has children.
MenuItem command(int id, const char* shortcut = "", const char* icon = "") {
    return MenuItem{ItemKind::Command, id, shortcut, icon, {}};
}
// Takes the icon before the shortcut, so the shortcut is the optional argument: tag(cmd::Bold,
// "bold", "Ctrl+B") gives the same item as command(cmd::Bold, "Ctrl+B", "bold").
MenuItem tag(int id, const char* icon, const char* shortcut = "") {
    return command(id, shortcut, icon);
}
// A checkable item; check items and radio items carry no icon.
MenuItem check(int id, const char* shortcut = "") {
    return MenuItem{ItemKind::Check, id, shortcut, "", {}};
}
MenuItem radio(int id, const char* shortcut) {
    return MenuItem{ItemKind::Radio, id, shortcut, "", {}};
}
// Separators have id 0, and findItem never returns one.
MenuItem sep() {
    return MenuItem{ItemKind::Separator, 0, "", "", {}};
}
// A submenu keeps its own id and takes its children by move.
MenuItem sub(int id, std::vector<MenuItem> children, const char* icon = "") {
    return MenuItem{ItemKind::Submenu, id, "", icon, std::move(children)};
}
// Marks where a list of recent entries goes. It carries the id of the submenu that holds it, so
// findItem on that id returns the submenu first.
MenuItem recent(int id) {
    return MenuItem{ItemKind::RecentList, id, "", "", {}};
}

// One item for each id from FontSizeMinus7 through FontSizePlus7 inclusive, so these ids must stay
// consecutive and in order.
std::vector<MenuItem> fontSizes() {
    std::vector<MenuItem> items;
    for (int id = cmd::FontSizeMinus7; id <= cmd::FontSizePlus7; ++id)
        items.push_back(command(id));
    return items;
}

// Heading ids are taken as Heading1 plus an offset: i = 2 gives Heading1 + 2 with Ctrl+Shift+3.
// The six heading ids must therefore be consecutive.
std::vector<MenuItem> headings() {
    std::vector<MenuItem> items;
    const char* keys[] = {"Ctrl+Shift+1", "Ctrl+Shift+2", "Ctrl+Shift+3",
                          "Ctrl+Shift+4", "Ctrl+Shift+5", "Ctrl+Shift+6"};
    for (int i = 0; i < 6; ++i)
        items.push_back(command(cmd::Heading1 + i, keys[i]));
    return items;
}

// Both the Tabs menu and the context menu call this function. The CustomList item with id 0 marks
// the place of the custom list, after the configure item and a separator.
MenuItem customButtons() {
    return sub(cmd::CustomButtonsMenu, {tag(cmd::ConfigureCustomButtons, "configure_custom"), sep(),
                                        MenuItem{ItemKind::CustomList, 0, "", "", {}}});
}

// Reopen, Close, CloseAll, ImportFile, Save, SaveAs, SaveAll, Print and CompressTags are among the
// items that the command states switch off while no document is open.
std::vector<MenuItem> fileMenu() {
    return {command(cmd::New, "Ctrl+N"),
            command(cmd::Open, "Ctrl+O"),
            command(cmd::Reopen),
            command(cmd::Close, "Ctrl+W"),
            command(cmd::CloseAll),
            sep(),
            command(cmd::ImportFile),
            sep(),
            command(cmd::Save, "Ctrl+S"),
            command(cmd::SaveAs),
            command(cmd::SaveAll),
            sep(),
            sub(cmd::LastFilesMenu, {recent(cmd::LastFilesMenu)}),
            sep(),
            command(cmd::Print, "Ctrl+Shift+P"),
            sep(),
            command(cmd::CompressTags),
            sep(),
            command(cmd::Exit, "Alt+F4")};
}

// Undo and Redo are enabled by updateCommandStates from the document's history, and Paste from the
// clipboard's text.
std::vector<MenuItem> editMenu() {
    return {command(cmd::Undo, "Ctrl+Z"),
            command(cmd::Redo, "Ctrl+Shift+Z"),
            command(cmd::RepeatLastCommand, "Ctrl+Y"),
            sep(),
            command(cmd::Cut, "Ctrl+X"),
            command(cmd::Copy, "Ctrl+C"),
            command(cmd::Paste, "Ctrl+V"),
            command(cmd::Clear, "Ctrl+Del"),
            command(cmd::SelectAll, "Ctrl+A"),
            sep(),
            command(cmd::Find, "Ctrl+F"),
            command(cmd::Replace, "Ctrl+H"),
            command(cmd::FindNext, "F3"),
            sep(),
            command(cmd::ConvertCharacters, "Ctrl+M"),
            command(cmd::ReturnToCharacters, "Ctrl+Shift+M"),
            sep(),
            command(cmd::RereadInOtherEncoding)};
}

// Add and Remove file are switched off on every update made while no document is open.
std::vector<MenuItem> projectMenu() {
    return {command(cmd::AddFileToProject),
            command(cmd::RemoveFileFromProject),
            sep(),
            command(cmd::NewProject, "Ctrl+T"),
            command(cmd::OpenProject, "Ctrl+J"),
            command(cmd::CloseProject),
            sep(),
            command(cmd::SaveProject),
            command(cmd::SaveProjectAs),
            sep(),
            command(cmd::OpenAllProjectFiles),
            sep(),
            sub(cmd::LastProjectsMenu, {recent(cmd::LastProjectsMenu)}),
            sep(),
            command(cmd::ToggleProjectManager, "F12")};
}

// StartInternalBrowser and StartExternalBrowser use the same command ids as their tool buttons,
// and both items are disabled while no document is open.
std::vector<MenuItem> optionsMenu() {
    return {command(cmd::Preferences),
            sep(),
            check(cmd::ShowStatusBar),
            check(cmd::ShowToolBar),
            check(cmd::ShowMarginsBar),
            check(cmd::ShowInternalBrowser, "F4"),
            sep(),
            radio(cmd::PreviewInBrowser1, "Ctrl+Shift+N"),
            radio(cmd::PreviewInBrowser2, "Ctrl+Shift+E"),
            sep(),
            command(cmd::StartInternalBrowser, "F10"),
            command(cmd::StartExternalBrowser, "Shift+F10"),
            sep(),
            command(cmd::RecolourTags, "Shift+F12")};
}

// The Common tag page. Each tag carries its icon name, and the nested submenus for font size,
// headings, preformatted text, line breaks and paragraphs take their icon as the third argument.
MenuItem commonPage() {
    return sub(cmd::CommonMenu,
               {tag(cmd::Font, "font", "Ctrl+D"),
                sub(cmd::FontSizeMenu, fontSizes(), "font_size"),
                sep(),
                sub(cmd::HeadingMenu, headings(), "heading"),
                tag(cmd::Bold, "bold", "Ctrl+B"),
                tag(cmd::Italic, "italic", "Ctrl+I"),
                tag(cmd::Underline, "underline", "Ctrl+U"),
                tag(cmd::AlignLeft, "align_left", "Ctrl+Shift+G"),
                tag(cmd::Center, "center", "Ctrl+E"),
                tag(cmd::AlignRight, "align_right", "Ctrl+Shift+D"),
                tag(cmd::Blink, "blink"),
                tag(cmd::Strike, "strike"),
                sub(cmd::PreformattedMenu,
                    {command(cmd::Preformatted), command(cmd::Preformatted40),
                     command(cmd::Preformatted132)},
                    "preformatted"),
                tag(cmd::BlockQuote, "blockquote"),
                sep(),
                sub(cmd::LineBreakMenu,
                    {command(cmd::LineBreak, "Ctrl+R"), command(cmd::LineBreakClearRight),
                     command(cmd::LineBreakClearLeft), command(cmd::LineBreakClearAll)},
                    "line_break"),
                tag(cmd::NoLineBreak, "nobr"),
                sub(cmd::ParagraphMenu,
                    {command(cmd::Paragraph, "Ctrl+P"), command(cmd::ParagraphLeft),
                     command(cmd::ParagraphCenter), command(cmd::ParagraphRight)},
                    "paragraph"),
                tag(cmd::Comment, "comment", "Ctrl+Alt+M"),
                tag(cmd::FontColour, "font_color")});
}

// JavaApplet here is the command that the applet dialog is registered for.
MenuItem specializedPage() {
    return sub(cmd::SpecializedMenu,
               {tag(cmd::Image, "image"), tag(cmd::ImageMap, "image_map"),
                tag(cmd::DocumentBody, "body"), sep(),
                tag(cmd::ExternalLink, "external_link", "Ctrl+K"),
                tag(cmd::InternalLink, "internal_link"),
                tag(cmd::ExistingDestination, "existing_destination"), sep(),
                tag(cmd::HorizontalLine, "horizontal_line"), tag(cmd::StyleSheet, "style_sheet"),
                tag(cmd::JavaApplet, "java_applet"), tag(cmd::EmbeddedModule, "embedded_module"),
                tag(cmd::BaseFont, "base_font"), sep(),
                tag(cmd::SpecialCharacters, "special_characters", "F7"),
                tag(cmd::TagsSummary, "tags_summary", "F8")});
}

MenuItem tablesPage() {
    return sub(cmd::TablesMenu,
               {tag(cmd::Table, "table"), tag(cmd::Frames, "frames"), sep(),
                tag(cmd::OrderedList, "ordered_list"), tag(cmd::UnorderedList, "unordered_list"),
                tag(cmd::DefinitionList, "definition_list"), tag(cmd::MenuList, "menu_list")});
}

MenuItem formsPage() {
    return sub(cmd::FormsMenu,
               {tag(cmd::Form, "form"), sep(), tag(cmd::CheckBox, "checkbox"),
                tag(cmd::RadioButton, "radio"), tag(cmd::ListBox, "listbox"),
                tag(cmd::ComboBox, "combobox"), tag(cmd::TextField, "text_field"),
                tag(cmd::Password, "password"), tag(cmd::TextArea, "textarea"), sep(),
                tag(cmd::Button, "button"), tag(cmd::ResetButton, "reset_button"),
                tag(cmd::SubmitButton, "submit_button"), sep(), tag(cmd::HiddenField, "hidden"),
                tag(cmd::FormImage, "form_image")});
}

MenuItem headerPage() {
    return sub(cmd::HeaderMenu,
               {tag(cmd::HeaderProperties, "header_properties"), sep(), tag(cmd::Base, "base"),
                tag(cmd::Meta, "meta"), tag(cmd::RelationLink, "relation_link"),
                tag(cmd::IsIndex, "isindex")});
}

MenuItem extensionsPage() {
    return sub(cmd::ExtensionsMenu,
               {tag(cmd::Object, "activex"), tag(cmd::Marquee, "marquee"),
                tag(cmd::BackgroundSound, "background_sound"), tag(cmd::Table3D, "table3d"), sep(),
                tag(cmd::Spacer, "spacer")});
}

MenuItem javaScriptPage() {
    return sub(cmd::JavaScriptMenu,
               {tag(cmd::DefineScript, "define_script"),
                tag(cmd::JavaScriptSummary, "js_summary", "F9"), sep(), tag(cmd::Banner, "banner"),
                tag(cmd::TimeDate, "time_date"), tag(cmd::UrlList, "url_list"),
                tag(cmd::TextGradation, "text_gradation"), tag(cmd::SelectImages, "select_images"),
                tag(cmd::AlternativeImages, "alternative_images"),
                tag(cmd::RotatingImages, "rotating_images"),
                tag(cmd::ExplanationWindow, "explanation_window"), tag(cmd::NewsBox, "news_box"),
                tag(cmd::ScreenFlash, "screen_flash")});
}

// The seven tag pages and then the custom buttons, in the same order as tagPages lists them.
std::vector<MenuItem> tabsMenu() {
    return {commonPage(), specializedPage(), tablesPage(),     formsPage(),
            headerPage(), extensionsPage(),  javaScriptPage(), customButtons()};
}

std::vector<MenuItem> helpMenu() {
    return {command(cmd::HelpContents),
            command(cmd::HtmlReference),
            command(cmd::JavaScriptReference),
            command(cmd::AppletsHelp),
            sep(),
            command(cmd::TipOfTheDay),
            sep(),
            command(cmd::About)};
}

} // namespace

// Built on the first call and kept. DisableMainCommands switches off each of these six top menus.
const std::vector<MenuItem>& mainMenus() {
    static const std::vector<MenuItem> menus = {
        sub(cmd::FileMenu, fileMenu()),       sub(cmd::EditMenu, editMenu()),
        sub(cmd::ProjectMenu, projectMenu()), sub(cmd::OptionsMenu, optionsMenu()),
        sub(cmd::TabsMenu, tabsMenu()),       sub(cmd::HelpMenu, helpMenu())};
    return menus;
}

// The EditTag item comes first. The custom-buttons submenu is built again by customButtons, as a
// separate value with the same structure as the one in the Tabs menu.
const std::vector<MenuItem>& editorContextMenu() {
    static const std::vector<MenuItem> menu = {MenuItem{ItemKind::EditTag, 0, "", "", {}},
                                               sep(),
                                               customButtons(),
                                               sep(),
                                               command(cmd::Cut, "Ctrl+X"),
                                               command(cmd::Copy, "Ctrl+C"),
                                               command(cmd::Paste, "Ctrl+V"),
                                               sep(),
                                               command(cmd::ContextFont, "Ctrl+D"),
                                               command(cmd::ContextList),
                                               sep(),
                                               command(cmd::QuickImage, "Ctrl+G"),
                                               command(cmd::QuickExternalLink, "Ctrl+Shift+G"),
                                               sep(),
                                               command(cmd::ConvertCharacters, "Ctrl+M"),
                                               command(cmd::ReturnToCharacters, "Ctrl+Shift+M"),
                                               sep(),
                                               command(cmd::TagHelp, "F1")};
    return menu;
}

// Tool buttons in bar order, each with the command it runs and an icon name. The true flag is set
// on new file, new project, cut, print, internal browser and help contents, each the first of a
// group.
const std::vector<ToolButton>& mainToolBar() {
    static const std::vector<ToolButton> buttons = {
        {button::NewFile, cmd::New, "new_file", true},
        {button::OpenFile, cmd::Open, "open_file"},
        {button::SaveFile, cmd::Save, "save_file"},
        {button::CloseFile, cmd::Close, "close_file"},
        {button::NewProject, cmd::NewProject, "new_project", true},
        {button::OpenProject, cmd::OpenProject, "open_project"},
        {button::SaveProject, cmd::SaveProject, "save_project"},
        {button::CloseProject, cmd::CloseProject, "close_project"},
        {button::Cut, cmd::Cut, "cut", true},
        {button::Copy, cmd::Copy, "copy"},
        {button::Paste, cmd::Paste, "paste"},
        {button::Undo, cmd::Undo, "undo"},
        {button::Redo, cmd::Redo, "redo"},
        {button::Print, cmd::Print, "print", true},
        {button::Find, cmd::Find, "find"},
        {button::StartInternalBrowser, cmd::StartInternalBrowser, "internal_browser", true},
        {button::StartExternalBrowser, cmd::StartExternalBrowser, "external_browser"},
        {button::HelpContents, cmd::HelpContents, "help_content", true},
        {button::FileManager, cmd::FileManager, "file_manager"}};
    return buttons;
}

// Pairs each page id of the tag tool bar with the Tabs submenu at the same position, eight pairs
// in all.
const std::vector<TagPage>& tagPages() {
    static const std::vector<TagPage> pages = {
        {page::Common, cmd::CommonMenu},         {page::Specialized, cmd::SpecializedMenu},
        {page::Tables, cmd::TablesMenu},         {page::Forms, cmd::FormsMenu},
        {page::Header, cmd::HeaderMenu},         {page::Extensions, cmd::ExtensionsMenu},
        {page::JavaScript, cmd::JavaScriptMenu}, {page::CustomButtons, cmd::CustomButtonsMenu}};
    return pages;
}

// Searches depth first in item order, and an item is checked before its children: for
// cmd::LastFilesMenu the submenu is returned, not the RecentList inside it. Separators are never
// matched. Returns nullptr when the id is nowhere in the tree.
const MenuItem* findItem(const std::vector<MenuItem>& items, int id) {
    for (const auto& item : items) {
        if (item.id == id && item.kind != ItemKind::Separator)
            return &item;
        if (const MenuItem* inner = findItem(item.children, id))
            return inner;
    }
    return nullptr;
}
