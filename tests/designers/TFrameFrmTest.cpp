/*
 * Tests the frame designer window by driving its buttons and sending mouse events to its preview,
 * then checking the frame tree behind it. The tree's pixel size is set first, so splits and drags
 * produce known widths. Clicks on the preview choose the current frame, and the split and delete
 * buttons are enabled according to that frame.
 */
#include "designers/TFrameFrm.h"
#include "designers/FramePreview.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace designers;

namespace {

// Builds a mouse event at a point in the widget, naming the left button as the event's button and
// `held` as the buttons down. It is delivered synchronously, so the form has reacted before the
// next line runs.
void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST(TFrameFrm, DraggingADividerWithTheMouseResizesBothFrames) {
    TFrameFrm form({});
    form.tree().resize(603, 403);
    form.button(929)->click();
    FramePreview* preview = form.preview();
    // The press at x=301 lands on the divider of the 603-pixel-wide root, which was split once by
    // button 929. Moving to 181 drags that divider, leaving the first frame 180 pixels wide.
    mouse(preview, QEvent::MouseButtonPress, {301, 50}, Qt::LeftButton);
    mouse(preview, QEvent::MouseMove, {181, 60}, Qt::LeftButton);
    mouse(preview, QEvent::MouseButtonRelease, {181, 60}, Qt::NoButton);
    EXPECT_EQ(form.tree().root().first->rect.width, 180);
    EXPECT_EQ(FrameTree::sizeLabel(*form.tree().root().first), "30% H");
    // Without the button held the mouse moves nothing.
    mouse(preview, QEvent::MouseMove, {400, 60}, Qt::NoButton);
    EXPECT_EQ(form.tree().root().first->rect.width, 180);
}

TEST(TFrameFrm, SplitButtonsFollowTheSplitRuleAndTheCurrentFrame) {
    TFrameFrm form({});
    form.tree().resize(100, 100);
    EXPECT_FALSE(form.button(931)->isEnabled()); // nothing to delete yet
    // Each click splits the current frame again, so three splits shrink the current frame to 9
    // pixels.
    for (int i = 0; i < 3; ++i)
        form.button(929)->click();
    EXPECT_FALSE(form.button(929)->isEnabled()); // the current frame is 9 pixels wide
    EXPECT_TRUE(form.button(930)->isEnabled());
    EXPECT_TRUE(form.button(933)->isEnabled());
    // Clicking the wide second frame of the root makes it current and splittable again.
    mouse(form.preview(), QEvent::MouseButtonPress, {90, 50}, Qt::LeftButton);
    EXPECT_EQ(&form.tree().current(), form.tree().root().second.get());
    EXPECT_TRUE(form.button(929)->isEnabled());
    // Button 933 on the root's second frame leaves the root a single leaf, and a single frame
    // writes no frameset.
    form.button(933)->click();
    EXPECT_TRUE(form.tree().root().isLeaf());
    EXPECT_FALSE(form.writesFrameset());
}
