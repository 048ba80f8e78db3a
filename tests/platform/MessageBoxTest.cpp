// SPDX-License-Identifier: MIT
#include "platform/App.h"
#include "platform/MessageBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// buttonsOf gives the answers of a style's button set in the order they are shown; the icon and
// default-button bits in the first two styles leave the set unchanged.
TEST(MessageBox, ButtonSetsFollowTheStyle) {
  EXPECT_EQ(buttonsOf(vbOKOnly | vbCritical), (QList<MsgBoxResult>{vbOK}));
  EXPECT_EQ(buttonsOf(vbYesNo | vbQuestion | vbDefaultButton2), (QList<MsgBoxResult>{vbYes, vbNo}));
  EXPECT_EQ(buttonsOf(vbYesNoCancel), (QList<MsgBoxResult>{vbYes, vbNo, vbCancel}));
  EXPECT_EQ(buttonsOf(vbAbortRetryIgnore), (QList<MsgBoxResult>{vbAbort, vbRetry, vbIgnore}));
  EXPECT_EQ(buttonsOf(vbRetryCancel), (QList<MsgBoxResult>{vbRetry, vbCancel}));
  EXPECT_EQ(buttonsOf(vbOKCancel), (QList<MsgBoxResult>{vbOK, vbCancel}));
}

// The identity is set first so that a box without a title can show "Test Title"; the scripted
// boxes record every MsgBox call and answer it from the script, one answer per box.
TEST(MessageBox, ScriptedBoxesRecordAndAnswer) {
  app::setIdentity("Test Title", "Test Company");
  platform::testing::ScriptedMessageBoxes boxes;
  boxes.answer({vbNo});

  EXPECT_EQ(MsgBox("first?", vbYesNo | vbQuestion, "Q"), vbNo);
  // Beyond the script the default button answers; an empty title shows the application title.
  EXPECT_EQ(MsgBox("second?", vbYesNo | vbQuestion | vbDefaultButton2), vbNo);
  // vbExclamation alone selects vbOKOnly, so vbOK is the only answer the box can give.
  EXPECT_EQ(MsgBox("third", vbExclamation, "W"), vbOK);

  ASSERT_EQ(boxes.shown().size(), 3);
  EXPECT_EQ(boxes.shown()[0].text, "first?");
  EXPECT_EQ(boxes.shown()[0].title, "Q");
  EXPECT_EQ(boxes.shown()[0].icon(), vbQuestion);
  EXPECT_EQ(boxes.shown()[1].title, "Test Title");
  // vbDefaultButton2 reads as 1, the place of vbNo in {vbYes, vbNo}, which is the answer the
  // second box got once the script ran out.
  EXPECT_EQ(boxes.shown()[1].defaultButton(), 1);
  EXPECT_EQ(boxes.shown()[2].icon(), vbExclamation);
  EXPECT_EQ(boxes.shown()[2].buttonSet(), vbOKOnly);
}

}  // namespace
