/*
 * Builds the tag tool bar: one tab page per entry of tagPages(), whose buttons come from the
 * matching submenu of the Tabs menu, plus a page of custom buttons. A plain button triggers the
 * menu action with its item's id, or the first child's for a submenu item. The Heading and Font
 * Size buttons and the variant arrows instead call showVariants, which refills one shared QMenu
 * through fillVariants and variantsOf and pops it up. m_variantsButton remembers the button that
 * opened the list, so that hiding the list can release it.
 */
#include "app/TagToolBar.h"

#include "platform/Texts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

// fillVariants only has this many slots to fill, because buildVariantList makes them once and
// never adds more.
constexpr int kVariantListSize = 14; // the longest list: the font sizes

// Buttons whose menu item is a submenu of variants run the first variant; these three also get
// a small arrow that offers the variants.
bool hasVariantArrow(int id) {
    return id == cmd::PreformattedMenu || id == cmd::LineBreakMenu || id == cmd::ParagraphMenu;
}

// These two buttons have no command of their own: pressing them opens the variant list.
bool opensVariantList(int id) {
    return id == cmd::FontSizeMenu || id == cmd::HeadingMenu;
}

// The variants a list offers: the items of the submenu; line breaks also offer turning line
// breaking off, which the menu keeps beside its submenu.
std::vector<const MenuItem*> variantsOf(int submenuId) {
    std::vector<const MenuItem*> variants;
    // The Common menu is assumed to exist; it is dereferenced without a check.
    const MenuItem* common = findItem(mainMenus(), cmd::CommonMenu);
    if (const MenuItem* submenu = findItem(common->children, submenuId))
        for (const MenuItem& item : submenu->children)
            variants.push_back(&item);
    // The no-line-break item comes last, after every item of the submenu.
    if (submenuId == cmd::LineBreakMenu)
        variants.push_back(findItem(common->children, cmd::NoLineBreak));
    return variants;
}

// The hint of a button is the caption of its menu item without the accelerator mark.
QString hintOf(int id) {
    // All '&' characters are removed, not only the first.
    return tx(id).remove('&');
}

} // namespace

// m_actions keeps a copy of the action map so that variant slots can find their command when
// triggered.
TagToolBar::TagToolBar(const BuiltMenus& menus, QWidget* parent)
    : QWidget(parent), m_actions(menus.actions) {
    setObjectName("BarreIconesPnl");
    buildVariantList();
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("OngletsPg");
    m_pages->setDocumentMode(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    const MenuItem* tabs = findItem(mainMenus(), cmd::TabsMenu);
    for (const TagPage& page : tagPages()) {
        // For the custom page this may be null; it is dereferenced only in the buildPage branch.
        const MenuItem* submenu = findItem(tabs->children, page.menuId);
        QWidget* widget = page.menuId == cmd::CustomButtonsMenu ? buildCustomPage(menus)
                                                                : buildPage(*submenu, menus);
        m_pages->addTab(widget, tx(page.captionId));
    }
    // The height is fixed once every page exists, so the tallest page decides it and the bar does
    // not grow later.
    m_pages->setFixedHeight(m_pages->sizeHint().height());
}

QToolButton* TagToolBar::addButton(QWidget* page, int id, const char* icon) {
    auto* button = new QToolButton(page);
    button->setAutoRaise(true);
    button->setIcon(QIcon(QStringLiteral(":/tags/%1.svg").arg(QLatin1String(icon))));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hintOf(id));
    button->setFocusPolicy(Qt::NoFocus);
    page->layout()->addWidget(button);
    // Buttons are registered by id; a second button with the same id would replace the first in
    // m_buttons.
    m_buttons.insert(id, button);
    return button;
}

