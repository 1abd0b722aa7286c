// What each kind of tween does to its target: moves, rotations, jumps, shakes, punches, paths,
// and the colour, fill and size tweens of renderers and interface elements.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Vector3;

// Runs tweens on a bare scene with two objects at the root. Tests start a tween, let a stretch of
// engine time pass with Seconds and then read the target.
class TweenKindsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One eighth of a second has an exact binary form, so frame times add up without rounding
        // error. Half a second is exactly four frames, which lets many tests compare end values
        // exactly.
        engine::Loop::SetFrameLength(0.125);
        LoadScene("TweenKinds", [this](engine::Scene& s) {
            parent = s.CreateObject("Parent");
            obj = s.CreateObject("Box");
        });
    }
    engine::Transform& T() { return obj->Transform(); }
    // Rounds to the nearest whole frame. For example, 1.35 seconds is 10.8 frames and runs as 11,
    // which is 1.375 seconds.
    static void Seconds(double s) { Frames(static_cast<int>(s / 0.125 + 0.5)); }

    // The scene made in SetUp creates both objects; these are plain pointers to them.
    engine::GameObject* parent = nullptr;
    engine::GameObject* obj = nullptr;
};

TEST_F(TweenKindsTest, MovesInWorldAndLocalSpaceOnOneAxisOrAll) {
    parent->Transform().SetPosition({10, 0, 0});
    T().SetParent(&parent->Transform(), false);
    T().SetLocalPosition({1, 2, 3});
    engine::DOMoveX(T(), 12, 1).SetEase(Ease::Linear);     // world x 11 -> 12
    engine::DOLocalMoveY(T(), 4, 1).SetEase(Ease::Linear);  // local y 2 -> 4, at the same time
    // Half way, world x is 11.5 and local y is 3. Both tweens write to the same transform, so each
    // must change its own axis and leave the other's result alone.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(T().Position().x, 11.5f);
    EXPECT_FLOAT_EQ(T().LocalPosition().y, 3);
    EXPECT_FLOAT_EQ(T().LocalPosition().z, 3);
    Seconds(0.5);
    // World x 12 under a parent at x 10 is local x 2.
    EXPECT_EQ(T().LocalPosition(), (Vector3{2, 4, 3}));

    // A relative move adds its value to the start: {2, 4, 3} plus {1, 1, 0} gives {3, 5, 3}.
    engine::DOLocalMove(T(), {1, 1, 0}, 1).SetRelative();
    Seconds(1);
    EXPECT_EQ(T().LocalPosition(), (Vector3{3, 5, 3}));
    engine::DOMove(T(), {0, 0, 0}, 1);
    Seconds(1);
    EXPECT_EQ(T().Position(), (Vector3{0, 0, 0}));
}

