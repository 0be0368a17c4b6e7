/*
 * Implements the applet dialog: tabs for attributes, parameters and a preview, plus a tree of
 * predefined applets read from a reference data file. The Host callbacks given at construction do
 * the outside work: creating the preview browser, browsing, checking that code exists, giving the
 * document folder, copying class files, navigating and showing help. Each callback is tested for
 * being empty before it is called. Choosing a predefined applet reads its script, may copy its
 * class files beside the document, and loads the result through readApplet. The preview tab writes
 * a temporary page into the document folder and navigates the browser to it; that file is removed
 * on each refresh, in done and in the destructor.
 */
#include "dialogs/TAppletFrm.h"

#include "dialogs/ColourChooser.h"
#include "dialogs/ColourHex.h"
#include "dialogs/NumberBox.h"
#include "dialogs/ParamListEditor.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DataFile.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Typing limits for the code box, the text boxes and the four size boxes.
constexpr int kCodeLength = 512;
constexpr int kTextLength = 256;
constexpr int kNumberLength = 4;
constexpr int kFirstAlignmentText = 407;
// Message text ids; each copy question and warning is split into a start and an end so that names
// or a folder can be put between them.
constexpr int kNoCode = 41;
constexpr int kMissingCode = 75;
constexpr int kCopyQuestion = 110;
constexpr int kCopyQuestionEnd = 111;
constexpr int kCopyWarning = 112;
constexpr int kCopyWarningEnd = 113;
// Index of the preview tab, which is added third. When no browser is created the tab is removed,
// and index 2 can no longer be reached.
constexpr int kPreviewPage = 2;
// Item data role holding whether a tree node is an applet rather than a group.
constexpr int kAppletRole = Qt::UserRole;

QString text(const std::string& value) {
    return codec::documentToQt(value);
}

std::string text(const QString& value) {
    return codec::documentFromQt(value);
}

// An empty string passes, since all_of is true over no characters.
bool allDigits(const std::string& value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A size box keeps a number of 0 or more, or nothing.
std::string sizeRule(const std::string& typed) {
    // For example, "120" is kept, "12a" becomes empty and "" stays empty.
    return allDigits(typed) ? typed : std::string();
}

QLineEdit* textBox(QWidget* parent, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    return box;
}

QLineEdit* spaceBox(QWidget* parent) {
    QLineEdit* box = textBox(parent, kNumberLength);
    // Any non-digit clears the whole box instead of dropping one character, so typing "1x" leaves
    // it empty. Because setText also emits textChanged, a value like "5px" loaded by setFields is
    // emptied too.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& typed) {
        if (!allDigits(text(typed)))
            box->clear();
    });
    return box;
}

void fill(QLineEdit* box, const std::string& value, int limit) {
    const QString shown = text(value);
    // Widens the limit so a longer value read from the page is shown whole; typing is still capped
    // at limit.
    box->setMaxLength(std::max(limit, static_cast<int>(shown.size())));
    box->setText(shown);
}

// A tree whose right button, released over an applet, opens its menu.
class PredefinedTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Set by buildPredefined; left empty, a right release does nothing extra.
    std::function<void(const QPoint&)> onRightRelease;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The base handler runs first, so the release also updates the current item before the
        // menu opens at the global cursor position.
        QTreeWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::RightButton && onRightRelease)
            onRightRelease(event->globalPosition().toPoint());
    }
};

} // namespace

// Order matters. setFields needs every widget built, and loadTree ends by refreshing the tree
// buttons, which must already exist. The browser is created only after the preview page has its
// layout.
TAppletFrm::TAppletFrm(Host host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setWindowTitle(tx(424));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildAttributesPage(), tx(837));
    m_pages->addTab(buildParametersPage(), tx(423));
    m_previewPage = buildPreviewPage();
    m_pages->addTab(m_previewPage, tx(232));
    layout->addWidget(m_pages);
    layout->addWidget(dialogButtons(*this, 25));
    setFields(dialogs::AppletFields());
    loadTree();
    // Without createBrowser, or when it returns null, the preview tab is dropped and
    // refreshPreview is never reached.
    m_browser = m_host.createBrowser ? m_host.createBrowser(m_previewPage) : nullptr;
    if (m_browser) {
        // The preview page's layout is the QVBoxLayout made in buildPreviewPage; the browser goes
        // under the intro label with stretch 1.
        static_cast<QVBoxLayout*>(m_previewPage->layout())->addWidget(m_browser, 1);
        m_browser->show();
    } else {
        m_pages->removeTab(kPreviewPage); // nothing to preview with
    }
    // Connected last, so that neither adding nor removing tabs during construction triggers a
    // preview.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kPreviewPage)
            refreshPreview();
    });
}

