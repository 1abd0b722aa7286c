#pragma once
// Runs actions posted from any thread on the main thread. The engine makes one dispatcher
// object after the first scene of a run has loaded; it survives scene loads and drains the
// queue in its per-frame update. Actions posted before it exists wait for its first drain.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/routines/ActionQueue.h"

namespace DoredUvuraz::TavioLibs::Utilities {

class ThreadDispatcher : public engine::Component {
    ZERBIN_COMPONENT(ThreadDispatcher)
public:
    // Creates the "ThreadDispatcher" object (the engine calls it once per run).
    static void Init();
    // Any thread: appends `action` (required) and returns at once.
    static void AddAction(std::function<void()> action);

    void Awake() override;
    // Runs queued actions, oldest first, until the queue is empty; those posted meanwhile run
    // in the same drain. An action that throws ends this frame's drain (the engine logs it);
    // the rest run in the next frame.
    void Update() override;

    // Drops what the ended run left queued (called by the engine when a run ends).
    static void DiscardQueued();

private:
    static ActionQueue<std::function<void()>>& s_invokeQueue();
    static inline engine::Ref<ThreadDispatcher> s_instance;
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
