/*
 * Turns the challenge's time span and the player's level into what the screens show, keeping no
 * state of its own.
 */
#include "shell/Challenge30Texts.h"

#include <algorithm>
#include <cstdio>

#include "localization/CultureInfo.h"
#include "state/PlayerPrefsManager.h"

namespace Challenge30Texts {

std::string FormatTimer(Challenge30Controller::TimeSpan remaining) {
    const long long total = std::max<long long>(0, remaining.count() / 1000);
    char text[16];
    // 90,061,000 ms is 90,061 s, or 25 h 1 min 1 s; the hours wrap at 24, so the text is 01:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
    return text;
}

std::string DurationHours() {
    const double hours = static_cast<double>(Challenge30Controller::ChallengeDuration().count()) / 3600000.0;
    return DoredUvuraz::LocalizationSystem::Core::CultureInfo::CurrentCulture()->FormatNumber(hours);
}

int LevelButtonNo() { return std::min(PlayerPrefsManager::ReachedLevel(), PlayerPrefsManager::MaxLevel); }

}  // namespace Challenge30Texts
