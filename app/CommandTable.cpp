#include "app/CommandTable.h"

namespace {

MenuItem cmd(int id, const char* shortcut = "", const char* icon = "") {
    return MenuItem{ItemKind::Command, id, shortcut, icon, {}};
}
MenuItem tag(int id, const char* icon, const char* shortcut = "") {
    return cmd(id, shortcut, icon);
}
MenuItem check(int id, const char* shortcut = "") {
    return MenuItem{ItemKind::Check, id, shortcut, "", {}};
}
MenuItem radio(int id, const char* shortcut) {
    return MenuItem{ItemKind::Radio, id, shortcut, "", {}};
}
MenuItem sep() {
    return MenuItem{ItemKind::Separator, 0, "", "", {}};
}
MenuItem sub(int id, std::vector<MenuItem> children, const char* icon = "") {
    return MenuItem{ItemKind::Submenu, id, "", icon, std::move(children)};
}
MenuItem recent(int id) {
    return MenuItem{ItemKind::RecentList, id, "", "", {}};
}

std::vector<MenuItem> fontSizes() {
    std::vector<MenuItem> items;
    for (int id = 7667; id <= 7680; ++id)
        items.push_back(cmd(id));
    return items;
}

std::vector<MenuItem> headings() {
    std::vector<MenuItem> items;
    const char* keys[] = {"Ctrl+Shift+1", "Ctrl+Shift+2", "Ctrl+Shift+3",
                          "Ctrl+Shift+4", "Ctrl+Shift+5", "Ctrl+Shift+6"};
    for (int i = 0; i < 6; ++i)
        items.push_back(cmd(7650 + i, keys[i]));
    return items;
}

MenuItem customButtons() {
    return sub(
        950, {tag(951, "configure_custom"), sep(), MenuItem{ItemKind::CustomList, 0, "", "", {}}});
}

std::vector<MenuItem> fileMenu() {
    return {cmd(7594, "Ctrl+N"),
            cmd(7595, "Ctrl+O"),
            cmd(7596),
            cmd(7597, "Ctrl+W"),
            cmd(7598),
            sep(),
            cmd(7599),
            sep(),
            cmd(7600, "Ctrl+S"),
            cmd(7601),
            cmd(7602),
            sep(),
            sub(7603, {recent(7603)}),
            sep(),
            cmd(7604, "Ctrl+Shift+P"),
            sep(),
            cmd(7708),
            sep(),
            cmd(7607, "Alt+F4")};
}

std::vector<MenuItem> editMenu() {
    return {cmd(7614, "Ctrl+Z"), cmd(7712, "Ctrl+Shift+Z"),
            cmd(7615, "Ctrl+Y"), sep(),
            cmd(7616, "Ctrl+X"), cmd(7617, "Ctrl+C"),
            cmd(7618, "Ctrl+V"), cmd(7619, "Ctrl+Del"),
            cmd(7620, "Ctrl+A"), sep(),
            cmd(7621, "Ctrl+F"), cmd(7622, "Ctrl+H"),
            cmd(7623, "F3"),     sep(),
            cmd(7605, "Ctrl+M"), cmd(7606, "Ctrl+Shift+M")};
}

std::vector<MenuItem> projectMenu() {
    return {cmd(7624),
            cmd(7625),
            sep(),
            cmd(7626, "Ctrl+T"),
            cmd(7627, "Ctrl+J"),
            cmd(7628),
            sep(),
            cmd(7629),
            cmd(7630),
            sep(),
            cmd(7631),
            sep(),
            sub(7632, {recent(7632)}),
            sep(),
            cmd(7633, "F12")};
}

std::vector<MenuItem> optionsMenu() {
    return {cmd(7634),
            sep(),
            check(7635),
            check(7636),
            check(7637),
            check(7749, "F4"),
            sep(),
            radio(843, "Ctrl+Shift+N"),
            radio(844, "Ctrl+Shift+E"),
            sep(),
            cmd(842, "F10"),
            cmd(7638, "Shift+F10"),
            sep(),
            cmd(7733, "Shift+F12")};
}

MenuItem commonPage() {
    return sub(7639,
               {tag(350, "font", "Ctrl+D"),
                sub(7519, fontSizes(), "font_size"),
                sep(),
                sub(7520, headings(), "heading"),
                tag(7522, "bold", "Ctrl+B"),
                tag(7523, "italic", "Ctrl+I"),
                tag(7524, "underline", "Ctrl+U"),
                tag(856, "align_left", "Ctrl+Shift+G"),
                tag(7521, "center", "Ctrl+E"),
                tag(857, "align_right", "Ctrl+Shift+D"),
                tag(7525, "blink"),
                tag(7526, "strike"),
                sub(7527, {cmd(7664), cmd(7665), cmd(7666)}, "preformatted"),
                tag(7528, "blockquote"),
                sep(),
                sub(7529, {cmd(7656, "Ctrl+R"), cmd(7657), cmd(7658), cmd(7659)}, "line_break"),
                tag(7530, "nobr"),
                sub(7531, {cmd(7660, "Ctrl+P"), cmd(7661), cmd(7662), cmd(7663)}, "paragraph"),
                tag(7532, "comment", "Ctrl+Alt+M"),
                tag(7543, "font_color")});
}

MenuItem specializedPage() {
    return sub(7640, {tag(7533, "image"), tag(7540, "image_map"), tag(7539, "body"), sep(),
                      tag(7535, "external_link", "Ctrl+K"), tag(7536, "internal_link"),
                      tag(7747, "existing_destination"), sep(), tag(7534, "horizontal_line"),
                      tag(918, "style_sheet"), tag(7541, "java_applet"),
                      tag(7572, "embedded_module"), tag(352, "base_font"), sep(),
                      tag(7537, "special_characters", "F7"), tag(7538, "tags_summary", "F8")});
}

MenuItem tablesPage() {
    return sub(7641,
               {tag(589, "table"), tag(491, "frames"), sep(), tag(7546, "ordered_list"),
                tag(7547, "unordered_list"), tag(7548, "definition_list"), tag(7549, "menu_list")});
}

MenuItem formsPage() {
    return sub(7642, {tag(7551, "form"), sep(), tag(7552, "checkbox"), tag(7553, "radio"),
                      tag(7554, "listbox"), tag(7555, "combobox"), tag(7556, "text_field"),
                      tag(7557, "password"), tag(7558, "textarea"), sep(), tag(7559, "button"),
                      tag(7560, "reset_button"), tag(7561, "submit_button"), sep(),
                      tag(7562, "hidden"), tag(7563, "form_image")});
}

MenuItem headerPage() {
    return sub(7643, {tag(7564, "header_properties"), sep(), tag(7565, "base"), tag(7566, "meta"),
                      tag(7567, "relation_link"), tag(7568, "isindex")});
}

MenuItem extensionsPage() {
    return sub(7644, {tag(912, "activex"), tag(7569, "marquee"), tag(7570, "background_sound"),
                      tag(833, "table3d"), sep(), tag(7743, "spacer")});
}

MenuItem javaScriptPage() {
    return sub(7645,
               {tag(7573, "define_script"), tag(7727, "js_summary", "F9"), sep(),
                tag(7575, "banner"), tag(7576, "time_date"), tag(7694, "url_list"),
                tag(830, "text_gradation"), tag(831, "select_images"),
                tag(832, "alternative_images"), tag(7766, "rotating_images"),
                tag(7728, "explanation_window"), tag(7760, "news_box"), tag(868, "screen_flash")});
}

std::vector<MenuItem> tabsMenu() {
    return {commonPage(), specializedPage(), tablesPage(),     formsPage(),
            headerPage(), extensionsPage(),  javaScriptPage(), customButtons()};
}

std::vector<MenuItem> helpMenu() {
    return {cmd(7646), cmd(7647), cmd(7756), cmd(853), sep(), cmd(7757), sep(), cmd(7649)};
}

} // namespace

