#pragma once
// What the phrase asset tells live localized components when the language changes, and the set
// of such listeners it keeps.
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace DoredUvuraz::LocalizationSystem::Core {

class ILanguageChangeListener {
public:
    virtual ~ILanguageChangeListener() = default;
    virtual void OnLanguageChanged() = 0;
};

// Listeners in the order they were added, each once. A listener that is an engine object
// (a component) is skipped once it has been destroyed, even if it was never removed.
class LanguageChangeListenerSet {
public:
    void Add(ILanguageChangeListener& listener);
    void Remove(ILanguageChangeListener& listener);
    bool Contains(const ILanguageChangeListener& listener) const;
    int Count() const { return static_cast<int>(_entries.size()); }
    // Calls OnLanguageChanged on each live listener, over a snapshot of the set.
    void NotifyAll() const;

private:
    struct Entry {
        ILanguageChangeListener* listener;
        std::shared_ptr<engine::LifeToken> token;  // null for plain objects
    };
    std::vector<Entry> _entries;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
