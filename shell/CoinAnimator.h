#pragma once
// The burst of icons that flies to the coin or gem counter whenever the balance grows. Nine
// icons leave one per frame and curve to the counter in 0.75 s of real time (they fly on while
// a screen has stopped game time); 0.8 s after the last one has left, the counter is told to
// refresh and its icon is punched.
//
// The flight is worked out in world units (start at the world origin, target the counter icon's
// place on screen seen through the main camera); the icons are user-interface copies placed at
// those world points, so they draw over every screen.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

class CoinAnimator : public engine::Component {
    ZERBIN_COMPONENT(CoinAnimator)
public:
    static constexpr int ICON_COUNT = 9;
    static constexpr float FLIGHT_SECONDS = 0.75f;
    static constexpr float SETTLE_SECONDS = 0.8f;  // real time after the last icon has left

    // Raised when a flight ends (the counters refresh on them).
    static inline engine::Event<> CoinAnimationCompleted;
    static inline engine::Event<> GemAnimationCompleted;

    void AnimateCoin();
    void AnimateGem();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;

    // The world point that `t` shows at: a user-interface element's centre on screen through
    // the main camera, else its world position; z is 0.
    static engine::Vector3 WorldPointOf(const engine::Transform& t);
    // Puts user-interface element `icon` (anchored at its parent's lower-left corner) where
    // world point `world` shows on screen.
    static void PlaceAt(engine::GameObject& icon, engine::Vector3 world);

    engine::Ref<engine::GameObject> coinPrefab;
    engine::Ref<engine::GameObject> gemPrefab;
    engine::Ref<engine::Transform> bulb;
    engine::Ref<engine::Transform> diamond;

    static void ResetStatics();

private:
    void Animate(const engine::Ref<engine::GameObject>& prefab, const engine::Ref<engine::Transform>& icon,
                 const engine::Event<>& completed);
    engine::Routine Fly(engine::Vector3 start, engine::Vector3 target, engine::Ref<engine::GameObject> prefab,
                        engine::Ref<engine::Transform> icon, engine::Event<> completed);
    void Launch(engine::GameObject& prefab, engine::Vector3 start, engine::Vector3 target, engine::Vector2 shop);
};
