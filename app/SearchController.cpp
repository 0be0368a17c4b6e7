// The search commands of the main window: "&Find...", "R&eplace..." and "Find &Next", and Replace
// All over the active document or the open documents of the project.

#include "app/SearchController.h"

#include "app/main.h"
#include "editor/DocumentHost.h"

#include "app/ProgressPanel.h"
#include "app/TabStrip.h"
#include "editor/Childwin.h"
#include "editor/Colouring.h"
#include "markup/TRechercheFrm.h"
#include "markup/TextSearch.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QIcon>

namespace {

// Text index passed to tx for the yes/no question that extends Replace All to the project's open
// documents.
constexpr int kAllProjectDocuments = 102;

// The main commands stay disabled while Replace All runs, whatever way it ends.
class MainCommandsOff {
public:
    explicit MainCommandsOff(TMainForm& window) : m_window(window) {
        m_window.DisableMainCommands();
    }
    ~MainCommandsOff() { m_window.EnableMainCommands(); }
    // Copying is deleted so that no copy's destructor can call EnableMainCommands a second time.
    MainCommandsOff(const MainCommandsOff&) = delete;
    MainCommandsOff& operator=(const MainCommandsOff&) = delete;

private:
    TMainForm& m_window;
};

// A document's editor disabled and its change events ignored while its text is replaced.
class DocumentBusy {
public:
    // Tracking and idle are saved before being switched off, so the destructor puts back their
    // earlier values instead of forcing them on; the editor, by contrast, is always re-enabled.
    explicit DocumentBusy(TMDIChild& child)
        : m_child(child), m_tracking(child.tracking()), m_idle(child.idle()) {
        m_child.setTracking(false);
        m_child.setIdle(false);
        m_child.memo()->setEnabled(false);
    }
    // Undoes the constructor's steps in reverse order: the editor first, then idle, then tracking.
    ~DocumentBusy() {
        m_child.memo()->setEnabled(true);
        m_child.setIdle(m_idle);
        m_child.setTracking(m_tracking);
    }
    DocumentBusy(const DocumentBusy&) = delete;
    DocumentBusy& operator=(const DocumentBusy&) = delete;

private:
    TMDIChild& m_child;
    bool m_tracking;
    bool m_idle;
};

// The SearchHost that the find window receives when it is created; each call asks the window for
// the active document, so the host follows document switches instead of holding one document.
class MainSearchHost : public SearchHost {
public:
    explicit MainSearchHost(TMainForm& window) : m_window(window) {}

    TMDIChild* activeDocument() override { return m_window.ActiveDocument(); }
    QWidget* mainWindow() override { return &m_window; }
    RepeatLists* repeatLists() override { return &m_window.repeatLists(); }

