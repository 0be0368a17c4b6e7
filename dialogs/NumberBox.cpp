#include "dialogs/NumberBox.h"

#include "platform/Codec.h"

#include <QLineEdit>
#include <algorithm>

NumberBox::NumberBox(int minimum, int maximum, int maxLength, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setMaxLength(maxLength);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { applyRule(m_rule); });
}

QString NumberBox::text() const {
    return lineEdit()->text();
}

void NumberBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

void NumberBox::setMaxLength(int length) {
    lineEdit()->setMaxLength(length);
}

void NumberBox::setRule(Rule rule) {
    m_rule = std::move(rule);
    applyRule(m_rule);
}

void NumberBox::setFocusRule(Rule rule) {
    m_focusRule = std::move(rule);
}

void NumberBox::applyFocusRule() {
    applyRule(m_focusRule);
}

void NumberBox::applyRule(const Rule& rule) {
    if (!rule || m_applying)
        return;
    m_applying = true;
    const QString kept = codec::documentToQt(rule(codec::documentFromQt(text())));
    if (kept != text()) {
        lineEdit()->setText(kept);
        // An emptied box stands at 0, so the arrows start again from there.
        if (kept.isEmpty()) {
            const QSignalBlocker block(this);
            setValue(std::clamp(0, minimum(), maximum()));
            lineEdit()->setText(kept);
        }
    }
    m_applying = false;
}

QValidator::State NumberBox::validate(QString&, int&) const {
    // Whatever is typed stands until the dialog's rule has judged it.
    return QValidator::Acceptable;
}

int NumberBox::valueFromText(const QString& text) const {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::clamp(value, minimum(), maximum()) : std::clamp(0, minimum(), maximum());
}

QString NumberBox::textFromValue(int value) const {
    // An empty box stands at 0; the spin box writes its value back when it is shown or loses
    // the focus, which must not turn "nothing" into "0".
    if (lineEdit()->text().isEmpty() && value == std::clamp(0, minimum(), maximum()))
        return {};
    return QString::number(value);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    applyFocusRule();
    QSpinBox::focusInEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    applyFocusRule();
    // The text stays as the rule left it: the spin box would otherwise write its value back.
    const QString kept = text();
    QSpinBox::focusOutEvent(event);
    if (text() != kept) {
        const QSignalBlocker block(lineEdit());
        lineEdit()->setText(kept);
    }
}
