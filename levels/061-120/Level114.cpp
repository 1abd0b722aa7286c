// Level 114: Lily is angry and Tiki looks guilty. Ten things must go into the trash bin, and
// Tiki himself counts as one of them.
#include "levels/LevelSupport.h"
#include "engine/Log.h"
#include "toolkit/NameObjectDict.h"

// The bin's trigger sends things and Tiki to separate handlers by tag, and both end in the same
// counter, which asks for the win. Ordinary things are matched by object name to their picture in
// the bin, so the names in the scene and the keys of _trashes have to agree.
class Level114 : public levels::Level {
    ZERBIN_LEVEL(Level114)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level114_lily_angry");
        State(_tikiAnimController, _tikiRAC, "level114_tiki_guilty");
        OnDrop(_trash, "Object", [this](engine::GameObject& thing) { ThrowThing(thing); });
        OnDrop(_trash, "Player", [this](engine::GameObject& tiki) { ThrowTiki(tiki); });
        levels::Sound("Lily - sinirli");
        ExtensionMethods::WaitAndDo(this, 1, [] { levels::Sound("55_sista_sad"); });
    }

private:
    void ThrowThing(engine::GameObject& thing) {
        auto inBin = _trashes.find(thing.Name());
        // A thing without an entry is logged and stays where it is, uncounted, so it brings the
        // win no closer.
        if (inBin == _trashes.end()) {
            engine::Log::Error("Level114: _trashes has no entry for the thing \"" + thing.Name() + "\"");
            return;
        }
        // The collider goes off first so that the same thing does not meet the bin again and count
        // twice.
        thing.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
        Hide(thing);
        Hop();
        Show(inBin->second);
        Count();
        levels::Sound("plop");
    }

    engine::Task<> ThrowTiki(engine::GameObject& tiki) {
        tiki.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
        Replace(tiki, _trashTikiAnimController);
        levels::Sound("Tiki_Shocked");
        Hop();
        // Tiki is counted before the wait, so if he is the tenth, the win is asked for before his
        // pose changes.
        Count();
        co_await Wait(200ms, RealTime);
        State(_trashTikiAnimController, _tikiRAC, "level34_tiki_socks");
    }

    void Hop() {
        engine::Transform& bin = _trash->Transform();
        // The jump's target is the bin's own position, so it only rises by 0.2 and comes back
        // down.
        engine::DOJump(bin, bin.Position(), 0.2f, 1, 0.5f);
    }

    void Count() {
        // The test is for equality, so a count past 10 would not ask for a second win.
        if (++_cnt != 10) return;
        State(_lilyAnimController, _lilyRAC, "level114_lily_happy");
        Win(1.5f);
        levels::Sound("Lily - kikirdeme");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _trashTikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _trash);
    ZERBIN_FIELD(NameObjectDict, _trashes);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level114)
