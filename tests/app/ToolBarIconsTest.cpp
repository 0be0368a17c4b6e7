// The pictures of the window's real tool bars and menus: a misspelt icon name leaves a button
// blank without any other sign.

#include "app/TagToolBar.h"
#include "tests/app/WindowTest.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The icon draws something at tool bar size, as only a picture found among the resources does.
bool drawsPicture(const QIcon& icon) {
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            visible += qAlpha(image.pixel(x, y)) > 0;
    return visible > 4;
}

std::string describe(const QToolButton* button) {
    return (button->toolTip().isEmpty() ? button->text() : button->toolTip()).toStdString();
}

using ToolBarIcons = WindowTest;

TEST_F(ToolBarIcons, EveryToolBarButtonDrawsItsPicture) {
    QList<QToolButton*> buttons = m_window->parts().mainToolBar->findChildren<QToolButton*>();
    for (QToolButton* button : m_window->parts().tagToolBar->findChildren<QToolButton*>()) {
        if (button->arrowType() == Qt::NoArrow) // the possible-tags arrows are drawn, not pictures
            buttons << button;
    }
    ASSERT_GE(buttons.size(), 92); // the main tool bar and every tag page, custom buttons too
    for (const QToolButton* button : buttons)
        EXPECT_TRUE(drawsPicture(button->icon())) << describe(button);
}

} // namespace