TAppletFrm::~TAppletFrm() {
    // Also covers the case where the dialog is destroyed without going through done.
    deletePreviewFile();
}

QWidget* TAppletFrm::buildAttributesPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* intro = new QHBoxLayout;
    auto* heading = new QLabel(tx(418), page);
    heading->setWordWrap(true);
    intro->addWidget(heading, 1);
    auto* mark = new QLabel(page); // what only one browser understands
    mark->setPixmap(QIcon(QStringLiteral(":/named/BMP_NETSCAPE.svg")).pixmap(16, 16));
    intro->addWidget(mark);
    layout->addLayout(intro);
    auto* row = new QHBoxLayout;
    row->addWidget(buildProperties(page), 3);
    row->addWidget(buildPredefined(page), 2);
    layout->addLayout(row, 1);
    return page;
}

QWidget* TAppletFrm::buildProperties(QWidget* page) {
    auto* box = new QGroupBox(tx(242), page);
    auto* grid = new QGridLayout(box);
    m_codeBase = textBox(box, kTextLength);
    m_code = new QComboBox(box);
    m_code->setEditable(true);
    m_code->setInsertPolicy(QComboBox::NoInsert);
    m_code->lineEdit()->setMaxLength(kCodeLength);
    m_browse = new QToolButton(box);
    m_browse->setIcon(QIcon(QStringLiteral(":/named/BMP_OUVRIR.svg")));
    connect(m_browse, &QToolButton::clicked, this, [this] {
        if (!m_host.browseCode)
            return;
        const QString reference = m_host.browseCode();
        // A null string means the browse was cancelled, and the code box keeps its text. Otherwise
        // the dialog is raised again and the reference is added to the combo's history.
        if (reference.isNull())
            return;
        m_code->setEditText(reference);
        raise();
        activateWindow();
        AddToHistory(*m_code);
    });
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(m_browse);
    m_alt = textBox(box, kTextLength);
    m_name = textBox(box, kTextLength);
    m_width = new NumberBox(0, 9999, kNumberLength, box);
    m_width->setRule(sizeRule);
    m_height = new NumberBox(0, 9999, kNumberLength, box);
    m_height->setRule(sizeRule);
    m_vspace = spaceBox(box);
    m_hspace = spaceBox(box);
    m_align = new QComboBox(box);
    for (int i = 0; i < dialogs::kAlignmentCount; ++i)
        m_align->addItem(tx(kFirstAlignmentText + i));
    m_mayScript = new QCheckBox(tx(852), box);
    int row = 0;
    grid->addWidget(new QLabel(tx(419), box), row, 0);
    grid->addWidget(m_codeBase, row++, 1, 1, 3);
    grid->addWidget(new QLabel(tx(420), box), row, 0);
    grid->addLayout(codeRow, row++, 1, 1, 3);
    grid->addWidget(new QLabel(tx(421), box), row, 0);
    grid->addWidget(m_alt, row++, 1, 1, 3);
    grid->addWidget(new QLabel(tx(7713), box), row, 0);
    grid->addWidget(m_name, row++, 1, 1, 3);
    const std::pair<int, QWidget*> sizes[] = {
        {238, m_width}, {239, m_height}, {240, m_vspace}, {241, m_hspace}};
    // A 2 x 2 block: i / 2 picks the row and (i % 2) * 2 picks the label column. For example, i =
    // 3 (hspace) lands on row + 1 with its label in column 2 and its box in column 3.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(tx(sizes[i].first), box), row + i / 2, (i % 2) * 2);
        grid->addWidget(sizes[i].second, row + i / 2, (i % 2) * 2 + 1);
    }
    row += 2;
    grid->addWidget(new QLabel(tx(7742), box), row, 0);
    grid->addWidget(m_align, row++, 1, 1, 3);
    grid->addWidget(m_mayScript, row, 0, 1, 4);
    return box;
}

