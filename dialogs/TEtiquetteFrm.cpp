/*
 * Builds four line boxes in a form layout, each captioned from the text table, above dialog
 * buttons given kNoHelp. setFields and fields() convert between those boxes and a PageHeader
 * through the document codec.
 */
#include "dialogs/TEtiquetteFrm.h"

#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Line box capped at maxLength characters and at least 360 pixels wide. Title and author take 256,
// description and keywords take 512.
QLineEdit* box(int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(360);
    return edit;
}

} // namespace

TEtiquetteFrm::TEtiquetteFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx(7564));
    m_title = box(256, this);
    m_description = box(512, this);
    m_author = box(256, this);
    m_keywords = box(512, this);
    auto* form = new QFormLayout(this);
    form->addRow(tx(526), m_title);
    form->addRow(tx(7761), m_description);
    form->addRow(tx(7762), m_author);
    form->addRow(tx(921), m_keywords);
    auto* buttons = dialogButtons(*this, kNoHelp);
    form->addRow(buttons);
}

void TEtiquetteFrm::setFields(const PageHeader& fields) {
    m_title->setText(codec::documentToQt(fields.title));
    m_description->setText(codec::documentToQt(fields.description));
    m_author->setText(codec::documentToQt(fields.author));
    m_keywords->setText(codec::documentToQt(fields.keywords));
}

PageHeader TEtiquetteFrm::fields() const {
    // Brace order fills PageHeader's members in their declared order, which must stay title,
    // description, author, keywords to match setFields.
    return {codec::documentFromQt(m_title->text()), codec::documentFromQt(m_description->text()),
            codec::documentFromQt(m_author->text()), codec::documentFromQt(m_keywords->text())};
}
