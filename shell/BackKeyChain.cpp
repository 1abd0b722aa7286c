/*
 * Turns a snapshot of the open screens into one action, which the caller has to carry out. The
 * order of the tests is the priority: with shop and settings both open, the shop closes first and
 * settings wait for the next press.
 */
#include "shell/BackKeyChain.h"

namespace BackKeyChain {

BackKeyAction Choose(const BackKeyScreens& s) {
    if (s.removeAdsOffer) return BackKeyAction::CloseRemoveAdsOffer;
    if (s.skipPopup) return BackKeyAction::HideSkipPopup;
    if (s.watchAdPopup) return BackKeyAction::HideWatchAdPopup;
    if (s.hintPanel) return BackKeyAction::CloseHintPanel;
    if (s.shop) return BackKeyAction::CloseShop;
    if (s.levels) return BackKeyAction::CloseLevels;
    if (s.settings) return BackKeyAction::CloseSettings;
    if (s.customization) return BackKeyAction::CloseCustomization;
    // Reached only with all eight screens above closed; the exit popup therefore counts in the
    // main scene alone.
    if (!s.inMainScene) return BackKeyAction::LoadMainScene;
    return s.exitPopup ? BackKeyAction::CloseExitPopup : BackKeyAction::OpenExitPopup;
}

}  // namespace BackKeyChain
