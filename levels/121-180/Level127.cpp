// Level 127: a mole sits in one of three holes and hops to another free hole whenever it is
// tapped. With the rock and the turtle filling the other two holes, the tapped mole has nowhere
// to go but up under the turtle, which jumps away: solved.
#include "levels/LevelSupport.h"

class Level127 : public levels::Level {
    ZERBIN_LEVEL(Level127)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level127_lily_sad_thinking");
        engine::DORotate(_turtle->Transform(), {0, 0, 5}, 1)
            .SetRelative()
            .SetLoops(-1, engine::LoopType::Yoyo);
        OnTap(_mole, [this] { OnMole(); });
        for (std::size_t i = 0; i < _holes.size(); ++i)
            _holes[i]->OnTriggerEnter2d.Add([this, i](engine::Collider2D& other) { OnHole(i, other.GameObject()); });
        _rock->DragStartedEvent.Add([this] { Free(_rockPosIndex); });
        _turtle->DragStartedEvent.Add([this] { OnTurtleLifted(); });
        levels::Sound("Lily - Sad");
    }

private:
    void PlaceMole(int h) {
        _molePosIndex = h;
        engine::Transform& mole = _mole->Transform();
        mole.SetParent(&_holes[h]->Transform());
        mole.SetLocalPosition({0, 0.16f, -5});
        Show(_mole);
    }

    void OnMole() {
        if (over) return;
        const int left = _molePosIndex;
        isAvailable[left] = true;
        Hide(_mole);
        for (int h = 0; h < 3; ++h) {
            if (h == left || !isAvailable[h]) continue;
            isAvailable[h] = false;
            PlaceMole(h);
            break;
        }
        if (!_mole->GameObject().ActiveSelf()) Cornered(left);
        levels::Sound("101_bounce");
    }

    // No other hole is free: the mole comes up under the turtle. The rock and the turtle fill
    // the two other holes whenever this runs, so the turtle's hole is always known; should it
    // not be, the mole stays in the hole it left.
    void Cornered(int left) {
        over = true;
        if (_turtlePosIndex < 0) {
            isAvailable[left] = false;
            PlaceMole(left);
            return;
        }
        PlaceMole(_turtlePosIndex);
        engine::Transform& turtle = _turtle->Transform();
        engine::DOJump(turtle, _lastPos->Position(), 1, 1, 0.5f);
        engine::DORotate(turtle, {0, 0, 0}, 0.5f);
        State(_lilyAnimController, _lily118RAC, "level118_lily_laugh");
        Win(1.5f);
        levels::Sound("103_flexitone");
        LaughLater();
    }

    engine::Task<> LaughLater() {
        co_await Wait(0.5s, GameTime);
        levels::Sound("Lily - kikirdeme");
    }

    // A hole takes the rock or the turtle while it is free, and locks that piece for a second.
    engine::Task<> OnHole(std::size_t i, engine::GameObject& item) {
        if (!isAvailable[i]) co_return;
        Dragger* piece = nullptr;
        int* index = nullptr;
        if (item.CompareTag("Object")) {
            piece = _rock.Get();
            index = &_rockPosIndex;
        } else if (item.CompareTag("Player")) {
            piece = _turtle.Get();
            index = &_turtlePosIndex;
        } else {
            co_return;
        }
        isAvailable[i] = false;
        piece->Interactable = false;
        piece->Dragging = false;
        *index = static_cast<int>(i);
        engine::Transform& t = item.Transform();
        const engine::Vector3 at = _holes[i]->Transform().Position();
        t.SetPosition({at.x, at.y, t.Position().z});
        co_await Wait(1000ms, RealTime);
        piece->Interactable = true;
    }

    void Free(int& index) {
        if (index != -1) isAvailable[index] = true;
        index = -1;
    }

    void OnTurtleLifted() {
        Free(_turtlePosIndex);
        Hide(_turtleShadow);
        engine::KillTweensOf(_turtle->Transform());
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily118RAC);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _holes, 3);
    ZERBIN_FIELD(engine::Ref<Dragger>, _rock);
    ZERBIN_FIELD(engine::Ref<Dragger>, _turtle);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _turtleShadow);
    ZERBIN_FIELD(engine::Ref<Toucher>, _mole);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lastPos);
    bool isAvailable[3] = {false, true, true};
    int _rockPosIndex = -1;
    int _turtlePosIndex = -1;
    int _molePosIndex = 0;
};

ZERBIN_REGISTER_COMPONENT(Level127)
