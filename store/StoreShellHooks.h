#pragma once
// What the store and its offers need of the layers above them: the game shell fills these in
// when it is linked (the screen canvas installs them), tests may set their own. An unset hook
// does nothing and finds nothing.
#include <functional>

namespace engine {
class Transform;
}

struct StoreShellHooks {
    // Hides the level's success overlay if one is shown.
    static inline std::function<void()> DisableLevelImage;
    // Reloads the main menu with the wardrobe open.
    static inline std::function<void()> LoadMainSceneShowCustomizationScreen;
    // The transform of the active scene's screen canvas, or nullptr.
    static inline std::function<engine::Transform*()> ScreenCanvas;
    // Attaches the three success-screen handlers (gift animation start, animation completed,
    // screen destroyed) under `owner`; the detach removes every handler of that owner.
    static inline std::function<void(const void* owner, std::function<void()> giftAnimationStart,
                                      std::function<void()> animationCompleted,
                                      std::function<void()> destroyed)>
        AttachSuccessScreen;
    static inline std::function<void(const void* owner)> DetachSuccessScreen;

    static void Reset() {
        DisableLevelImage = nullptr;
        LoadMainSceneShowCustomizationScreen = nullptr;
        ScreenCanvas = nullptr;
        AttachSuccessScreen = nullptr;
        DetachSuccessScreen = nullptr;
    }
};
