// Level 9: two carrots to pull up. The small one stops at its mark; pulling the big one up past
// its mark wins, and Lily cheers and claps.
#include "levels/LevelSupport.h"

class Level9 : public LevelBase {
    ZERBIN_COMPONENT(Level9)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_smallCarrot", _smallCarrot);
        f("_bigCarrot", _bigCarrot);
        f("_smallMaxPos", _smallMaxPos);
        f("_bigMaxPos", _bigMaxPos);
    }

    void Start() override {
        levels::Sound("Lily Thinking");
        _smallCarrot->DragStartedEvent.Add([] { levels::Sound("appear"); });
        _bigCarrot->DragStartedEvent.Add([] { levels::Sound("appear 2"); });
    }

    void Update() override {
        // The small carrot is stuck at its mark, also after the level has ended.
        if (_smallCarrot->Transform().Position().y > _smallMaxPos->Position().y) _smallCarrot->Interactable = false;
        if (over || _bigCarrot->Transform().Position().y <= _bigMaxPos->Position().y) return;
        over = true;
        _bigCarrot->Interactable = false;
        _lilyAnimController->Transform().SetLocalScale({1, 1, 0});
        const int happy = _lilyAnimController->PlayHappyAndGetLength();
        levels::Sound("Lily Wuhuhu");
        ExtensionMethods::WaitAndDo(this, static_cast<float>(happy) / 1000.0f, [this] {
            const int clapping = _lilyAnimController->PlayStandardAnimAndGetLength("lily_clapping");
            ExtensionMethods::WaitAndDo(this, static_cast<float>(clapping) / 1000.0f,
                                        [this] { _lilyAnimController->PlayIdleLookingAtUsRandom(); });
        });
        Win(1.5f);
    }

private:
    engine::Ref<LilyAnimController> _lilyAnimController;
    engine::Ref<Dragger> _smallCarrot;
    engine::Ref<Dragger> _bigCarrot;
    engine::Ref<engine::Transform> _smallMaxPos;
    engine::Ref<engine::Transform> _bigMaxPos;
};

ZERBIN_REGISTER_COMPONENT(Level9)
