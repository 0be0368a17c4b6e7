/*
 * Builds the bar above the preview pane and the grip strip on it. PreviewGrip turns a left-button
 * drag into vertical offsets from the point first pressed. PreviewBar lays out its buttons and
 * keeps four exclusive resolution items, emitting the index of the one chosen. It enables the
 * items by screen width each time the menu opens, and opens that menu from the label through its
 * event filter.
 */
#include "app/PreviewBar.h"

#include "platform/Texts.h"
#include "preview/PreviewLayout.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

PreviewGrip::PreviewGrip(QWidget* parent) : QWidget(parent) {
    setObjectName("Image2");
    setCursor(Qt::SizeVerCursor);
    setToolTip(tx(7752));
}

void PreviewGrip::mousePressEvent(QMouseEvent* event) {
    // Right clicks are ignored, so a right press neither starts nor ends a drag.
    if (event->button() == Qt::RightButton)
        return;
    // Kept in the grip's own coordinates; every dragged offset is measured from it.
    m_pressY = qRound(event->position().y());
    m_dragging = true;
    emit pressed();
}

void PreviewGrip::mouseMoveEvent(QMouseEvent* event) {
    // The strip moves with the top of the pane, so the offset is always taken from the point
    // first pressed.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        emit dragged(qRound(event->position().y()) - m_pressY);
}

void PreviewGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton || !m_dragging)
        return;
    m_dragging = false;
    emit released();
}

PreviewBar::PreviewBar(QWidget* parent) : QWidget(parent) {
    setObjectName("Panel5");
    setFixedHeight(Height);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_refresh = smallButton(style()->standardIcon(QStyle::SP_BrowserReload));
    m_refresh->setObjectName("RefreshBtn");
    m_refresh->setToolTip(tx(7751));
    layout->addWidget(m_refresh);

    m_grip = new PreviewGrip(this);
    auto* gripLayout = new QHBoxLayout(m_grip);
    gripLayout->setContentsMargins(4, 0, 4, 0);
    m_label = new QLabel(m_grip);
    m_label->setObjectName("LblRes");
    m_label->setToolTip(tx(960));
    // The label shows an arrow over the grip's resize cursor, as a click on it opens the menu
    // rather than dragging.
    m_label->setCursor(Qt::ArrowCursor);
    m_label->installEventFilter(this);
    gripLayout->addWidget(m_label);
    gripLayout->addStretch(1);
    layout->addWidget(m_grip, 1);

    m_menu = new QMenu(this);
    auto* group = new QActionGroup(this);
    // The group makes the four items exclusive; each emits its own index, 0 to 3, the same index
    // showResolution and resolutionItem take.
    for (int i = 0; i < 4; ++i) {
        m_items[i] = m_menu->addAction(tx(846 + i));
        m_items[i]->setCheckable(true);
        group->addAction(m_items[i]);
        connect(m_items[i], &QAction::triggered, this, [this, i] { emit resolutionChosen(i); });
    }
    // Availability is checked against the current screen's width on every opening, so a window
    // moved to another screen is followed.
    connect(m_menu, &QMenu::aboutToShow, this,
            [this] { enableResolutions(screen()->geometry().width()); });

    m_min = smallButton(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    m_min->setObjectName("MinBtn");
    m_max = smallButton(QIcon(":/named/BMP_MAXIMIZE.svg"));
    m_max->setObjectName("MaxBtn");
    m_close = smallButton(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setObjectName("CloseBtn");
    for (QToolButton* button : {m_min, m_max, m_close})
        layout->addWidget(button);
}

QToolButton* PreviewBar::smallButton(const QIcon& icon) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setIconSize(QSize(12, 12));
    // Each button is a square as tall as the bar; with no focus policy a click leaves keyboard
    // focus where it was.
    button->setFixedSize(Height, Height);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void PreviewBar::showResolution(int resolution) {
    // The resolution is not range-checked here: it must be 0 to 3, which the controller ensures by
    // passing values through validResolution.
    m_items[resolution]->setChecked(true);
    m_label->setText(" " + m_items[resolution]->text());
}

void PreviewBar::enableResolutions(int screenWidth) {
    for (int i = 0; i < 4; ++i)
        m_items[i]->setEnabled(preview::resolutionAvailable(i, screenWidth));
}

void PreviewBar::showMaximised(bool maximised) {
    // While maximised the button shows the style's restore icon, otherwise the bundled maximise
    // image.
    m_max->setIcon(maximised ? style()->standardIcon(QStyle::SP_TitleBarNormalButton)
                             : QIcon(":/named/BMP_MAXIMIZE.svg"));
}

// The label opens the resolution menu on a click with either button.
bool PreviewBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton || press->button() == Qt::RightButton) {
            // Returning true consumes the press, so it does not pass on to the grip underneath and
            // starts no drag.
            m_menu->popup(press->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
