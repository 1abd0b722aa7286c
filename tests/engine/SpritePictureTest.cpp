// Sprite files of a level or screen, the pictures they describe and the faces that follow the
// animator's mood.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/render/Sprite.h"
#include "tests/engine/SpriteTestSupport.h"

namespace {

class SpritePictureTest : public testsupport::FixtureContentTest {};

// Returns the message of a ContentError, or "(no error)", which matches none of the expected
// texts. The unnamed namespace keeps this function apart from the one of the same name in the
// asset error tests when both are linked into one program.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(SpritePictureTest, AGroupFileHoldsItsSpritesAndTheirLayers) {
    UseTempContent();
    // One file holds three sprites, keyed by name. The layers of sun differ on purpose: the first
    // sets nothing but its glyph and so shows the defaults, the second sets nearly every common
    // field, and the last two carry the fields of their own shapes.
    Write("sprites/Level1.yaml",
          "sun:\n"
          "  size: [1.0, 2.0]\n"
          "  pivot: [0.5, 0]\n"
          "  picture:\n"
          "    - emoji: \"☀️\"\n"
          "    - shape: polygon\n"
          "      color: [1, 0.8, 0.2]\n"
          "      at: [0.1, -0.2]\n"
          "      size: [0.5, 0.25]\n"
          "      rotation: 30\n"
          "      flip: [true, false]\n"
          "      points: [[0, 0.5], [0.5, -0.5], [-0.5, -0.5]]\n"
          "    - { shape: roundrect, radius: 0.5 }\n"
          "    - { shape: line, points: [[-0.5, 0], [0.5, 0]], width: 0.2 }\n"
          "lily:\n"
          "  size: [1.6, 2.4]\n"
          "  picture:\n"
          "    - { emoji: \"🙂\", face: true, stretch: true }\n"
          "  faces: { wrong: \"🤨\" }\n"
          "plain:\n"
          "  size: [1, 1]\n");
    // The part before the slash picks the file sprites/Level1.yaml and the part after it picks the
    // entry in that file. The full name is kept as the sprite's name.
    auto sun = engine::Sprite::LoadAsset("Level1/sun");
    EXPECT_EQ(sun->Name(), "Level1/sun");
    EXPECT_EQ(sun->Size(), (engine::Vector2{1, 2}));
    EXPECT_EQ(sun->Pivot(), (engine::Vector2{0.5f, 0}));
    // Compares what the two loads return, not the sprites' contents: a second load must hand back
    // the same sprite object.
    EXPECT_EQ(engine::Sprite::LoadAsset("Level1/sun"), sun);
    ASSERT_TRUE(sun->Picture());
    const auto& layers = sun->Picture()->layers;
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].kind, engine::PictureLayerKind::Emoji);
    EXPECT_EQ(layers[0].glyph, "☀️");
    // The file gives this layer no size or color, so these are the defaults: 1 by 1 and white.
    EXPECT_EQ(layers[0].size, (engine::Vector2{1, 1}));
    EXPECT_EQ(layers[0].color, engine::Color::White());
    EXPECT_EQ(layers[1].kind, engine::PictureLayerKind::Polygon);
    // The file lists three numbers, and the missing alpha becomes 1.
    EXPECT_EQ(layers[1].color, (engine::Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(layers[1].at, (engine::Vector2{0.1f, -0.2f}));
    EXPECT_EQ(layers[1].size, (engine::Vector2{0.5f, 0.25f}));
    EXPECT_EQ(layers[1].rotation, 30);
    EXPECT_TRUE(layers[1].flipX);
    EXPECT_FALSE(layers[1].flipY);
    EXPECT_EQ(layers[1].points.size(), 3u);
    EXPECT_EQ(layers[2].radius, 0.5f);
    EXPECT_EQ(layers[3].width, 0.2f);

    auto lily = engine::Sprite::LoadAsset("Level1/lily");
    ASSERT_TRUE(lily->Picture());
    EXPECT_TRUE(lily->Picture()->layers[0].face);
    EXPECT_TRUE(lily->Picture()->layers[0].stretch);
    // The word "wrong" in the state name is looked up in the faces table of lily. The second
    // argument is the glyph to fall back on when no mood is found.
    EXPECT_EQ(lily->Picture()->Face({"level1_lily_wrong"}, "🙂"), "🤨");
    EXPECT_FALSE(engine::Sprite::LoadAsset("Level1/plain")->Picture());
    // Names come back in file order. Sorted by letter they would be lily, plain, sun.
    EXPECT_EQ(engine::Sprite::NamesInGroup("Level1"),
              (std::vector<std::string>{"Level1/sun", "Level1/lily", "Level1/plain"}));
}

TEST_F(SpritePictureTest, BadLayersNameTheFileTheSpriteAndTheField) {
    UseTempContent();
    struct Case {
        // Appended straight after "sun:" and its size line, so the text must keep the two-space
        // indent or it would no longer belong to sun.
        const char* sprite;  // the entry "sun" of the file
        // Must follow the file path and ": " directly in the message, which is stricter than
        // looking for the path and the field apart. Rows that break one number of a list expect
        // its index too, as in color[2] for the 2 in [1, 0, 2].
        const char* field;
    } cases[] = {
        {"  picture:\n    - { shape: circle }\n", "sun.picture[0].shape: unknown shape \"circle\""},
        {"  picture:\n    - { color: [1, 0, 0] }\n", "sun.picture[0]: a layer is exactly one of"},
        {"  picture:\n    - { emoji: \"🙂\", shape: rect }\n", "sun.picture[0]: a layer is exactly one of"},
        {"  picture:\n    - { emoji: \"\" }\n", "sun.picture[0].emoji: must not be empty"},
        {"  picture:\n    - { shape: rect }\n    - { shape: rect, colour: [1, 0, 0] }\n",
         "sun.picture[1].colour: unknown field"},
        {"  picture:\n    - { shape: rect, color: [1, 0, 2] }\n", "sun.picture[0].color[2]: must be between 0 and 1"},
        {"  picture:\n    - { shape: rect, color: [1, 0] }\n", "sun.picture[0].color: expected [r, g, b]"},
        {"  picture:\n    - { shape: rect, at: [0, high] }\n", "sun.picture[0].at[1]: expected a number"},
        {"  picture:\n    - { shape: rect, size: [0, 1] }\n", "sun.picture[0].size: must be above 0"},
        {"  picture:\n    - { shape: rect, at: [1000, 0] }\n", "sun.picture[0].at[0]: is far outside"},
        {"  picture:\n    - { shape: rect, flip: [yes, false] }\n", "sun.picture[0].flip[0]: expected true or false"},
        {"  picture:\n    - { shape: rect, rotation: left }\n", "sun.picture[0].rotation: expected a number"},
        {"  picture:\n    - { shape: polygon, points: [[0, 0], [1, 1]] }\n",
         "sun.picture[0].points: needs at least 3 points"},
        {"  picture:\n    - { shape: line }\n", "sun.picture[0].points: missing"},
        {"  picture:\n    - { shape: line, points: [[0, 0], [1]] }\n", "sun.picture[0].points[1]: expected a list of 2"},
        {"  picture:\n    - { shape: line, points: [[0, 0], [1, 1]], width: 0 }\n", "sun.picture[0].width: must be above 0"},
        {"  picture:\n    - { shape: rect, radius: 0.2 }\n", "sun.picture[0].radius: only roundrect layers"},
        {"  picture:\n    - { shape: roundrect, radius: 0.7 }\n", "sun.picture[0].radius: must be at most 0.5"},
        {"  picture:\n    - { shape: rect, face: true }\n", "sun.picture[0].face: only emoji layers"},
        {"  picture:\n    - { text: \"7\", face: true }\n", "sun.picture[0].face: only emoji layers"},
        {"  picture: { shape: rect }\n", "sun.picture: expected a list"},
        {"  picture:\n    - shape\n", "sun.picture[0]: expected a map"},
        {"  picture:\n    - { emoji: \"🙂\" }\n  faces: { sad: \"😢\" }\n", "sun.faces: the picture has no face layer"},
        {"  picture:\n    - { emoji: \"🙂\", face: true }\n  faces: { Sad: \"😢\" }\n",
         "sun.faces.Sad: a mood is one lower-case word"},
        {"  picture:\n    - { emoji: \"🙂\", face: true }\n  faces: { sad: [1] }\n",
         "sun.faces.sad: expected a single value"},
        {"  faces: { sad: \"😢\" }\n", "sun.faces: faces need a picture"},
        {"  pictures: []\n", "sun.pictures: unknown field"},
    };
    for (const Case& c : cases) {
        std::string path = Write("sprites/Level1.yaml", std::string("sun:\n  size: [1, 1]\n") + c.sprite);
        engine::ClearContentCache();
        // Reset comes before the new Runtime is made so that the old one is gone first. Assigning
        // the new one directly would build it while the old one was still alive.
        runtime.reset();  // forgets loaded sprites
        runtime = std::make_unique<engine::Runtime>();
        std::string error = ErrorOf([] { engine::Sprite::LoadAsset("Level1/sun"); });
        // The YAML text of the case is printed on failure, since all cases share this one line.
        EXPECT_NE(error.find(path + ": " + c.field), std::string::npos) << c.sprite << "\n  gave: " << error;
    }
    // From here on the picture is not at fault. The three checks separate a name missing from a
    // good file, an entry that is a list instead of a map, and a group whose file does not exist.
    Write("sprites/Level1.yaml", "sun:\n  size: [1, 1]\n");
    EXPECT_NE(ErrorOf([] { engine::Sprite::LoadAsset("Level1/moon"); }).find("Level1.yaml: moon: no such sprite"),
              std::string::npos);
    Write("sprites/Level1.yaml", "sun: [1, 1]\n");
    EXPECT_NE(ErrorOf([] { engine::Sprite::LoadAsset("Level1/sun"); }).find("Level1.yaml: sun: expected a map"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { engine::Sprite::LoadAsset("Level2/sun"); }).find("sprites/Level2.yaml: file not found"),
              std::string::npos);
}

TEST_F(SpritePictureTest, TheFaceFollowsTheFirstMoodWordOfTheStatesPlayed) {
    // Built by hand, with no layers and no file, because Face needs just the state names, the
    // faces table and the fallback glyph.
    engine::Picture picture;
    picture.faces = {{"tricky", "😜"}};
    struct Case {
        // The names of the states being played, in order. A state without a mood word is passed
        // over, so lily_walk followed by face_sad gives the sad face. Within one name the first
        // mood word wins, so happy_then_sad gives the happy one.
        std::vector<std::string> states;
        // The expected glyph. The rows also show that a mood word is found after other words, in
        // camel case and in capitals.
        const char* face;
    } cases[] = {
        {{"lily_sad"}, "😢"},
        {{"level152_bobba_angry_2"}, "😠"},
        {{"level151_bobba_sitting_happy"}, "😄"},
        {{"level152_lily_less_frightened"}, "😨"},
        {{"lilySurprised"}, "😮"},
        {{"LILY_CRYING"}, "😭"},
        {{"lily_tricky"}, "😜"},  // the sprite's own table first
        {{"lily_idle"}, "🙂"},     // no mood: the layer's own glyph
        {{}, "🙂"},
        {{"lily_walk", "face_sad"}, "😢"},  // a later layer's state
        {{"happy_then_sad"}, "😄"},
    };
    // The state list is printed on failure, as the glyphs alone would not tell which row went
    // wrong.
    for (const Case& c : cases) EXPECT_EQ(picture.Face(c.states, "🙂"), c.face) << ::testing::PrintToString(c.states);
}

// Every sprite the game ships loads, with a picture to draw in the window.
TEST_F(SpritePictureTest, EveryShippedSpriteLoadsWithAPicture) {
    // SetUp pointed the engine at the fixture content, so this test switches to the game's own.
    // TearDown puts the saved folder back.
    platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
    // SetContentDirectory is paired with a cache clear here as in the fixture, so that nothing
    // read from the earlier folder is reused.
    engine::ClearContentCache();
    int sprites = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZERBIN_CONTENT_DIR) + "/sprites")) {
        // A failed ASSERT ends the test here. The steps below depend on it, because they take the
        // file's stem as a group name: Level1.yaml becomes Level1.
        ASSERT_TRUE(entry.is_regular_file()) << entry.path() << ": sprites are grouped in one file per level or screen";
        ASSERT_EQ(entry.path().extension(), ".yaml") << entry.path();
        for (const std::string& name : engine::Sprite::NamesInGroup(entry.path().stem().string())) {
            // A ContentError is not caught here, so a sprite file that fails to load fails the
            // test with its own message.
            auto sprite = engine::Sprite::LoadAsset(name);
            // EXPECT lets the loop go on, so one run lists all the sprites that lack a picture.
            EXPECT_TRUE(sprite->Picture()) << name << " has no picture";
            ++sprites;
        }
    }
    // Without this, an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(sprites, 0);
}

}  // namespace
