/*
 * Lets the player choose a star rating and submit it, then moves on to the next level. Each star's
 * listener passes its index to ChooseStar, which stores the rating that Submit later reads.
 */
#include "shell/LevelRate.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "platform/SettingsStore.h"
#include "platform/sdk/UrlOpener.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(LevelRate)

void LevelRate::Start() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (engine::Button* star = stars[i].Get()) {
            const int index = static_cast<int>(i);
            star->onClick.Add([this, index] { ChooseStar(index); }, this);
        }
    }
    if (submitButton) submitButton->onClick.Add([this] { Submit(); }, this);
}

void LevelRate::ChooseStar(int index) {
    curStar = index + 1;
    for (std::size_t j = 0; j < stars.size(); ++j) {
        engine::Button* star = stars[j].Get();
        engine::Image* image = star ? star->Image() : nullptr;
        // For index 2, stars 0 to 2 become full and curStar is 3.
        if (image) image->SetSprite(static_cast<int>(j) <= index ? starFull : starEmpty);
    }
}

void LevelRate::Submit() {
    // Disabled first, so a second press during the delay cannot schedule another scene load.
    if (submitButton) submitButton->SetInteractable(false);
    platform::SettingsStore::Current().SetInt(KEY_RATE_SHOWN, 1);
    // Three stars fail this test and four pass; an unchosen rating of 0 skips the store page too.
    if (curStar > SATISFIED_ABOVE) platform::UrlOpener::OpenURL(std::string(STORE_PAGE_PREFIX) + PACKAGE_IDENTIFIER);
    engine::InstantiateTemplate(SUCCESS_TEMPLATE);
    ExtensionMethods::WaitAndDo(this, NEXT_SCENE_DELAY, [] { SceneTransitionManager::LoadNextScene(); });
}

void LevelRate::Fields(engine::FieldVisitor& f) {
    f("submitButton", submitButton);
    f("stars", stars);
    f("starEmpty", starEmpty);
    f("starFull", starFull);
    f("curStar", curStar);
}
