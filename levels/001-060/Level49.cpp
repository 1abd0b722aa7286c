// Level 49: Lily freezes. The hot sauce on the fish, fed to the sleeping cat, gives it a fire
// breath that warms the room; fish with any other sauce, or none, are just eaten and the
// level fails.
#include "levels/LevelSupport.h"

class Level49 : public levels::Level {
    ZERBIN_LEVEL(Level49)
public:
    void Start() override {
        levels::Sound("49_dis\u0327lerin titremesi");
        PlaySoundLoopAsync("49_kedi uyuma", _cts.Token(), -1);
        State(_lilyAnimController, _lilyRAC, "level49_lily_shaking");
        _plate->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnSauce(other.GameObject().Name()); });
        OnDrop(_cat, "Object", [this](engine::GameObject& plate) { OnCatFed(plate); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // A sauce poured on the fish: the hot one makes them hot for good, the others only change
    // their look.
    void OnSauce(const std::string& name) {
        if (over) return;
        if (name == "hotsouce") {
            SetFishSprites(_fishSprites[1]);
            isHot = true;
        } else if (name.starts_with("souce")) {
            SetFishSprites(_fishSprites[0]);
        }
    }

    void SetFishSprites(const std::shared_ptr<engine::Sprite>& sprite) {
        for (const engine::Ref<engine::SpriteRenderer>& fish : _fishes) fish->SetSprite(sprite);
    }

    // The plate stays with the cat; the fish are eaten one by one, and only hot ones make it
    // breathe fire.
    engine::Task<> OnCatFed(engine::Ref<engine::GameObject> plate) {
        if (!Decide()) co_return;
        plate->GetComponent<Dragger>()->Interactable = false;
        _cts.Cancel();
        Replace(_cat, _catLooking);
        for (const engine::Ref<engine::SpriteRenderer>& fish : _fishes) {
            co_await Wait(700ms, RealTime);
            Hide(fish);
            levels::Sound("26 - eat");
        }
        if (!isHot) {
            Res(1);
            co_return;
        }
        co_await Wait(500ms, RealTime);
        Hide(plate);
        co_await Wait(500ms, RealTime);
        Replace(_catLooking, _catFlames);
        levels::Sound("49_cat dragon");
        Show(_flames);
        co_await Wait(800ms, RealTime);
        levels::Sound("Lily - mutlu gulme");
        State(_lilyAnimController, _lilyRAC, "level49_lily_happy");
        Replace(_climaObjects[0], _climaObjects[1]);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _plate);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::SpriteRenderer>>, _fishes);
    ZERBIN_FIELD(std::vector<std::shared_ptr<engine::Sprite>>, _fishSprites, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _cat);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _catLooking);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _catFlames);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _flames);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _climaObjects, 2);
    bool isHot = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level49)
