// Level 33: Tiki keeps popping up to annoy Lily; swiped away, he only comes back. From his
// second swipe on the sofa can be stretched: upward (Tiki turns up beside it) and then sideways,
// which hides him behind it.
#include "levels/LevelSupport.h"

class Level33 : public levels::Level {
    ZERBIN_LEVEL(Level33)
public:
    void Start() override {
        levels::Sound("Lily kardes sing");
        State(_lilyAnimController, _lilylevel33RAC, "level33_lily_angry");
        State(_tikiAnimController, _tikilevel33RAC, "level33_tiki_curious_1");
        _tikiSp = _tiki->Transform().Position();
        _tiki->swipeOptions[0].onSwiped.Add([this] { OnTikiSwiped(); });
        _sofa->swipeOptions[0].onSwiped.Add([this] { OnSofaStretchedUp(); });
        _sofa->swipeOptions[1].onSwiped.Add([this] { OnSofaStretchedSideways(); });
    }

private:
    // Tiki goes away and comes back 1.5 s later: beside Lily after odd swipes, at his start
    // after even ones.
    engine::Task<> OnTikiSwiped() {
        _tiki->GameObject().SetActive(false);
        levels::Sound("Blip");
        ++_cnt;
        if (first) {
            co_await Wait(1500ms, RealTime);
            first = false;
            ShowTikiAt(_tikiPositions[0]->Position());
            levels::Sound("33_Lily kardes gulme");
            if (_cnt == 3) levels::Sound("Lily - sinirli");
            State(_lilyAnimController, _lilylevel33RAC, "level33_lily_angry_looking_opposite");
            State(_tikiAnimController, _tikilevel33RAC, "level33_tiki_curious_1_2");
        } else {
            _sofa->Interactable = true;
            co_await Wait(1500ms, RealTime);
            ShowTikiAt(_tikiSp);
            levels::Sound("Lily kardes sing");
            State(_lilyAnimController, _lilylevel33RAC, "level33_lily_angry");
            State(_tikiAnimController, _tikilevel33RAC, "level33_tiki_curious_1");
            first = true;
        }
    }

    engine::Task<> OnSofaStretchedUp() {
        if (over) co_return;
        SofaRenderer().SetSize({3.17f, 2.5f});
        levels::Sound("33_koltuk-büyüme");
        _tiki->Interactable = false;
        co_await Wait(1500ms, RealTime);
        ShowTikiAt(_tikiPositions[1]->Position());
        levels::Sound("33_Lily kardes gulme");
        State(_tikiAnimController, _tikilevel33RAC, "level33_tiki_curious_2");
        State(_lilyAnimController, _lilylevel33RAC, "level33_lily_angry_looking_opposite");
        verticalSwiped = true;
    }

    void OnSofaStretchedSideways() {
        if (over || !verticalSwiped) return;
        over = true;
        SofaRenderer().SetSize({5.5f, 2.5f});
        levels::Sound("33_koltuk-büyüme");
        State(_lilyAnimController, _lilylevel33RAC, "level33_lily_happy");
        Win(1.5f);
    }

    // Tiki was hidden by his own swipe, inside the swiper's event: the swiper marks that
    // direction as sent after its listeners have run, when he is already gone, and hidden he
    // never hears the release that would clear it. He comes back ready to be swiped again.
    void ShowTikiAt(engine::Vector3 position) {
        _tiki->swipeOptions[0].isEventSent = false;
        _tiki->Transform().SetPosition(position);
        _tiki->GameObject().SetActive(true);
        levels::Sound("Blip");
    }

    engine::SpriteRenderer& SofaRenderer() { return *_sofa->GameObject().GetComponent<engine::SpriteRenderer>(); }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel33RAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikilevel33RAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _tiki);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _tikiPositions, 2);
    ZERBIN_FIELD(engine::Ref<Swiper>, _sofa);
    bool first = true;
    bool verticalSwiped = false;
    engine::Vector3 _tikiSp;
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level33)
