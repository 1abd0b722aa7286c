#pragma once
// Whether a simulated full-screen ad (interstitial or rewarded) is up, so that the window can
// cover the game with the ad's panel and keep presses from reaching the game under it.
namespace app::window {

bool FullScreenAdShowing();

}  // namespace app::window