    // Returns the total of replacements over every concerned document. For example, with three
    // documents open, two of them in the project with 2 and 0 matches, and the answer Yes, the
    // result is 2 and only the first tab gets the bullet icon.
    int replaceAll(const std::string& search, const std::string& replacement,
                   markup::SearchOptions options, bool forward) override {
        TMDIChild* active = m_window.ActiveDocument();
        if (!active)
            return 0;
        QList<TMDIChild*> concerned{active};
        bool several = false;
        // The question is asked only when more than one document is open and a project is open;
        // otherwise no question appears and only the active document is changed.
        if (m_window.documents().size() > 1 && m_window.projects().projectOpen() &&
            msg::show(tx(kAllProjectDocuments), msg::Icon::Question, msg::Buttons::YesNo) ==
                msg::Answer::Yes) {
            several = true;
            // The active document is dropped as well and comes back only if its caption names a
            // project document.
            concerned.clear();
            for (TMDIChild* child : m_window.documents())
                if (m_window.projects().IsProjectDocument(child->caption()))
                    concerned.append(child);
        }
        // The guards are destroyed in reverse order, so the main commands come back before the
        // wait cursor goes.
        WaitCursor wait;
        MainCommandsOff commandsOff(m_window);
        int total = 0;
        for (TMDIChild* child : concerned) {
            const int count = replaceIn(*child, search, replacement, options, forward);
            total += count;
            // The bullet marks only the tabs changed in a multi-document run; a single-document
            // run leaves tab icons alone.
            if (several && count > 0)
                m_window.parts().tabStrip->setTabIcon(child->tabIndex(),
                                                      QIcon(":/named/BMP_BULLET.svg"));
        }
        // This runs while commandsOff still holds the main commands off; they are re-enabled only
        // when the function returns.
        m_window.updateCommandStates();
        return total;
    }

private:
    // Replaces in one document as one undo step; the number of replacements.
    // The texts come in the active document's encoding; another document gets them in its own.
    int replaceIn(TMDIChild& child, std::string search, std::string replacement,
                  markup::SearchOptions options, bool forward) {
        DocumentEditor& memo = *child.memo();
        const TMDIChild* active = m_window.ActiveDocument();
        // With no active document, the texts are taken to be in the child's own encoding, and no
        // conversion takes place.
        const TextEncoding given = active ? active->memo()->encoding() : memo.encoding();
        // Each text is decoded from the active document's encoding into Qt text and then
        // re-encoded in the child's encoding.
        if (given != memo.encoding()) {
            search = memo.fromQt(codec::toQt(search, given));
            replacement = memo.fromQt(codec::toQt(replacement, given));
        }
        // The UTF-8 flag follows the document being searched, not the active one.
        options.utf8 = memo.encoding() == TextEncoding::Utf8;
        // The guard is declared before the text is read, so the editor stays disabled throughout,
        // and it is released on every return, including the early one when nothing matches.
        DocumentBusy busy(child);
        // The caret and the first visible line are saved so that the view can be put back after
        // the whole text is reloaded.
        const int caret = memo.SelStart();
        const int firstLine = memo.FirstVisibleLine();
        const std::string before = memo.Text();
        ProgressPanel progress(*m_window.parts().bottom, before.size(),
                               m_window.settings().statusBar);
        // A forward run passes the caret as the starting offset; a backward run passes 0.
        const std::size_t from = forward ? static_cast<std::size_t>(caret) : 0;
        markup::ReplaceAllResult result =
            markup::replaceAll(before, from, search, replacement, options, progress.hooks());
        // When nothing matches, the document and its undo history stay untouched.
        if (result.count == 0)
            return 0;
        // The change is recorded as one WholeDocument edit holding the text before and after, so
        // the replacements in this document form a single undo step.
        UndoRecord& record = child.history().RecordEdit(EditKind::WholeDocument, before);
        record.secondText = result.text;
        child.history().endTypingRun();
        // The typing format is reset to plain text before the new text is loaded with colouring.
        memo.SetTypingAttributes(m_window.settings().scheme.formatOf(TextClass::Text));
        LoadColoured(memo, result.text, m_window.settings().scheme,
                     m_window.documentHost().caretContext(), progress.hooks());
        memo.setFirstVisibleLine(firstLine);
        // The caret is clamped because the text may have shrunk: a caret at 500 in a text now 420
        // long moves to 420.
        memo.SetSelStart(std::min(caret, memo.TextLength()));
        return result.count;
    }

    TMainForm& m_window;
};

} // namespace

// The main window is the QObject parent.
SearchController::SearchController(TMainForm& window) : QObject(&window), m_window(window) {}

void SearchController::connectCommands() {
    // The find window is created on the first Find or Replace that has an active document, and it
    // is kept afterwards; it takes ownership of its MainSearchHost through the unique_ptr.
    auto open = [this](TRechercheFrm::Mode mode) {
        if (!m_window.ActiveDocument())
            return;
        if (!m_recherche)
            m_recherche = new TRechercheFrm(std::make_unique<MainSearchHost>(m_window), &m_window);
        m_recherche->OpenSearch(mode);
    };
    m_window.on(cmd::Find, [open] { open(TRechercheFrm::Mode::Find); });
    m_window.on(cmd::Replace, [open] { open(TRechercheFrm::Mode::Replace); });
    // Find Next does nothing until Find or Replace has created the window.
    m_window.on(cmd::FindNext, [this] {
        if (m_recherche && m_window.ActiveDocument())
            m_recherche->FindNext();
    });
}

bool SearchController::canFindNext() const {
    return m_recherche && !m_recherche->searchText().empty();
}

void SearchController::closeSearchWindow() {
    if (m_recherche && m_recherche->isVisible())
        m_recherche->Close();
}
