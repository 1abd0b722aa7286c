// Very hungry Bobba takes one of three plates: only a plate holding all three foods pleases him.
#include "levels/LevelSupport.h"

// Keeps a running count of foods per plate and judges the tapped option by it. A drop snaps the
// food to its plate and adds one, a lift takes one off, and a tap reads the count at the same
// index. So plates and options must be in the same order, and neither may outgrow the three slots
// of cnt.
class Level157 : public levels::Level {
    ZERBIN_LEVEL(Level157)
public:
    void Start() override {
        levels::Sound("157- Bobba very hungry");
        State(_bubbaAnimController, _bubbaRAC, "level157_bobba_mouth_drooling");
        OnDrop(plates, "Object", [this](std::size_t i, engine::GameObject& food) { OnFoodOnPlate(i, food); });
        for (std::size_t i = 0; i < plates.size(); ++i)
            OnLift(*plates[i], "Object", [this, i](engine::GameObject&) { --cnt[i]; });
        OnTap(options, [this](std::size_t i) { OnOption(i); });
    }

private:
    void OnFoodOnPlate(std::size_t i, engine::GameObject& item) {
        engine::Ref<Dragger> food = item.GetComponent<Dragger>();
        // Ending the drag first keeps a held food from being pulled off the spot set below.
        food->Interactable = false;
        food->Dragging = false;
        engine::Transform& t = food->Transform();
        const engine::Vector3 plate = plates[i]->Transform().Position();
        // Only x and y come from the plate; the food keeps its own z.
        t.SetPosition({plate.x, plate.y, t.Position().z});
        levels::Sound("release yerlestirme");
        ++cnt[i];
        // Not awaited, so the food already counts while it is still locked.
        ReleaseFoodLater(food);
    }

    // The food stays on its plate for a second before it can be moved on.
    engine::Task<> ReleaseFoodLater(engine::Ref<Dragger> food) {
        co_await Wait(1000ms, RealTime);
        // The food may be gone after the wait, hence the check through the Ref.
        if (Dragger* d = food.Get()) d->Interactable = true;
    }

    void OnOption(std::size_t i) {
        // With counts 3, 0, 0 only option 0 wins; with 2, 1, 0 no option does.
        if (cnt[i] == 3) {
            _bubbaAnimController->PlayAnim("level157_bobba_happy");
            levels::Sound("Bobba laugh 2");
            Win(0);
        } else {
            _bubbaAnimController->PlayAnim("level157_bobba_angry");
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, plates, 3);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, options, 3);
    std::vector<int> cnt = std::vector<int>(3, 0);
};

ZERBIN_REGISTER_COMPONENT(Level157)