QWidget* TAppletFrm::buildPredefined(QWidget* page) {
    auto* box = new QGroupBox(tx(898), page);
    auto* layout = new QVBoxLayout(box);
    auto* tree = new PredefinedTree(box);
    m_tree = tree;
    m_tree->setHeaderHidden(true);
    m_tree->setIconSize(QSize(14, 16));
    layout->addWidget(m_tree, 1);
    m_insert = new QPushButton(tx(2032), box);
    m_appletHelp = new QPushButton(tx(2031), box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_insert);
    buttons->addWidget(m_appletHelp);
    layout->addLayout(buttons);
    m_treeMenu = new QMenu(this);
    m_treeMenu->addAction(tx(2032), this, &TAppletFrm::insertPredefined);
    m_treeMenu->addSeparator();
    m_treeMenu->addAction(tx(2031), this, &TAppletFrm::predefinedHelp);
    // Only a selected applet gets the menu; a right release over a group node or empty space opens
    // nothing.
    tree->onRightRelease = [this](const QPoint& at) {
        if (selectedApplet())
            m_treeMenu->popup(at);
    };
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TAppletFrm::refreshTreeButtons);
    // Double-clicking a group node does nothing, because insertPredefined accepts only applets.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { insertPredefined(); });
    connect(m_insert, &QPushButton::clicked, this, &TAppletFrm::insertPredefined);
    connect(m_appletHelp, &QPushButton::clicked, this, &TAppletFrm::predefinedHelp);
    return box;
}

QWidget* TAppletFrm::buildParametersPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* intro = new QLabel(tx(838), page);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_params = new ParamListEditor(page);
    m_editWith = new QPushButton(tx(965), m_params);
    // The extra button sits in the editor's value row and aims the menu at the value box; the
    // list's edit handler and context menu aim it at the current list item.
    m_params->valueRow()->addWidget(m_editWith);
    layout->addWidget(m_params, 1);
    m_valueMenu = new QMenu(this);
    QAction* asText = m_valueMenu->addAction(tx(962), this, &TAppletFrm::editAsText);
    // Edit as text is the default action, and it only acts on a list item.
    m_valueMenu->setDefaultAction(asText);
    m_valueMenu->addAction(tx(963), this, &TAppletFrm::editColour);
    m_valueMenu->addAction(tx(964), this, &TAppletFrm::insertFile);
    connect(m_editWith, &QPushButton::clicked, this, [this] { openValueMenu(true); });
    m_params->setEditHandler([this](int) { openValueMenu(false); });
    m_params->list()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_params->list(), &QListWidget::customContextMenuRequested, this,
            [this] { openValueMenu(false); });
    return page;
}

QWidget* TAppletFrm::buildPreviewPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* intro = new QLabel(tx(961), page);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    return page;
}

void TAppletFrm::loadTree() {
    const QString path = apppaths::dataPath(QStringLiteral("ref/appletse.ref"));
    const std::optional<std::string> file = readDataFile(path);
    // A missing or unreadable reference file leaves the tree empty, with no message.
    if (!file)
        return;
    const QIcon group(QStringLiteral(":/named/BMP_NONAPPLET.svg"));
    const QIcon applet(QStringLiteral(":/named/BMP_APPLET.svg"));
    std::vector<QTreeWidgetItem*> parents;
    for (const dialogs::AppletNode& node : dialogs::readAppletTree(*file)) {
        // parents keeps the last item at each depth. Resizing to node.depth drops the deeper ones,
        // so a depth-0 node goes at the top level and a depth-1 node becomes a child of the latest
        // depth-0 node.
        parents.resize(static_cast<std::size_t>(node.depth));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, text(node.text));
        item->setIcon(0, node.applet ? applet : group);
        item->setData(0, kAppletRole, node.applet);
        parents.push_back(item);
    }
    m_tree->expandAll();
    refreshTreeButtons();
}

QTreeWidgetItem* TAppletFrm::selectedApplet() const {
    QTreeWidgetItem* item = m_tree->currentItem();
    // The current item must also be selected, because the current item can remain after the
    // selection is cleared; group nodes carry false in kAppletRole.
    return item && item->isSelected() && item->data(0, kAppletRole).toBool() ? item : nullptr;
}

void TAppletFrm::refreshTreeButtons() {
    const bool applet = selectedApplet() != nullptr;
    m_insert->setEnabled(applet);
    m_appletHelp->setEnabled(applet);
}

