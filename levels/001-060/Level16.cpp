// Level 16: Granny points at the plates on the shelf. Each plate swiped off slides to the edge,
// turns over and drops into Granny's hands; with the fifth caught she is busy, and Lily walks
// to the cake and eats it.
#include "levels/LevelSupport.h"

class Level16 : public levels::Level {
    ZERBIN_LEVEL(Level16)
public:
    void Start() override {
        PlaySoundConsecutively({"Grandma - angry talk", "Lily  Fail"}, _cts.Token());
        State(_grannyAnimController, _granny16AnimController, "level16_granny_pointing_finger");
        for (std::size_t i = 0; i < _plates.size(); ++i)
            _plates[i]->swipeOptions[0].onSwiped.Add([this, i] { OnSwiped(*_plates[i]); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // The plate slides to the shelf's edge while turning over.
    void OnSwiped(Swiper& plate) {
        plate.Interactable = false;
        levels::Sound("16- tabak dondurme sesi");
        engine::Transform& t = plate.Transform();
        engine::DOMoveX(t, _shelfBorderPoint->Position().x, 1);
        engine::DORotate(t, {0, 0, -180}, 1).OnComplete([this, &t] { OnTurned(t); });
    }

    // Plates are caught in the order they come off the shelf, whichever place they had on it.
    void OnTurned(engine::Transform& plate) {
        const int i = _index;
        levels::Sound("fall");
        engine::DOMove(plate, _grannyPlates[i]->Transform().Position(), 1).OnComplete([this, &plate, i] {
            OnCaught(plate, i);
        });
        ++_index;
    }

    void OnCaught(engine::Transform& plate, int i) {
        levels::Sound("release yerlestirme");
        State(_grannyAnimController, _granny16AnimController, _grannyAnimNames[i]);
        engine::Transform& spot = _grannyPlates[i]->Transform();
        plate.SetPosition(spot.Position());
        plate.SetParent(spot.Parent());
        if (i != 4) return;
        levels::Sound("Lily - kikirdeme");
        _lilyAnimController->PlayWalk();
        engine::DOMove(_lilyAnimController->Transform(), _lilyLastPos->Position(), 2)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { OnLilyAtCake(); });
    }

    void OnLilyAtCake() {
        State(_lilyAnimController, _lilyRAC, "level7_laugh");
        _lilyAnimController->Transform().SetLocalScale({1, 1, 0});
        Replace(_cakes[0], _cakes[1]);
        levels::Sound("Yemek yeme");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _granny16AnimController);
    ZERBIN_FIELD(std::vector<engine::Ref<Swiper>>, _plates, 5);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _shelfBorderPoint);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _grannyPlates, 5);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lilyLastPos);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _cakes, 2);
    std::vector<std::string> _grannyAnimNames{"level16_granny_plates_1", "level16_granny_plates_2",
                                              "level16_granny_plates_3", "level16_granny_plates",
                                              "level16_granny_plates"};
    int _index = 0;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level16)
