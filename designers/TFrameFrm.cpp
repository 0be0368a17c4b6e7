/*
 * Runs the frameset designer: a frame tree shown by a preview widget, with side buttons and a
 * context menu that split or delete frames and edit properties. Each action changes the tree
 * through its own method, which then calls updateButtons to enable or disable controls and repaint
 * the preview. Properties are edited in a TCadreFrm built with the host's callbacks and are stored
 * only on OK. floatingFrameTag and framesetLines turn the finished tree into text, and
 * framesetLines adds load and unload handlers from the host's events. accept refuses to close
 * until every frame has a name.
 */
#include "designers/TFrameFrm.h"

#include "designers/FramePreview.h"
#include "designers/FrameWriter.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

using namespace designers;

namespace {

constexpr int kEveryFrameNamed = 49;
// Each value is both the text number of a button's tooltip and the key of that button in
// m_buttons.
enum Hint {
    HintSplitVertically = 929,
    HintSplitHorizontally = 930,
    HintDeleteFrame = 931,
    HintFrameProperties = 932,
    HintDeleteFrameset = 933,
    HintFramesetProperties = 934
};

// A small picture of a frame: split by a line across or down, crossed out, or with lines of
// text for its properties.
QIcon framePicture(int hint) {
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    // Frameset pictures are filled grey and split down the middle, so they differ from the white
    // single-frame pictures.
    const bool frameset = hint == HintDeleteFrameset || hint == HintFramesetProperties;
    painter.setBrush(frameset ? QColor(Qt::lightGray) : QColor(Qt::white));
    painter.drawRect(2, 2, 15, 15);
    if (frameset)
        painter.drawLine(9, 2, 9, 17);
    switch (hint) {
    case HintSplitVertically:
        painter.drawLine(9, 2, 9, 17);
        break;
    case HintSplitHorizontally:
        painter.drawLine(2, 9, 17, 9);
        break;
    case HintDeleteFrame:
    case HintDeleteFrameset:
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(4, 4, 15, 15);
        painter.drawLine(15, 4, 4, 15);
        break;
    default:
        // The properties pictures get three lines, at y = 6, 10 and 14.
        for (int y = 6; y <= 14; y += 4)
            painter.drawLine(5, y, 14, y);
    }
    return QIcon(picture);
}

} // namespace

TFrameFrm::TFrameFrm(Host host, QWidget* parent) : QDialog(parent), m_host(host), m_tree(400, 300) {
    setWindowTitle(tx(491));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tx(490), this));
    auto* middle = new QHBoxLayout;
    m_preview = new FramePreview(m_tree, this);
    middle->addWidget(m_preview, 1);
    middle->addWidget(buildButtons());
    layout->addLayout(middle, 1);
    buildContextMenu();

    QDialogButtonBox* buttons = dialogButtons(*this, 21);
    QPushButton* script = buttons->addButton(tx(2000), QDialogButtonBox::ActionRole);
    // The script button works only when the host supplies events.
    script->setEnabled(m_host.events != nullptr);
    connect(script, &QPushButton::clicked, this, &TFrameFrm::editScript);
    layout->addWidget(buttons);

    connect(m_preview, &FramePreview::changed, this, &TFrameFrm::updateButtons);
    connect(m_preview, &FramePreview::menuRequested, this,
            [this](const QPoint& at) { m_menu->popup(at); });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 3 / 4);
    updateButtons();
}

QWidget* TFrameFrm::buildButtons() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    const std::pair<int, std::function<void()>> actions[] = {
        {HintSplitVertically, [this] { splitCurrent(FrameSplit::Columns); }},
        {HintSplitHorizontally, [this] { splitCurrent(FrameSplit::Rows); }},
        {HintFrameProperties, [this] { editFrameProperties(); }},
        {HintDeleteFrame, [this] { deleteFrame(); }},
        {HintFramesetProperties, [this] { editFramesetProperties(); }},
        {HintDeleteFrameset, [this] { deleteFrameset(); }},
    };
    // The order of the array sets the order of the buttons in the column.
    for (const auto& [hint, action] : actions) {
        auto* button = new QToolButton(column);
        button->setIcon(framePicture(hint));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(tx(hint));
        connect(button, &QToolButton::clicked, this, action);
        layout->addWidget(button);
        m_buttons[hint] = button;
    }
    layout->addStretch(1);
    return column;
}

