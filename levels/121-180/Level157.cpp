// Very hungry Bobba takes one of three plates: only a plate holding all three foods pleases him.
#include "levels/LevelSupport.h"

class Level157 : public LevelBase {
    ZERBIN_COMPONENT(Level157)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("plates", plates);
        f("options", options);
    }

    void Start() override {
        levels::Sound("157- Bobba very hungry");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level157_bobba_mouth_drooling");
        for (std::size_t i = 0; i < plates.size(); ++i) {
            plates[i]->OnTriggerEnter2d.Add([this, i](engine::Collider2D& other) { OnPlateEnter(i, other); });
            plates[i]->OnTriggerExit2d.Add([this, i](engine::Collider2D& other) { OnPlateExit(i, other); });
            options[i]->onPress.Add([this, i] { OnOption(i); });
        }
    }

private:
    void OnPlateEnter(std::size_t i, engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object")) return;
        engine::Ref<Dragger> food = other.GameObject().GetComponent<Dragger>();
        food->Interactable = false;
        food->Dragging = false;
        engine::Transform& t = food->Transform();
        const engine::Vector3 plate = plates[i]->Transform().Position();
        t.SetPosition({plate.x, plate.y, t.Position().z});
        levels::Sound("release yerlestirme");
        ++cnt[i];
        ReleaseFoodLater(food);
    }

    // The food stays on its plate for a second before it can be moved on.
    engine::Task<> ReleaseFoodLater(engine::Ref<Dragger> food) {
        co_await engine::Delay(1000);
        if (Dragger* d = food.Get()) d->Interactable = true;
    }

    void OnPlateExit(std::size_t i, engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object")) return;
        --cnt[i];
    }

    void OnOption(std::size_t i) {
        if (cnt[i] == 3) {
            _bubbaAnimController->PlayAnim("level157_bobba_happy");
            levels::Sound("Bobba laugh 2");
            Win(0);
        } else {
            _bubbaAnimController->PlayAnim("level157_bobba_angry");
            Res(0);
        }
    }

    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    std::vector<engine::Ref<TriggerEmitter>> plates;
    std::vector<engine::Ref<Toucher>> options;
    std::vector<int> cnt = std::vector<int>(3, 0);
};

ZERBIN_REGISTER_COMPONENT(Level157)
