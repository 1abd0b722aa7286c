#pragma once
// A sequence: tweens and callbacks placed on one timeline, itself a tween (it loops, eases,
// delays and completes like one). Tweens added to a sequence belong to it: they no longer run
// on their own and KillTweensOf no longer finds them. Add everything in the statement that
// creates the sequence; a sequence that has started ignores additions. Inside a sequence a
// tween's delay moves its place on the timeline, an endless tween runs one loop and a
// speed-based tween takes its value as seconds. When the target of one of its tweens is
// destroyed, the whole sequence stops silently.
//
//   auto s = engine::Tweens::Sequence()
//                .AppendCallback([&] { t.SetLocalScale({-1, 1, 0}); })
//                .Append(engine::DOMoveX(t, -1, 2).SetRelative())
//                .Join(engine::DOScale(t, 2.0f, 1));
//   s.SetLoops(-1);
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore();

    struct Item {
        double start = 0;
        double length = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        bool reached = false;  // the tween has been rendered at least once
        double local = -1;     // where the tween was last rendered
    };

    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double at, std::function<void()> callback);
    void Prepend(double seconds);

    std::vector<Item> items;  // ordered by start, then by insertion
    double lastInsert = 0;    // where Join places a tween

    void Kill() override;

protected:
    void Render(double fraction, int loopIndex, bool silent) override;

private:
    void Place(Item item);
    // Moves the timeline from `_time` to `t`, rendering tweens and firing callbacks on the way.
    void MoveTo(double t, bool silent);
    void Rewind();
    double _time = -1;  // -1: before the start
    int _loop = 0;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core) {}

    // At the end of the timeline.
    Sequence Append(const Tween& tween) const;
    // At the start of the tween added last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything later by `seconds`.
    Sequence PrependInterval(float seconds) const;

private:
    SequenceCore* Seq() const;
};

}  // namespace engine
