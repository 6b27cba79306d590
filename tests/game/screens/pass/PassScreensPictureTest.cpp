#include "tests/game/screens/pass/PassScreenFixture.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

using PassScreensPictureTest = PassScreenFixture;

// The pass page, its premium-track popup, the pass-over popup and the lobby's box draw the pass's own art: strong
// colours where rows, frames and boxes stand, not a flat fill. The pictures stay in the build's "screenshots" folder.
TEST_F(PassScreensPictureTest, ThePassScreensDrawTheirPictures) {
    PassAt(4, 2, 4);
    Data()->AddGetReward(true, 0);
    Data()->AddGetReward(true, 1);
    OpenPage();
    UntilOpened();
    Frames(30);
    EXPECT_GT(ColouredShare("pass-page.png", 40, 760, 1000, 1100), 0.12);

    page->ShowBoxRewardInfo(true, 4);
    page->ShowToast(false);
    Frames(20);
    EXPECT_GT(ColouredShare("pass-page-box-info.png", 40, 760, 1000, 1100), 0.12);
    page->HideAllBoxRewardInfo();

    page->OnClickActivate();
    Frames(30);
    EXPECT_GT(ColouredShare("pass-premium-popup.png", 90, 420, 900, 1080), 0.3);
    ZirelMapPopup::Find()->Close(true);
    page->SetVisible(false, true);

    SetClock(33, 10);
    PassOverPopup::Find()->OpenPopup(Data()->GetRemainRewardList());
    Frames(30);
    EXPECT_GT(ColouredShare("pass-over.png", 90, 510, 900, 900), 0.3);
    PassOverPopup::Find()->Close(true);

    SetClock(20, 10);
    box->SetInfo();
    Frames(10);
    EXPECT_GT(ColouredShare("pass-box.png", 330, 830, 420, 260), 0.3);
}

} // namespace
} // namespace ScreensTest
