#pragma once
// TJavaScriptsFrm: the JavaScript wizards dialog. It shows the one page its launcher asked for;
// on OK the page's fields go to the host, which writes the effect into the page, and the dialog
// stays open when the fields or the host refuse.

#include "dialogs/JsWizardPages.h"
#include "scripting/WizardFields.h"

#include <QDialog>
#include <functional>

class QTabWidget;

class TJavaScriptsFrm : public QDialog {
    Q_OBJECT
public:
    struct Host : JsWizardHost {
        // Writes the wizard's output; false (a library that cannot be read) keeps the dialog
        // open.
        std::function<bool(const scripting::WizardInput&)> write;
    };

    TJavaScriptsFrm(scripting::Wizard wizard, Host host, QWidget* parent = nullptr);

    scripting::Wizard wizard() const { return m_wizard; }
    scripting::WizardInput input() const;
    // The topic of the program's help that the Help button opens.
    int helpContext() const;
    JsWizardPage* page() const { return m_page; }

    void accept() override;
    void done(int result) override;

private:
    scripting::Wizard m_wizard;
    Host m_host;
    JsWizardPage* m_page = nullptr;
};
