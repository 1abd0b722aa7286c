/*
 * Runs a settings screen: stored on/off switches, links that lead out of the game, and a coin
 * bonus for social visits. A switch handler flips its value in PlayerPrefsManager and repaints its
 * button from the new value. A social visit spans several calls: an Open method marks the network
 * as pending, OnApplicationPause notices the return, and SettleVisit pays and marks the network as
 * claimed. Buttons are connected in two ways, some by Start and the others by name through
 * Methods.
 */
#include "shell/Settings.h"

#include <string>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "localization/LocalizableString.h"
#include "localization/LocalizationManager.h"
#include "platform/ServiceSettings.h"
#include "platform/sdk/ShareSheet.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "shell/ExternalLinks.h"
#include "shell/GamePlaySettings.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(Settings)
ZERBIN_ENGINE_SYSTEM(Settings, Settings::ResetStatics, Settings::ResetStatics)

namespace {
using DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;
using DoredUvuraz::LocalizationSystem::Core::LetterCasing;
using DoredUvuraz::LocalizationSystem::Core::LocalizableString;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;
using RC = FirebaseRemoteConfigController;

constexpr const char* CLICK_SOUND = "Buton";
}  // namespace

void Settings::ResetStatics() {
    Instance.Reset();
    IsOpen = false;
}

void Settings::Awake() {
    // The first live instance keeps the slot, and a later copy asks for its own destruction.
    // IsOpen becomes true in both cases.
    if (!Instance) Instance = this;
    else engine::Destroy(GameObject());
    IsOpen = true;
}

void Settings::Start() {
    // The language is passed explicitly, so this label stays Arabic whatever language the game
    // uses.
    LocalizationManager::Localize("_SETTINGS_OWN_LANGUAGE", arabixText, CustomSystemLanguage::Arabic,
                                  LetterCasing::Default);
    ShowSwitches();
    if (soundButton) soundButton->onClick.Add([this] { ToggleSound(); }, this);
    if (musicButton) musicButton->onClick.Add([this] { ToggleMusic(); }, this);
    if (notificationButton) notificationButton->onClick.Add([this] { ToggleNotification(); }, this);
    // Networks paid in an earlier visit lose their bonus icon as the screen opens; an unclaimed
    // one keeps the state its template gave it.
    for (Network n : {Network::Facebook, Network::Instagram, Network::Twitter, Network::Tiktok})
        if (Claimed(n))
            if (auto icon = BonusIcon(n)) icon->SetActive(false);
    if (privacyPolicyButton) privacyPolicyButton->onClick.Add([this] { OpenPrivacyPolicy(); }, this);
    if (termsOfUseButton) termsOfUseButton->onClick.Add([this] { OpenTermsOfUse(); }, this);
}

void Settings::OnDestroy() {
    // A second copy that removes itself leaves the live screen open.
    if (!Instance) IsOpen = false;
}

// A missing button, or a button without an image, is skipped, so the switches still store their
// values on an incomplete screen.
void Settings::Show(const engine::Ref<engine::Button>& button, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!button) return;
    if (engine::Image* image = button->Image()) image->SetSprite(sprite);
}

void Settings::ShowSwitches() {
    Show(soundButton, PlayerPrefsManager::SoundOn() ? onSoundSprite : offSoundSprite);
    Show(musicButton, PlayerPrefsManager::MusicOn() ? onMusicSprite : offMusicSprite);
    Show(notificationButton, PlayerPrefsManager::NotifOn() ? onNotifSprite : offNotifSprite);
}

// The stored value is flipped first, and the sprite and the mixer volume are both chosen from that
// new value, so the three agree.
void Settings::ToggleSound() {
    const bool on = !PlayerPrefsManager::SoundOn();
    PlayerPrefsManager::SetSoundOn(on);
    Show(soundButton, on ? onSoundSprite : offSoundSprite);
    engine::SoundManager::PlaySoundAndForget(CLICK_SOUND);
    const float volume = on ? GamePlaySettings::SOUND_VOLUME_ON : GamePlaySettings::SOUND_VOLUME_OFF;
    // Without a mixer this step is skipped silently. A refused parameter is logged, and the stored
    // switch and its sprite stay changed.
    if (audioMixer && !audioMixer->SetFloat(GamePlaySettings::SOUND_VOLUME_PARAMETER, volume))
        engine::Log::Warning("Settings: the audio mixer does not expose \"soundvol\"");
}

