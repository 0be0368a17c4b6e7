#pragma once
// TFormeFrm: the form dialog. It writes a FORM element around the selection, or only its start
// tag for a field that is about to be written outside any form: action with its protocol type,
// send method, encoding, frame target, name, and the submit and reset handlers.

#include "dialogs/FormMarkup.h"
#include "dialogs/LinkMarkup.h"
#include "scripting/HandlerEditor.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TargetGroup;

class TFormeFrm : public QDialog {
    Q_OBJECT
public:
    // events: holds the submit and reset handlers; the Script button opens it.
    TFormeFrm(scripting::HandlerEditor* events, QWidget* parent);

    // True: OK writes only the start tag, for a field written outside any form.
    void setFormStartOnly(bool startOnly) { m_startOnly = startOnly; }
    bool FormStartOnly() const { return m_startOnly; }

    void setFields(const dialogs::FormFields& fields);
    dialogs::FormFields fields() const;

    // A protocol type chosen: the typed action joins the history, and the type's template and
    // example take its place.
    void typeChosen(dialogs::LinkType type);

    QTabWidget* pages() const { return m_pages; }
    QComboBox* actionBox() const { return m_action; }
    QLabel* exampleLabel() const { return m_example; }
    QRadioButton* typeButton(dialogs::LinkType type) const;
    QRadioButton* methodButton(dialogs::SendMethod method) const;
    QComboBox* encodingBox() const { return m_encoding; }
    QLineEdit* targetBox() const { return m_target; }
    TargetGroup* targets() const { return m_targets; }
    QLineEdit* nameBox() const { return m_name; }
    QPushButton* scriptButton() const { return m_script; }

private:
    QWidget* buildGeneral();
    QWidget* buildName();

    scripting::HandlerEditor* m_events;
    bool m_startOnly = false;
    bool m_typedSinceType = false;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_action = nullptr;
    QLabel* m_example = nullptr;
    QButtonGroup* m_types = nullptr;
    QButtonGroup* m_methods = nullptr;
    QComboBox* m_encoding = nullptr;
    QLineEdit* m_target = nullptr;
    TargetGroup* m_targets = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_script = nullptr;
};
