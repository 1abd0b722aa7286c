// Level 138: RirerEro's camera must take three photos: the statue, the first Martian playing
// its guitar and the second Martian eating. A Martian can be photographed only once it has
// been given its guitar or its food; the photos may be taken in any order.
#include "levels/LevelSupport.h"

class Level138 : public levels::Level {
    ZERBIN_LEVEL(Level138)
public:
    void Start() override {
        _astroAnimController->PlayAnim("level131_rirerero_idle");
        _martianAnimController1->PlayAnim("level138_martian_idle");
        _martianAnimController2->PlayAnim("level138_martian_idle2");
        _camera->DragStartedEvent.Add([this] { OnCameraPicked(); });
        OnDrop(_statue, "Player", [this](engine::GameObject&) { Photo(0, *_statue, nullptr, "", _done1); });
        _martian1->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnMartian1(other.GameObject()); });
        _martian2->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnMartian2(other.GameObject()); });
    }

private:
    // The camera leaves RirerEro's hands where it is and is drawn above everything it passes.
    void OnCameraPicked() {
        _camera->Transform().SetParent(nullptr, true);
        if (auto* renderer = _camera->GameObject().GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(500);
    }

    void OnMartian1(engine::GameObject& other) {
        if (other.CompareTag("Object")) {
            Hide(other);
            _martianAnimController1->PlayAnim("level138_martian_playing_guitar");
            _guitarDone = true;
            levels::Sound("138_gitar");
        } else if (other.CompareTag("Player") && _guitarDone) {
            Photo(1, *_martian1, _martianAnimControllerPhoto2.Get(), "level138_martian_playing_guitar", _done2);
        }
    }

    void OnMartian2(engine::GameObject& other) {
        if (other.CompareTag("Object2")) {
            Hide(other);
            _martianAnimController2->PlayAnim("level138_martian_eating");
            _foodDone = true;
            levels::Sound("Yemek yeme");
        } else if (other.CompareTag("Player") && _foodDone) {
            Photo(2, *_martian2, _martianAnimControllerPhoto3.Get(), "level138_martian_eating", _done3);
        }
    }

    // One photo: the subject's trigger is switched off, so each photo is taken once; the camera
    // is locked until the photo has been shown. The third photo, at its end, wins.
    engine::Task<> Photo(std::size_t k, TriggerEmitter& subject, MartianAnimController* figure, std::string pose,
                         bool& done) {
        subject.SetEnabled(false);
        _camera->Interactable = false;
        _camera->Dragging = false;
        Show(_flash);
        levels::Sound("138_camera flash");

        co_await Wait(200ms, RealTime);
        Hide(_flash);

        co_await Wait(500ms, RealTime);
        Show(_photos[k]);
        if (figure) HoldPose(*figure, pose);

        co_await Wait(1500ms, RealTime);
        Hide(_photos[k]);
        _camera->Interactable = true;
        done = true;
        if (_done1 && _done2 && _done3) {
            _astroAnimController->PlayAnim("level140_rirerero_happy");
            Win(1.5f);
        }
    }

    // The Martian in a photo plays its pose and keeps what it has reached after 50 ms.
    engine::Task<> HoldPose(MartianAnimController& figure, std::string pose) {
        figure.PlayAnim(pose);
        co_await Wait(50ms, RealTime);
        figure.DisableAnimator();
    }

    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroAnimController);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martianAnimController1);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martianAnimController2);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martianAnimControllerPhoto2);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martianAnimControllerPhoto3);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _statue);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _martian1);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _martian2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _flash);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _photos, 3);
    ZERBIN_FIELD(engine::Ref<Dragger>, _camera);
    bool _guitarDone = false;
    bool _foodDone = false;
    bool _done1 = false;
    bool _done2 = false;
    bool _done3 = false;
};

ZERBIN_REGISTER_COMPONENT(Level138)
