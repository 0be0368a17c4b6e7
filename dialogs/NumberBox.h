#pragma once
// NumberBox: a number box with up and down arrows whose text the dialog owns. Unlike a plain spin
// box it keeps any text the user types (an empty box included) and hands it to the dialog's
// rule, which returns the text the box keeps; the arrows step the number shown.

#include <QSpinBox>
#include <functional>
#include <string>

class NumberBox : public QSpinBox {
    Q_OBJECT
public:
    using Rule = std::function<std::string(const std::string&)>;

    NumberBox(int minimum, int maximum, int maxLength, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setMaxLength(int length);
    // Applied to every change of the text.
    void setRule(Rule rule);
    // Applied when the box gains and loses the focus.
    void setFocusRule(Rule rule);
    // Runs the focus rule now, as leaving the box would.
    void applyFocusRule();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyRule(const Rule& rule);

    Rule m_rule;
    Rule m_focusRule;
    bool m_applying = false;
};
