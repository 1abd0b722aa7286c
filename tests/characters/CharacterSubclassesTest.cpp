/*
 * Checks the character-specific controllers against tables: which state each plays when enabled,
 * and what its shortcut methods play. A test loads a small scene written as content text, puts
 * made-up controllers into the component before the scene starts, then reads the animator through
 * the shared fixture. The made-up controllers hold the state names the tables expect, plus a
 * default state that no table expects, so a misspelled or unplayed name shows up as a mismatch.
 * Clip lengths are chosen so that a returned length tells "custom" from the character's own
 * states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "characters/anim/BobbaAnimController.h"
#include "characters/anim/ButterflyAnimController.h"
#include "characters/anim/DrWorryAnimController.h"
#include "characters/anim/GorillaAnimController.h"
#include "characters/anim/GrannyAnimController.h"
#include "characters/anim/GymmyAnimController.h"
#include "characters/anim/JennyAnimController.h"
#include "characters/anim/JudyAnimController.h"
#include "characters/anim/LarryAnimController.h"
#include "characters/anim/LilyAnimController.h"
#include "characters/anim/MartianAnimController.h"
#include "characters/anim/RirerEroAnimController.h"
#include "characters/anim/RockAnimController.h"
#include "characters/anim/SnakeAnimController.h"
#include "characters/anim/TikiAnimController.h"
#include "engine/ContentValue.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "tests/characters/CharacterAnimTestSupport.h"

namespace {

using chartest::Ctrl;
using chartest::MakeController;
using chartest::SetField;
using chartest::StateSpec;

// A state expected on the standard controller must be listed here as well as in the tables. If it
// is missing, the animator has no such state to play and stays in "rest", and the case fails. The
// spelling has to match the controllers' own names letter for letter, including uneven ones such
// as "goril", "gimmy" and "lary".
const std::vector<std::string> STANDARD_STATES = {
    "level131_rirerero_idle", "level135_rirerero_surprised", "level121_rirerero_waving_hand",
    "level140_rirerero_happy", "level_14_bobba_happy", "level_14_bobba_surprised", "butterfly_idle",
    "butterfly_flying", "level28_drworry_happy", "level23_idle", "level175_goril_idle", "level40_granny_happy",
    "level14_granny_surprised", "level14_granny_angry", "level293_granny_idle", "level167_gimmy_idle",
    "level65_jenny_idle", "level63_jenny_happy", "level206_judy_happy", "level47_lary_shocked",
    "level47_lary_brushing_hair", "lily_waving", "lily_tricky", "lily_sad", "lily_happy", "lily_angry",
    "lily_surprised", "lily_scared", "lily_tired", "lily_happy_idle", "level135_martian_idle",
    "level131_martian_happy", "level172_rock_sad", "level50_snake_idle", "level50_snake_dance",
    "level147_tiki_happy",
};
// These live on Lily's second controller only. None of the names is in the standard list, so a
// shortcut that picks the wrong controller cannot find its state.
const std::vector<std::string> IDLE_STATES = {"lily_walk", "lily_clapping", "lily_idle", "lily_idle_no_blink",
                                              "lily_looking_at_us", "lily_looking_at_us_no_blink"};

// Every state both controllers could be asked for, each 0.5 s, after a default state of their own.
Ctrl Holding(const std::string& name, const std::string& defaultState, const std::vector<std::string>& states) {
    // The default state goes first because an animator without a named state shows the first one
    // added. "custom" lasts 0.25 s against 0.5 s for the listed states, so lengths of 250 and 500
    // ms cannot be confused.
    std::vector<StateSpec> specs{{defaultState, 2, true}, {"custom", 0.25f}};
    for (const auto& s : states) specs.push_back({s, 0.5f});
    return MakeController(name, specs);
}

using Call = std::function<int(CharacterAnimController&)>;

// Calls a shortcut of T; answers its result, or -1 for one without a result.
template <class T, class R>
Call On(R (T::*method)()) {
    // The method pointer is copied into the lambda, so the call can be stored in a table and used
    // after On has returned. The cast to a reference throws std::bad_cast if a row pairs a method
    // with the wrong component type, instead of calling it on a foreign object.
    return [method](CharacterAnimController& c) {
        T& t = dynamic_cast<T&>(c);
        // The choice is made at compile time because a void call cannot be returned as an int. The
        // -1 lets the caller tell "no length" from a real length, which is zero or more.
        if constexpr (std::is_same_v<R, int>) {
            return (t.*method)();
        } else {
            (t.*method)();
            return -1;
        }
    };
}

// Two of the classes name this field without the underscore. SetField looks fields up by exact
// name and fails the test on a mismatch, so a new class with another spelling needs an entry here.
std::string StandardFieldOf(const std::string& type) {
    return type == "ButterflyAnimController" || type == "SnakeAnimController" ? "StandardAnimController"
                                                                              : "_standardAnimController";
}

// Builds its characters from content text instead of MakeCharacter, so field names, enum names and
// raw numbers go through the same parsing as scene content. Both controllers are rebuilt for each
// test and compared by pointer, which shows that the component plays exactly the asset it was
// given.
class CharacterSubclassesTest : public chartest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        standard = Holding("standard", "rest", STANDARD_STATES);
        idle = Holding("idle", "idle_rest", IDLE_STATES);
    }

    // Loads a scene whose "Character" has an animator and a `type` component with the given
    // content fields; the controller assets are set before the scene starts.
    CharacterAnimController* LoadCharacter(const std::string& type, const std::vector<std::string>& fields) {
        // The indentation is part of the format: each extra field is written with eight spaces,
        // level with the animator reference, so that it belongs to the character component and not
        // to the list around it. For Judy without extra fields the text ends after the animator
        // line.
        std::ostringstream yaml;
        yaml << "objects:\n  - name: Character\n    components:\n      - type: Animator\n"
             << "      - type: " << type << "\n        _animator: /Character\n";
        for (const auto& f : fields) yaml << "        " << f << "\n";
        const std::string text = yaml.str();
        // The counter gives each load its own scene name, since one test loads dozens of
        // characters in turn. The lambda copies the text and type and so does not depend on this
        // function's locals.
        LoadScene("Character" + std::to_string(++_scenes), [this, text, type](engine::Scene& s) {
            engine::LoadedTree tree =
                engine::BuildTree(engine::ParseContentText(text, "character.yaml"), "character.yaml");
            auto* c = tree.roots.front()->GetComponent<CharacterAnimController>();
            // A failed ASSERT here leaves only the lambda, not LoadCharacter. The scene then has
            // no "Character", the lookup below finds nothing, and the null result is what stops
            // the calling test.
            ASSERT_NE(c, nullptr);
            // The controllers must be in place before the roots join the scene, because enabling
            // the component plays its animation at once and would otherwise find no controller to
            // play.
            SetField(*c, StandardFieldOf(type), standard);
            if (type == "LilyAnimController") SetField(*c, "_idleAnimController", idle);
            // The scene takes over the objects first; the root pointers stay valid because only
            // ownership moves, not the objects themselves.
            for (auto& o : tree.objects) s.TakeOwnership(std::move(o));
            for (engine::GameObject* r : tree.roots) s.AddRoot(*r);
        });
        // These inherited members are what State() reads, so each load must point them at the new
        // character, or the checks would look at the one before.
        character = engine::SceneManager::ActiveScene().Find("Character");
        if (!character) return nullptr;
        animator = character->GetComponent<engine::Animator>();
        return character->GetComponent<CharacterAnimController>();
    }

    // Compared by identity in the tests, so they must be the same instances that LoadCharacter
    // hands to the component.
    Ctrl standard, idle;

private:
    int _scenes = 0;
};

TEST_F(CharacterSubclassesTest, EachCharacterPlaysItsAnimationTypeWhenEnabled) {
    // The fields are lines of content text, written as in a scene file. An empty list leaves the
    // component's own defaults in force.
    struct Case {
        std::string type;
        std::vector<std::string> fields;
        std::string expected;  // "" plays nothing; "a|b" either
        bool onIdle = false;   // played on Lily's idle controller
    };
    // The rows with a bare number use a value outside the named types, and the classes differ on
    // it: RirerEro with 9 falls back to its idle state and DrWorry with 4 to happy, while Bobba
    // with 5 and Granny with 7 play nothing. A shared fallback for all classes would break some of
    // these rows. The _dontPlayInitialAnimation rows must play nothing even when a valid type is
    // set.
    const std::vector<Case> cases = {
        {"RirerEroAnimController", {}, "level131_rirerero_idle"},
        {"RirerEroAnimController", {"_astroAnimType: Surprised"}, "level135_rirerero_surprised"},
        {"RirerEroAnimController", {"_astroAnimType: WavingHand"}, "level121_rirerero_waving_hand"},
        {"RirerEroAnimController", {"_astroAnimType: Happy"}, "level140_rirerero_happy"},
        {"RirerEroAnimController", {"_astroAnimType: 9"}, "level131_rirerero_idle"},
        {"BobbaAnimController", {"_bubbaAnimType: Happy"}, "level_14_bobba_happy"},
        {"BobbaAnimController", {"_bubbaAnimType: Surprised"}, "level_14_bobba_surprised"},
        {"BobbaAnimController", {"_bubbaAnimType: 5"}, ""},
        {"ButterflyAnimController", {"_butterflyAnimType: Idle"}, "butterfly_idle"},
        {"ButterflyAnimController", {"_butterflyAnimType: Fly"}, "butterfly_flying"},
        {"ButterflyAnimController", {"_butterflyAnimType: 3"}, "butterfly_idle"},
        {"DrWorryAnimController", {"_drWorryAnimType: Happy"}, "level28_drworry_happy"},
        {"DrWorryAnimController", {"_drWorryAnimType: Worried"}, "level23_idle"},
        {"DrWorryAnimController", {"_drWorryAnimType: 4"}, "level28_drworry_happy"},
        {"GorillaAnimController", {"_gorillaAnimType: Idle"}, "level175_goril_idle"},
        {"GorillaAnimController", {"_gorillaAnimType: 2"}, "level175_goril_idle"},
        {"GrannyAnimController", {"_grannyAnimType: Happy"}, "level40_granny_happy"},
        {"GrannyAnimController", {"_grannyAnimType: Surprised"}, "level14_granny_surprised"},
        {"GrannyAnimController", {"_grannyAnimType: Angry"}, "level14_granny_angry"},
        {"GrannyAnimController", {"_grannyAnimType: Idle"}, "level293_granny_idle"},
        {"GrannyAnimController", {"_grannyAnimType: 7"}, ""},
        {"GymmyAnimController", {"_gymmyAnimType: Idle"}, "level167_gimmy_idle"},
        {"GymmyAnimController", {"_gymmyAnimType: 3"}, "level167_gimmy_idle"},
        {"JennyAnimController", {"_jennyAnimType: Idle"}, "level65_jenny_idle"},
        {"JennyAnimController", {"_jennyAnimType: Happy"}, "level63_jenny_happy"},
        {"JennyAnimController", {"_jennyAnimType: None"}, ""},
        {"JennyAnimController", {"_jennyAnimType: 5"}, ""},
        {"JudyAnimController", {"_judyAnimType: Idle"}, "level206_judy_happy"},
        {"JudyAnimController", {"_dontPlayInitialAnimation: true"}, ""},
        {"LarryAnimController", {"_larryAnimType: Shocked"}, "level47_lary_shocked"},
        {"LarryAnimController", {"_larryAnimType: BrushingHair"}, "level47_lary_brushing_hair"},
        {"LarryAnimController", {"_larryAnimType: 2"}, ""},
        {"LilyAnimController", {"_lilyAnimType: Waving"}, "lily_waving"},
        {"LilyAnimController", {"_lilyAnimType: Tricky"}, "lily_tricky"},
        {"LilyAnimController", {"_lilyAnimType: Sad"}, "lily_sad"},
        {"LilyAnimController", {"_lilyAnimType: Happy"}, "lily_happy"},
        {"LilyAnimController", {"_lilyAnimType: Angry"}, "lily_angry"},
        {"LilyAnimController", {"_lilyAnimType: Surprised"}, "lily_surprised"},
        {"LilyAnimController", {"_lilyAnimType: Scared"}, "lily_scared"},
        {"LilyAnimController", {"_lilyAnimType: Tired"}, "lily_tired"},
        {"LilyAnimController", {"_lilyAnimType: HappyIdle"}, "lily_happy_idle"},
        {"LilyAnimController", {"_lilyAnimType: Walk"}, "lily_walk", true},
        {"LilyAnimController", {"_lilyAnimType: IdleRandom"}, "lily_idle|lily_idle_no_blink", true},
        {"LilyAnimController",
         {"_lilyAnimType: IdleLookingAtUsRandom"},
         "lily_looking_at_us|lily_looking_at_us_no_blink",
         true},
        {"LilyAnimController", {"_lilyAnimType: 12"}, ""},
        {"LilyAnimController", {"_lilyAnimType: Happy", "_dontPlayInitialAnimation: true"}, ""},
        {"MartianAnimController", {"_martianAnimType: Idle"}, "level135_martian_idle"},
        {"MartianAnimController", {"_martianAnimType: Happy"}, "level131_martian_happy"},
        {"MartianAnimController", {"_martianAnimType: 3"}, "level135_martian_idle"},
        {"MartianAnimController", {"_martianAnimType: Happy", "_dontPlayInitialAnimation: true"}, ""},
        {"RockAnimController", {"_rockAnimType: Sad"}, "level172_rock_sad"},
        {"RockAnimController", {"_dontPlayInitialAnimation: true"}, ""},
        {"SnakeAnimController", {"_snakeAnimType: Idle"}, "level50_snake_idle"},
        {"SnakeAnimController", {"_snakeAnimType: Dance"}, "level50_snake_dance"},
        {"SnakeAnimController", {"_snakeAnimType: 2"}, "level50_snake_idle"},
        {"TikiAnimController", {"_tikiAnimType: Happy"}, "level147_tiki_happy"},
        {"TikiAnimController", {"_tikiAnimType: 1"}, ""},
    };
    for (const Case& c : cases) {
        // The last field is the one that sets a row apart, for instance the flag that follows a
        // valid type, so it is enough to identify a failing case.
        SCOPED_TRACE(c.type + (c.fields.empty() ? std::string() : " " + c.fields.back()));
        CharacterAnimController* controller = LoadCharacter(c.type, c.fields);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->TypeName(), c.type);
        if (c.expected.empty()) {
            // Playing nothing means that the animator was not touched at all: even the controller
            // is still unset, not merely left in its default state.
            EXPECT_EQ(animator->RuntimeAnimatorController(), nullptr);
            EXPECT_EQ(State(), "");
            continue;
        }
        EXPECT_EQ(animator->RuntimeAnimatorController(), c.onIdle ? idle : standard);
        EXPECT_EQ(animator->Speed(), 1);
        const std::string state = State();
        // The bars make this a match of whole names. "lily_idle" is found in
        // "|lily_idle|lily_idle_no_blink|" as "|lily_idle|", but a mere part such as "lily" is
        // not. An empty state would search for "||" and fail too.
        EXPECT_TRUE(("|" + c.expected + "|").find("|" + state + "|") != std::string::npos) << "plays " << state;
    }
}

TEST_F(CharacterSubclassesTest, TheEnableAnimationPlaysAgainOnEveryReactivation) {
    auto* judy = LoadCharacter("JudyAnimController", {});
    ASSERT_NE(judy, nullptr);
    // Moving to another state first is what makes the replay visible; otherwise the expected state
    // would already be showing.
    judy->PlayStandardAnim(standard, "custom", 1);
    character->SetActive(false);
    character->SetActive(true);
    EXPECT_EQ(State(), "level206_judy_happy");
    judy->PlayStandardAnim(standard, "custom", 1);
    // Disabling only the component leaves the animator alone, so "custom" is still showing.
    // Enabling it again plays the animation just as reactivating the whole object does.
    judy->SetEnabled(false);
    EXPECT_EQ(State(), "custom");
    judy->SetEnabled(true);
    EXPECT_EQ(State(), "level206_judy_happy");
}

// Shortcuts: each plays its state on its own controller at speed 1, after a call that left
// another controller playing backwards.
TEST_F(CharacterSubclassesTest, ShortcutsPlayTheirStatesOnTheirControllers) {
    // As in the enable table, a state may list alternatives separated by a bar, needed here for
    // the two random shortcuts, whose first pick is not fixed.
    struct Case {
        std::string type;
        const char* what;
        Call call;
        std::string state;
        bool onIdle = false;
    };
    // The text in the second column is more than a label: a name containing "Once" also switches
    // on the check for the return to the earlier controller. A new one-shot shortcut has to keep
    // that word in its row, or its return goes unchecked.
    const std::vector<Case> cases = {
        {"RirerEroAnimController", "PlayIdle", On(&RirerEroAnimController::PlayIdle), "level131_rirerero_idle"},
        {"RirerEroAnimController", "PlaySurprised", On(&RirerEroAnimController::PlaySurprised),
         "level135_rirerero_surprised"},
        {"RirerEroAnimController", "PlayWavingHand", On(&RirerEroAnimController::PlayWavingHand),
         "level121_rirerero_waving_hand"},
        {"RirerEroAnimController", "PlayHappy", On(&RirerEroAnimController::PlayHappy), "level140_rirerero_happy"},
        {"BobbaAnimController", "PlayHappy", On(&BobbaAnimController::PlayHappy), "level_14_bobba_happy"},
        {"BobbaAnimController", "PlaySurprised", On(&BobbaAnimController::PlaySurprised),
         "level_14_bobba_surprised"},
        {"ButterflyAnimController", "PlayIdle", On(&ButterflyAnimController::PlayIdle), "butterfly_idle"},
        {"ButterflyAnimController", "PlayFly", On(&ButterflyAnimController::PlayFly), "butterfly_flying"},
        {"DrWorryAnimController", "PlayHappy", On(&DrWorryAnimController::PlayHappy), "level28_drworry_happy"},
        {"DrWorryAnimController", "PlayWorried", On(&DrWorryAnimController::PlayWorried), "level23_idle"},
        {"DrWorryAnimController", "PlayHappyOnce", On(&DrWorryAnimController::PlayHappyOnce),
         "level28_drworry_happy"},
        {"GorillaAnimController", "PlayIdle", On(&GorillaAnimController::PlayIdle), "level175_goril_idle"},
        {"GrannyAnimController", "PlayHappy", On(&GrannyAnimController::PlayHappy), "level40_granny_happy"},
        {"GrannyAnimController", "PlaySurprised", On(&GrannyAnimController::PlaySurprised),
         "level14_granny_surprised"},
        {"GrannyAnimController", "PlayAngry", On(&GrannyAnimController::PlayAngry), "level14_granny_angry"},
        {"GrannyAnimController", "PlayIdle", On(&GrannyAnimController::PlayIdle), "level293_granny_idle"},
        {"GymmyAnimController", "PlayIdle", On(&GymmyAnimController::PlayIdle), "level167_gimmy_idle"},
        {"JennyAnimController", "PlayIdle", On(&JennyAnimController::PlayIdle), "level65_jenny_idle"},
        {"JennyAnimController", "PlayHappy", On(&JennyAnimController::PlayHappy), "level63_jenny_happy"},
        {"JennyAnimController", "PlayHappyOnce", On(&JennyAnimController::PlayHappyOnce), "level63_jenny_happy"},
        {"JudyAnimController", "PlayIdle", On(&JudyAnimController::PlayIdle), "level206_judy_happy"},
        {"LarryAnimController", "PlayShocked", On(&LarryAnimController::PlayShocked), "level47_lary_shocked"},
        {"LarryAnimController", "PlayBrushingHair", On(&LarryAnimController::PlayBrushingHair),
         "level47_lary_brushing_hair"},
        {"LilyAnimController", "PlayWaving", On(&LilyAnimController::PlayWaving), "lily_waving"},
        {"LilyAnimController", "PlayTricky", On(&LilyAnimController::PlayTricky), "lily_tricky"},
        {"LilyAnimController", "PlaySad", On(&LilyAnimController::PlaySad), "lily_sad"},
        {"LilyAnimController", "PlayHappy", On(&LilyAnimController::PlayHappy), "lily_happy"},
        {"LilyAnimController", "PlayAngry", On(&LilyAnimController::PlayAngry), "lily_angry"},
        {"LilyAnimController", "PlaySurprised", On(&LilyAnimController::PlaySurprised), "lily_surprised"},
        {"LilyAnimController", "PlayScared", On(&LilyAnimController::PlayScared), "lily_scared"},
        {"LilyAnimController", "PlayTired", On(&LilyAnimController::PlayTired), "lily_tired"},
        {"LilyAnimController", "PlayHappyIdle", On(&LilyAnimController::PlayHappyIdle), "lily_happy_idle"},
        {"LilyAnimController", "PlayWalk", On(&LilyAnimController::PlayWalk), "lily_walk", true},
        {"LilyAnimController", "PlayClapping", On(&LilyAnimController::PlayClapping), "lily_clapping", true},
        {"LilyAnimController", "PlayIdleRandom", On(&LilyAnimController::PlayIdleRandom),
         "lily_idle|lily_idle_no_blink", true},
        {"LilyAnimController", "PlayIdleLookingAtUsRandom", On(&LilyAnimController::PlayIdleLookingAtUsRandom),
         "lily_looking_at_us|lily_looking_at_us_no_blink", true},
        {"LilyAnimController", "PlayHappyOnce", On(&LilyAnimController::PlayHappyOnce), "lily_happy"},
        {"LilyAnimController", "PlayHappyAndGetLength", On(&LilyAnimController::PlayHappyAndGetLength),
         "lily_happy"},
        {"LilyAnimController", "PlayStandardAnimOnce",
         [](CharacterAnimController& c) {
             // On() accepts only methods without parameters, so the two shortcuts that take a
             // state name are wrapped by hand. This one has no length to report and answers -1 by
             // the same convention.
             dynamic_cast<LilyAnimController&>(c).PlayStandardAnimOnce("custom");
             return -1;
         },
         "custom"},
        {"LilyAnimController", "PlayStandardAnimAndGetLength",
         [](CharacterAnimController& c) {
             // Passing the length through puts this row under the length check, where "custom"
             // must give 250.
             return dynamic_cast<LilyAnimController&>(c).PlayStandardAnimAndGetLength("custom");
         },
         "custom"},
        {"MartianAnimController", "PlayIdle", On(&MartianAnimController::PlayIdle), "level135_martian_idle"},
        {"MartianAnimController", "PlayHappy", On(&MartianAnimController::PlayHappy), "level131_martian_happy"},
        {"RockAnimController", "PlaySad", On(&RockAnimController::PlaySad), "level172_rock_sad"},
        {"SnakeAnimController", "PlayIdle", On(&SnakeAnimController::PlayIdle), "level50_snake_idle"},
        {"SnakeAnimController", "PlayDance", On(&SnakeAnimController::PlayDance), "level50_snake_dance"},
        {"TikiAnimController", "PlayHappy", On(&TikiAnimController::PlayHappy), "level147_tiki_happy"},
    };
    // Its only state occurs in neither of the other controllers, so seeing "elsewhere" proves that
    // this controller is active.
    const Ctrl other = MakeController("other", {{"elsewhere", 4, true}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + "." + c.what);
        CharacterAnimController* controller = LoadCharacter(c.type, {});
        ASSERT_NE(controller, nullptr);
        // Replaces whatever the character began to play when it was enabled. Without this step a
        // shortcut that did nothing could pass, for example Judy's PlayIdle, whose state is the
        // one already playing on enable. The speed of -1 shows that a shortcut sets the speed
        // itself and does not inherit it.
        controller->PlayStandardAnim(other, "", -1);
        const int length = c.call(*controller);
        EXPECT_EQ(animator->RuntimeAnimatorController(), c.onIdle ? idle : standard);
        EXPECT_EQ(animator->Speed(), 1);
        const std::string state = State();
        EXPECT_TRUE(("|" + c.state + "|").find("|" + state + "|") != std::string::npos) << "plays " << state;
        // Shortcuts without a length gave -1 and are skipped. For the others the state decides:
        // 0.25 s is 250 ms for "custom" and 0.5 s is 500 ms for the listed states.
        if (length >= 0) {
            EXPECT_EQ(length, state == "custom" ? 250 : 500);
        }
        // The check follows from the name in the table, so it covers DrWorry, Jenny and both of
        // Lily's one-shot methods without a further column.
        if (std::string(c.what).find("Once") != std::string::npos) {
            // No fallback: back to the controller from before the call, in its default state.
            engine::Loop::RunFor(1);
            // One second is longer than either clip, 0.25 s or 0.5 s, so the return is already
            // over. "elsewhere" is the state expected because it is this controller's default.
            EXPECT_EQ(animator->RuntimeAnimatorController(), other);
            EXPECT_EQ(State(), "elsewhere");
        }
    }
}

TEST_F(CharacterSubclassesTest, PlayAnimAndPlayAnimAndGetLengthUseTheStandardController) {
    // Both calls take the base class so that rows for different characters fit in one table; each
    // casts back to its own type when it runs.
    struct Case {
        std::string type;
        std::function<void(CharacterAnimController&)> play;
        std::function<int(CharacterAnimController&)> length;  // null where the class has none
    };
    // Builds a row from a type alone. The argument is a null pointer that is never followed; only
    // its static type is used, to name the class and to pick the casts. For a JudyAnimController
    // pointer, T is JudyAnimController and the row carries that class's TYPE_NAME, which
    // LoadCharacter then writes into the scene text.
    auto both = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // Both methods are named for T, so a class that lacks one of them does not compile here.
        // That is why the Martian row is written out by hand, with null for the length call.
        return Case{std::string(T::TYPE_NAME),
                    [](CharacterAnimController& c) { dynamic_cast<T&>(c).PlayAnim("custom"); },
                    [](CharacterAnimController& c) { return dynamic_cast<T&>(c).PlayAnimAndGetLength("custom"); }};
    };
    const std::vector<Case> cases = {
        both(static_cast<RirerEroAnimController*>(nullptr)),
        both(static_cast<BobbaAnimController*>(nullptr)),
        both(static_cast<DrWorryAnimController*>(nullptr)),
        both(static_cast<GorillaAnimController*>(nullptr)),
        both(static_cast<GrannyAnimController*>(nullptr)),
        both(static_cast<GymmyAnimController*>(nullptr)),
        both(static_cast<JennyAnimController*>(nullptr)),
        both(static_cast<JudyAnimController*>(nullptr)),
        both(static_cast<LarryAnimController*>(nullptr)),
        both(static_cast<RockAnimController*>(nullptr)),
        both(static_cast<TikiAnimController*>(nullptr)),
        {"MartianAnimController",
         [](CharacterAnimController& c) { dynamic_cast<MartianAnimController&>(c).PlayAnim("custom"); },
         nullptr},
    };
    // As in the shortcut test, a controller that shares no state with the standard one, so a play
    // call that has no effect cannot pass.
    const Ctrl other = MakeController("other", {{"elsewhere", 4, true}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CharacterAnimController* controller = LoadCharacter(c.type, {});
        ASSERT_NE(controller, nullptr);
        // Sets up both things the call must change, the foreign controller and the backward speed.
        controller->PlayStandardAnim(other, "", -1);
        c.play(*controller);
        EXPECT_EQ(animator->RuntimeAnimatorController(), standard);
        EXPECT_EQ(animator->Speed(), 1);
        EXPECT_EQ(State(), "custom");
        // An empty std::function converts to false, so a row without a length call ends after its
        // PlayAnim checks.
        if (!c.length) continue;
        // PlayAnim has just left the expected controller, state and speed behind. Going back to
        // the other controller makes sure that the checks below measure the second call and not
        // the first.
        controller->PlayStandardAnim(other, "", -1);
        // The 0.25 s of "custom" in milliseconds. The character's own states would give 500, so
        // this also shows that the length belongs to the state asked for.
        EXPECT_EQ(c.length(*controller), 250);
        EXPECT_EQ(animator->RuntimeAnimatorController(), standard);
        EXPECT_EQ(animator->Speed(), 1);
        EXPECT_EQ(State(), "custom");
        // No frame has run since the call, so a time of 0 shows that the clip starts from its
        // beginning.
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    }
}

// Runs without the engine fixture and without a scene, so the class has to be registered under its
// name before any test sets something up. The subclasses are covered by the scene tests above,
// which create them by type name from content text.
TEST(CharacterRegistryTest, TheBaseControllerCanBeCreatedByName) {
    auto c = engine::ComponentRegistry::Create("CharacterAnimController");
    ASSERT_NE(c, nullptr);
    // The cast confirms that the name leads to this class and not merely to some component. The
    // returned owner keeps the object alive for the check, and the raw pointer is only borrowed.
    EXPECT_NE(dynamic_cast<CharacterAnimController*>(c.get()), nullptr);
}

}  // namespace
