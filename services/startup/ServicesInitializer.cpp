#include "services/startup/ServicesInitializer.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "platform/sdk/PurchasingService.h"

engine::Task<bool> ServicesInitializer::InitAsync() {
    if (platform::OnlineServices::IsInitialized()) {
        engine::Log::Error("InitAsync() --> The services are already initialized!");
        co_return false;
    }
    try {
        // The stand-in of the core has a single environment, the one named by ENVIRONMENT.
        co_await platform::OnlineServices::InitializeAsync();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("InitAsync() --> ") + e.what());
        co_return false;
    }
    co_return true;
}
