/*
 * Checks that DestinationList keeps at most one chosen entry, set by a click or an arrow key.
 * Clicking the chosen entry again resets the choice to -1, and holds matches a whole name without
 * regard to case.
 */
#include "dialogs/DestinationList.h"

#include <QTest>
#include <gtest/gtest.h>

// Chosen by mouse and keyboard alike; a click on the chosen entry drops the choice.
TEST(DestinationList, ClicksAndKeysChooseOneEntry) {
    DestinationList list(nullptr);
    list.setNames({"top", "middle", "end"});
    list.resize(200, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Clicks land at the centre of the row's rectangle in the viewport.
    auto click = [&list](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    };
    EXPECT_EQ(list.chosen(), -1);
    click(1);
    EXPECT_EQ(list.chosenName(), "middle");
    click(1);
    EXPECT_EQ(list.chosen(), -1);
    click(0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.chosenName(), "middle");
    EXPECT_TRUE(list.holds("MIDDLE"));
    EXPECT_FALSE(list.holds("mid"));
}
