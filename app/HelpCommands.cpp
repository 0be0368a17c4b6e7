// The Help menu: the help files' contents, help on the tag under the caret, the tip of the day
// and the about box.

#include "app/HelpCommands.h"

#include "app/AppSettings.h"
#include "app/TAstuceFrm.h"
#include "app/TLoadingFrm.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/TagHelp.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/FieldHelp.h"
#include "platform/HelpSeam.h"
#include "platform/HelpWindow.h"
#include "platform/ModalSeam.h"

void showAboutBox(QWidget* parent) {
    TLoadingFrm about(apppaths::dataPath("qmark.grf"), parent);
    modal::run(about);
}

void showTipOfTheDay(AppSettings& settings, QWidget* parent) {
    TAstuceFrm tip(apppaths::dataPath("ref/tips.ref"), settings.tipsNum, settings.showTips, parent);
    modal::run(tip);
    // However the window was closed (OK, Escape, the close box), the next opening starts with
    // the following tip.
    settings.tipsNum = tip.numberAfterClose();
    settings.showTips = tip.showAtStart();
}

namespace {

QString helpFile(const char* name) {
    return QString::fromLatin1(name);
}

// The letters and digits around the caret of the active page, upper-cased; empty with no page.
std::string wordAtCaret(TMDIChild* document) {
    if (!document)
        return {};
    const DocumentEditor& memo = *document->memo();
    const int caret = memo.SelStart();
    const int line = memo.LineOf(caret);
    return taghelp::wordAtCaret(memo.LineText(line),
                                static_cast<std::size_t>(caret - memo.LineStart(line)));
}

} // namespace

void showHelpOnTag(TMDIChild* document) {
    const std::string word = wordAtCaret(document);
    if (const int topic = taghelp::referenceTopic(word))
        help::topic(helpFile(help::kHtmlReference), topic);
    else if (!word.empty())
        help::show({helpFile(help::kHtmlReference), 0, codec::documentToQt(word)});
    else
        help::contents(helpFile(help::kProgramHelp));
}

HelpLauncher::HelpLauncher(LauncherHost& host, AppSettings& settings) : Launcher(host) {
    // The help window belongs to the main window and closes with it.
    help::setOwner(m_host.dialogParent());
    // F1 in a dialog asks for help on its field; in the main window it stays help on the tag.
    fieldhelp::install();
    m_host.on(cmd::TipOfTheDay,
              [this, &settings] { showTipOfTheDay(settings, m_host.dialogParent()); });
    m_host.on(cmd::About, [this] { showAboutBox(m_host.dialogParent()); });
    m_host.on(cmd::HelpContents, [] { help::contents(helpFile(help::kProgramHelp)); });
    m_host.on(cmd::HtmlReference, [] { help::contents(helpFile(help::kHtmlReference)); });
    m_host.on(cmd::JavaScriptReference,
              [] { help::contents(helpFile(help::kJavaScriptReference)); });
    m_host.on(cmd::AppletsHelp, [] { help::contents(helpFile(help::kAppletsHelp)); });
    m_host.on(cmd::TagHelp, [this] { showHelpOnTag(m_host.ActiveDocument()); });
}

HelpLauncher::~HelpLauncher() {
    help::closeHelpWindow();
}
