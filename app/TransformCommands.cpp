// The whole-document transforms of the main window (Convert Characters, Return to Characters,
// Compress Tags) and the Special Characters tool window.
//
// Each transform builds the new text in memory, records the change as one whole-document undo
// record and loads the new text coloured. Editor, tracking, progress panel, status bar, cursor
// and main commands are restored on every path out, errors included.

#include "app/main.h"
#include "editor/DocumentHost.h"

#include "app/BottomPanel.h"
#include "app/DocumentController.h"
#include "app/ProgressPanel.h"
#include "app/TabStrip.h"
#include "editor/Childwin.h"
#include "markup/CharacterConversion.h"
#include "markup/TagCompression.h"
#include "markup/TcharsetFrm.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QIcon>

namespace {

using Transform = markup::TransformResult (*)(std::string_view, const markup::TransformProgress&);

bool confirmed(int question) {
    return msg::show(tx(question), msg::Icon::Question, msg::Buttons::YesNo) == msg::Answer::Yes;
}

// A document's editor set aside for a whole-document operation: disabled, with tracking off
// and word wrap off; on the way out the editor is enabled and tracking and the modified flag are
// given back (the flag set when the text changed).
class DocumentAtWork {
public:
    explicit DocumentAtWork(TMDIChild& child)
        : m_child(child), m_memo(*child.memo()), m_tracking(child.tracking()),
          m_modified(m_memo.Modified()) {
        m_memo.setEnabled(false);
        m_child.setTracking(false);
        m_memo.setWrapMode(QsciScintilla::WrapNone);
    }
    ~DocumentAtWork() {
        m_child.setTracking(m_tracking);
        m_memo.SetModified(m_modified || m_changed);
        m_memo.setEnabled(true);
    }
    DocumentAtWork(const DocumentAtWork&) = delete;
    DocumentAtWork& operator=(const DocumentAtWork&) = delete;

    void changed() { m_changed = true; }

private:
    TMDIChild& m_child;
    DocumentEditor& m_memo;
    bool m_tracking;
    bool m_modified;
    bool m_changed = false;
};

// The main commands disabled while an operation runs; on every path out the margin mode (and
// with it the word wrap the operation turned off) is applied again and the commands enabled.
class OperationGuard {
public:
    explicit OperationGuard(TMainForm& window) : m_window(window) {
        m_window.DisableMainCommands();
    }
    ~OperationGuard() {
        m_window.docs().ApplyMarginMode();
        m_window.EnableMainCommands();
    }
    OperationGuard(const OperationGuard&) = delete;
    OperationGuard& operator=(const OperationGuard&) = delete;

private:
    TMainForm& m_window;
};

markup::TransformProgress percentOf(ScanProgress& hooks) {
    return [&hooks](int percent) {
        hooks.setPosition(percent);
        hooks.pumpMessages();
    };
}

// Records the text before and after as one undo step and shows the new text coloured.
void replaceWholeText(TMainForm& window, TMDIChild& child, const std::string& before,
                      std::string after, ScanProgress& hooks) {
    UndoRecord& record = child.history().RecordEdit(EditKind::WholeDocument, before);
    record.secondText = std::move(after);
    child.memo()->SetTypingAttributes(window.settings().scheme.formatOf(TextClass::Text));
    LoadColoured(*child.memo(), record.secondText, window.settings().scheme,
                 window.documentHost().caretContext(), hooks);
}

// Runs a conversion over one document; returns the number of conversions it made.
int transformDocument(TMainForm& window, TMDIChild& child, Transform transform, bool markTab) {
    int count = 0;
    {
        DocumentAtWork work(child);
        const std::string before = child.memo()->Text();
        ProgressPanel panel(*window.parts().bottom, before.size(), window.settings().statusBar);
        ScanProgress hooks = panel.hooks();
        markup::TransformResult result = transform(before, percentOf(hooks));
        count = result.count;
        if (count > 0) {
            hooks.setPosition(0);
            replaceWholeText(window, child, before, std::move(result.text), hooks);
            work.changed();
            if (markTab)
                window.parts().tabStrip->setTabIcon(child.tabIndex(),
                                                    QIcon(":/named/BMP_BULLET.svg"));
        }
    }
    window.updateCommandStates();
    return count;
}

// The documents a conversion works on: with a project open and more than one document, all
// open project documents when the user says so; otherwise the active document alone.
QList<TMDIChild*> documentsToConvert(TMainForm& window, TMDIChild& active) {
    if (window.documents().size() > 1 && window.projects().projectOpen() &&
        msg::show(tx(102), msg::Icon::Warning, msg::Buttons::YesNo) == msg::Answer::Yes) {
        QList<TMDIChild*> concerned;
        for (TMDIChild* child : window.documents())
            if (window.projects().IsProjectDocument(child->caption()))
                concerned.append(child);
        return concerned;
    }
    return {&active};
}

// A conversion in both page encodings: each page converts by its own (a UTF-8 page by code point,
// returning to UTF-8).
struct EncodedTransforms {
    Transform windows1252;
    Transform utf8;

    Transform forPage(const TMDIChild& child) const {
        return child.encoding().encoding == TextEncoding::Utf8 ? utf8 : windows1252;
    }
};

void convertCommand(TMainForm& window, int question, int report, EncodedTransforms transforms) {
    TMDIChild* active = window.ActiveDocument();
    if (!active || !confirmed(question))
        return;
    int total = 0;
    {
        WaitCursor wait;
        OperationGuard guard(window);
        const QList<TMDIChild*> concerned = documentsToConvert(window, *active);
        const bool several = concerned.size() > 1 || concerned.value(0) != active;
        for (TMDIChild* child : concerned)
            total += transformDocument(window, *child, transforms.forPage(*child), several);
    }
    msg::show(QString::number(total) + tx(report), msg::Icon::Information);
    if (TMDIChild* child = window.ActiveDocument())
        child->memo()->setFocus();
}

void compressCommand(TMainForm& window) {
    TMDIChild* child = window.ActiveDocument();
    if (!child || !confirmed(82))
        return;
    {
        WaitCursor wait;
        OperationGuard guard(window);
        {
            DocumentAtWork work(*child);
            const std::string before = child->memo()->Text();
            ProgressPanel panel(*window.parts().bottom, before.size(), window.settings().statusBar);
            ScanProgress hooks = panel.hooks();
            std::string after = markup::CompressTags(before, percentOf(hooks));
            hooks.setPosition(0);
            replaceWholeText(window, *child, before, std::move(after), hooks);
            work.changed();
        }
    }
    window.updateCommandStates();
    msg::show(tx(83), msg::Icon::Information);
    child->memo()->setFocus();
}

} // namespace

void TMainForm::connectTransformCommands() {
    on(cmd::ConvertCharacters, [this] {
        convertCommand(*this, 22, 4, {&markup::ConvertCharacters, &markup::ConvertCharactersUtf8});
    });
    on(cmd::ReturnToCharacters, [this] {
        convertCommand(*this, 23, 5,
                       {&markup::ReturnToCharacters, &markup::ReturnToCharactersUtf8});
    });
    on(cmd::CompressTags, [this] { compressCommand(*this); });
}
