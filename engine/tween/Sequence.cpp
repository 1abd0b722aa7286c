/*
 * Plays tweens and callbacks on one common timeline. The Sequence handle turns calls such as
 * Append and Join into start times, and SequenceCore keeps the items sorted by them; once started,
 * it refuses new ones. Render converts a fraction of the duration into a time and handles a change
 * of loop, then MoveTo drives the children with Goto and fires the callbacks it passes. A child
 * that has lost its target ends the whole sequence.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"

namespace engine {
namespace {

// Negative, infinite and NaN times become 0, so they cannot upset the sorting.
double Seconds(float s) { return std::isfinite(s) && s > 0 ? s : 0.0; }

}  // namespace

SequenceCore::SequenceCore() { ease = Ease::Linear; }

void SequenceCore::Place(Item item) {
    // upper_bound inserts after items with an equal start, so items that share a start time keep
    // the order in which they were added.
    auto at = std::upper_bound(items.begin(), items.end(), item.start,
                               [](double s, const Item& i) { return s < i.start; });
    duration = static_cast<float>(std::max<double>(duration, item.start + item.length));
    items.insert(at, std::move(item));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (started || !active) {
        Log::Warning("Tween sequence: a sequence that has started takes no more tweens");
        return false;
    }
    if (!tween || !tween->active || tween->nested || tween->started || tween.get() == this) {
        Log::Warning("Tween sequence: only a new tween that runs on its own can be added");
        return false;
    }
    tween->nested = true;
    // The item's length is fixed below, but a speed-based tween learns its real duration only at
    // startup; its number is therefore taken as seconds.
    tween->speedBased = false;
    // Endless looping would leave the item without a finite length, so it plays once.
    if (tween->loops < 0) tween->loops = 1;
    Item item;
    // The child's delay moves into its start time: a delay of 0.5 inserted at 2 starts at 2.5.
    // lastInsert stays at 2, so a joined tween is not held back by it.
    item.start = at + tween->delay;
    tween->delay = 0;
    item.length = static_cast<double>(tween->duration) * tween->LoopCount();
    item.tween = tween;
    lastInsert = at;
    Place(std::move(item));
    return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (started || !active) {
        Log::Warning("Tween sequence: a sequence that has started takes no more callbacks");
        return;
    }
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    Place(std::move(item));
}

void SequenceCore::Prepend(double seconds) {
    if (started || !active) return;
    for (auto& i : items) i.start += seconds;
    // Shifted with the items, so a later Join still lines up with the tween inserted last.
    lastInsert += seconds;
    duration = static_cast<float>(duration + seconds);
}

void SequenceCore::Kill() {
    if (!active) return;
    for (auto& i : items)
        if (i.tween) i.tween->Kill();
    TweenCore::Kill();
}

void SequenceCore::MoveTo(double t, bool silent) {
    auto fire = [&](const Item& i) {
        if (silent || !i.callback) return;
        // An exception from a callback is logged here, so the items after it still get their turn.
        try {
            i.callback();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    };
    auto render = [&](Item& i, double local) -> bool {
        TweenCore& tw = *i.tween;
        // A child already at this local time is left alone; otherwise a finished one would be set
        // again on each step and could overwrite a value that something else now drives.
        if (i.reached && local == i.local) return true;
        i.reached = true;
        i.local = local;
        tw.Goto(local, silent);
        if (tw.lostTarget) {
            lostTarget = true;
            Kill();
            return false;
        }
        // Moving a child can run code that kills this sequence, so the caller must stop when this
        // is false.
        return active;
    };
    const double from = _time;
    _time = t;
    if (t >= from) {
        for (size_t k = 0; k < items.size(); ++k) {
            Item& i = items[k];
            if (i.callback) {
                // The start of the step is excluded and its end included: with steps 0 to 1 to 2,
                // a callback at 1 fires in the first step only.
                if (i.start > from && i.start <= t) fire(i);
            } else if (t >= i.start) {
                if (!render(i, std::min(t - i.start, i.length))) return;
            }
            if (!active) return;
        }
    } else {
        // Going back runs in reverse order, so where several children set the same value, the
        // earliest one has the last word.
        for (size_t k = items.size(); k-- > 0;) {
            Item& i = items[k];
            if (i.callback) {
                if (i.start >= t && i.start < from) fire(i);
            } else if (i.reached) {
                if (!render(i, std::clamp(t - i.start, 0.0, i.length))) return;
            }
            if (!active) return;
        }
    }
}

void SequenceCore::Rewind() {
    for (size_t k = items.size(); k-- > 0;) {
        Item& i = items[k];
        if (!i.tween || !i.reached) continue;
        i.local = 0;
        i.tween->Goto(0, true);
        if (i.tween->lostTarget) {
            lostTarget = true;
            Kill();
            return;
        }
    }
    // A time before 0 lets a callback placed at exactly 0 fire again in the next loop.
    _time = -1;
}

void SequenceCore::Render(double fraction, int loopIndex, bool silent) {
    const double length = duration;
    // Linear time stays in double precision, so parts meet their ends exactly.
    const double t = (ease == Ease::Linear ? fraction : static_cast<double>(Eased(fraction))) * length;
    if (loopIndex != _loop) {
        // Leave the loop under way at its boundary, then enter the new one.
        bool wasBackwards = loopType == LoopType::Yoyo && _loop % 2 == 1;
        // Finishes the old loop first, so its last children and callbacks are not skipped. With
        // length 2, a step from 1.9 to 0.1 of the next loop runs to 2, rewinds, then runs to 0.1.
        MoveTo(wasBackwards ? 0 : length, silent);
        if (!active) return;
        if (loopType == LoopType::Yoyo) {
            bool backwards = loopIndex % 2 == 1;
            // Usually covers no distance, as a Yoyo loop starts where the last one ended; a jump
            // from loop 0 to 2 needs it to get from the end back to 0.
            MoveTo(backwards ? length : 0, true);
        } else {
            Rewind();
        }
        if (!active) return;
        _loop = loopIndex;
    }
    MoveTo(t, silent);
}

// ---- handle -------------------------------------------------------------------------------

SequenceCore* Sequence::Seq() const { return static_cast<SequenceCore*>(_core.get()); }

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* s = Seq()) s->Insert(s->duration, tween.Core());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // Callbacks and intervals do not move lastInsert. After appending tweens of 1 and 2 seconds it
    // is 1, so the joined tween starts beside the second.
    if (auto* s = Seq()) s->Insert(s->lastInsert, tween.Core());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto* s = Seq()) s->Insert(Seconds(atSeconds), tween.Core());
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (auto* s = Seq()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (auto* s = Seq()) s->InsertCallback(Seconds(atSeconds), std::move(callback));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A pause has no item of its own; it only lengthens the duration, which is where the next
    // Append begins.
    if (auto* s = Seq(); s && !s->started) s->duration = static_cast<float>(s->duration + Seconds(seconds));
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (auto* s = Seq()) s->Prepend(Seconds(seconds));
    return *this;
}

engine::Sequence Tweens::Sequence() {
    auto core = std::make_shared<SequenceCore>();
    RegisterTween(core);
    return engine::Sequence(core);
}

}  // namespace engine
