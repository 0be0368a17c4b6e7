/*
 * Shows one JavaScript wizard page in a fixed-size dialog. textsOf() maps the wizard to the text
 * ids for the window and tab captions and to its help topic, and makeJsWizardPage() builds the
 * page from the host. On OK, accept() gathers the page's fields into a WizardInput and runs three
 * checks in turn: the input's own refusal, the page's confirmation and the host's write. done()
 * stops the page however the dialog closes.
 */
#include "dialogs/TJavaScriptsFrm.h"

#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "scripting/WizardOutput.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

using scripting::Wizard;

namespace {

struct PageTexts {
    int caption;
    int pageCaption;
    int help;
};

PageTexts textsOf(Wizard wizard) {
    switch (wizard) {
    case Wizard::Banner:
        return {750, 750, 8};
    case Wizard::TimeDate:
        return {761, 761, 9};
    case Wizard::UrlList:
        return {785, 786, 10};
    case Wizard::TextGradation:
        return {826, 826, 176};
    case Wizard::SelectImages:
        return {829, 829, 178};
    case Wizard::AlternativeImages:
        return {7715, 7715, 177};
    case Wizard::ExplanationWindow:
        return {7737, 7737, 200};
    case Wizard::NewsBox:
        return {7758, 7758, 201};
    case Wizard::RotatingImages:
        return {7764, 7764, 202};
    case Wizard::ScreenFlash:
        return {865, 865, 345};
    }
    // Reached only for a value outside the listed cases; it falls back to the first wizard's
    // texts.
    return {750, 750, 8};
}

} // namespace

TJavaScriptsFrm::TJavaScriptsFrm(Wizard wizard, Host host, QWidget* parent)
    : QDialog(parent), m_wizard(wizard), m_host(std::move(host)) {
    const PageTexts texts = textsOf(wizard);
    setWindowTitle(tx(texts.caption));
    setProperty("helpContext", texts.help);
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    m_page = makeJsWizardPage(wizard, m_host, pages);
    pages->addTab(m_page, tx(texts.pageCaption));
    layout->addWidget(pages);
    layout->addWidget(dialogButtons(*this, [this] { return helpContext(); }));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

scripting::WizardInput TJavaScriptsFrm::input() const {
    scripting::WizardInput input;
    input.wizard = m_wizard;
    m_page->fill(input);
    return input;
}

int TJavaScriptsFrm::helpContext() const {
    return textsOf(m_wizard).help;
}

void TJavaScriptsFrm::accept() {
    const scripting::WizardInput fields = input();
    // A nonzero refusal is a text id shown to the user, and the dialog stays open. Ids 72 and 73
    // get the information icon and any other id gets the warning icon.
    if (const int refusal = scripting::RefusalOf(fields)) {
        const bool information = refusal == 72 || refusal == 73;
        msg::show(tx(refusal), information ? msg::Icon::Information : msg::Icon::Warning);
        return;
    }
    if (!m_page->confirm())
        return;
    // A host without a write function lets the dialog close. A write that returns false keeps it
    // open.
    if (m_host.write && !m_host.write(fields))
        return;
    QDialog::accept();
}

void TJavaScriptsFrm::done(int result) {
    // Placed here, the stop covers OK, Cancel and closing the window, because in QDialog all of
    // them end in done().
    m_page->stop();
    QDialog::done(result);
}