QWidget* TagToolBar::buildPage(const MenuItem& submenu, const BuiltMenus& menus) {
    auto* page = new QWidget(m_pages);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    for (const MenuItem& item : submenu.children) {
        if (item.kind == ItemKind::Separator) {
            layout->addSpacing(8);
            continue;
        }
        QToolButton* button = addButton(page, item.id, item.icon);
        // These react on press rather than click, so the list opens while the mouse button is
        // still held.
        if (opensVariantList(item.id)) {
            const int id = item.id;
            connect(button, &QToolButton::pressed, this,
                    [this, id, button] { showVariants(id, button); });
        } else {
            // A submenu item runs its first variant. For example, the paragraph button triggers
            // the first child of the paragraph submenu.
            const int commandId =
                item.kind == ItemKind::Submenu ? item.children.front().id : item.id;
            QAction* action = menus.actions.value(commandId);
            connect(button, &QToolButton::clicked, action, &QAction::trigger);
        }
        if (item.id == cmd::Bold ||
            item.id == cmd::Underline) { // Bold and Underline show their letter
            button->setText(item.id == cmd::Bold ? "B" : "U");
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            QFont font = button->font();
            font.setBold(item.id == cmd::Bold);
            font.setUnderline(item.id == cmd::Underline);
            button->setFont(font);
        }
        // The arrow sits right after its button and opens the same list that a heading or font
        // size button would show for its own submenu.
        if (hasVariantArrow(item.id)) {
            auto* arrow = new QToolButton(page);
            arrow->setAutoRaise(true);
            arrow->setArrowType(Qt::DownArrow);
            arrow->setFixedWidth(11);
            arrow->setToolTip(tx(button::PossibleTags));
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setProperty("variantsOf", item.id);
            const int id = item.id;
            connect(arrow, &QToolButton::pressed, this,
                    [this, id, arrow] { showVariants(id, arrow); });
            layout->addWidget(arrow);
            m_arrows << arrow;
        }
    }
    layout->addStretch(1);
    return page;
}

void TagToolBar::buildVariantList() {
    m_variants = new QMenu(this);
    m_variants->setObjectName("VariantList");
    for (int i = 0; i < kVariantListSize; ++i) {
        QAction* item = m_variants->addAction(QString());
        // The keys are shown as in the menu; they act only while the list is open.
        item->setShortcutContext(Qt::WidgetShortcut);
        // The slot reads the command id from the item's data when it is triggered, so refilling
        // the list retargets it without reconnecting.
        connect(item, &QAction::triggered, this, [this, item] {
            if (QAction* command = m_actions.value(item->data().toInt()))
                command->trigger();
        });
    }
    // The list is opened from a press, so the opening button would otherwise keep its pressed look
    // after the list closes.
    connect(m_variants, &QMenu::aboutToHide, this, [this] {
        if (m_variantsButton)
            m_variantsButton->setDown(false);
        m_variantsButton = nullptr;
    });
}

void TagToolBar::fillVariants(int submenuId) {
    const QList<QAction*> items = m_variants->actions();
    // Every slot is first made visible and stripped of its key, so no key from a previous list
    // lingers.
    for (QAction* item : items) {
        item->setVisible(true);
        item->setShortcut(QKeySequence());
    }
    const std::vector<const MenuItem*> variants = variantsOf(submenuId);
    for (int i = 0; i < items.size(); ++i) {
        QAction* item = items[i];
        // If a submenu gives 6 variants, slots 0 to 5 are filled and slots 6 to 13 are hidden with
        // their data cleared.
        if (i >= static_cast<int>(variants.size())) {
            item->setVisible(false);
            item->setData(QVariant());
            continue;
        }
        const MenuItem& variant = *variants[static_cast<std::size_t>(i)];
        item->setText(tx(variant.id));
        item->setData(variant.id);
        item->setShortcut(QKeySequence(QString::fromLatin1(variant.shortcut)));
    }
}

// The list is filled before it pops up, and it pops up at the button's bottom-left corner.
void TagToolBar::showVariants(int submenuId, QToolButton* button) {
    fillVariants(submenuId);
    m_variantsButton = button;
    m_variants->popup(button->mapToGlobal(QPoint(0, button->height())));
}

QWidget* TagToolBar::buildCustomPage(const BuiltMenus& menus) {
    auto* page = new QWidget(m_pages);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    QToolButton* configure = addButton(page, button::ConfigureCustomButtons, "configure_custom");
    connect(configure, &QToolButton::clicked, menus.actions.value(cmd::ConfigureCustomButtons),
            &QAction::trigger);
    layout->addSpacing(8);
    // Ten custom slots, using icons custom_1 to custom_10, follow the configure button.
    for (int i = 1; i <= 10; ++i) {
        auto* button = new QToolButton(page);
        button->setAutoRaise(true);
        button->setIcon(QIcon(QStringLiteral(":/tags/custom_%1.svg").arg(i)));
        button->setFocusPolicy(Qt::NoFocus);
        button->hide(); // shown once the user configures it
        layout->addWidget(button);
        m_customButtons << button;
    }
    layout->addStretch(1);
    return page;
}
