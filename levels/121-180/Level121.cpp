// Level 121: the rocket launches after a countdown. The five number buttons must be tapped in
// countdown order; one tap out of order fails at once. The waving fan's t-shirt can be tapped
// off, which changes nothing in the count.
#include "engine/render/SpriteResolver.h"
#include "levels/LevelSupport.h"

class Level121 : public levels::Level {
    ZERBIN_LEVEL(Level121)
public:
    static constexpr int COUNT = 5;

    void Start() override {
        _eator->Play("level121_pell_granto_waving");
        State(_tikiAnimController, _tikiRAC, "level121_tiki_balloon");
        State(_bubbaAnimController, _bubbaRAC, "level121_bobba_waving");
        OnTap(_tshirt, [this] { TakeOffTshirt(); });
        OnTap(_numbers, [this](std::size_t i) { OnNumber(static_cast<int>(i)); });
        levels::Sound("121_group_cheer");
    }

private:
    // Fires once: the tapped t-shirt is hidden with the object that shows it.
    void TakeOffTshirt() {
        Replace(_tshirt, _tshirt2);
        body->SetCategoryAndLabel("body", "Body");
        Hide(_frontArmWhite);
        Hide(_backArmWhite);
    }

    void OnNumber(int i) {
        if (over) return;
        if (i == _cnt) {
            ++_cnt;
            Show(_greenPieces[static_cast<std::size_t>(i)]);
            if (_cnt == COUNT) {
                over = true;
                engine::DOMove(*_rocket, {0, 5, 0}, 3).SetRelative().SetEase(engine::Ease::InSine);
                Show(_rocketFlame);
                Win(1.5f);
                levels::Sound("121_roket");
            }
        } else {
            over = true;
            Res(0);
        }
        levels::Sound("beep_countdown");
    }

    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _eator);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _numbers, COUNT);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _greenPieces, COUNT);
    ZERBIN_FIELD(engine::Ref<Toucher>, _tshirt);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tshirt2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _rocket);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _rocketFlame);
    ZERBIN_FIELD(engine::Ref<engine::SpriteResolver>, body);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _frontArmWhite);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _backArmWhite);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level121)