TEST_F(TweenKindsTest, RotationModes) {
    struct Case {
        RotateMode mode;
        bool relative;
        // Angles about z. midRaw is expected after half the time and endRaw at the end. From 350
        // to 10 the short way is +20, so the middle is 360, yet the end reads 10 as asked and not
        // 370. With LocalAxisAdd, to is an amount to add: 30 plus 90 ends at 120.
        float from, to, midRaw, endRaw;
    } cases[] = {
        {RotateMode::Fast, false, 350, 10, 360, 10},         // the short way over 0
        {RotateMode::Fast, false, 10, 300, -25, 300},        // -70, not +290
        {RotateMode::FastBeyond360, false, 0, 720, 360, 720},
        {RotateMode::Fast, true, 0, -360, -180, -360},       // a relative full turn
        {RotateMode::LocalAxisAdd, false, 30, 90, 75, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        T().SetLocalEulerAngles({0, 0, c.from});
        engine::DOLocalRotate(T(), {0, 0, c.to}, 1, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
        Seconds(0.5);
        // The raw angles are read because they are not wrapped into one turn. Values such as -25
        // or 720 show which way and how far the object turned.
        EXPECT_NEAR(T().RawLocalEulerAngles().z, c.midRaw, 1e-3f);
        Seconds(0.5);
        EXPECT_EQ(T().RawLocalEulerAngles().z, c.endRaw);
    }
    // About x and y too.
    T().SetLocalEulerAngles({});
    engine::DORotate(T(), {0, 180, 0}, 1).SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_FLOAT_EQ(T().EulerAngles().y, 180);
}

TEST_F(TweenKindsTest, IncrementalRotationRollsOnSteadily) {
    // Each loop starts where the last one ended, so five and a half loops of 10 degrees give 55. A
    // loop that restarted from 0 would read 5.
    engine::DORotate(T(), {0, 0, 10}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Seconds(5.5);
    EXPECT_NEAR(T().RawLocalEulerAngles().z, 55, 1e-3f);
}

TEST_F(TweenKindsTest, ScaleUniformPerAxisAndRelative) {
    T().SetLocalScale({0.2f, 0.2f, 0});
    // A single number applies to all three axes, so z goes from 0 to 1 as well.
    engine::DOScale(T(), 1.0f, 1).SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_EQ(T().LocalScale(), (Vector3{1, 1, 1}));
    engine::DOScale(T(), {-1, 2, 0}, 1);
    Seconds(1);
    EXPECT_EQ(T().LocalScale(), (Vector3{-1, 2, 0}));
    // Relative on one axis: y goes from 2 to 2.5 while x and z keep their values.
    engine::DOScaleY(T(), 0.5f, 1).SetRelative();
    Seconds(1);
    EXPECT_EQ(T().LocalScale(), (Vector3{-1, 2.5f, 0}));
}

TEST_F(TweenKindsTest, AJumpEndsExactlyOnItsEndPointAndHopsOnTheWay) {
    struct Case {
        Vector3 start, end;
        float power;
        int jumps;
        float duration;
        bool relative;
        Ease ease;
    } cases[] = {
        {{0.1f, 0.3f, 0}, {3.3f, -1.7f, 0.2f}, 2, 3, 1.1f, false, Ease::Linear},
        {{-2.7f, 1.9f, 0}, {1.3f, 0.7f, 0}, -1.5f, 1, 0.85f, false, Ease::OutQuad},
        {{1, 1, 0}, {-3, -1, 0}, 1, 1, 1, true, Ease::Linear},
        {{0, 0, 0}, {2, 0, 0}, 1, 0, 0.6f, false, Ease::InOutBack},  // no jumps counts as one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        T().SetPosition(c.start);
        // Start values beyond any height reached here, so the first update replaces both.
        float highest = -1e9f, lowest = 1e9f;
        engine::DOJump(T(), c.end, c.power, c.jumps, c.duration)
            .SetRelative(c.relative)
            .SetEase(c.ease)
            .OnUpdate([&] {
                highest = std::max(highest, T().Position().y);
                lowest = std::min(lowest, T().Position().y);
            });
        // The durations are mostly not whole frames. The extra quarter second takes the run past
        // the end, so the final position can be compared exactly.
        Seconds(c.duration + 0.25);
        // For the relative case the end is an offset: {1, 1, 0} plus {-3, -1, 0} gives {-2, 0, 0}.
        Vector3 end = c.relative ? c.start + c.end : c.end;
        EXPECT_EQ(T().Position(), end);
        // A hop must rise a quarter of its power above the higher of start and end. The first case
        // needs more than 0.3 + 0.5 = 0.8. The bound is loose because frames may miss the top of a
        // hop. Negative power hops downwards, so there the lowest point is checked against the
        // lower end.
        if (c.power > 0) EXPECT_GT(highest, std::max(c.start.y, end.y) + c.power * 0.25f);
        else EXPECT_LT(lowest, std::min(c.start.y, end.y) + c.power * 0.25f);
    }
}

TEST_F(TweenKindsTest, AJumpLoopingInPlaceHopsEveryLoop) {
    T().SetPosition({1, 0, 0});
    int hops = 0;
    // Start and end are the same point, so the hop is the one movement to see. A loop lasts four
    // frames, and the ten frames run here end in the middle of the third hop, where the height
    // equals the full power of 0.5.
    engine::DOJump(T(), {1, 0, 0}, 0.5f, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++hops; });
    Seconds(1.25);  // two hops and the middle of the third
    EXPECT_EQ(hops, 2);
    EXPECT_FLOAT_EQ(T().Position().y, 0.5f);
    EXPECT_EQ(T().Position().x, 1.0f);
}

TEST_F(TweenKindsTest, ShakesStayWithinTheirStrengthEndOnTheStartAndRepeatForASeed) {
    auto run = [&](bool vector) {
        // The seed and the start position are set anew on each run, which is what makes two runs
        // comparable value by value.
        engine::Random::InitState(7);
        T().SetLocalPosition({1, 2, 0});
        std::vector<Vector3> seen;
        // The two calls differ in strength: one value for the whole offset, or a separate limit
        // for each axis.
        auto tw = vector ? engine::DOShakePosition(T(), 0.5f, Vector3{0.25f, 1, 0}, 10, 90, false, true)
                         : engine::DOShakePosition(T(), 0.5f, 0.1f, 10, 90, false, true);
        tw.OnUpdate([&] { seen.push_back(T().LocalPosition()); });
        Seconds(0.75);
        EXPECT_EQ(T().LocalPosition(), (Vector3{1, 2, 0}));
        return seen;
    };
    auto first = run(false);
    ASSERT_FALSE(first.empty());
    bool moved = false;
    for (Vector3 p : first) {
        Vector3 d = p - Vector3{1, 2, 0};
        // With a single strength the length of the whole offset is limited. The small margin
        // allows for float rounding.
        EXPECT_LE(d.Magnitude(), 0.1f + 1e-4f);
        EXPECT_EQ(d.z, 0.0f);
        // Without this check, a shake that did not move at all would pass the limits above.
        moved = moved || d.Magnitude() > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(run(false), first);

    // With a strength per axis each axis has its own limit, and the strength of 0 keeps z still.
    for (Vector3 p : run(true)) {
        Vector3 d = p - Vector3{1, 2, 0};
        EXPECT_LE(std::fabs(d.x), 0.25f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 1.0f + 1e-4f);
        EXPECT_EQ(d.z, 0.0f);
    }
}

TEST_F(TweenKindsTest, ShakeRotationAndScaleReturnToTheirStart) {
    T().SetLocalEulerAngles({0, 0, 15});
    T().SetLocalScale({1, 1, 0});
    // The largest turn seen away from the starting angle of 15. It must exceed 1 degree, to show
    // that the shake did something, and stay within the strength of 20.
    float maxTurn = 0;
    engine::DOShakeRotation(T(), 0.5f, 20).OnUpdate(
        [&] { maxTurn = std::max(maxTurn, std::fabs(T().RawLocalEulerAngles().z - 15)); });
    engine::DOShakeScale(T(), 0.5f, 0.01f);
    // Stops half way through both shakes, so the flat scale is checked while they are still
    // running as well as at the end.
    Seconds(0.25);
    EXPECT_EQ(T().LocalScale().z, 0.0f);  // a flat object stays flat
    Seconds(0.5);
    EXPECT_GT(maxTurn, 1.0f);
    EXPECT_LE(maxTurn, 20.0f + 1e-3f);
    EXPECT_EQ(T().RawLocalEulerAngles(), (Vector3{0, 0, 15}));
    EXPECT_EQ(T().LocalScale(), (Vector3{1, 1, 0}));
}

TEST_F(TweenKindsTest, APunchSwingsOutThenBackAndSettles) {
    T().SetLocalScale({1, 1, 1});
    // Chosen outside the range of the punch, so the first update replaces both values.
    float most = 0, least = 10;
    bool done = false;
    engine::DOPunchScale(T(), {0.1f, 0.1f, 1}, 1, 10, 1)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            most = std::max(most, T().LocalScale().x);
            least = std::min(least, T().LocalScale().x);
        })
        .OnComplete([&] { done = true; });
    Seconds(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(T().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_GT(most, 1.02f);  // frames sample the swings
    // The punch adds at most 0.1 to the starting scale of 1.
    EXPECT_LE(most, 1.1f + 1e-4f);
    EXPECT_LT(least, 0.97f);  // elasticity 1 swings back past the start

    T().SetLocalPosition({0, 0, 0});
    engine::DOPunchPosition(T(), {0.01f, 0.01f, 0}, 0.5f, 10, 1);
    Seconds(0.5);
    EXPECT_EQ(T().LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TweenKindsTest, PathsRunAtAnEvenSpeedThroughTheirPoints) {
    T().SetPosition({0, 0, 0});
    // The path begins at the current position, so it is 2 units long and runs at 1 unit per
    // second. It is at x 0.5 after half a second, at the corner after one and at the end after
    // two.
    engine::DOPath(T(), {{1, 0, 0}, {1, 1, 0}}, 2, engine::PathType::Linear).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(T().Position().x, 0.5f, 1e-5f);
    Seconds(0.5);
    EXPECT_NEAR(T().Position().x, 1, 1e-5f);
    EXPECT_NEAR(T().Position().y, 0, 1e-5f);
    Seconds(1);
    EXPECT_EQ(T().Position(), (Vector3{1, 1, 0}));

    // A curve through its own position and two more points, independent of the time scale.
    T().SetPosition({-1, -1, 0});
    float nearest = 10;
    engine::DOPath(T(), {{-1, -1, 0}, {0, 1, 0}, {2, 0, 0}}, 0.75f, engine::PathType::CatmullRom, 10)
        .SetEase(Ease::InQuad)
        .SetUpdate(true)
        .OnUpdate([&] { nearest = std::min(nearest, Vector3::Distance(T().Position(), {0, 1, 0})); });
    // Engine time stands still from here on. The path still moves because SetUpdate(true) takes it
    // off the time scale.
    engine::Time::timeScale = 0;
    Seconds(1);
    EXPECT_EQ(T().Position(), (Vector3{2, 0, 0}));
    // The curve should go through {0, 1, 0}, but positions are seen once per frame, so the nearest
    // one may be a little way off.
    EXPECT_LT(nearest, 0.3f);
}

TEST_F(TweenKindsTest, SpeedBasedPathAndRotation) {
    T().SetPosition({0, 0, 0});
    // With SetSpeedBased the last number is a speed. The path is 3 + 4 = 7 units long, so at 7
    // units per second it takes 1 second, as does a turn of 90 degrees at 90 per second.
    auto path = engine::DOPath(T(), {{3, 0, 0}, {3, 4, 0}}, 7, engine::PathType::Linear).SetSpeedBased();
    auto turn = engine::DOLocalRotate(T(), {0, 0, 90}, 90).SetSpeedBased();
    // The durations are read after a frame has run, when the tweens have started and their
    // distance is known.
    Frames(1);
    EXPECT_FLOAT_EQ(path.Duration(), 1);
    EXPECT_FLOAT_EQ(turn.Duration(), 1);
}

TEST_F(TweenKindsTest, RendererAndInterfaceTweens) {
    auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 0.5f, 0.25f, 1});
    sprite->SetDrawMode(engine::SpriteDrawMode::Tiled);
    sprite->SetSize({0.02f, 2.7f});
    auto* ui = engine::SceneManager::ActiveScene().CreateObject("Ui");
    auto* image = ui->AddComponent<engine::Image>();
    auto* rect = ui->AddComponent<engine::RectTransform>();
    auto* labelObj = engine::SceneManager::ActiveScene().CreateObject("Label");
    auto* label = labelObj->AddComponent<engine::TextLabel>();
    image->SetType(engine::ImageType::Filled);
    image->SetFillAmount(0);
    rect->SetAnchoredPosition({0, -2500});

    engine::DOFade(*sprite, 0, 1).SetEase(Ease::Linear);
    engine::DOSize(*sprite, {0.02f, 1}, 1).SetEase(Ease::Linear);
    // The delay counts before the fill begins. After 0.5 seconds the fill has run for 0.3 of its
    // 1.5 seconds and reads 0.2; it is full at 1.7 seconds, within the 2 seconds run in all.
    engine::DOFillAmount(*image, 1, 1.5f).SetDelay(0.2f).SetEase(Ease::Linear);
    engine::DOColor(*image, {0, 0, 0, 0.5f}, 1);
    engine::DOFade(*label, 0.25f, 1);
    // OutBack goes past its target on the way, but the end value must still be exactly -150.
    engine::DOAnchorPosY(*rect, -150, 0.3f).SetEase(Ease::OutBack, 1.05f);
    EXPECT_TRUE(engine::IsTweening(*sprite));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(sprite->Color().a, 0.5f);
    EXPECT_EQ(sprite->Color().g, 0.5f);  // a fade leaves the other channels alone
    // Half way from 2.7 to 1 is 1.85.
    EXPECT_FLOAT_EQ(sprite->Size().y, 1.85f);
    EXPECT_NEAR(image->FillAmount(), 0.3f / 1.5f, 1e-5f);
    Seconds(1.5);
    EXPECT_EQ(sprite->Color(), (engine::Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(sprite->Size(), (engine::Vector2{0.02f, 1}));
    EXPECT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(image->Color(), (engine::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(label->Color().a, 0.25f);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{0, -150}));

    // A destroyed renderer stops its tween silently.
    auto tw = engine::DOFade(*sprite, 1, 1);
    // After this the test looks at the tween handle alone and does not touch sprite again.
    engine::Destroy(sprite);
    Frames(2);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenKindsTest, ValueTweensCallBackWithTheCurrentValue) {
    std::vector<float> values;
    // The callbacks hold references to values and stored, so both must outlive the tweens.
    engine::DOVirtualFloat(0.68f, 2.36f, 3, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    float stored = 5;
    engine::DOFloat([&] { return stored; }, [&](float v) { stored = v; }, 1, 1).SetEase(Ease::Linear);
    Seconds(3);
    // Three seconds are 24 frames with one call each, and there is no extra call for the start
    // value. Entry 11 is therefore the 12th frame, at 1.5 seconds, half way: 0.68 + 0.84 = 1.52.
    ASSERT_EQ(values.size(), 24u);
    EXPECT_NEAR(values[11], 0.68f + 1.68f * 0.5f, 1e-5f);
    EXPECT_EQ(values.back(), 2.36f);
    EXPECT_EQ(stored, 1.0f);
}

}  // namespace
