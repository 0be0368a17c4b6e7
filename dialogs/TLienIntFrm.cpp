/*
 * Links the selection to a destination in the active document. The destination is either picked
 * from a list of existing ones, or made new by typing a name and picking a line in the preview.
 * start() loads the document into the preview and the list before the dialog shows. accept() takes
 * the new-name path when the name box holds text and the list choice otherwise, and both paths end
 * in finish(), which builds the result according to the link mode. Every write to the document
 * goes through a Host member, and an empty member is skipped.
 */
#include "dialogs/TLienIntFrm.h"

#include "dialogs/DestinationList.h"
#include "dialogs/LinePreview.h"
#include "dialogs/LinkMarkup.h"
#include "dialogs/LinkPages.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using scripting::Event;

namespace {

constexpr int kCaption = 212;
constexpr int kFieldLength = 256;
constexpr int kNoDestination = 94;
constexpr int kNameExists = 100;
constexpr int kChooseLine = 28;
constexpr int kChooseDestination = 29;

} // namespace

TLienIntFrm::TLienIntFrm(Host host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setWindowTitle(tx(kCaption));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildNewPage(), tx(209));
    m_pages->addTab(destinationsPage(204, m_destinations, this), tx(210));
    m_pages->addTab(scriptNamePage(m_scriptName, this), tx(211));
    layout->addWidget(m_pages);
    auto* buttons = dialogButtons(*this, 82);
    // ActionRole keeps the Script button from accepting or rejecting the dialog; it only opens the
    // handler editor.
    m_script = buttons->addButton(tx(2000), QDialogButtonBox::ActionRole);
    connect(m_script, &QPushButton::clicked, this, &TLienIntFrm::editHandlers);
    layout->addWidget(buttons);
    // Called once directly because the empty name box emits no textChanged at start, so the
    // preview and its label begin hidden.
    nameChanged();
    resize(560, 480);
}

QWidget* TLienIntFrm::buildNewPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(200, page));
    layout->addWidget(new QLabel(tx(202), page));
    m_name = new QLineEdit(page);
    m_name->setMaxLength(kFieldLength);
    // A quote or an angle bracket would end the NAME attribute that holds the name.
    m_name->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\"<>]*"), m_name));
    // The preview shows only while a name is typed, since a line is picked only for a new
    // destination.
    connect(m_name, &QLineEdit::textChanged, this, &TLienIntFrm::nameChanged);
    layout->addWidget(m_name);
    m_previewLabel = new QLabel(tx(203), page);
    layout->addWidget(m_previewLabel);
    m_preview = new LinePreview(page);
    m_preview->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_preview, 1);
    // While the preview is hidden the fields stay together at the top.
    layout->addStretch();
    return page;
}

void TLienIntFrm::setLinkMode(LinkMode mode) {
    m_mode = mode;
    // A Parts result is only "#" and a name, with no tag to carry handlers, so the Script button
    // is disabled.
    m_script->setEnabled(mode != Parts);
}

void TLienIntFrm::start(Page page) {
    {
        // The wait cursor lasts only for this loading block and is gone before any message box
        // below appears.
        WaitCursor wait;
        const std::string text = m_host.documentText ? m_host.documentText() : std::string();
        m_preview->setPage(text);
        // Clearing a name that held text emits textChanged, which hides the preview again.
        m_name->clear();
        m_destinations->setNames(dialogs::InternalDestinations(text));
    }
    if (page == Page::NewDestination) {
        m_pages->setCurrentIndex(0);
        m_name->setFocus();
        return;
    }
    m_pages->setCurrentIndex(1);
    // The list was just filled from the document, so a count of zero means the document has no
    // destinations. The message then appears at once, before the dialog is shown.
    if (m_destinations->count() == 0)
        msg::show(tx(kNoDestination), msg::Icon::Information);
    else
        m_destinations->setFocus();
}

void TLienIntFrm::nameChanged() {
    const bool named = !m_name->text().isEmpty();
    m_preview->setVisible(named);
    m_previewLabel->setVisible(named);
}

void TLienIntFrm::clickDestination(int row) {
    m_destinations->clickRow(row);
}

int TLienIntFrm::chosenDestination() const {
    return m_destinations->chosen();
}

std::string TLienIntFrm::startTag(const std::string& destination) const {
    dialogs::LinkTagFields fields;
    // Example: destination "top" gives href "#top". The NAME value comes from the script name box.
    fields.href = "#" + destination;
    fields.name = codec::documentFromQt(m_scriptName->text());
    // The handlers are read only when an editor is given; otherwise the three handler fields keep
    // their defaults.
    if (m_host.events) {
        const auto& handlers = m_host.events->handlers();
        fields.onMouseOver = handlers.handler(Event::MouseOver);
        fields.onMouseOut = handlers.handler(Event::MouseOut);
        fields.onClick = handlers.handler(Event::Click);
    }
    return dialogs::LinkStartTag(fields);
}

// The link to destination, inserted or left for the caller.
void TLienIntFrm::finish(const std::string& destination) {
    // Parts keeps only the href part. The other modes build the full start tag, and only Insert
    // also hands it to the host.
    if (m_mode == Parts) {
        ResultTag = "#" + destination;
    } else {
        ResultTag = startTag(destination);
        if (m_mode == Insert && m_host.insertLink)
            m_host.insertLink(ResultTag);
    }
}

void TLienIntFrm::accept() {
    const QString name = m_name->text();
    if (!name.isEmpty()) {
        // A new name must not match an existing destination. This is checked before asking for a
        // line, so a duplicate is reported even when no line is picked.
        if (m_destinations->holds(name)) {
            msg::show(tx(kNameExists), msg::Icon::Warning);
            return;
        }
        // A negative value means no line is picked in the preview.
        const int line = m_preview->chosenLine();
        if (line < 0) {
            msg::show(tx(kChooseLine), msg::Icon::Information);
            return;
        }
        const std::string bytes = codec::documentFromQt(name);
        if (!dialogs::IsWritableDestinationName(bytes))
            return; // the name box lets no such name through
        // The destination is written before finish(). The host leaves the selection on the wrapped
        // line, so in Insert mode the link goes round that same text.
        if (m_host.insertDestination)
            m_host.insertDestination(bytes, line);
        finish(bytes);
    } else if (m_destinations->chosen() < 0) {
        msg::show(tx(kChooseDestination), msg::Icon::Information);
        return;
    } else {
        finish(m_destinations->chosenName());
    }
    QDialog::accept();
}

void TLienIntFrm::reject() {
    // Cleared so that a caller reading ResultTag after Cancel finds it empty rather than holding
    // the tag of an earlier OK.
    ResultTag.clear();
    QDialog::reject();
}

void TLienIntFrm::editHandlers() {
    if (!m_host.events)
        return;
    // These are the same three events that startTag() reads, so every handler edited here reaches
    // the tag.
    m_host.events->editHandlers({Event::Click, Event::MouseOver, Event::MouseOut});
}