void TAppletFrm::setFields(const dialogs::AppletFields& fields) {
    fill(m_codeBase, fields.codeBase, kTextLength);
    // Same widening as fill, applied to the combo's line edit, whose typing limit is kCodeLength.
    m_code->lineEdit()->setMaxLength(std::max(kCodeLength, static_cast<int>(fields.code.size())));
    m_code->setEditText(text(fields.code));
    fill(m_alt, fields.alt, kTextLength);
    fill(m_name, fields.name, kTextLength);
    m_width->setMaxLength(std::max(kNumberLength, static_cast<int>(fields.width.size())));
    m_width->setText(text(fields.width));
    m_height->setMaxLength(std::max(kNumberLength, static_cast<int>(fields.height.size())));
    m_height->setText(text(fields.height));
    fill(m_vspace, fields.vspace, kNumberLength);
    fill(m_hspace, fields.hspace, kNumberLength);
    m_align->setCurrentIndex(fields.align);
    m_mayScript->setChecked(fields.mayScript);
    m_params->setParams(fields.params);
    // Every load, including one from a predefined applet, returns to the attributes tab.
    m_pages->setCurrentIndex(0);
}

dialogs::AppletFields TAppletFrm::fields() const {
    dialogs::AppletFields fields;
    fields.codeBase = text(m_codeBase->text());
    fields.code = text(m_code->currentText());
    fields.alt = text(m_alt->text());
    fields.name = text(m_name->text());
    fields.width = text(m_width->text());
    fields.height = text(m_height->text());
    fields.vspace = text(m_vspace->text());
    fields.hspace = text(m_hspace->text());
    fields.align = m_align->currentIndex();
    fields.mayScript = m_mayScript->isChecked();
    fields.params = m_params->params();
    return fields;
}

void TAppletFrm::accept() {
    // currentText is the editable text of the combo, not a history entry.
    const QString code = m_code->currentText();
    if (code.isEmpty()) {
        msg::show(tx(kNoCode), msg::Icon::Information);
        return;
    }
    // Without codeExists no check is made. When the code is not found, the dialog is accepted only
    // if the user answers Yes.
    if (m_host.codeExists && !m_host.codeExists(code) &&
        msg::show(tx(kMissingCode), msg::Icon::Information, msg::Buttons::YesNo) !=
            msg::Answer::Yes)
        return;
    QDialog::accept();
}

void TAppletFrm::done(int result) {
    // accept and reject both end in done, so the preview file is removed however the dialog
    // closes.
    deletePreviewFile();
    QDialog::done(result);
}

void TAppletFrm::insertPredefined() {
    QTreeWidgetItem* item = selectedApplet();
    if (!item)
        return;
    // The script file is named after the item's shown text, with a .scr extension under
    // EScripts/java in the data path.
    const QString path = apppaths::dataPath(QStringLiteral("EScripts/java/") + item->text(0) +
                                            QStringLiteral(".scr"));
    const std::optional<std::string> file = readDataFile(path);
    if (!file) {
        reportUnreadableFile(path);
        return;
    }
    // An empty script changes nothing and shows no message.
    if (file->empty())
        return;
    // Kept as a copy because a cancelled copy question clears it, so that nothing is loaded.
    std::string captured = *file;
    const dialogs::AppletScript script = dialogs::readAppletScript(captured);
    // The class files are looked up in the script's own subfolder under EJava in the data path.
    const QString classFolder =
        apppaths::dataPath(QStringLiteral("EJava/") + text(script.subFolder));
    const QString warning = tx(kCopyWarning) + "\n\n" + classFolder + "\n\n" + tx(kCopyWarningEnd);
    const QString documentFolder = m_host.documentFolder ? m_host.documentFolder() : QString();
    // Yes copies each listed class file when copyBesideDocument exists, and No shows the warning.
    // In both cases the script is still loaded; any other answer cancels. With no document folder,
    // only the warning is shown and the script is loaded.
    if (!documentFolder.isEmpty()) {
        QStringList names;
        for (const std::string& name : script.classFiles)
            names << text(name);
        const msg::Answer answer =
            msg::show(tx(kCopyQuestion) + "\n\n" + names.join(';') + "\n\n" + tx(kCopyQuestionEnd),
                      msg::Icon::Question, msg::Buttons::YesNoCancel);
        if (answer == msg::Answer::Yes && m_host.copyBesideDocument) {
            for (const QString& name : names)
                m_host.copyBesideDocument(QDir(classFolder).filePath(name));
        } else if (answer == msg::Answer::No) {
            msg::show(warning, msg::Icon::Warning);
        } else if (answer != msg::Answer::Yes) {
            captured.clear();
        }
    } else {
        msg::show(warning, msg::Icon::Warning);
    }
    if (!captured.empty())
        setFields(dialogs::readApplet(captured, fields()));
}

