/*
 * Presents the screen after a solved level: the ending text and characters, a gem gift, an
 * optional audio ad, a thumbs vote and the way onward. Start remembers the play position, and the
 * delayed gift checks against it later. Failures in the ending and in the audio ad are caught and
 * logged, so the remaining steps still run. Leaving through ButtonNextLevel or through OnDestroy
 * settles the gift and raises the reached level, and two member flags keep either from happening
 * twice.
 */
#include "shell/SuccessScene.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "characters/anim/CharacterAnimController.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "localization/LocalizableString.h"
#include "localization/LocalizationManagerExtensions.h"
#include "platform/ServiceSettings.h"
#include "platform/sdk/ShareSheet.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseEventController.h"
#include "services/attribution/AdjustEventController.h"
#include "services/audioads/OdeeoController.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "shell/LevelOrderWrapper.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(SuccessScene)

namespace {

using DoredUvuraz::LocalizationSystem::Core::LetterCasing;
using DoredUvuraz::LocalizationSystem::Core::LocalizableString;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions;
using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

// The events are static and outlive a single screen, so their listeners have to be dropped
// explicitly; the same function serves both hooks of the engine system.
void ClearEvents() {
    SuccessScene::GiftAnimationStart.Clear();
    SuccessScene::AnimationCompleted.Clear();
    SuccessScene::Destroyed.Clear();
}

// At least three digits, zeros after any sign (9 -> "009", -7 -> "-007").

std::string EndKey(int id, int line) { return "END_" + std::to_string(id) + "_" + std::to_string(line); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// A missing label gives an empty reference, which SetActive above ignores.
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<engine::TextLabel>& label) {
    if (engine::TextLabel* l = label.Get()) return engine::Ref<engine::GameObject>(&l->GameObject());
    return {};
}

// Swaps two objects of the screen; a missing one is a content fault, logged.
void Replace(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to) {
    try {
        ExtensionMethods::ReplaceWith(from, to);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SuccessScene: ") + e.what());
    }
}

void SetEndText(const engine::Ref<engine::TextLabel>& label, int id, int line) {
    if (!label) {
        engine::Log::Error("SuccessScene: no text label for " + EndKey(id, line));
        return;
    }
    LocalizationManagerExtensions::Localize(label, EndKey(id, line), LetterCasing::UpperCase);
}

void HideAll(const SuccessScene::CharacterListDictionary& characters) {
    for (const auto& [index, object] : characters) SetActive(object, false);
}

// Shows the character of `index`; nullptr (logged) when the screen has none for it.
engine::GameObject* ShowCharacter(const SuccessScene::CharacterListDictionary& characters, int index) {
    // An index without an entry and an entry whose object is gone are handled alike: one logged
    // error and nullptr, which PlayEndAnimation accepts.
    auto it = characters.find(index);
    engine::GameObject* character = it == characters.end() ? nullptr : it->second.Get();
    if (!character) {
        engine::Log::Error("SuccessScene: no character object for index " + std::to_string(index));
        return nullptr;
    }
    character->SetActive(true);
    return character;
}

void PlayEndAnimation(engine::GameObject* character, const LevelEndCharacterAnimInfo& info) {
    if (!character) return;
    auto* controller = character->GetComponent<CharacterAnimController>();
    if (!controller) {
        engine::Log::Warning("SuccessScene: character " + character->Name() + " has no animation controller");
        return;
    }
    controller->PlayStandardAnim(info.Rac, info.AnimName, 1);
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(SuccessSceneEvents, ClearEvents, ClearEvents)

void SuccessScene::Start() {
    // Kept for the life of the screen, so the delayed gift can tell whether the current level has
    // changed since.
    _position = PlayerPrefsManager::CurrentLevel();
    // A failed ending is only logged; the gift, the milestone check and the audio ad below do not
    // depend on it.
    try {
        ShowEnding(LevelOrderWrapper::GetCurrentLevelID());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SuccessScene: the ending could not be shown: ") + e.what());
    }

    // Readiness is sampled once, as the screen starts.
    if (rewardedButton) rewardedButton->SetInteractable(AdManager::IsRewardedAdReady());

    // The gems and the mark that they were given are written together, after the delay or
    // when the screen goes away before it, so leaving early never loses them.
    if (!PlayerPrefsManager::LevelEndGemGiven()) {
        _gemGiftPending = true;
        ExtensionMethods::WaitAndDo(this, GEM_GIFT_DELAY, [this] { GiveFirstCompletionGems(); });
    }

    if (AdjustEventController* adjust = AdjustEventController::Instance())
        adjust->CheckAndSentReachLevelEvent();
    else
        engine::Log::Warning("SuccessScene: no attribution event controller; the milestone check is skipped");

    PlayAudioAdIfDue(_position);
}

void SuccessScene::ShowEnding(int id) {
    std::vector<int> list;
    bool found = false;
    LevelEndCharacterAnim anim;
    if (!_levelEndCharacters) {
        engine::Log::Error("SuccessScene: no level-end characters asset; showing the text only");
        // A single index of 0 leads ShowOneCharacter into its text-only branch. As found stays
        // false, no animation is tried either.
        list = {0};
    } else {
        try {
            list = _levelEndCharacters->GetLevelEndCharacterList(id);
        } catch (const LevelEndCharactersError& e) {
            // A level the table lacks shows its ending line without characters.
            engine::Log::Error(std::string("SuccessScene: ") + e.what() + "; showing the text only");
            list = {0};
        }
        // Fills found as an output argument; the animation data is used only when it comes back
        // true.
        anim = _levelEndCharacters->GetLevelEndCharacterAnimList(id, found);
    }

    // Two or more indices use the two-character layout and only the first two count, so {3, 5, 8}
    // shows 3 and 5. An empty list leaves the screen as its template has it.
    if (list.size() >= 2) ShowTwoCharacters(id, list, found, anim);
    else if (list.size() == 1) ShowOneCharacter(id, list[0], found, anim);
}

void SuccessScene::ShowTwoCharacters(int id, const std::vector<int>& list, bool found,
                                     const LevelEndCharacterAnim& anim) {
    Replace(singleObjects, doubleObjects);
    for (const auto& label : singleTexts) SetActive(ObjectOf(label), false);
    SetEndText(doubleText1, id, 1);
    SetEndText(doubleText2, id, 2);
    // Both sets are hidden first, so that only the two characters chosen next remain visible.
    HideAll(doubleCharacters1);
    HideAll(doubleCharacters2);
    engine::GameObject* first = ShowCharacter(doubleCharacters1, list[0]);
    engine::GameObject* second = ShowCharacter(doubleCharacters2, list[1]);
    if (!found) return;
    // Entries are matched by character index, not by their place in the list. The first entry that
    // fits neither character ends the loop: with characters 3 and 5, the entries 3, 9, 5 animate
    // only character 3.
    for (const LevelEndCharacterAnimInfo& info : anim.Infos) {
        if (info.CharIndex == list[0]) PlayEndAnimation(first, info);
        else if (info.CharIndex == list[1]) PlayEndAnimation(second, info);
        else break;
    }
}

void SuccessScene::ShowOneCharacter(int id, int index, bool found, const LevelEndCharacterAnim& anim) {
    SetActive(doubleObjects, false);
    // The first label carries the text when it stands alone, the second when a character is beside
    // it. A shorter list gives an empty reference, which SetEndText logs.
    const engine::Ref<engine::TextLabel> textOnly = singleTexts.size() > 0 ? singleTexts[0] : nullptr;
    const engine::Ref<engine::TextLabel> besideCharacter = singleTexts.size() > 1 ? singleTexts[1] : nullptr;
    // Indices of 0 and below mean that there is no character: the character area is hidden and the
    // lone text label takes over.
    if (index <= 0) {
        SetActive(singleObjects, false);
        Replace(ObjectOf(besideCharacter), ObjectOf(textOnly));
        SetEndText(textOnly, id, 1);
        return;
    }
    SetActive(singleObjects, true);
    Replace(ObjectOf(textOnly), ObjectOf(besideCharacter));
    SetEndText(besideCharacter, id, 1);
    HideAll(singleCharacters);
    engine::GameObject* character = ShowCharacter(singleCharacters, index);
    // Only the first entry is considered, and it must name the character on show; otherwise the
    // character appears without an end animation.
    if (found && !anim.Infos.empty() && anim.Infos[0].CharIndex == index) PlayEndAnimation(character, anim.Infos[0]);
}

void SuccessScene::GiveFirstCompletionGems() {
    // The timer, the Next button and OnDestroy all call this. The flag is cleared before anything
    // else, so whichever comes first settles the gift and the later calls return here.
    if (!_gemGiftPending) return;
    _gemGiftPending = false;
    // The mark is kept for the current play position; when that has moved on, the gift stays
    // due for the next success screen of this position.
    if (PlayerPrefsManager::CurrentLevel() != _position || PlayerPrefsManager::LevelEndGemGiven()) return;
    {
        // The gems and their mark reach the file in one save: a kill never pays twice.
        PlayerPrefsManager::SaveGroup together;
        PlayerPrefsManager::AddGem(FIRST_COMPLETION_GEMS);
        PlayerPrefsManager::SetLevelEndGemGiven(true);
    }
    // Raised after the save group's scope has ended, so listeners run when the gems and the mark
    // are already set.
    GiftAnimationStart.Invoke();
}

// Audio ads are due at the first configured level and then at every cap-th position after it. With
// a first level of 5 and a cap of 3, positions 5, 8 and 11 are due, while 6 and 7 are not.
bool SuccessScene::IsAudioAdDue(int position) {
    if (!FirebaseRemoteConfigController::GetOdeeoShow()) return false;
    const int first = FirebaseRemoteConfigController::GetFirstOdeeoLevel();
    if (position < first) return false;
    const int cap = FirebaseRemoteConfigController::GetOdeeoCap();
    // Widened to 64 bits before the subtraction, because a strongly negative first level from the
    // remote configuration could overflow an int.
    const std::int64_t sinceFirst = static_cast<std::int64_t>(position) - first;
    // A cap of 0 switches audio ads off (instead of a division by zero).
    if (cap == 0) return false;
    return sinceFirst % cap == 0;
}

void SuccessScene::PlayAudioAdIfDue(int position) {
    try {
        if (!IsAudioAdDue(position)) return;
        OdeeoController* controller = OdeeoController::instance.Get();
        // Thrown only to reach the catch below, so a missing controller and a failing ad are
        // logged in the same way.
        if (!controller) throw std::runtime_error("no audio-ad controller is running");
        controller->ShowAudioAd();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Odeeo Exception:    ") + e.what());
    }
}

void SuccessScene::ButtonNextLevel() {
    // Blocks a second press, which would raise the reached level again and request another scene.
    if (nextButton) nextButton->SetInteractable(false);
    // The next scene moves the current play position on, so the gift is settled first.
    GiveFirstCompletionGems();
    // Tells OnDestroy that this path has already counted the level.
    _nextButtonPressed = true;
    PlayerPrefsManager::IncreaseReachedLevel();
    // Has to run before LoadNextScene, because the vote is recorded for the current level and the
    // next scene moves that on.
    SendThumbsFeedback();
    SceneTransitionManager::LoadNextScene();
}

// Stores the vote and reports it twice, once with the level in the event name and once as a
// parameter. Without a vote it does nothing.
void SuccessScene::SendThumbsFeedback() {
    using Parameter = FirebaseEventController::Parameter;
    const int n = PlayerPrefsManager::CurrentLevel();
    if (thumbsUpSelected) {
        PlayerPrefsManager::LikeLevel(n);
        FirebaseEventController::SendFirebaseEvent("c_ThumbsUp_" + FirebaseEventController::D3(n));
        FirebaseEventController::SendFirebaseEvent("c_thumbs_up", {Parameter("level", FirebaseEventController::D3(n))});
    } else if (thumbsDownSelected) {
        PlayerPrefsManager::DislikeLevel(n);
        FirebaseEventController::SendFirebaseEvent("c_ThumbsDown_" + FirebaseEventController::D3(n));
        FirebaseEventController::SendFirebaseEvent("c_thumbs_down", {Parameter("level", FirebaseEventController::D3(n))});
    }
}

void SuccessScene::ButtonThumbsUp() {
    // Pressing the chosen thumb again changes nothing, so a vote can be switched to the other
    // thumb but not withdrawn.
    if (thumbsUpSelected) return;
    thumbsUpSelected = true;
    thumbsDownSelected = false;
    if (thumbsUpBGImage) thumbsUpBGImage->SetColor(thumbsSelectedColor);
    if (thumbsDownBGImage) thumbsDownBGImage->SetColor(engine::Color::White());
    Replace(thumbsUpImage, thumbsUpAnimator);
    // The animated object stands in for the still image during the animation, and then the two are
    // swapped back.
    ExtensionMethods::WaitAndDo(this, THUMBS_UP_ANIMATION_SECONDS, [this] { Replace(thumbsUpAnimator, thumbsUpImage); });
}

void SuccessScene::ButtonThumbsDown() {
    if (thumbsDownSelected) return;
    thumbsDownSelected = true;
    thumbsUpSelected = false;
    if (thumbsUpBGImage) thumbsUpBGImage->SetColor(engine::Color::White());
    if (thumbsDownBGImage) thumbsDownBGImage->SetColor(thumbsSelectedColor);
    engine::Ref<engine::GameObject> animatorObject;
    // The field holds an Animator while Replace works on game objects, so its owner is looked up
    // first. Without an animator the reference stays empty.
    if (engine::Animator* animator = thumbsDownAnimator.Get()) animatorObject = &animator->GameObject();
    Replace(thumbsDownImage, animatorObject);
    // Started after the swap, on the object that has just taken the image's place.
    if (engine::Animator* animator = thumbsDownAnimator.Get()) animator->Play(THUMBS_DOWN_STATE);
    ExtensionMethods::WaitAndDo(this, THUMBS_DOWN_ANIMATION_SECONDS,
                                [this, animatorObject] { Replace(animatorObject, thumbsDownImage); });
}

void SuccessScene::ButtonShare() {
    const std::string text = LocalizableString::Get(SHARE_TEXT_KEY)
                                 .SetParameter("link", platform::ServiceSettings::Get(SHARE_LINK_SETTING))
                                 .Translation();
    platform::ShareSheet::Share(text, SHARE_TITLE);
}

// Listed in Methods, so that a binding by name can raise the static event.
void SuccessScene::InvokeAnimationCompletedEvent() { AnimationCompleted.Invoke(); }

void SuccessScene::OnDestroy() {
    GiveFirstCompletionGems();
    // Leaving without the Next button still counts the level as reached. After ButtonNextLevel the
    // flag is set and the level is not counted a second time.
    if (!_nextButtonPressed) PlayerPrefsManager::IncreaseReachedLevel();
    Destroyed.Invoke();
}

void SuccessScene::Fields(engine::FieldVisitor& f) {
    f("_levelEndCharacters", _levelEndCharacters);
    f("singleObjects", singleObjects);
    f("doubleObjects", doubleObjects);
    f("singleCharacters", singleCharacters);
    f("doubleCharacters1", doubleCharacters1);
    f("doubleCharacters2", doubleCharacters2);
    f("singleTexts", singleTexts);
    f("doubleText1", doubleText1);
    f("doubleText2", doubleText2);
    f("rewardedButton", rewardedButton);
    f("nextButton", nextButton);
    f("_nextButton", nextButton);  // the name play scripts have used for the Next button
    f("thumbsUpBGImage", thumbsUpBGImage);
    f("thumbsDownBGImage", thumbsDownBGImage);
    f("thumbsUpImage", thumbsUpImage);
    f("thumbsDownImage", thumbsDownImage);
    f("thumbsUpAnimator", thumbsUpAnimator);
    f("thumbsDownAnimator", thumbsDownAnimator);
    f("thumbsSelectedColor", thumbsSelectedColor);
}

void SuccessScene::Methods(engine::MethodVisitor& m) {
    m("ButtonNextLevel", [this] { ButtonNextLevel(); });
    m("SendThumbsFeedback", [this] { SendThumbsFeedback(); });
    m("ButtonThumbsUp", [this] { ButtonThumbsUp(); });
    m("ButtonThumbsDown", [this] { ButtonThumbsDown(); });
    m("ButtonShare", [this] { ButtonShare(); });
    m("InvokeAnimationCompletedEvent", [this] { InvokeAnimationCompletedEvent(); });
}
