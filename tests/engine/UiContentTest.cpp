/*
 * Loads scene files from a fixture content directory and checks that the widgets, fonts and method
 * bindings they declare arrive as live components. Clicks on the loaded scene then have to reach a
 * counter component defined here, while scenes with broken font references must fail to load and
 * log why. The content directory and the content cache are shared by the whole process, so the
 * fixture swaps and clears them before a test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ContentValue.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Paths.h"
#include "tests/engine/UiFixture.h"

namespace {

class UiClickCounter : public engine::Component {
    ZERBIN_COMPONENT(UiClickCounter)
public:
    int count = 0;
    // Offers the method under a text name, which is how a binding in a scene file can find it.
    void Methods(engine::MethodVisitor& m) override { m("Count", [this] { ++count; }); }
};
ZERBIN_REGISTER_COMPONENT(UiClickCounter)

class UiContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved = platform::ContentDirectory();
        // Derived from this source file's own path, so the test needs the source tree in place
        // when it runs, not just when it is built.
        auto dir = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "ui" / "content";
        platform::SetContentDirectory(dir.string());
        // Content cached from the previous directory could otherwise answer for a fixture file of
        // the same name.
        engine::ClearContentCache();
    }
    void TearDown() override {
        // The base fixture is torn down while the fixture directory is still set; the directory
        // and cache are restored after that.
        EngineTest::TearDown();
        platform::SetContentDirectory(saved);
        engine::ClearContentCache();
    }
    std::string saved;
};

TEST_F(UiContentTest, SceneFileDeclaresEveryWidget) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("UiScene"));
    auto& scene = engine::SceneManager::ActiveScene();
    auto* canvas = scene.Find("/Canvas")->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->SortingLayerName(), "Front1");
    EXPECT_EQ(canvas->SortingOrder(), 3);
    auto* counter = scene.Find("/Canvas")->GetComponent<UiClickCounter>();

    auto* image = scene.Find("/Canvas/Play")->GetComponent<engine::Image>();
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite()->Name(), "ButtonFace");
    EXPECT_EQ(image->Type(), engine::ImageType::Filled);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    // The drawn alpha is a product of two factors, 128/255 and 0.5, about 0.251, hence the
    // tolerance.
    EXPECT_NEAR(image->DrawnColor().a, 0.5f * 128 / 255, 1e-3);

    auto* label = scene.Find("/Canvas/Label")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(label->Text(), "Hello <link=\"a\">there</link>");
    ASSERT_NE(label->Font(), nullptr);
    EXPECT_EQ(label->Font()->Name(), "Main");
    EXPECT_EQ(label->Font()->File(), "fonts/Main.ttf");
    EXPECT_EQ(label->Font(), engine::FontAsset::LoadAsset("Main"));  // cached by name
    EXPECT_TRUE(label->IsRightToLeftText());
    EXPECT_EQ(label->Alignment(), engine::TextAlignment::Center);
    EXPECT_FALSE(label->RaycastTarget());

    auto* slider = scene.Find("/Canvas/Volume")->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->Value(), 4);  // whole numbers
    EXPECT_FALSE(slider->Interactable());

    // A pointer click and the direct click both reach the method bound by name; a toggle
    // passes its change to the same method.
    uitest::Tap({200, 200});
    EXPECT_EQ(counter->count, 1);
    engine::Click(*scene.Find("/Canvas/Play"));
    // The toggle is clicked once and turns on, which counts as one change. With the tap and the
    // direct click on Play that makes three.
    engine::Click(*scene.Find("/Canvas/Sound"));
    EXPECT_EQ(counter->count, 3);
    EXPECT_TRUE(scene.Find("/Canvas/Sound")->GetComponent<engine::Toggle>()->IsOn());
}

TEST_F(UiContentTest, BadFontsAreLoadErrors) {
    struct Case {
        const char* scene;
        const char* message;
    };
    const Case cases[] = {
        {"UiBadFont", "font \"Nope\" not found"},
        {"UiMismatchedFont", "does not match the file name"},
        {"UiFontPath", "not a font name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new capture for each case, so a message from an earlier scene cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(engine::SceneManager::LoadSceneImmediate(c.scene));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "font"));
    }
    // Asked for directly, a bad font name throws; during a scene load the failure shows up as a
    // logged error and a false result.
    EXPECT_THROW(engine::FontAsset::LoadAsset(""), engine::ContentError);
}

}  // namespace
