/*
 * Drives a slider, a toggle and event triggers both by direct calls and by simulated touches, and
 * records what their callbacks report. Each test builds a canvas with an event system, adds its
 * listeners after the scene has loaded, and then compares the recorded sequence. That sequence
 * shows a missing notification as well as a surplus one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/UiFixture.h"

namespace {

class UiWidgetsTest : public testsupport::EngineTest {};

TEST_F(UiWidgetsTest, SliderClampsRoundsAndNotifiesOnChangeOnly) {
    engine::Slider* slider = nullptr;
    LoadScene("Slider", [&](engine::Scene& s) {
        uitest::AddEventSystem(s);
        engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
        // 400 px wide, from x = 100 to 500.
        slider = uitest::Element(s, *canvas, "Slider", {300, 300}, {400, 40})->AddComponent<engine::Slider>();
        slider->GameObject().AddComponent<engine::Image>();
    });
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });

    // Changing the maximum does not notify here, as the current value already fits the new range.
    // The first recorded value is therefore 5.
    slider->SetMaxValue(30);
    slider->SetValue(5);
    slider->SetValue(5);    // unchanged: no notification
    slider->SetValue(45);   // clamped to the maximum
    slider->SetValue(-1);   // clamped to the minimum
    EXPECT_EQ(seen, (std::vector<float>{5, 30, 0}));
    // The value changes silently, which is why only the value is checked here and not the list.
    slider->SetValueWithoutNotify(12);
    EXPECT_EQ(slider->Value(), 12);
    slider->SetWholeNumbers(true);
    // With whole numbers on, 7.6 is rounded to 8 and not cut to 7.
    slider->SetValue(7.6f);
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 8.0f / 30);
    slider->SetMaxValue(4);  // the value follows a narrower range
    EXPECT_EQ(slider->Value(), 4);

    // Drops the notifications of the steps above. The two setters that follow leave the value at 4
    // and so add nothing, and the list checked at the end starts with the first tap.
    seen.clear();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(false);
    // The position along the slider gives the value: (400 - 100) / 400 = 0.75, times the maximum
    // of 100 is 75.
    uitest::Tap({400, 300});  // three quarters along
    EXPECT_FLOAT_EQ(slider->Value(), 75);
    // While not interactable the slider ignores the tap, which would otherwise set (200 - 100) /
    // 400 * 100 = 25.
    slider->SetInteractable(false);
    uitest::Tap({200, 300});
    EXPECT_FLOAT_EQ(slider->Value(), 75);
    slider->SetInteractable(true);
    // The press alone already moves the value to 25 and notifies, then the drag notifies again
    // with 12.5. The release adds no third entry.
    uitest::PressMoveRelease({200, 300}, {150, 300});  // down at 25, dragged to 12.5
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    EXPECT_EQ(seen, (std::vector<float>{75, 25, 12.5f}));
}

TEST_F(UiWidgetsTest, ToggleFlipsOnClickAndNotifies) {
    engine::Toggle* toggle = nullptr;
    engine::CanvasGroup* group = nullptr;
    LoadScene("Toggle", [&](engine::Scene& s) {
        uitest::AddEventSystem(s);
        engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
        group = canvas->AddComponent<engine::CanvasGroup>();
        engine::GameObject* o = uitest::Element(s, *canvas, "Toggle", {100, 100}, {80, 80});
        o->AddComponent<engine::Image>();
        toggle = o->AddComponent<engine::Toggle>();
    });
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    // A new toggle starts switched on, so the first click reports false.
    EXPECT_TRUE(toggle->IsOn());
    uitest::Tap({100, 100});
    // A click sent directly flips the toggle just as the tap did, back to on.
    engine::Click(*toggle);
    toggle->SetIsOn(true);  // already on
    // The group on the canvas blocks the toggle below it, for the direct click as well as for the
    // tap. The toggle is still on after both.
    group->SetInteractable(false);
    engine::Click(*toggle);
    uitest::Tap({100, 100});
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->IsOn());
}

// A component that takes the press itself and keeps it from the configured entries.
class PressKeeper : public engine::EventTrigger {
    ZERBIN_COMPONENT(PressKeeper)
public:
    // True from the press until the release. Neither override calls the base class, so the
    // configured entries for down and up are not run; the click is not overridden and still
    // reaches its entries.
    bool pressed = false;
    void OnPointerDown(engine::PointerEventData&) override { pressed = true; }
    void OnPointerUp(engine::PointerEventData&) override { pressed = false; }
};

TEST_F(UiWidgetsTest, EventTriggerEntriesAndOverrides) {
    engine::EventTrigger* trigger = nullptr;
    PressKeeper* keeper = nullptr;
    LoadScene("Trigger", [&](engine::Scene& s) {
        uitest::AddEventSystem(s);
        engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
        engine::GameObject* a = uitest::Element(s, *canvas, "A", {100, 100}, {100, 100});
        a->AddComponent<engine::Image>();
        trigger = a->AddComponent<engine::EventTrigger>();
        engine::GameObject* b = uitest::Element(s, *canvas, "B", {400, 100}, {100, 100});
        b->AddComponent<engine::Image>();
        keeper = b->AddComponent<PressKeeper>();
    });
    std::vector<std::string> seen;
    for (auto type : {engine::EventTriggerType::PointerDown, engine::EventTriggerType::PointerUp,
                      engine::EventTriggerType::PointerClick}) {
        trigger->triggers.emplace_back();
        trigger->triggers.back().eventID = type;
        // The type is captured by value because the loop variable changes with the next pass,
        // while all three callbacks write to the same list.
        trigger->triggers.back().callback.Add([&seen, type](engine::PointerEventData&) {
            seen.push_back(type == engine::EventTriggerType::PointerDown ? "down"
                           : type == engine::EventTriggerType::PointerUp ? "up" : "click");
        });
    }
    keeper->triggers = trigger->triggers;  // the same entries, overridden for down and up
    engine::InputInjector::FingerDown(0, {100, 100});
    // An injected touch takes effect when a frame runs. Up and click then both arrive in the
    // single frame after the finger is lifted, in that order.
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down"}));
    engine::InputInjector::FingerUp(0);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));

    seen.clear();
    engine::InputInjector::FingerDown(0, {400, 100});
    Frames(1);
    EXPECT_TRUE(keeper->pressed);
    engine::InputInjector::FingerUp(0);
    Frames(1);
    EXPECT_FALSE(keeper->pressed);
    EXPECT_EQ(seen, (std::vector<std::string>{"click"}));
}

}  // namespace
