// Level 49: Lily freezes. The hot sauce on the fish, fed to the sleeping cat, gives it a fire
// breath that warms the room; fish with any other sauce, or none, are just eaten and the
// level fails.
#include "levels/LevelSupport.h"

class Level49 : public LevelBase {
    ZERBIN_COMPONENT(Level49)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_plate", _plate);
        f("_fishes", _fishes);
        f("_fishSprites", _fishSprites);
        f("_cat", _cat);
        f("_catLooking", _catLooking);
        f("_catFlames", _catFlames);
        f("_flames", _flames);
        f("_climaObjects", _climaObjects);
    }

    void Start() override {
        levels::Sound("49_dis\u0327lerin titremesi");
        PlaySoundLoopAsync("49_kedi uyuma", _cts.Token(), -1);
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level49_lily_shaking");
        _plate->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnPlateEnter(other); });
        _cat->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (!other.GameObject().CompareTag("Object")) return;
            OnCatFed(engine::Ref<engine::GameObject>(other.GameObject()));
        });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // A sauce poured on the fish: the hot one makes them hot for good, the others only change
    // their look.
    void OnPlateEnter(engine::Collider2D& other) {
        if (over) return;
        const std::string& name = other.GameObject().Name();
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

    engine::Task<> OnCatFed(engine::Ref<engine::GameObject> plate) {
        if (over) co_return;
        over = true;
        plate->GetComponent<Dragger>()->Interactable = false;
        _cts.Cancel();
        ExtensionMethods::ReplaceWith(_cat->GameObject(), _catLooking);
        for (const engine::Ref<engine::SpriteRenderer>& fish : _fishes) {
            co_await engine::Delay(700);
            fish->GameObject().SetActive(false);
            levels::Sound("26 - eat");
        }
        if (!isHot) {
            Res(1);
            co_return;
        }
        co_await engine::Delay(500);
        plate->SetActive(false);
        co_await engine::Delay(500);
        ExtensionMethods::ReplaceWith(_catLooking, _catFlames);
        levels::Sound("49_cat dragon");
        _flames->SetActive(true);
        co_await engine::Delay(800);
        levels::Sound("Lily - mutlu gulme");
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level49_lily_happy");
        ExtensionMethods::ReplaceWith(_climaObjects[0], _climaObjects[1]);
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<TriggerEmitter> _plate;
    std::vector<engine::Ref<engine::SpriteRenderer>> _fishes;
    std::vector<std::shared_ptr<engine::Sprite>> _fishSprites;
    engine::Ref<TriggerEmitter> _cat;
    engine::Ref<engine::GameObject> _catLooking;
    engine::Ref<engine::GameObject> _catFlames;
    engine::Ref<engine::GameObject> _flames;
    std::vector<engine::Ref<engine::GameObject>> _climaObjects;
    bool isHot = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level49)
