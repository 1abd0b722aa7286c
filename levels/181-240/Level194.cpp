// Level 194: RirerEro must catch six bubbles. The big one sits behind a column on the far side
// and cannot be dragged across; caught in the ventilator lid and carried over, it is released
// on RirerEro's side.
#include "levels/LevelSupport.h"

class Level194 : public levels::Level {
    ZERBIN_LEVEL(Level194)
public:
    void Start() override {
        _bigBubbleLastPos = _bigBubble->Position();
        _rirerEroAnimController->PlayAnim("level194_rirerero_flying");
        _astroTE->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnCatch(other); });
        _ventilatorLid->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnLid(other); });
    }

    void LateUpdate() override {
        engine::Vector3 p = _bigBubble->Position();
        bool wrongSide = _sideChanged ? p.x > 1 : p.x < 1;
        if (_columnCollider->OverlapPoint({p.x, p.y}) || wrongSide) {
            _bigBubble->SetPosition({_bigBubbleLastPos.x, p.y, p.z});
        } else {
            _bigBubbleLastPos = p;
        }

        engine::GameObject& bubble = _bigBubble->GameObject();
        engine::Transform& lid = _ventilatorLid->Transform();
        if (!bubble.ActiveSelf() && !_sideChanged && lid.Position().x < 0) {
            _sideChanged = true;
            if (auto* dragger = _ventilatorLid->GameObject().GetComponent<Dragger>()) dragger->Interactable = false;
            _bigBubble->SetLocalScale({0, 0, 0});
            Show(bubble);
            _bigBubble->SetParent(nullptr, true);
            _bigBubble->SetPosition(_bigBubblePos->Position());
            engine::DOMoveY(*_bigBubble, -0.2f, 0.5f).SetRelative().SetEase(engine::Ease::Linear);
            engine::DOScale(*_bigBubble, 1, 0.5f).SetEase(engine::Ease::Linear);
        }
    }

private:
    // Both kinds of bubble count; each is taken by hiding the object its collider hangs from.
    void OnCatch(engine::Collider2D& other) {
        engine::GameObject& part = other.GameObject();
        if (!part.CompareTag("Object") && !part.CompareTag("Object2")) return;
        if (engine::Transform* parent = part.Transform().Parent()) Hide(parent->GameObject());
        else Hide(part);
        if (++_cnt == 6) {
            _rirerEroAnimController->PlayAnim("level194_rirerero_flying_happy");
            Win(1.5f);
        }
    }

    // The lid catches the big bubble once and carries it, hidden.
    void OnLid(engine::Collider2D& other) {
        if (!_ventilatorLid->Enabled() || !other.GameObject().CompareTag("Object2")) return;
        _ventilatorLid->SetEnabled(false);
        Hide(_bigBubble);
        _bigBubble->SetParent(&_ventilatorLid->Transform(), true);
    }

    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _rirerEroAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _astroTE);
    ZERBIN_FIELD(engine::Ref<engine::Collider2D>, _columnCollider);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bigBubble);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _ventilatorLid);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bigBubblePos);
    int _cnt = 0;
    engine::Vector3 _bigBubbleLastPos;
    bool _sideChanged = false;
};

ZERBIN_REGISTER_COMPONENT(Level194)
