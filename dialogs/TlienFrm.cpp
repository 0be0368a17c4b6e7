/*
 * Builds the external link dialog around an editable link box and link-type radio buttons whose
 * ids are LinkType values. Choosing a type, or changing the link text, runs linkTextChanged. For
 * an existing file named by a direct link, it reads the page from its open window through Host, or
 * else from disk, then lists its destinations and shows the page in the preview. Wrapping a
 * preview line in a new destination marks the page modified, and accept() writes it back before
 * building the result. LinkMode decides where that result goes. Empty Host callbacks are skipped.
 */
#include "dialogs/TlienFrm.h"

#include "dialogs/DestinationList.h"
#include "dialogs/LinePreview.h"
#include "dialogs/LinkPages.h"
#include "dialogs/TargetGroup.h"
#include "markup/IdentifierText.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using dialogs::LinkType;
using scripting::Event;

namespace {

constexpr int kCaption = 230;
constexpr int kLinkLength = 512;
constexpr int kFieldLength = 256;
constexpr int kFirstType = 7951;
constexpr int kTypeCount = 5;
constexpr int kLinkContent = 218;
constexpr int kSubjectLabel = 7959;
constexpr int kHttpTemplate = 7956;
constexpr int kFtpTemplate = 7957;
constexpr int kMailTemplate = 7958;
constexpr int kNewsTemplate = 7960;
constexpr int kUnknownType = 31;
constexpr int kUnreadable = 11;
constexpr int kNewName = 202;
constexpr int kNameExists = 100;
constexpr int kNoLink = 30;
constexpr int kMissingTarget = 75;
constexpr int kWriteFailed = 80;

// The input box that asks for the name of a new destination.
class NameInputBox : public QDialog {
public:
    explicit NameInputBox(QWidget* parent) : QDialog(parent) {
        setWindowTitle(tx(5000));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(tx(kNewName), this));
        m_name = new QLineEdit(this);
        m_name->setMaxLength(kFieldLength);
        // A quote or an angle bracket would end the NAME attribute that holds the name.
        m_name->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[^\"<>]*"), m_name));
        layout->addWidget(m_name);
        layout->addWidget(dialogButtons(*this, kNoHelp));
    }
    QString name() const { return m_name->text(); }

private:
    QLineEdit* m_name;
};

} // namespace

TlienFrm::TlienFrm(Host host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setWindowTitle(tx(kCaption));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildGeneral(), tx(227));
    m_pages->addTab(destinationsPage(217, m_destinations, this), tx(210));
    m_pages->addTab(targetPage(m_target, m_targets, this), tx(228));
    m_pages->addTab(scriptNamePage(m_scriptName, this), tx(211));
    layout->addWidget(m_pages);
    auto* buttons = dialogButtons(*this, 80);
    // The button is kept so that setLinkMode can disable it in Parts mode, whose result carries no
    // handlers.
    m_script = buttons->addButton(tx(2000), QDialogButtonBox::ActionRole);
    connect(m_script, &QPushButton::clicked, this, &TlienFrm::editHandlers);
    layout->addWidget(buttons);

    // The state every use starts from.
    m_pages->setCurrentIndex(0);
    m_link->setFocus();
    // setChecked emits no idClicked, so typeChosen does not run and the link box keeps its text.
    typeButton(LinkType::Direct)->setChecked(true);
    m_targets->reset();
    m_subject->hide();
    // The type is Direct here, so the label is hidden along with the preview.
    showPreview(false);
    resize(560, 520);
}

QWidget* TlienFrm::buildGeneral() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(213, page));
    layout->addWidget(new QLabel(tx(215), page));
    auto* linkRow = new QHBoxLayout;
    m_link = new QComboBox(page);
    m_link->setEditable(true);
    // With NoInsert, Enter adds nothing to the list; entries reach the history only through
    // AddToHistory.
    m_link->setInsertPolicy(QComboBox::NoInsert);
    m_link->lineEdit()->setMaxLength(kLinkLength);
    connect(m_link, &QComboBox::editTextChanged, this, &TlienFrm::linkTextChanged);
    linkRow->addWidget(m_link, 1);
    m_browse = new QToolButton(page);
    m_browse->setIcon(QIcon(":/named/BMP_OUVRIR.svg"));
    connect(m_browse, &QToolButton::clicked, this, &TlienFrm::browse);
    linkRow->addWidget(m_browse);
    layout->addLayout(linkRow);

    auto* typeBox = new QGroupBox(tx(216), page);
    auto* typeGrid = new QGridLayout(typeBox);
    m_types = new QButtonGroup(this);
    for (int index = 0; index < kTypeCount; ++index) {
        auto* button = new QRadioButton(tx(kFirstType + index), typeBox);
        m_types->addButton(button, index);
        // The buttons fill columns of three: ids 0 to 2 in the first column, 3 and 4 in the
        // second.
        typeGrid->addWidget(button, index % 3, index / 3);
    }
    // idClicked comes only from user clicks, never from setChecked.
    connect(m_types, &QButtonGroup::idClicked, this,
            [this](int id) { typeChosen(static_cast<LinkType>(id)); });
    layout->addWidget(typeBox);

    m_previewLabel = new QLabel(tx(kLinkContent), page);
    layout->addWidget(m_previewLabel);
    m_subject = new QLineEdit(page);
    layout->addWidget(m_subject);
    m_preview = new LinePreview(page);
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    m_newDestination = new QAction(tx(845), this);
    connect(m_newDestination, &QAction::triggered, this, &TlienFrm::newDestinationInTarget);
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The item is enabled only while a preview line is chosen. newDestinationInTarget checks
        // this again.
        m_newDestination->setEnabled(m_preview->chosenLine() >= 0);
        QMenu menu(this);
        menu.addAction(m_newDestination);
        menu.exec(m_preview->mapToGlobal(at));
    });
    layout->addWidget(m_preview, 1);
    // While the preview is hidden the fields stay together at the top.
    layout->addStretch();
    return page;
}

