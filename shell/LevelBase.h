#pragma once
// The base of every level component. A level decides by itself when it is solved or failed and
// then calls Win or Res; the base class runs what follows (overlay, sound, ad break,
// interstitial, success scene; or overlay, sound, reload) and offers helpers that play a sound
// group repeatedly or a list of groups in a row.
//
// Win and Res wait in game time on the level component: they stand still while the time scale
// is 0 and die with the level. One attempt has one outcome: the first Win or Res of a level
// instance starts its sequence; any later call is logged as a warning and starts nothing.
//
// The base class knows no outside service: the ad break, the interstitial and the analytics
// event hear of the sequence through LevelOutcomeEvents (LevelOutcomeServices answers them).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
struct AsyncOperation;
}

class LevelBase : public engine::Component {
public:
    // Raised by the win sequence just before an interstitial when the ad-break screen is due;
    // the screen canvas listens while it is enabled.
    static inline engine::Event<> ShowAdBreakScreen;

    // The win sequence; `waitTime` in seconds of game time until the success overlay.
    void Win(float waitTime);
    // The fail sequence; `waitTime` in seconds of game time until the fail overlay.
    void Res(float waitTime);

    // Plays group `clip` `loopCount` times (negative: until the level is gone; 0: not at all),
    // spaced by the length of its variation `clip` + "1", in game time on the level.
    void PlaySoundLoop(const std::string& clip, int loopCount);
    // The same in real time, independent of the level's lifetime, until `token` is cancelled:
    // n > 0 plays n times and completes after the n-th wait; 0 plays nothing; negative counts
    // repeat until cancelled. Cancellation is noticed before each play.
    engine::Task<> PlaySoundLoopAsync(const std::string& clip, engine::CancellationToken token, int loopCount);
    // Plays the groups one after another in real time, each after the previous one's variation
    // length; `token` is checked after each wait (the first group always plays).
    void PlaySoundConsecutively(const std::vector<std::string>& clips, engine::CancellationToken token);

    // Hides the success overlay of the latest win sequence while its level exists.
    static void DisableImage();

protected:
    // The level's finished flag: levels set it when they decide their outcome and test it in
    // their handlers. The base class never reads or writes it.
    bool over = false;

private:
    void ShowSuccessOverlay();
    void RunAdBreak();
    void ShowInterstitial();
    void ShowFailOverlay();
    // True (once) for the first Win or Res of this level; raises the outcome event.
    bool BeginOutcome(const char* method, bool win);

    // The success overlay of the latest win sequence, and the level that made it: the overlay
    // counts as created only while that level exists.
    static inline engine::Ref<engine::GameObject> _image;
    static inline bool _imageCreated = false;
    static inline engine::Ref<engine::Component> _imageLevel;

    bool _outcomeStarted = false;
    std::shared_ptr<engine::AsyncOperation> _successSceneLoad;

    friend struct LevelBaseReset;
};
