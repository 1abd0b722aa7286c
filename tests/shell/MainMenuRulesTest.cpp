// The back key's chain of priorities, the challenge timers and the houses' progress bars.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "shell/BackKeyChain.h"
#include "shell/Challenge30Texts.h"
#include "shell/HomeObjects.h"

namespace {

// Pairs the set of open screens with the one step expected for it; the text identifies the failing
// case, since all cases run in a single test.
struct ChainCase {
    const char* what;
    BackKeyScreens open;
    BackKeyAction expected;
};

// Member pointers let a case name just the screens that are open, so a flag added to
// BackKeyScreens later needs no change in the existing cases.
BackKeyScreens Open(std::initializer_list<bool BackKeyScreens::*> flags) {
    BackKeyScreens s;
    for (auto f : flags) s.*f = true;
    return s;
}

TEST(BackKeyChainTest, TakesTheFirstApplicableStepOnly) {
    using S = BackKeyScreens;
    using A = BackKeyAction;
    // Neighbouring priorities are pinned in pairs: hint panel before store, store before levels,
    // levels before settings, settings before customization. Two flags set together show which one
    // wins, so reordering the chain breaks a case. Outside the main scene a set exitPopup flag has
    // no effect.
    const std::vector<ChainCase> cases = {
        {"skip popup over the hint panel", Open({&S::skipPopup, &S::hintPanel}), A::HideSkipPopup},
        {"store over the hint panel", Open({&S::shop, &S::hintPanel}), A::CloseHintPanel},
        {"remove-ads offer over everything", Open({&S::removeAdsOffer, &S::skipPopup, &S::shop, &S::inMainScene}),
         A::CloseRemoveAdsOffer},
        {"watch-ad popup after the store closed", Open({&S::watchAdPopup, &S::inMainScene}), A::HideWatchAdPopup},
        {"store over the picker", Open({&S::shop, &S::levels, &S::inMainScene}), A::CloseShop},
        {"picker over the settings", Open({&S::levels, &S::settings, &S::inMainScene}), A::CloseLevels},
        {"settings over the wardrobe", Open({&S::settings, &S::customization, &S::inMainScene}), A::CloseSettings},
        {"wardrobe", Open({&S::customization, &S::inMainScene, &S::exitPopup}), A::CloseCustomization},
        {"a level with nothing open", Open({}), A::LoadMainScene},
        {"a level, exit popup flag left over", Open({&S::exitPopup}), A::LoadMainScene},
        {"main menu with nothing open", Open({&S::inMainScene}), A::OpenExitPopup},
        {"main menu with the exit popup open", Open({&S::inMainScene, &S::exitPopup}), A::CloseExitPopup},
    };
    for (const ChainCase& c : cases) EXPECT_EQ(BackKeyChain::Choose(c.open), c.expected) << c.what;
}

TEST(Challenge30TextsTest, TimerShowsTheHoursOfTheDayMinutesAndSeconds) {
    using namespace std::chrono;
    // Part seconds are cut, not rounded: 179,999 ms is 2 min 59.999 s and shows 00:02:59. Hours
    // wrap at a full day, so 25:02:03 shows 01:02:03, and a negative span shows zero.
    const std::vector<std::pair<Challenge30Controller::TimeSpan, std::string>> cases = {
        {duration_cast<milliseconds>(minutes(3)), "00:03:00"},
        {milliseconds(179'999), "00:02:59"},
        {milliseconds(0), "00:00:00"},
        {duration_cast<milliseconds>(hours(25) + minutes(2) + seconds(3)), "01:02:03"},
        {milliseconds(-1000), "00:00:00"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(Challenge30Texts::FormatTimer(span), text) << span.count();
}

TEST(HomeObjectsTest, BarClipGrowsFromNothingToTheUnlockLevel) {
    // The clip runs linearly from 0.728 at level zero to 0.82 at the unlock level, a width of
    // 0.092. For 45 of 60: 0.75 * 0.092 = 0.069, giving 0.797.
    EXPECT_NEAR(HomeObjects::ClipValue(0, 60), 0.728f, 1e-6f);
    EXPECT_NEAR(HomeObjects::ClipValue(45, 60), 45.0 / 60 * 0.092 + 0.728, 1e-6);
    EXPECT_NEAR(HomeObjects::ClipValue(45, 60), 0.797f, 1e-6f);
    EXPECT_NEAR(HomeObjects::ClipValue(150, 150), 0.82f, 1e-6f);
}

}  // namespace
