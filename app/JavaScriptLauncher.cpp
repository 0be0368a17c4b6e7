// The JavaScript wizards: the dialog's page is the one of the item chosen; on OK the wizard's
// script libraries are read first, so that a missing one changes nothing, then every piece goes
// into the page that was active when the dialog opened, with its drawing frozen.

#include "app/JavaScriptLauncher.h"

#include "app/LinkLauncher.h"
#include "dialogs/TJavaScriptsFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/AppPaths.h"
#include "platform/DataFile.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "scripting/WizardOutput.h"

#include <QDir>
#include <QFileInfo>

using scripting::Wizard;

namespace {

// File manager modes for the browse callback, the picture mode when the dialog asks for a picture.
constexpr int kOpenFileMode = 1;
constexpr int kOpenPictureMode = 5;
// Text id of the error that reportUnterminatedBody shows.
constexpr int kUnterminatedBody = 69;

// The active document as the wizards write into it, every piece through InsertMarkup.
class DocumentTarget : public scripting::WizardDocument {
public:
    // Only references are held, so a target must not outlive the child or the repeat lists; write
    // makes one on the stack for a single WriteWizard call.
    DocumentTarget(TMDIChild& child, RepeatLists& repeat) : m_child(child), m_repeat(repeat) {}

    std::string text() const override { return m_child.memo()->Text(); }
    int selStart() const override { return m_child.memo()->SelStart(); }
    int selLength() const override { return m_child.memo()->SelLength(); }
    void select(int start, int length) override {
        m_child.memo()->SetSelStart(start);
        m_child.memo()->SetSelLength(length);
    }
    void insert(std::string_view opening, std::string_view closing, scripting::PieceKind kind,
                bool newStep) override {
        // Wrap and Replace map to their edit kinds, and every other piece kind is inserted.
        const EditKind edit = kind == scripting::PieceKind::Wrap      ? EditKind::Wrap
                              : kind == scripting::PieceKind::Replace ? EditKind::Replace
                                                                      : EditKind::Insert;
        InsertMarkup(m_child, opening, closing, edit, true, newStep, &m_repeat);
    }
    void reportUnterminatedBody() override { msg::show(tx(kUnterminatedBody), msg::Icon::Error); }

private:
    TMDIChild& m_child;
    RepeatLists& m_repeat;
};

// Names are resolved under EScripts/jscript in the data folder; the same path is used to read a
// library and to report it as unreadable.
QString libraryPath(const std::string& name) {
    return apppaths::dataPath("EScripts/jscript/" + QString::fromStdString(name));
}

} // namespace

JavaScriptLauncher::JavaScriptLauncher(LauncherHost& host) : Launcher(host) {
    const auto run = [this](Wizard wizard) {
        TMDIChild* child = m_host.ActiveDocument();
        if (!child)
            return;
        // The explanation window wraps the selection; the others write at the caret.
        if (wizard != Wizard::ExplanationWindow)
            child->memo()->SetSelLength(0);
        const QString caption = child->caption();
        // A caption without a slash gives an empty folder, and linkExists then tests the link
        // exactly as written.
        const QString folder =
            caption.contains('/') ? QFileInfo(caption).absolutePath() : QString();

        TJavaScriptsFrm::Host host;
        host.browse = [this](bool picture) {
            const FileChoice choice =
                m_host.runFileManager(picture ? kOpenPictureMode : kOpenFileMode);
            // A cancel or an empty file name returns an empty Chosen; otherwise the dialog gets
            // the reference, the absolute path and the chosen file's dimensions.
            if (!choice.accepted || choice.fileName.isEmpty())
                return JsWizardHost::Chosen{};
            const QString path = QFileInfo(choice.fileName).absoluteFilePath();
            return JsWizardHost::Chosen{m_host.ReferenceFile(path), path, choice.dimensions};
        };
        host.linkTag = [this](bool internal) { return askLinkStartTag(m_host, internal); };
        host.linkExists = [folder](const QString& link) {
            return QFileInfo(folder.isEmpty() ? link : QDir(folder).filePath(link)).isFile();
        };
        // When another page has become active, nothing is written and true is still returned.
        host.write = [this, child](const scripting::WizardInput& input) {
            if (m_host.ActiveDocument() != child)
                return true;
            std::string missing;
            // Every library is read before any text is touched, so an unreadable one leaves the
            // page unchanged; missing then names the library that failed.
            const std::optional<scripting::Libraries> libraries = scripting::ReadLibraries(
                input, [](const std::string& name) { return readDataFile(libraryPath(name)); },
                missing);
            if (!libraries) {
                reportUnreadableFile(libraryPath(missing));
                return false;
            }
            // The frozen drawing and wait cursor last for the whole WriteWizard call and are
            // released on return.
            FrozenDrawing frozen(m_host.dialogParent());
            WaitCursor busy;
            DocumentTarget target(*child, m_host.repeatLists());
            scripting::WriteWizard(target, input, *libraries);
            return true;
        };
        TJavaScriptsFrm dialog(wizard, host, m_host.dialogParent());
        modal::run(dialog);
        m_host.updateCommandStates();
        // Focus returns to the page only when it is still the active one.
        if (m_host.ActiveDocument() == child)
            child->memo()->setFocus();
    };
    // Each menu id is paired with the wizard page that its dialog opens on.
    const std::pair<int, Wizard> items[] = {
        {cmd::Banner, Wizard::Banner},
        {cmd::TimeDate, Wizard::TimeDate},
        {cmd::UrlList, Wizard::UrlList},
        {cmd::TextGradation, Wizard::TextGradation},
        {cmd::SelectImages, Wizard::SelectImages},
        {cmd::AlternativeImages, Wizard::AlternativeImages},
        {cmd::ExplanationWindow, Wizard::ExplanationWindow},
        {cmd::NewsBox, Wizard::NewsBox},
        {cmd::RotatingImages, Wizard::RotatingImages},
        {cmd::ScreenFlash, Wizard::ScreenFlash},
    };
    for (const auto& [id, wizard] : items)
        m_host.on(id, [run, wizard = wizard] { run(wizard); });
}