// Unlike ToggleSound this sets no mixer volume; it stores the choice, swaps the sprite and plays
// the click.
void Settings::ToggleMusic() {
    const bool on = !PlayerPrefsManager::MusicOn();
    PlayerPrefsManager::SetMusicOn(on);
    Show(musicButton, on ? onMusicSprite : offMusicSprite);
    engine::SoundManager::PlaySoundAndForget(CLICK_SOUND);
}

void Settings::ToggleNotification() {
    const bool on = !PlayerPrefsManager::NotifOn();
    PlayerPrefsManager::SetNotifOn(on);
    Show(notificationButton, on ? onNotifSprite : offNotifSprite);
    engine::SoundManager::PlaySoundAndForget(CLICK_SOUND);
}

// A value outside the four networks falls through to true and counts as claimed, so no bonus can
// be paid for it.
bool Settings::Claimed(Network network) {
    switch (network) {
        case Network::Facebook: return PlayerPrefsManager::FacebookClaimed();
        case Network::Instagram: return PlayerPrefsManager::InstagramClaimed();
        case Network::Twitter: return PlayerPrefsManager::TwitterClaimed();
        case Network::Tiktok: return PlayerPrefsManager::TiktokClaimed();
    }
    return true;
}

void Settings::SetClaimed(Network network) {
    switch (network) {
        case Network::Facebook: PlayerPrefsManager::SetFacebookClaimed(true); break;
        case Network::Instagram: PlayerPrefsManager::SetInstagramClaimed(true); break;
        case Network::Twitter: PlayerPrefsManager::SetTwitterClaimed(true); break;
        case Network::Tiktok: PlayerPrefsManager::SetTiktokClaimed(true); break;
    }
}

// Returns a reference, so OpenNetwork can set and SettleVisit can clear the same member. TikTok
// leaves the switch for the final return, which gives every path a valid reference.
bool& Settings::Pending(Network network) {
    switch (network) {
        case Network::Facebook: return faceClicked;
        case Network::Instagram: return instaClicked;
        case Network::Twitter: return twitterClicked;
        case Network::Tiktok: break;
    }
    return tiktokClicked;
}

engine::Ref<engine::GameObject> Settings::BonusIcon(Network network) const {
    switch (network) {
        case Network::Facebook: return facebookBonusIcon;
        case Network::Instagram: return instagramBonusIcon;
        case Network::Twitter: return twitterBonusIcon;
        case Network::Tiktok: break;
    }
    return tiktokBonusIcon;
}

void Settings::OpenNetwork(Network network, const std::string& appLink, const std::string& webPage) {
    Pending(network) = true;
    // Both flags are set before the link opens, because opening it can send the game to the
    // background. Clearing leftApp afterwards could wipe out the very pause that the fallback
    // looks for.
    leftApp = false;
    ExternalLinks::OpenBuiltLink(appLink);
    // The page address is captured by value because the parameter is gone when the timer fires. If
    // the game is left after 0.4 seconds, leftApp is true and the callback does nothing; if
    // nothing happens for the full second, the web page opens.
    ExtensionMethods::WaitAndDo(this, WEB_FALLBACK_SECONDS, [this, webPage] {
        if (!leftApp) ExternalLinks::OpenBuiltLink(webPage);
    });
}

void Settings::OpenFacebook() {
    // Facebook takes two remote values, a page ID for the app link and another ID for the web
    // page; Instagram and Twitter use one account for both.
    OpenNetwork(Network::Facebook, ExternalLinks::FacebookAppLink(RC::GetFacebookPageID()),
                ExternalLinks::FacebookWebPage(RC::GetFacebookID()));
}

void Settings::OpenInstagram() {
    const std::string account = RC::GetInstagramID();
    OpenNetwork(Network::Instagram, ExternalLinks::InstagramAppLink(account), ExternalLinks::InstagramWebPage(account));
}

void Settings::OpenTwitter() {
    const std::string account = RC::GetTwitterID();
    OpenNetwork(Network::Twitter, ExternalLinks::TwitterAppLink(account), ExternalLinks::TwitterWebPage(account));
}

