/*
 * Installs handlers on the message, dialog and help seams for as long as each script object lives,
 * and puts back the handler it replaced when destroyed, so scripts declared as locals nest and
 * unwind in reverse order. Queued answers and steps are used first in, first out; anything
 * arriving with none queued fails the test through ADD_FAILURE.
 */
#include "tests/support/SeamScripts.h"

#include <QDialog>
#include <gtest/gtest.h>

MessageScript::MessageScript() {
    m_previous = msg::setHandler([this](const msg::Request& request) {
        // The request is recorded before the queue is checked, so texts() also lists messages that
        // were not expected.
        m_shown.push_back(request);
        if (m_answers.empty()) {
            ADD_FAILURE() << "unexpected message: " << request.text.toStdString();
            // With no answer queued, the handler returns Ok for an Ok-only message and Cancel for
            // anything else.
            return request.buttons == msg::Buttons::Ok ? msg::Answer::Ok : msg::Answer::Cancel;
        }
        msg::Answer next = m_answers.front();
        m_answers.pop_front();
        return next;
    });
}

MessageScript::~MessageScript() {
    msg::setHandler(m_previous);
}

MessageScript& MessageScript::answer(msg::Answer answer) {
    m_answers.push_back(answer);
    return *this;
}

QStringList MessageScript::texts() const {
    QStringList result;
    for (const auto& request : m_shown)
        result << request.text;
    return result;
}

ModalScript::ModalScript() {
    m_previous = modal::setRunner([this](QDialog& dialog) {
        ++m_shownCount;
        if (m_steps.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
            return modal::Cancel;
        }
        // The step is taken off the queue before it runs, so a dialog opened from inside a step
        // gets the next queued step.
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        return step(dialog);
    });
}

ModalScript::~ModalScript() {
    modal::setRunner(m_previous);
}

ModalScript& ModalScript::then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

HelpScript::HelpScript() {
    m_previous = help::setHandler([this](const help::Request& r) { requests.push_back(r); });
}

HelpScript::~HelpScript() {
    help::setHandler(m_previous);
}
