// Level 95: Larry is sad. With the cat ears on, the number of likes runs up past 50,000 and he
// is happy.
#include "levels/LevelSupport.h"

class Level95 : public levels::Level {
    ZERBIN_LEVEL(Level95)
public:
    void Start() override {
        State(_laryAnimController, _laryRAC, "level95_larry_sad");
        OnDrop(_catEars, "Player", [this](engine::GameObject& ears) { OnEarsOn(ears); });
        levels::Sound("95_boy_sigh");
    }

private:
    // The count runs 300, 500, ... 49900, one step every 10 ms, then the final text shows.
    engine::Task<> OnEarsOn(engine::GameObject& ears) {
        Replace(ears, *_catEars->Transform().GetChild(0));
        levels::Sound("Blip");
        int number = 300;
        while (number <= 50000) {
            _numberTexts[0]->SetText(std::to_string(number));
            co_await Wait(10ms, RealTime);
            number += 200;
        }
        Replace(_numberTexts[0], _numberTexts[1]);
        State(_laryAnimController, _laryRAC, "level95_larry_happy");
        Win(1.5f);
        levels::Sound("95_cheer");
    }

    ZERBIN_FIELD(engine::Ref<LarryAnimController>, _laryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _laryRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _catEars);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::TextLabel>>, _numberTexts, 2);
};

ZERBIN_REGISTER_COMPONENT(Level95)
