/*
 * Builds the tool window that browses the shipped script reference files and writes a chosen
 * object path into the active document. Changing the version combo reloads the tree from the
 * version's "obj" file. Changing or clicking the tree's current item refills the list from the
 * "funct" or "even" file, depending on the mode. Insert, or a double click, passes the current
 * item's chain of names plus the selected entry to scripting::insertedPath. Open must run once
 * after construction to set the mode and load the first tree. Names keep their file bytes in
 * kNameRole, so the inserted text never passes through the display codec.
 */
#include "scripting/TScriptFrm.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/DataFile.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "scripting/ReferenceFiles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

constexpr int kVersionCaption = 799;
constexpr int kMethodsCaption = 787;
constexpr int kEventsCaption = 788;
constexpr int kInsertCaption = 7738;

// The version list's positions name the files: "ref/obj10e.ref" for position 0, and so on.
constexpr int kVersionCount = 3;
constexpr const char* kVersionSuffixes[kVersionCount] = {"10e", "11e", "12e"};
constexpr const char* kVersionNames[kVersionCount] = {"jsref.version10", "jsref.version11",
                                                      "jsref.version12"};

// The bytes of a name as read from the file, so that the inserted path is exactly the file's.
constexpr int kNameRole = Qt::UserRole;

// Used when the host supplies no referencePath: the relative name is resolved under the
// application's data path.
QString referenceDefaultPath(const QString& relative) {
    return apppaths::dataPath(relative);
}

QString invalidLevelText(const scripting::LevelError& error) {
    const QByteArray format = tx("jsref.invalidLevelFormat").toUtf8();
    const QByteArray name = codec::toQt(error.name).toUtf8();
    return QString::asprintf(format.constData(), error.depth, name.constData());
}

void setUnderlined(QPushButton* button, bool underlined) {
    QFont font = button->font();
    font.setUnderline(underlined);
    button->setFont(font);
}

QTreeWidgetItem* nameItem(const std::string& name) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, codec::toQt(name));
    item->setData(0, kNameRole, QByteArray::fromStdString(name));
    return item;
}

// The tree is built in one pass over a flat list, and each node's parent is looked up by its index
// in the list.
void fillTree(QTreeWidget& tree, const std::vector<scripting::ReferenceNode>& nodes) {
    std::vector<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (const scripting::ReferenceNode& node : nodes) {
        QTreeWidgetItem* item = nameItem(node.name);
        // A node's parent index must name a node earlier in the list, because items only holds the
        // nodes already added; a negative index makes the node a root. Only roots are expanded
        // afterwards.
        if (node.parent < 0)
            tree.addTopLevelItem(item);
        else
            items[static_cast<std::size_t>(node.parent)]->addChild(item);
        items.push_back(item);
    }
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        tree.topLevelItem(i)->setExpanded(true);
}

} // namespace

// If the host gives no referencePath, it is filled with the data-path default, so referenceFile
// can always call it. WA_DeleteOnClose destroys the window on close, so any pointer kept to it
// dies with it.
TScriptFrm::TScriptFrm(Host host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_host(std::move(host)) {
    if (!m_host.referencePath)
        m_host.referencePath = referenceDefaultPath;
    setObjectName("scriptFrm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tx(776));
    resize(460, 360);

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->addWidget(m_tree);
    panes->addWidget(m_list);
    panes->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildVersionRow());
    layout->addWidget(panes, 1);
    layout->addWidget(buildButtonRow());

    // Because the version's index is read again on each lookup, a version change only needs a
    // reload of the tree, which then refills the list.
    connect(m_version, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { LoadObjectTree(); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { FillList(); });
    // currentItemChanged does not fire when the already-current item is clicked again, so clicking
    // it also refills the list, and the file is read again.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { FillList(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { InsertPath(); });
    connect(m_methods, &QPushButton::clicked, this, [this] { SetMode(Mode::Methods); });
    connect(m_events, &QPushButton::clicked, this, [this] { SetMode(Mode::Events); });
    connect(m_insert, &QPushButton::clicked, this, [this] { InsertPath(); });
}

QWidget* TScriptFrm::buildVersionRow() {
    auto* row = new QWidget(this);
    auto* label = new QLabel(tx(kVersionCaption), row);
    m_version = new QComboBox(row);
    for (const char* name : kVersionNames)
        m_version->addItem(tx(name));
    m_version->setCurrentIndex(0);
    label->setBuddy(m_version);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_version, 1);
    return row;
}

QWidget* TScriptFrm::buildButtonRow() {
    auto* row = new QWidget(this);
    m_methods = new QPushButton(tx(kMethodsCaption), row);
    m_events = new QPushButton(tx(kEventsCaption), row);
    m_status = new QLabel(row);
    m_insert = new QPushButton(tx(kInsertCaption), row);
    for (QPushButton* button : {m_methods, m_events, m_insert})
        button->setAutoDefault(false);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_methods);
    layout->addWidget(m_events);
    layout->addWidget(m_status, 1);
    layout->addWidget(m_insert);
    return row;
}

