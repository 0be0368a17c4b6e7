#pragma once
// Test scripts for the two seams: queue the answers a test expects to give, read back what was
// shown. A message or dialog that arrives with no answer queued fails the test.

#include "platform/HelpSeam.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

class MessageScript {
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    MessageScript& answer(msg::Answer answer);
    const std::vector<msg::Request>& shown() const { return m_shown; }
    QStringList texts() const;
    int pending() const { return static_cast<int>(m_answers.size()); }

private:
    std::deque<msg::Answer> m_answers;
    std::vector<msg::Request> m_shown;
    msg::Handler m_previous;
};

class ModalScript {
public:
    using Step = std::function<int(QDialog&)>;
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next dialog shown runs this step, which fills controls and returns modal::Ok/Cancel.
    ModalScript& then(Step step);
    int shownCount() const { return m_shownCount; }
    int pending() const { return static_cast<int>(m_steps.size()); }

private:
    std::deque<Step> m_steps;
    int m_shownCount = 0;
    modal::Runner m_previous;
};

// Presses OK as the user would: the dialog may refuse and stay open, which answers Cancel.
inline int pressOk(QDialog& dialog) {
    dialog.accept();
    return dialog.result() == QDialog::Accepted ? modal::Ok : modal::Cancel;
}

// Records the help requests in place of the help window.
class HelpScript {
public:
    HelpScript();
    ~HelpScript();
    HelpScript(const HelpScript&) = delete;
    HelpScript& operator=(const HelpScript&) = delete;

    std::vector<help::Request> requests;

private:
    help::Handler m_previous;
};