void TAppletFrm::predefinedHelp() {
    QTreeWidgetItem* item = selectedApplet();
    if (!item)
        return;
    // Help goes through the same script file as inserting; only its help context is passed to the
    // host.
    const QString path = apppaths::dataPath(QStringLiteral("EScripts/java/") + item->text(0) +
                                            QStringLiteral(".scr"));
    const std::optional<std::string> file = readDataFile(path);
    if (!file) {
        reportUnreadableFile(path);
        return;
    }
    if (m_host.showAppletHelp)
        m_host.showAppletHelp(dialogs::readAppletScript(*file).helpContext);
}

void TAppletFrm::openValueMenu(bool onValueBox) {
    // Records the target for whichever menu action is chosen next; the actions read it through
    // targetValue and setTargetValue.
    m_onValueBox = onValueBox;
    if (onValueBox)
        m_params->valueBox()->setFocus();
    m_valueMenu->popup(QCursor::pos());
}

QString TAppletFrm::targetValue() const {
    if (m_onValueBox)
        return m_params->valueBox()->text();
    const QListWidgetItem* item = m_params->list()->currentItem();
    // For a list target, the value is parsed out of the item's text with readParam; with no
    // current item the result is null.
    return item ? text(dialogs::readParam(text(item->text())).value) : QString();
}

void TAppletFrm::setTargetValue(const QString& value) {
    if (m_onValueBox)
        m_params->valueBox()->setText(value);
    else
        m_params->setValue(m_params->list()->currentRow(), text(value));
}

void TAppletFrm::editAsText() {
    // Only a list item is edited as text; chosen from the value box, this action does nothing.
    if (!m_onValueBox)
        m_params->editAsText(m_params->list()->currentRow());
}

void TAppletFrm::editColour() {
    // The value box is always a target, but the list needs a current item.
    if (!m_onValueBox && !m_params->list()->currentItem())
        return;
    const std::optional<Colour> chosen =
        chooseColour(this, dialogs::HexToColour(text(targetValue())));
    if (chosen)
        setTargetValue(text(dialogs::ColourToHex(*chosen).substr(1)));
}

void TAppletFrm::insertFile() {
    if ((!m_onValueBox && !m_params->list()->currentItem()) || !m_host.browseFile)
        return;
    const QString name = m_host.browseFile();
    if (!name.isNull())
        setTargetValue(name);
    // The dialog is raised again even when the browse was cancelled.
    raise();
    activateWindow();
}

QString TAppletFrm::previewFile() const {
    // With no preview folder yet, the result is a null string and nothing is written or deleted.
    return m_previewFolder.isEmpty() ? QString() : QDir(m_previewFolder).filePath(PreviewFileName);
}

void TAppletFrm::deletePreviewFile() {
    if (!m_previewFolder.isEmpty())
        QFile::remove(previewFile());
}

void TAppletFrm::refreshPreview() {
    // Guards against a nested call while one refresh is still running.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // The old file is removed from its previous folder before the folder is read again, since the
    // document folder can change between refreshes.
    deletePreviewFile();
    m_previewFolder = m_host.documentFolder ? m_host.documentFolder() : QString();
    if (!m_previewFolder.isEmpty()) {
        const dialogs::AppletFields current = fields();
        // A minimal page: the APPLET tag from the current fields, its PARAM lines, then the
        // closing tags, with CRLF line ends.
        std::string page = "<HTML><BODY>\r\n" + dialogs::buildAppletTag(current) + "\r\n";
        page += dialogs::paramLines(current.params);
        page += "</APPLET></BODY></HTML>\r\n";
        QFile file(previewFile());
        // Only a complete write navigates. After a failed open or a short write, the partial file
        // is deleted and the folder is cleared, so later deletes do nothing.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(page.data(), static_cast<qint64>(page.size())) ==
                static_cast<qint64>(page.size())) {
            file.close();
            if (m_host.navigate)
                m_host.navigate(previewFile());
        } else {
            file.close();
            deletePreviewFile();
            m_previewFolder.clear();
        }
    }
    m_refreshing = false;
}