const std::vector<MenuItem>& mainMenus() {
    static const std::vector<MenuItem> menus = {sub(7608, fileMenu()),    sub(7609, editMenu()),
                                                sub(7610, projectMenu()), sub(7611, optionsMenu()),
                                                sub(7612, tabsMenu()),    sub(7613, helpMenu())};
    return menus;
}

const std::vector<MenuItem>& editorContextMenu() {
    static const std::vector<MenuItem> menu = {MenuItem{ItemKind::EditTag, 0, "", "", {}},
                                               sep(),
                                               customButtons(),
                                               sep(),
                                               cmd(7616, "Ctrl+X"),
                                               cmd(7617, "Ctrl+C"),
                                               cmd(7618, "Ctrl+V"),
                                               sep(),
                                               cmd(927, "Ctrl+D"),
                                               cmd(854),
                                               sep(),
                                               cmd(7723, "Ctrl+G"),
                                               cmd(7724, "Ctrl+Shift+G"),
                                               sep(),
                                               cmd(7605, "Ctrl+M"),
                                               cmd(7606, "Ctrl+Shift+M"),
                                               sep(),
                                               cmd(869, "F1")};
    return menu;
}

const std::vector<ToolButton>& mainToolBar() {
    static const std::vector<ToolButton> buttons = {{7505, 7594, "new_file", true},
                                                    {7507, 7595, "open_file"},
                                                    {7508, 7600, "save_file"},
                                                    {7506, 7597, "close_file"},
                                                    {7767, 7626, "new_project", true},
                                                    {7509, 7627, "open_project"},
                                                    {7510, 7629, "save_project"},
                                                    {7768, 7628, "close_project"},
                                                    {7513, 7616, "cut", true},
                                                    {7515, 7617, "copy"},
                                                    {7514, 7618, "paste"},
                                                    {7516, 7614, "undo"},
                                                    {7711, 7712, "redo"},
                                                    {7511, 7604, "print", true},
                                                    {7512, 7621, "find"},
                                                    {7769, 842, "internal_browser", true},
                                                    {7517, 7638, "external_browser"},
                                                    {7770, 7646, "help_content", true},
                                                    {924, 924, "file_manager"}};
    return buttons;
}

const std::vector<TagPage>& tagPages() {
    static const std::vector<TagPage> pages = {{7686, 7639}, {7687, 7640}, {7688, 7641},
                                               {7689, 7642}, {7690, 7643}, {7691, 7644},
                                               {7692, 7645}, {949, 950}};
    return pages;
}

const MenuItem* findItem(const std::vector<MenuItem>& items, int id) {
    for (const auto& item : items) {
        if (item.id == id && item.kind != ItemKind::Separator)
            return &item;
        if (const MenuItem* inner = findItem(item.children, id))
            return inner;
    }
    return nullptr;
}
