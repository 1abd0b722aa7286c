// Level 3: count the cats. Three are in sight; the fish, put on the plate, brings the two
// hidden ones out. Tapping five different cats wins.
#include "levels/LevelSupport.h"

class Level3 : public levels::Level {
    ZERBIN_LEVEL(Level3)
public:
    void Start() override {
        fish->DragStartedEvent.Add([this] {
            fish->Transform().SetParent(nullptr, true);
            fish->GameObject().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(100);
        });
        OnDrop(plate, "Player", [this](engine::GameObject&) { OnFishOnPlate(); });
        OnTap(cats, [this](std::size_t i) { OnCat(i); });
    }

private:
    // The fish lies on the plate; a second later the two hidden cats jump out for it.
    engine::Task<> OnFishOnPlate() {
        levels::Sound("release yerlestirme");
        fish->Interactable = false;
        const engine::Vector3 p = plate->Transform().Position();
        fish->Transform().SetPosition({p.x, p.y, p.z - 1});
        fish->Transform().SetEulerAngles({0, 0, 0});
        co_await Wait(1000ms, RealTime);
        Show(cats[0]);
        Show(cats[4]);
        engine::DOJump(cats[0]->Transform(), catPositions[0]->Position(), 1, 1, 1);
        engine::DOJump(cats[4]->Transform(), catPositions[1]->Position(), 1, 1, 1);
        levels::Sound("Kedi Miyavlama");
        _lilyAnimController->PlayAnimOnce(_lily7Laugh, "level7_laugh");
        levels::Sound("Lily - bilmis gulus AHA!");
    }

    // A cat counts once: its mark shows and it takes no more taps.
    void OnCat(std::size_t i) {
        levels::Sound("gen-tick");
        cats[i]->Interactable = false;
        Show(*cats[i]->Transform().GetChild(0));
        if (++catCnt == 5) {
            _lilyAnimController->PlayStandardAnimOnce("lily_clapping");
            Win(2);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily7Laugh);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, plate);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, cats, 5);
    ZERBIN_FIELD(engine::Ref<Dragger>, fish);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, catPositions, 2);
    int catCnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level3)
