#pragma once
// The success screen: the solved level's ending (one or two characters, or text only, beside
// its ending lines), the first-completion gems, a like or dislike, sharing, the rewarded button's
// availability, an audio ad on the due levels, the attribution milestone, and Next, which
// raises the reached position and goes where the next-scene rules say. The reached position is
// raised exactly once per screen: by Next, or when the screen goes away without it.
#include <memory>
#include <string>
#include <vector>

#include "characters/LevelEndCharacters.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/blocks/SerializedDictionary.h"
#include "shell/SuccessSceneEvent.h"

class SuccessScene : public engine::Component {
    ZERBIN_COMPONENT(SuccessScene)
public:
    // Character index -> the scene's character object.
    class CharacterListDictionary : public SerializedDictionary<int, engine::Ref<engine::GameObject>> {};

    static constexpr int FIRST_COMPLETION_GEMS = 5;
    static constexpr float GEM_GIFT_DELAY = 1.5f;
    static constexpr float THUMBS_UP_ANIMATION_SECONDS = 0.93333f;
    static constexpr float THUMBS_DOWN_ANIMATION_SECONDS = 2.8f;
    static constexpr const char* THUMBS_DOWN_STATE = "dislike2";
    static constexpr const char* SHARE_TITLE = "Zerbin 4";
    static constexpr const char* SHARE_TEXT_KEY = "_SETTINGS_SHARE_TEXT";
    // Build setting: the game's share link.
    static constexpr const char* SHARE_LINK_SETTING = "ZERBIN_SHARE_LINK";

    // Raised right after the first-completion gems are added.
    static inline SuccessSceneEvent GiftAnimationStart;
    // Raised by the end of the screen's ending animation.
    static inline SuccessSceneEvent AnimationCompleted;
    // Raised when the screen is destroyed.
    static inline SuccessSceneEvent Destroyed;

    void ButtonNextLevel();
    void SendThumbsFeedback();
    void ButtonThumbsUp();
    void ButtonThumbsDown();
    void ButtonShare();
    void InvokeAnimationCompletedEvent();

    // Whether the audio ad is due after solving play position `position` (remote switch,
    // first level and cap; a cap of 0 means no audio ad).
    static bool IsAudioAdDue(int position);

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    bool ThumbsUpSelected() const { return thumbsUpSelected; }
    bool ThumbsDownSelected() const { return thumbsDownSelected; }

private:
    void ShowEnding(int id);
    void ShowTwoCharacters(int id, const std::vector<int>& list, bool found, const LevelEndCharacterAnim& anim);
    void ShowOneCharacter(int id, int index, bool found, const LevelEndCharacterAnim& anim);
    void GiveFirstCompletionGems();
    void PlayAudioAdIfDue(int position);

    std::shared_ptr<LevelEndCharacters> _levelEndCharacters;
    engine::Ref<engine::GameObject> singleObjects;
    engine::Ref<engine::GameObject> doubleObjects;
    CharacterListDictionary singleCharacters;
    CharacterListDictionary doubleCharacters1;
    CharacterListDictionary doubleCharacters2;
    std::vector<engine::Ref<engine::TextLabel>> singleTexts;
    engine::Ref<engine::TextLabel> doubleText1;
    engine::Ref<engine::TextLabel> doubleText2;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Image> thumbsUpBGImage;
    engine::Ref<engine::Image> thumbsDownBGImage;
    engine::Ref<engine::GameObject> thumbsUpImage;
    engine::Ref<engine::GameObject> thumbsDownImage;
    engine::Ref<engine::GameObject> thumbsUpAnimator;
    engine::Ref<engine::Animator> thumbsDownAnimator;
    engine::Color thumbsSelectedColor = engine::Color::White();

    bool thumbsUpSelected = false;
    bool thumbsDownSelected = false;
    bool _nextButtonPressed = false;
    // The play position this screen belongs to, and whether its first-completion gems are
    // still to be given by this screen.
    int _position = 0;
    bool _gemGiftPending = false;
};
