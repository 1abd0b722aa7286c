#pragma once
// The back key's chain of priorities: one press closes the topmost open screen, or leaves a
// level for the main menu, or opens and closes the exit popup in the main menu.
enum class BackKeyAction {
    CloseRemoveAdsOffer,
    HideSkipPopup,
    HideWatchAdPopup,
    CloseHintPanel,
    CloseShop,
    CloseLevels,
    CloseSettings,
    CloseCustomization,
    LoadMainScene,
    CloseExitPopup,
    OpenExitPopup,
};

// What is open when the key is released.
struct BackKeyScreens {
    bool removeAdsOffer = false;
    bool skipPopup = false;
    bool watchAdPopup = false;
    bool hintPanel = false;
    bool shop = false;
    bool levels = false;
    bool settings = false;
    bool customization = false;
    bool inMainScene = false;
    bool exitPopup = false;
};

namespace BackKeyChain {
// The first applicable action of the chain.
BackKeyAction Choose(const BackKeyScreens& open);
}  // namespace BackKeyChain