void TlienFrm::setLinkMode(LinkMode mode) {
    m_mode = mode;
    m_script->setEnabled(mode != Parts);
}

QRadioButton* TlienFrm::typeButton(LinkType type) const {
    return static_cast<QRadioButton*>(m_types->button(static_cast<int>(type)));
}

LinkType TlienFrm::type() const {
    // checkedId is -1 when no button is checked; the clamp treats that as the type with id 0.
    return static_cast<LinkType>(std::max(0, m_types->checkedId()));
}

void TlienFrm::typeChosen(LinkType type) {
    // The text used with the previous type is saved to the history before the new type's starting
    // text replaces it.
    AddToHistory(*m_link);
    typeButton(type)->setChecked(true);
    const bool email = type == LinkType::Email;
    m_browse->setVisible(type == LinkType::Direct || type == LinkType::Http ||
                         type == LinkType::Ftp);
    m_subject->setVisible(email);
    m_previewLabel->setText(tx(email ? kSubjectLabel : kLinkContent));
    // Direct starts from an empty box; every other type starts from its template text.
    switch (type) {
    case LinkType::Direct:
        m_link->setEditText(QString());
        break;
    case LinkType::Http:
        m_link->setEditText(tx(kHttpTemplate));
        break;
    case LinkType::Ftp:
        m_link->setEditText(tx(kFtpTemplate));
        break;
    case LinkType::Email:
        m_link->setEditText(tx(kMailTemplate));
        break;
    case LinkType::News:
        m_link->setEditText(tx(kNewsTemplate));
        break;
    }
    linkTextChanged(); // also when the text did not change
}

void TlienFrm::browse() {
    // With no browse callback, or an empty answer, the link text is left alone.
    const QString reference = m_host.browse ? m_host.browse() : QString();
    if (reference.isEmpty())
        return;
    m_link->setEditText(codec::documentToQt(dialogs::BrowsedLinkText(
        type(), codec::documentFromQt(m_link->currentText()), codec::documentFromQt(reference))));
    // Brings the dialog back to the front after the browsing step.
    raise();
    activateWindow();
    AddToHistory(*m_link);
}

QString TlienFrm::targetPath() const {
    const QString text = m_link->currentText();
    // An empty or absolute text, or an empty base folder, returns the text as it is. A relative
    // text is then resolved against the current folder. For example, base folder /site and text
    // a/b.htm give /site/a/b.htm.
    if (text.isEmpty() || QDir::isAbsolutePath(text) || m_host.baseFolder.isEmpty())
        return text;
    return QDir(m_host.baseFolder).filePath(text);
}

