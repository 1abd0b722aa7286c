#pragma once
// The hint panel of a level: one box per hint phrase of the level, open when the hint was
// bought at this play position, locked otherwise. Any locked box buys the next hint in order
// for 25 coins (the first one is free for VIP players). While the panel exists game time
// stands still; real-time waits go on.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

class HintPanel : public engine::Component {
    ZERBIN_COMPONENT(HintPanel)
public:
    // Hint numbers a level may have phrases for.
    static constexpr int FIRST_HINT = 1;
    static constexpr int LAST_HINT = 9;

    // The live panel (the last one created while none was alive).
    static inline engine::Ref<HintPanel> Instance;
    static inline bool IsOpen = false;
    // Raised when a hint was wanted and the coins did not cover it (the store opens).
    static inline engine::Event<> NotEnoughCoinEvent;

    // Destroys the boxes under `items` and makes one per hint phrase of the level.
    void UpdateVisuals();
    // Buys the lowest locked hint that has a phrase.
    void UnlockNextHint();
    // Restarts game time (unless another screen still holds it), clears IsOpen, destroys the panel.
    void ClosePanel();

    // The phrase key of hint `index` of level `levelId`: "HINT_{levelId}_{index}".
    static std::string HintKey(int levelId, int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> hintBoxOpenPrefab;
    engine::Ref<engine::GameObject> hintBoxLockedPrefab;
    engine::Ref<engine::Transform> items;

    static void ResetStatics();

private:
    // The price of one hint in coins.
    static constexpr int _cost = 25;
    // Canvas units between two stacked boxes.
    static constexpr float BOX_GAP = 24;

    // Whether the phrase asset holds hint `index` of the current level.
    static bool HasHint(int levelId, int index);
    // The lowest hint number that has a phrase and is still locked, or 0.
    static int NextLockedHint(int levelId);
    engine::GameObject* MakeBox(engine::GameObject& prefab);
};
