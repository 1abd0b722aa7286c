// Level 75: Granny is angry. Each of three things given to her softens her face one step; the
// third makes her laugh.
#include "levels/LevelSupport.h"

class Level75 : public levels::Level {
    ZERBIN_LEVEL(Level75)
public:
    void Start() override {
        State(_grannyAnimController, _grannyRAC, "level75_granny_angry_1");
        OnDrop(_granny, "Object", [this](engine::GameObject& item) { OnGift(item); });
        levels::Sound("Grandma - angry talk");
    }

private:
    void OnGift(engine::GameObject& item) {
        if (over) return;
        ++_cnt;
        Hide(item);
        State(_grannyAnimController, _grannyRAC, "level75_granny_angry_" + std::to_string(_cnt));
        if (_cnt == 4) {
            over = true;
            Win(1.5f);
            levels::Sound("Grumpy old woman laugh");
        } else {
            Show(_notes[static_cast<std::size_t>(_cnt - 2)]);
            levels::Sound(_cnt == 2 ? "75_ha" : "75_haa");
        }
        levels::Sound("Blip");
    }

    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _grannyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _granny);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _notes, 2);
    int _cnt = 1;  // the opening state is the first of the four
};

ZERBIN_REGISTER_COMPONENT(Level75)