void TFrameFrm::buildContextMenu() {
    m_menu = new QMenu(this);
    m_menu->addAction(tx(935), this, [this] { splitCurrent(FrameSplit::Columns); });
    m_menu->addAction(tx(936), this, [this] { splitCurrent(FrameSplit::Rows); });
    m_menu->addAction(tx(937), this, [this] { deleteFrame(); });
    m_menu->addSeparator();
    m_menu->addAction(tx(2030), this, [this] { editFrameProperties(); });
}

void TFrameFrm::updateButtons() {
    // The delete buttons and the delete menu item are enabled only when the tree writes a
    // frameset. The two properties buttons are never disabled here.
    const bool split = writesFrameset();
    m_buttons[HintSplitVertically]->setEnabled(m_tree.canSplit(FrameSplit::Columns));
    m_buttons[HintSplitHorizontally]->setEnabled(m_tree.canSplit(FrameSplit::Rows));
    m_buttons[HintDeleteFrame]->setEnabled(split);
    m_buttons[HintDeleteFrameset]->setEnabled(split);
    const QList<QAction*> items = m_menu->actions();
    // Indices 0 to 2 follow the order of the actions in buildContextMenu. The separator is index
    // 3, and the properties item is never disabled, so changing that order means changing these
    // lines.
    items[0]->setEnabled(m_buttons[HintSplitVertically]->isEnabled());
    items[1]->setEnabled(m_buttons[HintSplitHorizontally]->isEnabled());
    items[2]->setEnabled(split);
    m_preview->update();
}

void TFrameFrm::splitCurrent(FrameSplit split) {
    m_tree.splitCurrent(split);
    updateButtons();
}

void TFrameFrm::deleteFrame() {
    m_tree.deleteFrame();
    updateButtons();
}

void TFrameFrm::deleteFrameset() {
    m_tree.deleteFrameset();
    updateButtons();
}

void TFrameFrm::edit(FrameNode& node, TCadreFrm::Use use) {
    TCadreFrm dialog(use, m_host.properties, this);
    dialog.setProperties(node.properties);
    // Cancel leaves the node unchanged; the buttons are refreshed either way.
    if (modal::run(dialog) == modal::Ok)
        node.properties = dialog.properties();
    updateButtons();
}

void TFrameFrm::editFrameProperties() {
    // With no frameset, the root is edited as the floating frame. Inside a frameset, only a leaf
    // frame is edited, so a current frameset node does nothing.
    if (!writesFrameset())
        edit(m_tree.root(), TCadreFrm::Use::FloatingFrame);
    else if (m_tree.current().isLeaf())
        edit(m_tree.current(), TCadreFrm::Use::Frame);
}

void TFrameFrm::editFramesetProperties() {
    edit(m_tree.root(),
         writesFrameset() ? TCadreFrm::Use::Frameset : TCadreFrm::Use::FloatingFrame);
}

void TFrameFrm::editScript() {
    if (m_host.events)
        m_host.events->editHandlers({scripting::Event::Load, scripting::Event::Unload});
}

std::string TFrameFrm::floatingFrameTag() const {
    return designers::floatingFrameTag(m_tree.root().properties);
}

std::vector<std::string> TFrameFrm::framesetLines(bool noFrames) const {
    // Without host events, the handlers stay default-constructed.
    FramesetEvents events;
    if (m_host.events) {
        events.onLoad = m_host.events->handlers().handler(scripting::Event::Load);
        events.onUnload = m_host.events->handlers().handler(scripting::Event::Unload);
    }
    return designers::framesetLines(m_tree.root(), events, noFrames);
}

void TFrameFrm::accept() {
    if (!everyFrameNamed(m_tree.root())) {
        // The message is only informational, and the dialog stays open so the names can be filled
        // in.
        msg::show(tx(kEveryFrameNamed), msg::Icon::Information);
        return;
    }
    QDialog::accept();
}
