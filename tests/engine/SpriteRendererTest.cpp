/*
 * Checks what a sprite renderer reports about its sprite, size, sorting layer and material,
 * whether these were set in code or read from a scene file. Tests either attach components to a
 * bare GameObject or load a scene and find its objects by path, then read the values back through
 * the renderer. A SpriteResolver is judged through the renderer on its own object, because that is
 * where the sprite it picks ends up. Where a message is expected, the LogCapture is created before
 * the call that should log it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/SpriteTestSupport.h"

using engine::SpriteDrawMode;
using engine::SpriteRenderer;
using engine::Vector2;

namespace {

class SpriteTest : public testsupport::FixtureContentTest {};

TEST_F(SpriteTest, DrawnSizeFollowsTheDrawMode) {
    // The 2 by 1 given here is the size that cases without a SetSize call must report in all three
    // modes.
    auto sprite = engine::Sprite::Create("box", {2, 1}, {0.25f, 0.25f, 0.25f, 0.25f});
    struct Case {
        SpriteDrawMode mode;
        bool setSize;
        Vector2 drawn;
    } cases[] = {
        {SpriteDrawMode::Simple, false, {2, 1}},
        {SpriteDrawMode::Simple, true, {2, 1}},  // the size property does not change a simple sprite
        {SpriteDrawMode::Sliced, false, {2, 1}},
        {SpriteDrawMode::Sliced, true, {3, 0.5f}},
        {SpriteDrawMode::Tiled, true, {3, 0.5f}},
    };
    for (const Case& c : cases) {
        // A new object for each case, so a size set in one case cannot carry over into the next.
        engine::GameObject o;
        auto* r = o.AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetDrawMode(c.mode);
        if (c.setSize) r->SetSize({3, 0.5f});
        EXPECT_EQ(r->DrawnSize(), c.drawn) << static_cast<int>(c.mode) << " " << c.setSize;
        // Size and DrawnSize can differ. In Simple mode, after SetSize with 3 by 0.5, Size reads
        // back 3 by 0.5 while the sprite is still drawn at 2 by 1.
        EXPECT_EQ(r->Size(), c.setSize ? Vector2(3, 0.5f) : Vector2(2, 1));
    }
}

TEST_F(SpriteTest, ShrinkingATiledSpriteEveryFrameReadsBackItsSize) {
    engine::GameObject o;
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSprite(engine::Sprite::LoadAsset("box"));
    r->SetDrawMode(SpriteDrawMode::Tiled);
    // Each step reads the size that the last one wrote, so the height goes 1, 0.75, 0.5, 0.25, 0.
    // A getter that returned the sprite's own size would leave it at 0.75. The width is passed
    // through and must stay 2.
    for (int i = 0; i < 4; ++i) r->SetSize({r->Size().x, r->Size().y - 0.25f});
    EXPECT_FLOAT_EQ(r->DrawnSize().y, 0.0f);
    EXPECT_FLOAT_EQ(r->DrawnSize().x, 2.0f);
}

TEST_F(SpriteTest, SceneContentSetsRendererResolverAndSourceFields) {
    // Stops the test if the scene fails to load, since the lines below use the found objects
    // without checking them for null.
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("RenderFixture"));
    auto& scene = engine::SceneManager::ActiveScene();
    auto* body = scene.Find("/Lily/Body")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(body->SortingLayerName(), "Front1");
    EXPECT_EQ(body->SortingOrder(), 5);
    EXPECT_FLOAT_EQ(body->Color().a, 0.5f);
    ASSERT_TRUE(body->Sprite());
    EXPECT_EQ(body->Sprite()->Name(), "lily/body_blue");  // resolved when the resolver woke

    auto* cliff = scene.Find("/Cliff")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(cliff->DrawMode(), SpriteDrawMode::Tiled);
    EXPECT_EQ(cliff->DrawnSize(), Vector2(2, 4.5f));
    EXPECT_FLOAT_EQ(cliff->Material().GetFloat("_ClipUvLeft"), 0.728f);
    EXPECT_FLOAT_EQ(scene.Find("/Fire")->GetComponent<engine::AudioSource>()->Volume(), 0.5f);
}

TEST_F(SpriteTest, SortingLayersByNameAndId) {
    EXPECT_EQ(engine::SortingLayer::NameToID("Default"), 0);
    // An id names a layer and its value gives the draw order, so the comparison is made on values.
    // Back1 must sort below the default layer, whose id is 0.
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromID(engine::SortingLayer::NameToID("Back1")),
              engine::SortingLayer::GetLayerValueFromID(0));
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromID(engine::SortingLayer::NameToID("Front1")),
              engine::SortingLayer::GetLayerValueFromID(engine::SortingLayer::NameToID("Front2")));

    engine::GameObject o;
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSortingLayerName("Front2");
    int front2 = r->SortingLayerID();
    r->SetSortingLayerName("Back1");
    r->SetSortingLayerID(front2);  // back to a remembered id
    EXPECT_EQ(r->SortingLayerName(), "Front2");

    engine::LogCapture log;
    r->SetSortingLayerName("front2");  // names are case-sensitive
    // An unknown name does not keep the earlier layer: the renderer falls from Front2 to Default
    // and logs a warning.
    EXPECT_EQ(r->SortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "front2"));
}

TEST_F(SpriteTest, RendererMaterialIsItsOwnCopy) {
    auto shared = engine::Material::LoadAsset("progress_bar");
    engine::GameObject a, b;
    auto* ra = a.AddComponent<SpriteRenderer>();
    auto* rb = b.AddComponent<SpriteRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    // Material() gives the renderer a material of its own, so this write must reach neither the
    // other renderer nor the shared asset, which both still read 0.728.
    ra->Material().SetFloat("_ClipUvLeft", 0.8f);
    EXPECT_FLOAT_EQ(ra->Material().GetFloat("_ClipUvLeft"), 0.8f);
    EXPECT_FLOAT_EQ(rb->Material().GetFloat("_ClipUvLeft"), 0.728f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_ClipUvLeft"), 0.728f);
    EXPECT_FLOAT_EQ(ra->Material().GetFloat("_ClipUvRight"), 0.0f);
}

TEST_F(SpriteTest, ResolverSwapsByCategoryAndLabel) {
    LoadScene("Wardrobe", [](engine::Scene& s) {
        auto* lily = s.CreateObject("Lily");
        // The library sits on the parent and the resolver on the child, so the lookup has to go up
        // the hierarchy.
        lily->AddComponent<engine::SpriteLibrary>()->SetSpriteLibraryAsset(engine::SpriteLibraryAsset::LoadAsset("lily"));
        auto* body = s.CreateObject("Body");
        body->Transform().SetParent(&lily->Transform(), false);
        body->AddComponent<SpriteRenderer>();
        body->AddComponent<engine::SpriteResolver>();
    });
    auto* body = engine::SceneManager::ActiveScene().Find("/Lily/Body");
    auto* resolver = body->GetComponent<engine::SpriteResolver>();
    auto* renderer = body->GetComponent<SpriteRenderer>();

    EXPECT_TRUE(resolver->SetCategoryAndLabel("upper_body", "standard"));
    EXPECT_EQ(renderer->Sprite()->Name(), "lily/body_standard");
    EXPECT_TRUE(resolver->SetCategoryAndLabel("upper_body", "blue_shirt"));
    EXPECT_EQ(renderer->Sprite()->Name(), "lily/body_blue");
    EXPECT_EQ(resolver->GetCategory(), "upper_body");
    EXPECT_EQ(resolver->GetLabel(), "blue_shirt");

    engine::LogCapture log;
    // Labels are case-sensitive. A failed call still stores the label it was given but leaves the
    // last sprite in place, so afterwards GetLabel and the sprite shown no longer agree.
    EXPECT_FALSE(resolver->SetCategoryAndLabel("upper_body", "Blue_shirt"));
    EXPECT_EQ(renderer->Sprite()->Name(), "lily/body_blue");  // unchanged
    EXPECT_EQ(resolver->GetLabel(), "Blue_shirt");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Blue_shirt"));
}

TEST_F(SpriteTest, UnknownSortingLayerInSceneIsALoadErrorNamingTheField) {
    UseTempContent();
    Write("scenes/Bad.yaml",
          "objects:\n  - name: Thing\n    components:\n      - type: SpriteRenderer\n        sortingLayer: Front9\n");
    engine::LogCapture log;
    // In a scene file an unknown layer makes the whole load return false with an error in the log,
    // whereas SetSortingLayerName in code warns and uses Default.
    EXPECT_FALSE(engine::SceneManager::LoadSceneImmediate("Bad"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sortingLayer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Front9"));
}

}  // namespace
