// Level 108: Bobba is hungry. Each sauce bottle tops a cookie with its own sauce; only the hot
// sauce of the first bottle makes him run off, every other cookie he just eats.
#include "levels/LevelSupport.h"

class Level108 : public levels::Level {
    ZERBIN_LEVEL(Level108)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level108_lily_nervous");
        State(_bubbaAnimController, _bubbaRAC, "level108_bobba_hungry");
        for (const engine::Ref<Dragger>& cookie : _cookies) {
            engine::Ref<Dragger> c = cookie;
            cookie->DragStartedEvent.Add([c] {
                if (c) c->Transform().SetParent(nullptr);
            });
        }
        OnDrop(_souces, "Object", [this](std::size_t i, engine::GameObject& cookie) { Pour(i, cookie); });
        OnDrop(_bubba, "Object", [this](engine::GameObject& cookie) { Eat(cookie); });
        levels::Sound("108_ac_Bobba");
    }

private:
    // One pour at a time over all bottles: the cookie gets bottle i's topping only and goes
    // back onto the plate.
    engine::Task<> Pour(std::size_t i, engine::GameObject& cookieObject) {
        if (soucing) co_return;
        engine::Ref<Dragger> cookie(cookieObject.GetComponent<Dragger>());
        if (!cookie) co_return;
        soucing = true;
        cookie->Interactable = false;
        cookie->Dragging = false;
        _souces[i]->SetEnabled(false);
        Replace(_souces[i], _souceDrops[i]);
        levels::Sound("108_ Ketchup");
        co_await Wait(2000ms, RealTime);
        engine::Transform& t = cookie->Transform();
        for (int k = 0; k < 3; ++k) Hide(*t.GetChild(k));
        Show(*t.GetChild(static_cast<int>(i)));
        Replace(_souceDrops[i], _souces[i]);
        t.SetParent(_plate.Get());
        engine::DOLocalMove(t, cookie->StartPos, 1);
        co_await Wait(1000ms, RealTime);
        cookie->Interactable = true;
        _souces[i]->SetEnabled(true);
        soucing = false;
    }

    // The first cookie eaten decides: a second one fed meanwhile is not eaten.
    engine::Task<> Eat(engine::GameObject& cookieObject) {
        if (!Decide()) co_return;
        engine::Transform& cookie = cookieObject.Transform();
        Hide(cookieObject);
        State(_bubbaAnimController, _bubbaRAC, "level94_bobba_eating");
        levels::Sound("26 - eat");
        const bool hot = cookie.GetChild(0)->GameObject().ActiveSelf();
        co_await Wait(1000ms, RealTime);
        if (!hot) {
            State(_bubbaAnimController, _bubbaRAC, "level94_bobba_happy");
            Res(0);
            co_return;
        }
        State(_bubbaAnimController, _bubbaRAC, "level108_bobba_hot");
        levels::Sound("108_pain");
        co_await Wait(1000ms, RealTime);
        State(_bubbaAnimController, _bubbaRAC, "level108_bobba_run");
        State(_lilyAnimController, _lilyRAC, "level108_lily_laugh");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Dragger>>, _cookies, 1);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _souces, 3);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _souceDrops, 3);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _plate);
    bool soucing = false;
};

ZERBIN_REGISTER_COMPONENT(Level108)
