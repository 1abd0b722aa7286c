// Level 68: Tiki is sad. Each deflated balloon dragged to Tiki is blown up; only the balloon
// named "cat" makes him happy and wins.
#include "levels/LevelSupport.h"

class Level68 : public levels::Level {
    ZERBIN_LEVEL(Level68)
public:
    void Start() override {
        State(_tikiAnimController, _tikiRAC, "level58_tiki_sad");
        OnDrop(_tiki, "Object", [this](engine::GameObject& balloon) { BlowUp(balloon); });
    }

private:
    // The balloon's index comes from its object's name.
    static std::size_t BalloonIndex(const std::string& name) {
        if (name == "red") return 1;
        if (name == "green") return 2;
        if (name == "cat") return 3;
        return 0;
    }

    // Tiki takes no other balloon while he blows one up.
    engine::Task<> BlowUp(engine::GameObject& balloon) {
        _tiki->SetEnabled(false);
        const std::size_t i = BalloonIndex(balloon.Name());
        State(_tikiAnimController, _tikiRAC, "level68_tiki_blowing");
        levels::Sound(i == 3 ? "68_balon sisirrme 2" : "68_balon sisirrme");
        Replace(balloon, _tikiBallons[i]);
        co_await Wait(1500ms, RealTime);
        Replace(_tikiBallons[i], _bigBallons[i]);
        _tiki->SetEnabled(true);
        if (i == 3) {
            State(_tikiAnimController, _tikiRAC, "level58_tiki_happy");
            WinOnce(1.5f);
        } else {
            State(_tikiAnimController, _tikiRAC, "level58_tiki_sad");
        }
    }

    using ObjectRefs = std::vector<engine::Ref<engine::GameObject>>;
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tiki);
    ZERBIN_FIELD(ObjectRefs, _tikiBallons, 4);
    ZERBIN_FIELD(ObjectRefs, _bigBallons, 4);
};

ZERBIN_REGISTER_COMPONENT(Level68)
