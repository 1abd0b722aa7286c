/*
 * Checks how a text label turns markup into visible characters, links and a drawn colour. The
 * fixture builds a canvas with a label of known size, so tests can work out by hand which
 * character lies under a pixel. Markup is parsed first, the visible text is then laid out in
 * lines, and a point is looked up in that layout. The label pointer handed to the tests is owned
 * by the loaded scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace {

using engine::TextAlignment;
using engine::Vector2;

class UiTextTest : public testsupport::EngineTest {
protected:
    // A label 100 px wide and 48 px high with its lower-left corner at (0, 0); font size 20
    // gives characters 10 px wide and lines 24 px high: two lines of ten characters.
    engine::TextLabel* MakeLabel() {
        engine::TextLabel* label = nullptr;
        LoadScene("Text", [&](engine::Scene& s) {
            engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
            engine::GameObject* o = uitest::Element(s, *canvas, "Label", {50, 24}, {100, 48});
            label = o->AddComponent<engine::TextLabel>();
            label->SetFontSize(20);
        });
        return label;
    }
};

// Link positions count visible characters from zero, so tags do not add to them: "Read our " is
// nine characters and "terms" starts at 9. Link ids work with or without quotes, and the lone "<"
// in "1<2" stays because it opens no tag. With rich text off the raw string is shown and the link
// list is empty.
TEST_F(UiTextTest, MarkupIsHiddenAndLinksAreListed) {
    engine::TextLabel* label = MakeLabel();
    label->SetText(R"(Read <b>our</b> <link="https://example.org/terms">terms</link> <link=faq>here</link> 1<2)");
    EXPECT_EQ(label->VisibleText(), "Read our terms here 1<2");
    auto links = label->Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].id, "https://example.org/terms");
    EXPECT_EQ(links[0].text, "terms");
    EXPECT_EQ(links[0].firstCharacter, 9);
    EXPECT_EQ(links[1].id, "faq");
    label->SetRichText(false);
    EXPECT_EQ(label->VisibleText(), label->Text());
    EXPECT_TRUE(label->Links().empty());
}

TEST_F(UiTextTest, LinkAtPointFollowsLayoutAlignmentAndDirection) {
    engine::TextLabel* label = MakeLabel();
    // "Read terms now": "Read terms" fills line 1 (ten characters), "now" wraps to line 2.
    label->SetText(R"(Read <link="t">terms</link> <link="n">now</link>)");
    struct Case {
        const char* what;
        TextAlignment alignment;
        bool rightToLeft;
        Vector2 point;
        const char* link;
    };
    const Case cases[] = {
        {"on the first link", TextAlignment::TopLeft, false, {75, 36}, "t"},
        {"before the link", TextAlignment::TopLeft, false, {25, 36}, ""},
        {"wrapped word on line 2", TextAlignment::TopLeft, false, {15, 12}, "n"},
        {"past the end of line 2", TextAlignment::TopLeft, false, {55, 12}, ""},
        {"centred line 2 starts at 35", TextAlignment::Center, false, {40, 12}, "n"},
        {"centred line 2, left of it", TextAlignment::Center, false, {25, 12}, ""},
        {"right aligned line 2", TextAlignment::TopRight, false, {95, 12}, "n"},
        {"right to left mirrors line 1", TextAlignment::TopLeft, true, {25, 36}, "t"},
        {"right to left, mirrored start", TextAlignment::TopLeft, true, {75, 36}, ""},
        {"outside the label", TextAlignment::TopLeft, false, {75, 60}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        label->SetAlignment(c.alignment);
        label->SetIsRightToLeftText(c.rightToLeft);
        EXPECT_EQ(label->LinkAt(c.point), c.link);
    }
}

// This label sits on a plain scene object with no canvas above it. The link is still parsed and
// listed, but a point lookup returns an empty id.
TEST_F(UiTextTest, LinkAtNeedsARectangle) {
    engine::TextLabel* world = nullptr;
    LoadScene("World", [&](engine::Scene& s) {
        world = s.CreateObject("Counter")->AddComponent<engine::TextLabel>();
    });
    world->SetText(R"(<link="x">xxxxxxxx</link>)");
    EXPECT_EQ(world->LinkAt({0, 0}), "");
    EXPECT_EQ(world->Links().size(), 1u);
}

TEST_F(UiTextTest, ColourFollowsCanvasGroups) {
    engine::TextLabel* label = MakeLabel();
    label->SetColor({1, 0, 0, 0.5f});
    // The group goes on the label's parent, the canvas. Its alpha multiplies the drawn colour
    // only, 0.5 * 0.5 = 0.25, while the label's own colour stays as set.
    auto* group = label->GameObject().Transform().Parent()->GameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    EXPECT_EQ(label->Color(), engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(label->DrawnColor(), engine::Color(1, 0, 0, 0.25f));
    // Alpha above 1 is clamped, so 3 reads back as 1.
    group->SetAlpha(3);
    EXPECT_EQ(group->Alpha(), 1);
}

}  // namespace
