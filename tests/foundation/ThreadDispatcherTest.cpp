/*
 * Checks how actions posted with the static AddAction reach the main thread. Posting works from
 * any thread and even before a dispatcher exists; the actions wait in order until a dispatcher,
 * made when the first scene loads, drains them during a frame. The tests post, run frames with the
 * engine loop and look at what ran, in which order and in which frame. Since the queue outlives a
 * single frame, they also cover what is left in it when an action throws.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "foundation/routines/ThreadDispatcher.h"
#include "tests/support/EngineFixture.h"

namespace {

using DoredUvuraz::TavioLibs::Utilities::ThreadDispatcher;

class ThreadDispatcherTest : public testsupport::EngineTest {
protected:
    void LoadFirstScene() {
        LoadScene("DispatcherA", [](engine::Scene& s) { s.CreateObject("ground"); });
    }
    // Gathers the living dispatchers of both the persistent and the active scene, so a duplicate
    // shows up wherever it sits. The ones no longer alive are dropped because the search can still
    // return them.
    static std::vector<ThreadDispatcher*> Dispatchers() {
        auto found = engine::SceneManager::PersistentScene().FindComponents<ThreadDispatcher>();
        auto active = engine::SceneManager::ActiveScene().FindComponents<ThreadDispatcher>();
        found.insert(found.end(), active.begin(), active.end());
        std::erase_if(found, [](ThreadDispatcher* d) { return !d->Alive(); });
        return found;
    }
};

TEST_F(ThreadDispatcherTest, OneDispatcherPerRunSurvivesSceneLoads) {
    EXPECT_TRUE(Dispatchers().empty());
    LoadFirstScene();
    auto made = Dispatchers();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GameObject().Name(), "ThreadDispatcher");
    EXPECT_EQ(made[0]->GameObject().GetScene(), &engine::SceneManager::PersistentScene());

    LoadScene("DispatcherB", [](engine::Scene& s) { s.CreateObject("placed")->AddComponent<ThreadDispatcher>(); });
    // Gives the dispatcher placed in the scene a frame to remove itself; the first one must be the
    // one that stays.
    Frames(1);
    auto after = Dispatchers();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], made[0]);
}

// The action is kept while there is no dispatcher. Loading the scene does not run it either; the
// next frame does.
TEST_F(ThreadDispatcherTest, ActionPostedBeforeTheFirstSceneRunsInTheFirstDrain) {
    int ran = 0;
    ThreadDispatcher::AddAction([&] { ++ran; });
    Frames(2);
    EXPECT_EQ(ran, 0);  // no dispatcher yet
    LoadFirstScene();
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

// Two producers post 2000 numbered actions each, plus a ticketed one for every even i. That makes
// 1000 tickets per thread, 2000 in all, which is why the ticket count is compared with PER_THREAD.
TEST_F(ThreadDispatcherTest, ActionsFromTwoThreadsRunInAppendOrderOnTheMainThread) {
    LoadFirstScene();
    constexpr int PER_THREAD = 2000;
    std::mutex order;  // makes the global append order observable: ticket, then append
    int nextTicket = 0;
    std::vector<int> tickets;
    std::vector<int> lastSeen(2, -1);
    // These results need no lock: the actions change them on the main thread, and the producers
    // never touch them directly.
    bool perThreadOrdered = true;
    bool onMainThread = true;
    auto producer = [&](int id) {
        for (int i = 0; i < PER_THREAD; ++i) {
            if (i % 2 == 0) {
                // The lock covers both taking the number and appending. Without it the other
                // thread could append a later ticket first, and the order check would fail even
                // with a correct queue.
                std::lock_guard lock(order);
                int ticket = nextTicket++;
                ThreadDispatcher::AddAction([&, ticket] { tickets.push_back(ticket); });
            }
            // id and i are captured by value because the action runs after the producer has
            // returned. lastSeen starts at -1, so i = 0 passes the same check as the rest.
            ThreadDispatcher::AddAction([&, id, i] {
                onMainThread = onMainThread && engine::Loop::IsMainThread();
                perThreadOrdered = perThreadOrdered && lastSeen[id] == i - 1;
                lastSeen[id] = i;
            });
        }
    };
    std::thread a(producer, 0);
    std::thread b(producer, 1);
    // Both threads finish before the frame runs, so all 6000 actions are queued and one drain has
    // to run them all.
    a.join();
    b.join();
    Frames(1);
    ASSERT_EQ(static_cast<int>(tickets.size()), PER_THREAD);
    for (int i = 0; i < PER_THREAD; ++i) ASSERT_EQ(tickets[static_cast<size_t>(i)], i);
    EXPECT_TRUE(perThreadOrdered);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(lastSeen, (std::vector<int>{PER_THREAD - 1, PER_THREAD - 1}));
}

// The inner action is appended while the drain is running. The drain must accept that post and go
// on until the queue is empty, or the second frame number would be missing.
TEST_F(ThreadDispatcherTest, ActionPostedByAnActionRunsInTheSameFrame) {
    LoadFirstScene();
    std::vector<int> frames;
    ThreadDispatcher::AddAction([&] {
        frames.push_back(engine::Time::frameCount);
        ThreadDispatcher::AddAction([&] { frames.push_back(engine::Time::frameCount); });
    });
    Frames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frames[1]);
}

// The throwing action is logged and taken off the queue, while those behind it wait. The next
// frame therefore adds only 'c'; a second 'b' would mean the failed action ran again.
TEST_F(ThreadDispatcherTest, ThrowingActionEndsThatFramesDrain) {
    LoadFirstScene();
    std::vector<char> ran;
    ThreadDispatcher::AddAction([&] { ran.push_back('a'); });
    ThreadDispatcher::AddAction([&] {
        ran.push_back('b');
        throw std::runtime_error("action failed");
    });
    ThreadDispatcher::AddAction([&] { ran.push_back('c'); });
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b'}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "action failed"));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b', 'c'}));
}

// The refusal comes at the call, where the poster can see it, and not later in a drain.
TEST_F(ThreadDispatcherTest, EmptyActionIsRefused) {
    EXPECT_THROW(ThreadDispatcher::AddAction({}), std::invalid_argument);
}

}  // namespace
