/*
 * Toggles the settings row and keeps the button's look in step with it. The row's own active flag
 * is the state, so the button stores none; the row's component takes or drops the pause as it is
 * switched.
 */
#include "shell/GamePlaySettingsButton.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/audio/SoundManager.h"

ZERBIN_REGISTER_COMPONENT(GamePlaySettingsButton)

namespace {
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void GamePlaySettingsButton::ButtonSettingsGamePlay() {
    // Only the row is required. The image and both child objects are optional and are skipped when
    // unset.
    if (!_gamePlaySettingsButtons) {
        engine::Log::Error("GamePlaySettingsButton: the settings row is not set");
        return;
    }
    // Hiding the row lets go of its pause; showing it takes the pause.
    const bool shown = _gamePlaySettingsButtons->ActiveSelf();
    if (_gamePlaySettingsButtonImage)
        _gamePlaySettingsButtonImage->SetColor(shown ? _gamePlaySettingsButtonColorNormal
                                                     : _gamePlaySettingsButtonColorPressed);
    // `shown` is the state before the press. If the row was open, the pressed child is hidden and
    // the normal one appears; if it was closed, the reverse. Hiding comes first, so the two are
    // not both switched on in between.
    SetShown(shown ? _gamePlaySettingsButtonChildPressed : _gamePlaySettingsButtonChildNormal, false);
    SetShown(shown ? _gamePlaySettingsButtonChildNormal : _gamePlaySettingsButtonChildPressed, true);
    _gamePlaySettingsButtons->SetActive(!shown);
    engine::SoundManager::PlaySoundAndForget(shown ? "UI_Click_Close" : "UI_Click_Generic");
}

void GamePlaySettingsButton::Fields(engine::FieldVisitor& f) {
    f("_gamePlaySettingsButtons", _gamePlaySettingsButtons);
    f("_gamePlaySettingsButtonImage", _gamePlaySettingsButtonImage);
    f("_gamePlaySettingsButtonChildNormal", _gamePlaySettingsButtonChildNormal);
    f("_gamePlaySettingsButtonChildPressed", _gamePlaySettingsButtonChildPressed);
    f("_gamePlaySettingsButtonColorNormal", _gamePlaySettingsButtonColorNormal);
    f("_gamePlaySettingsButtonColorPressed", _gamePlaySettingsButtonColorPressed);
}

void GamePlaySettingsButton::Methods(engine::MethodVisitor& m) {
    m("ButtonSettingsGamePlay", [this] { ButtonSettingsGamePlay(); });
}
