#pragma once
// The level picker: pages of twelve level buttons with page dots and previous and next arrows.
// It opens on the page of the current play position and holds game time while it exists.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/blocks/GameEvent.h"

class Levels : public engine::Component {
    ZERBIN_COMPONENT(Levels)
public:
    static constexpr int LEVELS_PER_PAGE = 12;

    static inline engine::Ref<Levels> Instance;
    static inline bool IsOpen = false;

    // The 0-based page that holds play position `position` (1-based).
    static int PageOf(int position);
    // Pages needed for `levelCount` positions.
    static int PageCount(int levelCount);

    void ButtonPrevious();
    void ButtonNext();
    // Raises the backed-out event, then closes.
    void ButtonBack();
    void Close();

    int CurrentPageIndex() const { return _currentPageIndex; }
    int PageCount() const { return _pageCount; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics();

private:
    // Shows page `to` in place of page `from` and moves the large dot with it.
    void TurnPage(int from, int to);
    void ScaleDot(int index, engine::Vector3 scale);
    int PagesInContent() const { return static_cast<int>(_pages.size()); }

    std::shared_ptr<GameEvent> _levelsBackPressed;
    engine::Ref<engine::GameObject> _previousButton;
    engine::Ref<engine::GameObject> _nextButton;
    std::vector<engine::Ref<engine::GameObject>> _pages;
    std::vector<engine::Ref<engine::Transform>> _dots;

    int _currentPageIndex = 0;
    int _pageCount = 0;
};