void Settings::OpenTiktok() {
    // There is no app link here, so the web page opens directly and no fallback timer is needed.
    // The pending flag is set by hand, since OpenNetwork is not involved.
    tiktokClicked = true;
    ExternalLinks::OpenBuiltLink(ExternalLinks::TiktokWebPage(RC::GetTiktokID()));
}

void Settings::OnApplicationPause(bool paused) {
    // Set on pause and on resume alike, as either one shows that the game was left. Only the
    // resume pays.
    leftApp = true;
    if (!paused) SettleVisit();
}

// Settles at most one network per resume. With Facebook and Twitter both pending, the first return
// pays 50 coins for Facebook, and Twitter waits for the next one.
void Settings::SettleVisit() {
    for (Network n : {Network::Facebook, Network::Instagram, Network::Twitter, Network::Tiktok}) {
        if (!Pending(n)) continue;
        // Cleared before the claim check, so a repeat visit to a paid network is used up and
        // cannot hold back the networks after it.
        Pending(n) = false;
        if (Claimed(n)) return;
        PlayerPrefsManager::AddCoin(SOCIAL_BONUS);
        SetClaimed(n);
        if (auto icon = BonusIcon(n)) icon->SetActive(false);
        return;
    }
}

void Settings::Share() {
    // The link from the build setting is filled in before Translation produces the final text.
    const std::string text = LocalizableString::Get(SHARE_TEXT_KEY)
                                 .SetParameter("link", platform::ServiceSettings::Get(SHARE_LINK_SETTING))
                                 .Translation();
    platform::ShareSheet::Share(text, SHARE_TITLE);
}

void Settings::SendEmail() {
    const std::string address = platform::ServiceSettings::Get(FEEDBACK_ADDRESS_SETTING);
    // An empty setting ends here with a warning, so no mail without a recipient is opened.
    if (address.empty()) {
        engine::Log::Warning(std::string("Settings: no feedback address (") + FEEDBACK_ADDRESS_SETTING + ")");
        return;
    }
    ExternalLinks::OpenAddress(ExternalLinks::FeedbackMail(address, FEEDBACK_SUBJECT), "the feedback mail");
}

void Settings::OpenPrivacyPolicy() {
    ExternalLinks::OpenAddress(platform::ServiceSettings::Get(PRIVACY_POLICY_SETTING), PRIVACY_POLICY_SETTING);
}

void Settings::OpenTermsOfUse() {
    ExternalLinks::OpenAddress(platform::ServiceSettings::Get(TERMS_OF_USE_SETTING), TERMS_OF_USE_SETTING);
}

void Settings::ButtonClose() {
    // The flag drops before the event, so a listener that reads IsOpen already sees the screen as
    // closed. The object is destroyed last.
    IsOpen = false;
    if (_settingsClosed) _settingsClosed->Raise();
    engine::Destroy(GameObject());
}

void Settings::Fields(engine::FieldVisitor& f) {
    f("_settingsClosed", _settingsClosed);
    f("soundButton", soundButton);
    f("musicButton", musicButton);
    f("notificationButton", notificationButton);
    f("facebookBonusIcon", facebookBonusIcon);
    f("instagramBonusIcon", instagramBonusIcon);
    f("twitterBonusIcon", twitterBonusIcon);
    f("tiktokBonusIcon", tiktokBonusIcon);
    f("privacyPolicyButton", privacyPolicyButton);
    f("termsOfUseButton", termsOfUseButton);
    f("arabixText", arabixText);
    f("audioMixer", audioMixer);
    f("onSoundSprite", onSoundSprite);
    f("offSoundSprite", offSoundSprite);
    f("onMusicSprite", onMusicSprite);
    f("offMusicSprite", offMusicSprite);
    f("onNotifSprite", onNotifSprite);
    f("offNotifSprite", offNotifSprite);
}

// The three switches and the two legal pages are left out because Start attaches them as click
// listeners. Binding a toggle here as well could run it twice per click, and the second run would
// undo the first.
void Settings::Methods(engine::MethodVisitor& m) {
    m("OpenFacebook", [this] { OpenFacebook(); });
    m("OpenInstagram", [this] { OpenInstagram(); });
    m("OpenTwitter", [this] { OpenTwitter(); });
    m("OpenTiktok", [this] { OpenTiktok(); });
    m("Share", [this] { Share(); });
    m("SendEmail", [this] { SendEmail(); });
    m("ButtonClose", [this] { ButtonClose(); });
}
