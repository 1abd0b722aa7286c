#pragma once
// Actions posted from any thread run on the main thread, in the order posted, in the task
// phase of the next frame.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> action);
};

}  // namespace engine
