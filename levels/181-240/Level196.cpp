// Level 196: a seesaw with angry Tiki up on one end and heavy Bobba on the other. Lily, Jenny
// and Dr Worry dragged onto Tiki's end sit down one by one; with the third the plank is level,
// Tiki is happy and the level is won.
#include "levels/LevelSupport.h"

class Level196 : public levels::Level {
    ZERBIN_LEVEL(Level196)
public:
    void Start() override {
        _tikiAnimController->PlayAnim("level196_tiki_angry");
        _bubbaAnimController->PlayAnim("level196_bobba_sitting");
        _tiki->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnSeat(other.GameObject()); });
    }

private:
    void OnSeat(engine::GameObject& comer) {
        bool seated = true;
        if (comer.CompareTag("Player")) {
            Replace(comer, _lilySeesaw);
            State(_lilyAnimController, _lilyRAC, "level196_lily_smiling");
        } else if (comer.CompareTag("Object")) {
            Replace(comer, _jennySeesaw);
            _jennyAnimController->PlayAnim("level196_jenny_smile");
        } else if (comer.CompareTag("Object2")) {
            Replace(comer, _drSeesaw);
            _drAnimController->PlayAnim("level196_drworry_worried");
        } else {
            seated = false;
        }
        if (seated) {
            _angle += 7;
            _scaleTiki += 0.15f;
            _scaleBubba -= 0.15f;
        }
        // Every comer re-runs the tweens, with unchanged values when nobody sat down.
        engine::DORotate(*_seesaw, {0, 0, _angle}, 0.5f);
        engine::DOScale(*_shadowTiki, _scaleTiki, 0.5f);
        engine::DOScale(*_shadowBubba, _scaleBubba, 0.5f);
        if (_angle > -3) {
            _tikiAnimController->PlayAnim("level196_tiki_happy");
            State(_lilyAnimController, _lilyRAC, "level196_lily_sitting_laughing");
            Win(1.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tiki);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilySeesaw);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jennySeesaw);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _drSeesaw);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _seesaw);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _shadowTiki);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _shadowBubba);
    float _angle = -21;
    float _scaleTiki = 0.55f;
    float _scaleBubba = 1.45f;
};

ZERBIN_REGISTER_COMPONENT(Level196)
