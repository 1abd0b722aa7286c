// Level 36: candies to share, exactly three for Lily and five for the box. A fourth candy
// chokes Lily; a sixth bursts the box.
#include "levels/LevelSupport.h"

// Two trigger handlers keep a count each, and either can end the level. A candy is counted on
// arrival; if it is within the limit, the handler waits out the reaction and then has WinTest look
// at both counts, so the order of sharing doesn't matter. The shared `over` flag settles the
// outcome once: after it is set, neither handler takes another candy and WinTest does nothing.
class Level36 : public levels::Level {
    ZERBIN_LEVEL(Level36)
public:
    void Start() override {
        levels::Sound("Lily - Hmm");
        State(_lilyAnimController, _lilylevel36RAC, "level36_lily_sitting");
        _lily->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnLilyEnter(other); });
        _box->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnBoxEnter(other); });
    }

private:
    engine::Task<> OnLilyEnter(engine::Collider2D& other) {
        if (over || !other.GameObject().CompareTag("Object")) co_return;
        // The count goes up before the wait, so a candy dropped meanwhile is included when the
        // earlier one reaches WinTest: with a fourth the count is 4 and no win follows.
        ++_lilyCnt;
        other.GameObject().SetActive(false);
        State(_lilyAnimController, _lilylevel36RAC, "level36_lily_eating");
        levels::Sound("36_eating candy");
        if (_lilyCnt > 3) {
            over = true;
            _lily->SetEnabled(false);
            co_await Wait(1000ms, RealTime);
            State(_lilyAnimController, _lilylevel36RAC, "level36_green_face");
            levels::Sound("36_Lily_choke");
            Res(1.5f);
        } else {
            co_await Wait(2000ms, RealTime);
            State(_lilyAnimController, _lilylevel36RAC, "level36_lily_sitting");
            WinTest();
        }
    }

    engine::Task<> OnBoxEnter(engine::Collider2D& other) {
        if (over || !other.GameObject().CompareTag("Object")) co_return;
        ++_boxCnt;
        other.GameObject().SetActive(false);
        _boxCandy->SetActive(true);
        engine::Transform& box = _box->Transform();
        if (_boxCnt > 5) {
            over = true;
            _box->SetEnabled(false);
            engine::DOShakePosition(box, 1, 0.1f, 10, 90, false, true);
            co_await Wait(500ms, RealTime);
            const engine::Vector3 at = box.Position();
            for (const engine::Ref<engine::Transform>& candy : _boxCandies) {
                // Candies scatter around the box and keep their own z: with the box at (0, -2), x
                // falls within -1.3 to 1.3 and y within -2.8 to -1.7.
                const engine::Vector3 end{at.x + engine::Random::Range(-1.3f, 1.3f),
                                          at.y + engine::Random::Range(-0.8f, 0.3f), candy->Position().z};
                engine::DOJump(*candy, end, 1, 1, 1).SetEase(engine::Ease::InSine);
            }
            Res(1);
        } else {
            engine::DOShakePosition(box, 0.5f, 0.05f, 10, 90, false, true);
            co_await Wait(500ms, RealTime);
            WinTest();
        }
    }

    void WinTest() {
        // Both handlers may get here with 3 and 5. If Lily's third candy lands at 0 s and the
        // box's fifth at 1 s, the box's call wins at 1.5 s and Lily's stops on `over` at 2 s.
        if (_lilyCnt != 3 || _boxCnt != 5 || over) return;
        over = true;
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel36RAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _box);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _boxCandy);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _boxCandies);
    int _lilyCnt = 0;
    int _boxCnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level36)
