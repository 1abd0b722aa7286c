#pragma once
// The wait before a failed ad load is tried again: 2^min(n, 6) seconds (2, 4, ..., 64, 64, ...),
// n being the format's consecutive failures counted so far.
#include <algorithm>
#include <cmath>

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

inline float RetryDelaySeconds(int retryAttempt) {
    return static_cast<float>(std::pow(2.0, std::min(retryAttempt, 6)));
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core
