// Gymmy shows off his strength. Each dumbbell given to him only adds one to his hands; Lily
// dragged to him is lifted overhead, which wins whatever he holds. The level has no fail.
#include "levels/LevelSupport.h"

class Level166 : public levels::Level {
    ZERBIN_LEVEL(Level166)
public:
    void Start() override {
        _gymmyAnimController->PlayAnim("level166_gimmy_show_off");
        State(_lilyAnimController, _lilyRAC, "level166_lily_thinking");
        _gymmy->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnGymmy(other.GameObject()); });
    }

private:
    void OnGymmy(engine::GameObject& item) {
        if (item.CompareTag("Object")) {
            // One more dumbbell in his hands; one the scene has no picture for is just put away.
            if (_cnt < static_cast<int>(_gymmyDumbles.size()))
                Replace(item, _gymmyDumbles[static_cast<std::size_t>(_cnt)]);
            else
                Hide(item);
            _gymmyAnimController->PlayAnim("level166_gimmy_lifting");
            ++_cnt;
        } else if (item.CompareTag("Player")) {
            _lily->Interactable = false;
            engine::Transform& lily = _lily->Transform();
            lily.SetParent(_lilyPos->Parent());
            lily.SetLocalPosition(_lilyPos->LocalPosition());
            lily.SetLocalEulerAngles(_lilyPos->RawLocalEulerAngles());
            lily.SetLocalScale(_lilyPos->LocalScale());
            State(_lilyAnimController, _lilyRAC, "level166_lily_scared");
            Win(1.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _gymmy);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _gymmyDumbles);
    ZERBIN_FIELD(engine::Ref<Dragger>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lilyPos);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level166)
