#pragma once
// One button of the level picker: its play position's look read from the saved state when it is
// created (locked, current, completed or skipped, with the like and dislike marks), and a click
// that replays the position.
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LevelButton : public engine::Component {
    ZERBIN_COMPONENT(LevelButton)
public:
    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;

    int LevelNo() const { return _levelNo; }

private:
    void SetLook();
    void ShowNumber();
    void Play();

    int _levelNo = 0;
    engine::Ref<engine::Button> _button;
    std::shared_ptr<engine::Sprite> _completed;
    std::shared_ptr<engine::Sprite> _current;
    std::shared_ptr<engine::Sprite> _skippedbg;
    engine::Ref<engine::GameObject> _checkmark;
    engine::Ref<engine::GameObject> _liked;
    engine::Ref<engine::GameObject> _disliked;
    engine::Ref<engine::GameObject> _skipped;
    engine::Ref<engine::TextLabel> _text;
};