void TScriptFrm::Open() {
    SetMode(Mode::Methods);
    LoadObjectTree();
    m_tree->setFocus();
}

QString TScriptFrm::referenceFile(const char* kind) const {
    // Clamping keeps the suffix lookup in range, for example -1 from an empty combo becomes 0. For
    // kind "funct" at index 1 the relative name is "ref/funct11e.ref".
    const int version = std::clamp(m_version->currentIndex(), 0, kVersionCount - 1);
    const QString relative =
        QStringLiteral("ref/%1%2.ref")
            .arg(QLatin1String(kind), QLatin1String(kVersionSuffixes[version]));
    return m_host.referencePath(relative);
}

void TScriptFrm::LoadObjectTree() {
    const QString path = referenceFile("obj");
    std::optional<std::string> text;
    scripting::ObjectTree tree;
    {
        WaitCursor wait;
        // With signals blocked, clearing and refilling the tree does not call FillList for each
        // change of the current item. FillList runs once at the end instead.
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        text = readDataFile(path);
        // An unreadable file leaves the tree empty, so FillList finds no current item and shows a
        // count of 0.
        if (text) {
            tree = scripting::parseObjectTree(*text);
            fillTree(*m_tree, tree.nodes);
        }
        if (m_tree->topLevelItemCount() > 0)
            m_tree->setCurrentItem(m_tree->topLevelItem(0));
    }
    // Messages come once the hourglass is gone.
    if (!text)
        reportUnreadableFile(path);
    else if (tree.error)
        msg::show(invalidLevelText(*tree.error), msg::Icon::Error);
    // This runs after both messages, so the list matches the new tree even when the load failed.
    FillList();
}

// The file for the current mode is read again on each call, so the list follows the mode and the
// version without any cache.
void TScriptFrm::FillList() {
    m_list->clear();
    if (const QTreeWidgetItem* object = m_tree->currentItem()) {
        const QString path = referenceFile(m_mode == Mode::Methods ? "funct" : "even");
        const std::optional<std::string> text = readDataFile(path);
        // After the report, the lookup still runs, on an empty text.
        if (!text)
            reportUnreadableFile(path);
        const std::string name = object->data(0, kNameRole).toByteArray().toStdString();
        // The lookup uses the item's stored bytes, not its displayed text, so names that the codec
        // changes still match the file's section.
        for (const std::string& entry : scripting::sectionEntries(text.value_or(""), name)) {
            auto* item = new QListWidgetItem(codec::toQt(entry), m_list);
            item->setData(kNameRole, QByteArray::fromStdString(entry));
        }
    }
    const int caption = m_mode == Mode::Methods ? kMethodsCaption : kEventsCaption;
    // The status line always shows the count, including 0 when no object is current.
    m_status->setText(QString::number(m_list->count()) + " " + tx(caption));
}

void TScriptFrm::SetMode(Mode mode) {
    m_mode = mode;
    setUnderlined(m_methods, mode == Mode::Methods);
    setUnderlined(m_events, mode == Mode::Events);
    FillList();
}

std::vector<std::string> TScriptFrm::objectPath(const QTreeWidgetItem* item) const {
    std::vector<std::string> names;
    // Walks up from the item to the root and inserts each name at the front, so the result runs
    // from the root down: "b" under "a" gives {"a","b"}.
    for (; item; item = item->parent())
        names.insert(names.begin(), item->data(0, kNameRole).toByteArray().toStdString());
    return names;
}

std::string TScriptFrm::chosenEntry() const {
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    // With nothing selected the entry is empty, and the path is built from the object alone.
    return chosen.isEmpty() ? std::string()
                            : chosen.first()->data(kNameRole).toByteArray().toStdString();
}

void TScriptFrm::InsertPath() {
    TMDIChild* child = m_host.activeDocument ? m_host.activeDocument() : nullptr;
    const QTreeWidgetItem* object = m_tree->currentItem();
    // With no active document or no current object, nothing is written.
    if (!child || !object)
        return;
    const std::string path = scripting::insertedPath(objectPath(object), chosenEntry());
    DocumentEditor& memo = *child->memo();
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    const int before = memo.TextLength();
    // The path goes in at the old selection start. Afterwards the old length is selected again,
    // just past the inserted text: with start 10, length 3 and a 12-character path, the selection
    // becomes 22 to 25.
    memo.SetSelStart(start);
    InsertMarkup(*child, path, "", EditKind::Insert, true, true, m_host.repeat);
    // Measured rather than assumed: a refused insertion leaves the selection where it was.
    const int inserted = memo.TextLength() - before;
    memo.SetSelStart(start + inserted);
    memo.SetSelLength(length);
    child->host().updateCommandStates();
}
