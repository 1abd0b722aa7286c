#pragma once
// The settings screen of the main menu: sound, music and notification switches (saved at once),
// the publisher's four social pages with a one-time bonus of 50 coins each, share, the feedback
// mail, the privacy-policy and terms-of-use pages and a label that names the language in Arabic
// script.
//
// A social visit is paid when the player comes back to the game: opening a network sets its
// pending flag; the next resume of the application settles the first pending network (Facebook,
// Instagram, Twitter, TikTok). An app link that did not send the game to the background within
// one second of game time is followed by the network's web page.
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/blocks/GameEvent.h"

class Settings : public engine::Component {
    ZERBIN_COMPONENT(Settings)
public:
    static constexpr int SOCIAL_BONUS = 50;
    static constexpr float WEB_FALLBACK_SECONDS = 1;
    static constexpr const char* SHARE_TITLE = "Zerbin 4";
    static constexpr const char* SHARE_TEXT_KEY = "_SETTINGS_SHARE_TEXT";
    static constexpr const char* FEEDBACK_SUBJECT = "FEEDBACK/SUGGESTION for ZERBIN 4";
    // Build settings.
    static constexpr const char* SHARE_LINK_SETTING = "ZERBIN_SHARE_LINK";
    static constexpr const char* FEEDBACK_ADDRESS_SETTING = "ZERBIN_FEEDBACK_ADDRESS";
    static constexpr const char* PRIVACY_POLICY_SETTING = "ZERBIN_PRIVACY_POLICY_URL";
    static constexpr const char* TERMS_OF_USE_SETTING = "ZERBIN_TERMS_OF_USE_URL";

    static inline engine::Ref<Settings> Instance;
    static inline bool IsOpen = false;

    void ToggleSound();
    void ToggleMusic();
    void ToggleNotification();
    void OpenFacebook();
    void OpenInstagram();
    void OpenTwitter();
    void OpenTiktok();
    void Share();
    void SendEmail();
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();
    void ButtonClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics();

private:
    enum class Network { Facebook, Instagram, Twitter, Tiktok };
    // Sets the pending flag, opens the app link and, unless the game is left within a second,
    // the web page.
    void OpenNetwork(Network network, const std::string& appLink, const std::string& webPage);
    // Pays the bonus of the first pending network once.
    void SettleVisit();
    static bool Claimed(Network network);
    static void SetClaimed(Network network);
    bool& Pending(Network network);
    engine::Ref<engine::GameObject> BonusIcon(Network network) const;
    void ShowSwitches();
    static void Show(const engine::Ref<engine::Button>& button, const std::shared_ptr<engine::Sprite>& sprite);

    std::shared_ptr<GameEvent> _settingsClosed;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> notificationButton;
    engine::Ref<engine::GameObject> facebookBonusIcon;
    engine::Ref<engine::GameObject> instagramBonusIcon;
    engine::Ref<engine::GameObject> twitterBonusIcon;
    engine::Ref<engine::GameObject> tiktokBonusIcon;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> termsOfUseButton;
    engine::Ref<engine::TextLabel> arabixText;
    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::Sprite> onSoundSprite;
    std::shared_ptr<engine::Sprite> offSoundSprite;
    std::shared_ptr<engine::Sprite> onMusicSprite;
    std::shared_ptr<engine::Sprite> offMusicSprite;
    std::shared_ptr<engine::Sprite> onNotifSprite;
    std::shared_ptr<engine::Sprite> offNotifSprite;

    bool faceClicked = false;
    bool instaClicked = false;
    bool twitterClicked = false;
    bool tiktokClicked = false;
    bool leftApp = false;
};
