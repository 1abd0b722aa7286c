/*
 * Presses rows of on-screen keys with simulated fingers and checks the resulting text, value,
 * submit notifications and sounds, then checks how whole numbers are read and written per culture.
 * One template fixture lays out the same row for the text keyboard and the number keyboard, so a
 * test calls BuildBoard first and then Press with a key index. A press travels from the injected
 * finger to the key's Toucher, from there to the board, and is checked on the shared label and the
 * board's public state. The parsing tests at the end need no scene, but they change the current
 * culture and put it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Culture.h"
#include "engine/ui/Text.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/CultureInteger.h"
#include "toolkit/Keyboard.h"
#include "toolkit/NumberKeyboard.h"
#include "toolkit/Toucher.h"

namespace {

using namespace toolkittest;
using Log = std::vector<std::string>;

// Keys in a row at y = 0, one unit apart from x = -4: reset, submit, then the character keys.
template <class Board>
class KeysTest : public ToolkitTest {
protected:
    // Builds labels.size() + 2 keys: three labels give five keys at x = -4 to 0. The first two get
    // no label child, since they serve as reset and submit. New touchers are appended to keys, so
    // a test that builds twice has to empty that list first.
    void BuildBoard(const std::vector<std::string>& labels) {
        Build([&](engine::Scene& s) {
            engine::GameObject* display = s.CreateObject("Display");
            label = display->AddComponent<engine::TextLabel>();
            board = s.CreateObject("Keyboard")->AddComponent<Board>();
            std::vector<engine::Ref<Toucher>> letters;
            for (std::size_t i = 0; i < labels.size() + 2; ++i) {
                engine::GameObject* key = Object(s, "Key" + std::to_string(i), {-4.0f + i, 0, 0}, {0.8f, 0.8f});
                auto* toucher = key->AddComponent<Toucher>();
                if (i >= 2) {
                    engine::GameObject* text = s.CreateObject("Label");
                    text->Transform().SetParent(&key->Transform(), false);
                    text->AddComponent<engine::TextLabel>()->SetText(labels[i - 2]);
                    letters.emplace_back(toucher);
                }
                keys.push_back(toucher);
            }
            // The references are set while the scene is being built, before the step below runs
            // the board's start.
            SetField(*board, "_keyboardReset", engine::Ref<Toucher>(keys[0]));
            SetField(*board, "_keyboardSubmit", engine::Ref<Toucher>(keys[1]));
            SetField(*board, "_keyboardLetters", letters);
            SetField(*board, "_submitText", engine::Ref<engine::TextLabel>(label));
        });
        engine::Loop::Step();  // start: the keys are wired
    }
    // Keys are 0.8 wide and one unit apart, so a touch at a key's centre cannot land on its
    // neighbour. The finger is lifted again so that the next press starts as a new touch.
    void Press(std::size_t key) {
        Down(0, {-4.0f + key, 0});
        Up(0);
    }
    // Character key i of the labels is key FIRST + i, because reset and submit take the first two
    // places.
    static constexpr std::size_t RESET = 0, SUBMIT = 1, FIRST = 2;
    Board* board = nullptr;
    engine::TextLabel* label = nullptr;
    std::vector<Toucher*> keys;
};

// ---- Keyboard ---------------------------------------------------------------------------------

using KeyboardTest = KeysTest<Keyboard>;

TEST_F(KeyboardTest, LettersAppendAndResetClearsBeforeAnyFurtherKey) {
    // The second label takes two bytes in UTF-8, so removing one byte would leave a broken string
    // instead of "A".
    BuildBoard({"A", "Ş", "C"});
    int submits = 0;
    board->OnSubmit.Add([&] { ++submits; });
    Press(FIRST);
    Press(FIRST + 1);
    EXPECT_EQ(board->CurrentText, "AŞ");
    EXPECT_EQ(label->Text(), "AŞ");
    board->DeleteALetter();  // a whole character, not a byte of it
    EXPECT_EQ(board->CurrentText, "A");
    Press(SUBMIT);
    EXPECT_EQ(submits, 1);
    Press(RESET);
    EXPECT_EQ(board->CurrentText, "");
    EXPECT_EQ(label->Text(), "");
    // The text after a reset starts over with this key: "C", with nothing left from before.
    Press(FIRST + 2);
    EXPECT_EQ(board->CurrentText, "C");
    board->ClearText();
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(Played("buton"), 0);  // plays no sounds
}

TEST_F(KeyboardTest, NotInteractableIgnoresLettersOnly) {
    BuildBoard({"A"});
    Press(FIRST);
    // Switching this off blocks the character keys alone: the "A" typed earlier stays single,
    // while submit still raises its event and reset still empties the text.
    board->Interactable = false;
    int submits = 0;
    board->OnSubmit.Add([&] { ++submits; });
    Press(FIRST);
    EXPECT_EQ(board->CurrentText, "A");
    Press(SUBMIT);
    EXPECT_EQ(submits, 1);
    Press(RESET);
    EXPECT_EQ(board->CurrentText, "");
}

TEST_F(KeyboardTest, DeleteALetterOnAnEmptyDisplayDoesNothing) {
    BuildBoard({"A"});
    board->DeleteALetter();
    EXPECT_EQ(board->CurrentText, "");
    EXPECT_EQ(label->Text(), "");
}

// ---- NumberKeyboard ---------------------------------------------------------------------------

using NumberKeyboardTest = KeysTest<NumberKeyboard>;

// One run of key presses on a new board with the state expected at its end. The sound total equals
// the number of accepted keys, so a refused label shows up as a missing sound.
struct NumberCase {
    const char* name;
    std::vector<std::size_t> keys;  // indices into the labels below, or RESET
    std::string display;
    int value;
    int sounds;  // "buton" plays
};

// A label is first read as a whole number and then added in its plain written form: " 7 " and "+3"
// give "73", while "x" and "1.5" are refused without a sound. The display takes any accepted key,
// even where the joined text no longer fits an int or is no number, as with "3000000000" or "1-4";
// the value is then 0.
TEST_F(NumberKeyboardTest, DigitsBuildTheDisplayAndItsValue) {
    // Labels: 0..9, then " 7 ", "+3", "-4", "x", "1.5".
    const std::size_t X = 13, DECIMAL = 14, SPACED = 10, PLUS = 11, MINUS = 12;
    const NumberCase cases[] = {
        {"leading zero", {0, 5}, "05", 5, 2},
        {"eleven digits overflow", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}, "12345678901", 0, 11},
        {"ten digits beyond the int range", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "3000000000", 0, 10},
        {"not a number does nothing", {4, X, DECIMAL}, "4", 4, 1},
        {"white space and plus sign dropped", {SPACED, PLUS}, "73", 73, 2},
        {"minus sign kept", {MINUS, 2}, "-42", -42, 2},
        {"digit after a minus in the middle", {1, MINUS}, "1-4", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, keys[0] and keys[1] would still be the previous board's touchers, and the
        // new board would be given those as its reset and submit keys.
        keys.clear();
        BuildBoard({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " 7 ", "+3", "-4", "x", "1.5"});
        for (std::size_t k : c.keys) Press(FIRST + k);
        EXPECT_EQ(label->Text(), c.display);
        EXPECT_EQ(board->CurrentValue, c.value);
        EXPECT_EQ(Played("buton"), c.sounds);
    }
}

// The submit handler hears two sounds, one per digit, which shows that the submit sound has not
// been played yet. Reset uses its own sound and leaves the "buton" count alone, so submit brings
// it to three.
TEST_F(NumberKeyboardTest, SubmitRaisesTheEventThenTheActionThenTheSound) {
    BuildBoard({"1", "2"});
    Log heard;
    board->OnSubmit.Add([&] { heard.push_back("event sounds=" + std::to_string(Played("buton"))); });
    board->SubmitAction = [&](int v) { heard.push_back("action " + std::to_string(v)); };
    Press(FIRST);
    Press(FIRST + 1);
    Press(RESET);
    EXPECT_EQ(Played("Erase silme"), 1);
    EXPECT_EQ(label->Text(), "");
    Press(SUBMIT);
    // The display was reset before submitting, so the action receives 0 for an empty text.
    EXPECT_EQ(heard, (Log{"event sounds=2", "action 0"}));
    EXPECT_EQ(Played("buton"), 3);
    // Adding keeps the first action and runs the new one after it, so the last entry is from the
    // second.
    board->SubmitAction += [&](int v) { heard.push_back("second " + std::to_string(v)); };
    Press(FIRST + 1);
    Press(SUBMIT);
    EXPECT_EQ(heard.back(), "second 2");
}

TEST_F(NumberKeyboardTest, SubmitWithoutAnActionStillSounds) {
    BuildBoard({"1"});
    Press(SUBMIT);
    EXPECT_EQ(Played("buton"), 1);
}

// ---- Whole numbers in the current culture -----------------------------------------------------

struct ParseCase {
    const char* culture;
    const char* text;
    std::optional<int> value;
};

TEST(CultureIntegerTest, ParsesTheWayThePlatformReadsWholeNumbers) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal. The minus sign bytes and the "5" are separate literals because a hex escape takes
    // every hex digit that follows, so "\x925" would be read as one value.
    const ParseCase cases[] = {
        {"en-US", "7", 7},
        {"en-US", "\t 42\n", 42},
        {"en-US", "007", 7},
        {"en-US", "+3", 3},
        {"en-US", "-0", 0},
        {"en-US", "2147483647", 2147483647},
        {"en-US", "-2147483648", -2147483647 - 1},
        {"en-US", "2147483648", std::nullopt},
        {"en-US", "-2147483649", std::nullopt},
        {"en-US", "", std::nullopt},
        {"en-US", "  ", std::nullopt},
        {"en-US", "+", std::nullopt},
        {"en-US", "1.5", std::nullopt},
        {"en-US", "1 000", std::nullopt},
        {"en-US", "٣", std::nullopt},            // other digits are not read
        {"en-US", "\xE2\x88\x92" "5", std::nullopt},  // U+2212 is no minus here
        {"sv-SE", "\xE2\x88\x92" "5", -5},       // ... but it is in Swedish,
        {"sv-SE", "-5", -5},                     // which takes the hyphen too
        {"", "-12", -12},
    };
    // The culture is shared by later tests, so it is put back at the end. Failed EXPECT checks do
    // not leave the function, so the restore is still reached.
    const std::string saved = engine::Culture::CurrentName();
    for (const auto& c : cases) {
        engine::Culture::SetCurrentName(c.culture);
        EXPECT_EQ(CultureInteger::Parse(c.text), c.value) << c.culture << " \"" << c.text << "\"";
    }
    // Swedish output uses U+2212 for the minus, so text from Format must go back through a parser
    // that accepts that sign.
    engine::Culture::SetCurrentName("sv-SE");
    EXPECT_EQ(CultureInteger::Format(-4), "\xE2\x88\x92" "4");
    EXPECT_EQ(CultureInteger::Parse(CultureInteger::Format(-4)), -4);
    engine::Culture::SetCurrentName(saved);
}

}  // namespace
