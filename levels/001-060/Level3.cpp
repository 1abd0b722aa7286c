// Level 3: count the cats. Three are in sight; the fish, put on the plate, brings the two
// hidden ones out. Tapping five different cats wins.
#include "levels/LevelSupport.h"

class Level3 : public LevelBase {
    ZERBIN_COMPONENT(Level3)
public:
    void Start() override {
        fish->DragStartedEvent.Add([this] {
            fish->Transform().SetParent(nullptr, true);
            fish->GameObject().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(100);
        });
        plate->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (other.GameObject().CompareTag("Player")) OnFishOnPlate();
        });
        for (std::size_t i = 0; i < cats.size(); ++i) cats[i]->onPress.Add([this, i] { OnCat(i); });
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lily7Laugh", _lily7Laugh);
        f("plate", plate);
        f("cats", cats);
        f("fish", fish);
        f("catPositions", catPositions);
    }

private:
    // The fish lies on the plate; a second later the two hidden cats jump out for it.
    engine::Task<> OnFishOnPlate() {
        levels::Sound("release yerlestirme");
        fish->Interactable = false;
        const engine::Vector3 p = plate->Transform().Position();
        fish->Transform().SetPosition({p.x, p.y, p.z - 1});
        fish->Transform().SetEulerAngles({0, 0, 0});
        co_await engine::Delay(1000);
        cats[0]->GameObject().SetActive(true);
        cats[4]->GameObject().SetActive(true);
        engine::DOJump(cats[0]->Transform(), catPositions[0]->Position(), 1, 1, 1);
        engine::DOJump(cats[4]->Transform(), catPositions[1]->Position(), 1, 1, 1);
        levels::Sound("Kedi Miyavlama");
        _lilyAnimController->PlayAnimOnce(_lily7Laugh, "level7_laugh");
        levels::Sound("Lily - bilmis gulus AHA!");
    }

    void OnCat(std::size_t i) {
        levels::Sound("gen-tick");
        cats[i]->Interactable = false;
        cats[i]->Transform().GetChild(0)->GameObject().SetActive(true);
        if (++catCnt == 5) {
            _lilyAnimController->PlayStandardAnimOnce("lily_clapping");
            Win(2);
        }
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lily7Laugh;
    engine::Ref<TriggerEmitter> plate;
    std::vector<engine::Ref<Toucher>> cats;
    engine::Ref<Dragger> fish;
    std::vector<engine::Ref<engine::Transform>> catPositions;
    int catCnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level3)
