/*
 * Covers the parser alone, from script text to a list of commands or a ScriptError. No command is
 * executed, so the scenes and fields named in the scripts need not exist. One test spot-checks the
 * commands of a sample script, and the other runs a table of wrong scripts and looks for a telling
 * fragment in each message.
 */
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
    // Eleven lines give ten commands, because the opening comment line yields none.
    ASSERT_EQ(cmds.size(), 10u);
    EXPECT_EQ(cmds[1].targets[1].name, "trigEmitter");
    EXPECT_EQ(cmds[2].duration->Seconds(1 / 60.0), 1.6);
    EXPECT_EQ(cmds[3].targets[0].index, 2);
    EXPECT_EQ(cmds[3].line, 5);
    EXPECT_EQ(cmds[5].duration->value, 6);
    // A # directly before a name marks a tag, while the one followed by a space on the first line
    // starts a comment.
    EXPECT_EQ(cmds[6].targets[0].kind, playscript::Target::Kind::Tag);
    EXPECT_EQ(cmds[6].targets[0].name, "Object2");
    EXPECT_EQ(cmds[6].targets[0].index, 3);
    EXPECT_EQ(cmds[7].condition->target.type, "Type");
    EXPECT_EQ(cmds[7].condition->target.children, std::vector<std::string>{"Child"});
    // Inside quotes the # is ordinary text.
    EXPECT_EQ(cmds[7].condition->name, "Hello # world");
    // Quotes may surround the whole pair or just its value; both keep the space.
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
    };
    for (auto& c : cases) {
        try {
            Parse(c.script);
            // Reached only when Parse accepted the script; the failure is recorded and the loop
            // goes on to the next case.
            ADD_FAILURE() << "no error for: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
