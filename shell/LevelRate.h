#pragma once
// The rating scene: the player picks one to five stars and submits; a satisfied player (more
// than three stars) is sent to the game's page in the platform store. Then the success overlay
// shows and, 1.5 s later, the next play position loads.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

class LevelRate : public engine::Component {
    ZERBIN_COMPONENT(LevelRate)
public:
    static constexpr const char* KEY_RATE_SHOWN = "rate_shown";
    static constexpr const char* SUCCESS_TEMPLATE = "Success";
    static constexpr float NEXT_SCENE_DELAY = 1.5f;
    static constexpr int SATISFIED_ABOVE = 3;
    // The application's package identifier and the store's page link built from it.
    static constexpr const char* PACKAGE_IDENTIFIER = "com.doreduvuraz.zerbin4";
    static constexpr const char* STORE_PAGE_PREFIX = "market://details?id=";

    engine::Ref<engine::Button> submitButton;
    std::vector<engine::Ref<engine::Button>> stars;
    std::shared_ptr<engine::Sprite> starEmpty;
    std::shared_ptr<engine::Sprite> starFull;
    int curStar = 0;

    // Star `index` (from 0) chosen: curStar = index + 1, stars up to it full, the rest empty.
    void ChooseStar(int index);
    void Submit();

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
};
