#include <gtest/gtest.h>

#include "app/script/Script.h"

namespace {

using playscript::Parse;
using playscript::ScriptError;

TEST(ScriptParse, ExampleScriptParses) {
    auto cmds = Parse(R"(# Level 1: the sun opens the flowers
load Level1
drag @sun onto @trigEmitter
wait 1600ms
tap @flowers[2]   # the third flower
expect win
expect scene SuccessScene within 6s
tap #Object2[3]
expect text @Type.label/Child "Hello # world"
expect event c_level_start level=001 "name=Two words" k="a b"
finger 1 down 0.5,-2
)");
    ASSERT_EQ(cmds.size(), 10u);
    EXPECT_EQ(cmds[1].targets[1].name, "trigEmitter");
    EXPECT_EQ(cmds[2].duration->Seconds(1 / 60.0), 1.6);
    EXPECT_EQ(cmds[3].targets[0].index, 2);
    EXPECT_EQ(cmds[3].line, 5);
    EXPECT_EQ(cmds[5].duration->value, 6);
    EXPECT_EQ(cmds[6].targets[0].kind, playscript::Target::Kind::Tag);
    EXPECT_EQ(cmds[6].targets[0].name, "Object2");
    EXPECT_EQ(cmds[6].targets[0].index, 3);
    EXPECT_EQ(cmds[7].condition->target.type, "Type");
    EXPECT_EQ(cmds[7].condition->target.children, std::vector<std::string>{"Child"});
    EXPECT_EQ(cmds[7].condition->name, "Hello # world");
    EXPECT_EQ(cmds[8].condition->params[1].second, "Two words");
    EXPECT_EQ(cmds[8].condition->params[2].second, "a b");
    EXPECT_EQ(cmds[9].targets[0].point, engine::Vector2(0.5f, -2.0f));
}

TEST(ScriptParse, WrongScriptsNameTheirLine) {
    struct Case {
        const char* script;
        const char* fragment;
    } cases[] = {
        {"jump @x", "line 1: unknown command \"jump\""},
        {"\n\nwait 10", "line 3: bad duration \"10\""},
        {"wait -1s", "bad duration"},
        {"wait 1.5f", "frame count must be whole"},
        {"tap flowers", "bad target"},
        {"tap @flowers[x]", "bad index"},
        {"set coins many", "bad number for coins"},
        {"expect banana", "unknown condition"},
        {"expect text @a hello", "quoted"},
        {"drag @a under @b", "drag takes onto, into, to or by"},
        {"drag @a onto", "use: drag"},
        {"orient sideways", "orient takes"},
        {"expect text @a \"open", "unterminated"},
        // numbers and durations the runner cannot hold
        {"set coins -2147483649", "line 1: \"set coins\" is out of range"},
        {"set gems 2147483648", "out of range"},
        {"set coins 1.5", "needs a whole number"},
        {"wait 1e12s", "line 1: duration \"1e12s\" is too long (at most 3600s or 216000f)"},
        {"wait 1e300s", "too long"},
        {"wait 3600001ms", "too long"},
        {"wait 216001f", "too long"},
        {"wait infs", "bad duration \"infs\""},
        {"wait nans", "bad duration"},
        {"wait 1e400s", "bad duration"},
        {"expect win within infs", "bad duration"},
        {"swipe @a nan", "bad number for angle"},
        {"tilt 0,inf,0", "bad number for tilt"},
        {"tap 1e300,0", "bad target"},
        {"drag @a to 0,1e39", "bad point"},
        {"clock +3651d", "too long (at most 3650d)"},
        {"clock 5s", "use: clock +D"},
        {"clock +5w", "bad duration"},
        {"wait 2h", "bad duration"},
        // the additions' wrong forms
        {"press @a[*]", "[*] is for tap and click only"},
        {"drag @a[*] onto @b", "[*] is for tap and click only"},
        {"expect active #T[*]", "[*] is for tap and click only"},
        {"tap %name[*]", "[*] is for @field and #TAG"},
        {"tap =Type", "use =Type.Method"},
        {"tap @Type[*].field", "bad target"},
        {"if win", "use: if COND COMMAND"},
        {"if banana tap @a", "unknown condition \"banana\""},
        {"if win jump @a", "use: if COND COMMAND"},
        {"expect win and", "\"and\" needs a condition on each side"},
        {"expect and win", "\"and\" needs a condition"},
        {"expect not", "missing condition"},
        {"expect at @a 1", "bad point"},
        {"expect at @a 1,1 near", "use: at T X,Y [near R]"},
        {"expect at @a 1,1 near -1", "cannot be negative"},
        {"expect scale @a", "use: scale T X,Y"},
        {"expect pref k", "takes 2 argument(s)"},
        {"type hello", "use: type \"TEXT\""},
        {"type \"\"", "needs a text"},
        {"finger 0 move by 1", "bad point"},
        {"set item Lily Hats", "use: set item CHARACTER CATEGORY NAME"},
        {"set pref k", "use: set pref KEY VALUE"},
        {"ads maybe", "ads takes fill, nofill, reward or skip"},
        {"store later", "store takes approve, fail or pending"},
        {"app sleep", "app takes pause or resume"},
    };
    for (auto& c : cases) {
        try {
            Parse(c.script);
            ADD_FAILURE() << "no error for: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptParse, AdditionsParse) {
    auto cmds = Parse(R"(expect not fail within 3s
until active @car and scale @car 1,1 within 60s
if none tap @_card[3]
tap @_cards[*]
click #Object[*]
tap %0[2]
click @SuccessScene[1]._nextButton
click =SuccessScene.ButtonShare
type "42"
type @keyboard "été"
expect at %1 0.5,-1 near 0.2
drag @piece into @field in 2s
finger 1 move by -0.5,1
set item Lily Hats cap
set pref sound_on 0
expect pref greeting "hi there"
clock +8d
expect url https://*.example.org/*
ads skip
store pending
app pause
wait 3600s
wait 216000f
set coins -2147483648
)");
    ASSERT_EQ(cmds.size(), 24u);
    using K = playscript::Condition::Kind;
    using T = playscript::Target::Kind;
    EXPECT_EQ(cmds[0].condition->kind, K::Not);
    EXPECT_EQ(cmds[0].condition->parts[0].kind, K::Fail);
    EXPECT_EQ(cmds[0].duration->value, 3);
    EXPECT_EQ(cmds[1].condition->kind, K::And);
    ASSERT_EQ(cmds[1].condition->parts.size(), 2u);
    EXPECT_EQ(cmds[1].condition->parts[1].kind, K::Scale);
    EXPECT_EQ(cmds[1].condition->parts[1].point, engine::Vector2(1, 1));
    EXPECT_EQ(cmds[1].duration->value, 60);
    EXPECT_EQ(cmds[2].verb, "if");
    ASSERT_EQ(cmds[2].then.size(), 1u);
    EXPECT_EQ(cmds[2].then[0].verb, "tap");
    EXPECT_EQ(cmds[2].then[0].targets[0].index, 3);
    EXPECT_TRUE(cmds[3].targets[0].every);
    EXPECT_TRUE(cmds[4].targets[0].every);
    EXPECT_EQ(cmds[4].targets[0].kind, T::Tag);
    EXPECT_EQ(cmds[5].targets[0].kind, T::Name);
    EXPECT_EQ(cmds[5].targets[0].name, "0");
    EXPECT_EQ(cmds[5].targets[0].index, 2);
    EXPECT_EQ(cmds[6].targets[0].typeIndex, 1);
    EXPECT_EQ(cmds[6].targets[0].type, "SuccessScene");
    EXPECT_EQ(cmds[6].targets[0].name, "_nextButton");
    EXPECT_EQ(cmds[7].targets[0].kind, T::Method);
    EXPECT_EQ(cmds[7].targets[0].name, "ButtonShare");
    EXPECT_EQ(cmds[8].value, "42");
    EXPECT_TRUE(cmds[8].targets.empty());
    EXPECT_EQ(cmds[9].value, "été");
    EXPECT_EQ(cmds[10].condition->radius, 0.2);
    EXPECT_EQ(cmds[11].word, "into");
    EXPECT_EQ(cmds[12].word, "moveby");
    EXPECT_EQ(cmds[12].targets[0].point, engine::Vector2(-0.5f, 1));
    EXPECT_EQ(cmds[13].key, "Lily");
    EXPECT_EQ(cmds[13].category, "Hats");
    EXPECT_EQ(cmds[13].value, "cap");
    EXPECT_EQ(cmds[15].condition->value, "hi there");
    EXPECT_EQ(cmds[16].duration->Seconds(0), 8 * 86400.0);
    EXPECT_EQ(cmds[17].condition->name, "https://*.example.org/*");
    EXPECT_EQ(cmds[23].numbers[0], -2147483648.0);
}

}  // namespace
