/*
 * Sets a level picker button's look by comparing its play position with the reached level, and
 * replays that position on a click. The look is settled once, in Awake, so later changes to the
 * saved state do not show on an existing button; the click listener is added in Start.
 */
#include "shell/LevelButton.h"

#include <string>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/ui/Image.h"
#include "shell/LevelOrder.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(LevelButton)

namespace {
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void LevelButton::Awake() { SetLook(); }

void LevelButton::SetLook() {
    // Positions beyond the last level hide the whole button.
    if (_levelNo > PlayerPrefsManager::MaxLevel) {
        GameObject().SetActive(false);
        return;
    }
    const int reached = PlayerPrefsManager::ReachedLevel();
    engine::Image* image = _button ? _button->Image() : nullptr;
    // With level 5 reached, button 6 stops here, not interactable and without number or new
    // sprite; button 3 takes the branch below, and button 5 falls through to the current look.
    if (_levelNo > reached) {
        if (_button) _button->SetInteractable(false);
        return;
    }
    if (_levelNo < reached) {
        ShowNumber();
        // Only the chosen mark is switched on; the other one keeps the state the scene gave it.
        if (PlayerPrefsManager::IsLevelSkipped(_levelNo)) {
            if (image) image->SetSprite(_skippedbg);
            SetShown(_skipped, true);
        } else {
            if (image) image->SetSprite(_completed);
            SetShown(_checkmark, true);
        }
        SetShown(_liked, PlayerPrefsManager::IsLevelLiked(_levelNo));
        SetShown(_disliked, PlayerPrefsManager::IsLevelDisliked(_levelNo));
        return;
    }
    if (image) image->SetSprite(_current);
    ShowNumber();
}

void LevelButton::ShowNumber() {
    if (!_text) return;
    _text->SetText(std::to_string(_levelNo));
    _text->GameObject().SetActive(true);
}

void LevelButton::Start() {
    if (_button) _button->onClick.Add([this] { Play(); }, this);
}

void LevelButton::Play() {
    try {
        // LevelOrderError is caught here, so a position missing from the play order costs a log
        // entry and the click loads nothing.
        SceneTransitionManager::LoadLevel(_levelNo);
    } catch (const LevelOrderError& e) {
        engine::Log::Error("LevelButton: position " + std::to_string(_levelNo) + " has no level: " + e.what());
    }
}

void LevelButton::Fields(engine::FieldVisitor& f) {
    f("_levelNo", _levelNo);
    f("_button", _button);
    f("_completed", _completed);
    f("_current", _current);
    f("_skippedbg", _skippedbg);
    f("_checkmark", _checkmark);
    f("_liked", _liked);
    f("_disliked", _disliked);
    f("_skipped", _skipped);
    f("_text", _text);
}
