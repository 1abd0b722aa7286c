/*
 * Keeps listeners as pairs of address and life token, so that a destroyed engine object is
 * recognised by its token, without touching the listener's memory.
 */
#include "localization/ILanguageChangeListener.h"

#include <algorithm>

namespace DoredUvuraz::LocalizationSystem::Core {

void LanguageChangeListenerSet::Add(ILanguageChangeListener& listener) {
    // Entries of destroyed components go first: their address may now be another listener's.
    std::erase_if(_entries, [](const Entry& e) { return e.token && !e.token->alive; });
    if (Contains(listener)) return;
    std::shared_ptr<engine::LifeToken> token;
    // A listener that is no engine object keeps a null token and counts as alive, so it must be
    // removed before it is destroyed.
    if (auto* living = dynamic_cast<engine::Living*>(&listener)) token = living->Token();
    _entries.push_back({&listener, std::move(token)});
}

void LanguageChangeListenerSet::Remove(ILanguageChangeListener& listener) {
    std::erase_if(_entries, [&](const Entry& e) { return e.listener == &listener; });
}

bool LanguageChangeListenerSet::Contains(const ILanguageChangeListener& listener) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.listener == &listener; });
}

void LanguageChangeListenerSet::NotifyAll() const {
    // Callbacks may add or remove listeners: the copy keeps this loop valid, and a listener added
    // meanwhile is first called in the next pass.
    const auto snapshot = _entries;
    for (const auto& e : snapshot) {
        if (!e.listener || (e.token && !e.token->alive)) continue;
        if (!Contains(*e.listener)) continue;  // removed by an earlier listener
        e.listener->OnLanguageChanged();
    }
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
