/*
 * Checks that clicking a TargetGroup item writes that item's target name into the line edit it was
 * given, that item 0 starts checked, and that clicking item 0 empties the box.
 */
#include "dialogs/TargetGroup.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(TargetGroup, ItemsFillTheTargetBox) {
    QLineEdit target;
    TargetGroup group(target, nullptr);
    EXPECT_TRUE(group.item(0)->isChecked());
    target.setText("main");
    group.item(4)->click();
    EXPECT_EQ(target.text(), "_top");
    group.item(1)->click();
    EXPECT_EQ(target.text(), "_blank");
    group.item(0)->click();
    EXPECT_EQ(target.text(), "");
}
