// Level 101: Lily packs her things. The small bag bursts at the third thing and throws
// everything back out; the closet holds a big bag that takes all five.
#include "levels/LevelSupport.h"

class Level101 : public levels::Level {
    ZERBIN_LEVEL(Level101)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level101_lily_thinking");
        OnTap(_closetClosed, [this] { OpenCloset(); });
        OnDrop(_smallBag, "Object", [this](engine::GameObject& thing) { PackSmall(thing); });
        OnDrop(_bigBag, "Object", [this](engine::GameObject& thing) { PackBig(thing); });
    }

private:
    void OpenCloset() {
        Show(_closetOpen);
        Hide(_smallBag);
        levels::Sound("101_tikirt");
    }

    engine::Task<> PackSmall(engine::GameObject& thing) {
        ++_cntSmallBag;
        Hop(_smallBag->Transform());
        Hide(thing);
        if (_cntSmallBag != 3) co_return;
        // Burst: every thing flies home, packed or not; the bag takes nothing while they glide.
        _smallBag->SetEnabled(false);
        for (const engine::Ref<Dragger>& object : _objects) {
            Show(object);
            object->ResetPosition();
        }
        levels::Sound("101_bounce");
        _cntSmallBag = 0;
        co_await Wait(1000ms, RealTime);
        _smallBag->SetEnabled(true);
    }

    void PackBig(engine::GameObject& thing) {
        ++_cntBigBag;
        Hop(_bigBag->Transform());
        Hide(thing);
        if (_cntBigBag != 5) return;
        Hide(*_bigBag->Transform().GetChild(0));
        State(_lilyAnimController, _lilyRAC, "level101_lily_happy");
        Win(0.5f);
    }

    static void Hop(engine::Transform& t) { engine::DOJump(t, t.Position(), 0.2f, 1, 0.5f); }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _closetClosed);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _closetOpen);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _smallBag);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bigBag);
    ZERBIN_FIELD(std::vector<engine::Ref<Dragger>>, _objects, 5);
    int _cntSmallBag = 0;
    int _cntBigBag = 0;
};

ZERBIN_REGISTER_COMPONENT(Level101)