bool TlienFrm::targetExists() const {
    // Only a direct link names a file here; web, FTP, e-mail and news addresses are not looked
    // for on the disk.
    if (type() != LinkType::Direct)
        return true;
    const QString path = targetPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void TlienFrm::showPreview(bool shown) {
    m_preview->setVisible(shown);
    // For an e-mail link the label stands over the subject box instead.
    m_previewLabel->setVisible(shown || type() == LinkType::Email);
}

void TlienFrm::linkTextChanged() {
    // Both are cleared first, so a text that names no readable page leaves them empty. Any
    // destination added to the previous page, and not yet written, is dropped.
    m_destinations->clear();
    m_preview->clearPage();
    const LinkType kind = type();
    // Only a nonempty direct link to an existing file gets a preview.
    if (kind != LinkType::Direct || m_link->currentText().isEmpty() || !targetExists()) {
        showPreview(false);
    } else {
        const QString path = targetPath();
        showPreview(true);
        // Without an isPage callback, every file is treated as a page.
        if (m_host.isPage && !m_host.isPage(path)) {
            m_preview->setMessage(tx(kUnknownType));
        } else {
            WaitCursor wait;
            if (const std::optional<std::string> page = readTarget(path)) {
                m_destinations->setNames(dialogs::ExternalDestinations(*page));
                m_preview->setPage(*page);
            } else {
                // An unreadable file leaves the preview shown but empty.
                msg::show("[" + m_link->currentText() + "]" + tx(kUnreadable), msg::Icon::Error);
            }
        }
    }
    // A freshly loaded page counts as unmodified. Only newDestinationInTarget sets the flag that
    // accept() checks.
    m_preview->setPageModified(false);
}

void TlienFrm::clickDestination(int row) {
    m_destinations->clickRow(row);
}

int TlienFrm::chosenDestination() const {
    return m_destinations->chosen();
}

void TlienFrm::newDestinationInTarget() {
    const int line = m_preview->chosenLine();
    if (line < 0)
        return;
    NameInputBox input(this);
    // Cancel or an empty name ends here and changes nothing.
    if (modal::run(input) != modal::Ok || input.name().isEmpty())
        return;
    const QString name = input.name();
    // A name already in the list is refused, so the page never gets two destinations with that
    // name.
    if (m_destinations->holds(name)) {
        msg::show(tx(kNameExists), msg::Icon::Warning);
        return;
    }
    const std::string bytes = codec::documentFromQt(name);
    if (!dialogs::IsWritableDestinationName(bytes))
        return; // the input box lets no such name through
    // The name is listed at once, so this link can choose it before the page is written back.
    m_destinations->addItem(name);
    const std::string wrapped =
        dialogs::WrapInDestination(bytes, m_preview->lines()[static_cast<std::size_t>(line)].text);
    m_preview->replaceLine(line, wrapped);
    m_preview->setPageModified(true);
}

// An open page is read from its window, whose text may differ from the file.
std::optional<std::string> TlienFrm::readTarget(const QString& path) const {
    // An open page's text wins. The file is read from disk only when the host gives nothing for
    // this path.
    if (m_host.openPageText)
        if (std::optional<std::string> open = m_host.openPageText(path))
            return open;
    QFile file;
    if (!regularfile::open(file, path))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The file's bytes become the string unchanged.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool TlienFrm::writeTargetBack() {
    const QString path = targetPath();
    // An open page is updated in its window. A false answer falls through to writing the file.
    if (m_host.writeOpenPage && m_host.writeOpenPage(path, m_preview->pageText()))
        return true;
    // Written beside the page and renamed over it: a failed write leaves the page as it was.
    QSaveFile file(path);
    const std::string text = m_preview->pageText();
    // All three steps must succeed. A short write stops before commit, and the uncommitted
    // QSaveFile is discarded.
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size()) &&
           file.commit();
}

void TlienFrm::accept() {
    const QString linkText = m_link->currentText();
    // An empty link text never closes the dialog.
    if (linkText.isEmpty()) {
        msg::show(tx(kNoLink), msg::Icon::Warning);
        return;
    }
    // A missing target passes only after a Yes answer. targetExists is always true for types other
    // than direct.
    if (!targetExists() &&
        msg::show(tx(kMissingTarget), msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
        return;
    // A write-back is tried only for a modified, nonempty page. A failure is reported, but the
    // link is still made.
    if (m_preview->pageModified() && !m_preview->lines().empty() && !writeTargetBack())
        msg::show(tx(kWriteFailed) + linkText + "]", msg::Icon::Error);

    std::string link = codec::documentFromQt(linkText);
    // For an e-mail link, EmailLink folds the subject box's text into the address.
    if (type() == LinkType::Email)
        link = dialogs::EmailLink(link, codec::documentFromQt(m_subject->text()));
    const std::string destination = m_destinations->chosenName();
    // Parts mode leaves the destination-bearing address and the frame target, made an identifier.
    // The other modes build a full start tag.
    if (m_mode == Parts) {
        ResultTarget = markup::MakeIdentifier(codec::documentFromQt(m_target->text()));
        ResultURL = dialogs::LinkWithDestination(link, destination);
    } else {
        dialogs::LinkTagFields fields;
        fields.href = dialogs::LinkWithDestination(link, destination);
        fields.name = codec::documentFromQt(m_scriptName->text());
        fields.target = codec::documentFromQt(m_target->text());
        // Without a handler editor, the three handler fields keep their default values.
        if (m_host.events) {
            const auto& handlers = m_host.events->handlers();
            fields.onMouseOver = handlers.handler(Event::MouseOver);
            fields.onMouseOut = handlers.handler(Event::MouseOut);
            fields.onClick = handlers.handler(Event::Click);
        }
        ResultTag = dialogs::LinkStartTag(fields);
        // Insert mode also hands the tag to the host; StartTag mode only leaves it in ResultTag.
        if (m_mode == Insert && m_host.insertLink)
            m_host.insertLink(ResultTag);
    }
    QDialog::accept();
}

void TlienFrm::editHandlers() {
    // With no handler editor, the Script button does nothing.
    if (!m_host.events)
        return;
    m_host.events->editHandlers({Event::Click, Event::MouseOver, Event::MouseOut});
}
