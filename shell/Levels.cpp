/*
 * Runs the level picker: Awake claims the static Instance and works out the page count, OnEnable
 * holds the game and opens the page of the saved position, and the arrows move through TurnPage.
 * Two counts are in play: _pageCount comes from the number of levels and decides when the next
 * arrow hides, while the size of _pages bounds which page can be shown. Close and OnDestroy both
 * release the hold, so it ends whichever way the picker goes away.
 */
#include "shell/Levels.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "shell/GamePause.h"
#include "shell/LevelBase.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(Levels)
ZERBIN_ENGINE_SYSTEM(Levels, Levels::ResetStatics, Levels::ResetStatics)

namespace {
const engine::Vector3 SMALL_DOT{0.5f, 0.5f, 0};
const engine::Vector3 LARGE_DOT{1, 1, 1};

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void Levels::ResetStatics() {
    Instance.Reset();
    IsOpen = false;
}

int Levels::PageOf(int position) {
    // Positions start at 1, so a multiple of 12 is the last slot of its page and not the first of
    // the next one: 12 gives 12 / 12 - 1 = 0, while 13 gives 13 / 12 = 1.
    return position % LEVELS_PER_PAGE == 0 ? position / LEVELS_PER_PAGE - 1 : position / LEVELS_PER_PAGE;
}

// Rounds up: 25 levels give (25 + 11) / 12 = 3 pages, and 24 give 35 / 12 = 2.
int Levels::PageCount(int levelCount) { return (levelCount + LEVELS_PER_PAGE - 1) / LEVELS_PER_PAGE; }

void Levels::Awake() {
    if (!Instance) Instance = this;
    else engine::Destroy(GameObject());
    IsOpen = true;
    _pageCount = PageCount(PlayerPrefsManager::MaxLevel);
    // Dots beyond the page count stand for no page, so they are switched off.
    for (int i = _pageCount; i < static_cast<int>(_dots.size()); ++i)
        if (_dots[i]) _dots[i]->GameObject().SetActive(false);
}

void Levels::OnEnable() {
    GamePause::Hold(*this);
    LevelBase::DisableImage();
    if (_pages.empty()) {
        engine::Log::Error("Levels: the picker has no pages");
        return;
    }
    // A damaged saved position still opens a page that exists.
    const int b = std::clamp(PlayerPrefsManager::CurrentLevel(), 1, PlayerPrefsManager::MaxLevel);
    // The cap keeps the index inside _pages when the content has fewer pages than the levels need;
    // the empty case has already returned above.
    _currentPageIndex = std::min(PageOf(b), PagesInContent() - 1);
    if (_currentPageIndex == 0) {
        SetShown(_previousButton, false);
        SetShown(_nextButton, true);
    } else {
        SetShown(_previousButton, true);
        SetShown(_nextButton, _pageCount != _currentPageIndex + 1);
    }
    if (_pages[0] && _pages[_currentPageIndex]) ExtensionMethods::ReplaceWith(_pages[0], _pages[_currentPageIndex]);
    // The order matters when the picker opens on page 0: its dot is shrunk first and then
    // enlarged, so it ends up large.
    ScaleDot(0, SMALL_DOT);
    ScaleDot(_currentPageIndex, LARGE_DOT);
}

void Levels::ScaleDot(int index, engine::Vector3 scale) {
    if (index >= 0 && index < static_cast<int>(_dots.size()) && _dots[index]) _dots[index]->SetLocalScale(scale);
}

void Levels::TurnPage(int from, int to) {
    if (_pages[from] && _pages[to]) ExtensionMethods::ReplaceWith(_pages[from], _pages[to]);
    ScaleDot(from, SMALL_DOT);
    ScaleDot(to, LARGE_DOT);
    _currentPageIndex = to;
}

void Levels::ButtonPrevious() {
    if (_currentPageIndex > 0) TurnPage(_currentPageIndex, _currentPageIndex - 1);
    // Tested after the turn, so the arrow disappears on arrival at the first page and not one
    // press later.
    if (_currentPageIndex == 0) SetShown(_previousButton, false);
    SetShown(_nextButton, true);
}

void Levels::ButtonNext() {
    if (_currentPageIndex + 1 < PagesInContent()) TurnPage(_currentPageIndex, _currentPageIndex + 1);
    if (_pageCount == _currentPageIndex + 1) SetShown(_nextButton, false);
    SetShown(_previousButton, true);
}

void Levels::ButtonBack() {
    if (_levelsBackPressed) _levelsBackPressed->Raise();
    Close();
}

void Levels::Close() {
    GamePause::Release(*this);
    IsOpen = false;
    engine::Destroy(GameObject());
}

void Levels::OnDestroy() {
    GamePause::Release(*this);
    // A second copy that removes itself leaves the live picker open.
    if (!Instance) IsOpen = false;
}

void Levels::Fields(engine::FieldVisitor& f) {
    f("_levelsBackPressed", _levelsBackPressed);
    f("_previousButton", _previousButton);
    f("_nextButton", _nextButton);
    f("_pages", _pages);
    f("_dots", _dots);
}

void Levels::Methods(engine::MethodVisitor& m) {
    m("ButtonPrevious", [this] { ButtonPrevious(); });
    m("ButtonNext", [this] { ButtonNext(); });
    m("ButtonBack", [this] { ButtonBack(); });
    m("Close", [this] { Close(); });
}
