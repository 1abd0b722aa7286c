// Level 53: Lily wants a red apple. The green one only looks red while it is near her; left in
// the sunny spot on the right it ripens into a real red apple, which makes her happy. Any
// other apple makes her angry.
#include "levels/LevelSupport.h"

class Level53 : public levels::Level {
    ZERBIN_LEVEL(Level53)
public:
    void Start() override {
        levels::Sound("Lily - Hmm");
        State(_lilyAnimController, _lilyRAC, "level53_lily_slightly_angry");
        OnDrop(_rightTE, "Object2", [this](engine::GameObject&) { OnRipened(); });
        _lily->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnApple(other.GameObject()); });
    }

    // Left of the reference point the green apple shows red.
    void Update() override {
        if (_done) return;
        const bool left = _greenApple->Transform().Position().x < _refPos->Position().x;
        _greenApple->SetSprite(left ? _redAppleSprite : _greenAppleSprite);
    }

private:
    void OnRipened() {
        if (_done) return;
        _done = true;
        Replace(_greenApple, _greenApple2);
        levels::Sound("appear 2");
    }

    // The first apple Lily gets decides the level.
    void OnApple(engine::GameObject& apple) {
        if (over) return;
        if (apple.CompareTag("Object")) {
            over = true;
            Replace(apple, _lilyApples[0]);
            State(_lilyAnimController, _lilyRAC, "level53_lily_happy");
            levels::Sound("Lily - bilmis gulus AHA!");
            Win(1.5f);
        } else if (apple.CompareTag("Object2") || apple.CompareTag("Player")) {
            over = true;
            Replace(apple, _lilyApples[1]);
            State(_lilyAnimController, _lilyRAC, "level53_lily_very_angry");
            levels::Sound("Lily - sinirli");
            Res(0.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _greenApple);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _greenApple2);
    ZERBIN_FIELD(std::shared_ptr<engine::Sprite>, _redAppleSprite);
    ZERBIN_FIELD(std::shared_ptr<engine::Sprite>, _greenAppleSprite);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _refPos);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rightTE);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _lilyApples, 2);
    bool _done = false;
};

ZERBIN_REGISTER_COMPONENT(Level53)
