#include <gtest/gtest.h>

#include "platform/anim/Animation.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {
namespace {

TEST(AnimationSample, FollowsItsKeysWrapsWhenLoopingAndHoldsItsEnd) {
    AnimationTrack once{AnimatedProperty::Y, {{0, 0}, {1, 10, Ease::Linear}, {2, 4, Ease::Linear}}};
    AnimationTrack loop = once;
    loop.loop = true;
    struct Case {
        const AnimationTrack* track;
        float time;
        float value;
    };
    const Case cases[] = {
        {&once, -1, 0},  {&once, 0, 0},   {&once, 0.5f, 5}, {&once, 1, 10},   {&once, 1.5f, 7},
        {&once, 2, 4},   {&once, 9, 4},   {&loop, 2.5f, 5}, {&loop, 3.25f, 8.5f}, {&loop, 4.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(Animation::Sample(*c.track, c.time), c.value, 1e-4);
    }
    // an eased segment starts and ends on its keys and moves in between
    AnimationTrack eased{AnimatedProperty::Rotation, {{0, 0}, {1, 3}}};
    EXPECT_NEAR(Animation::Sample(eased, 0.5f), 1.5f, 1e-4);  // in-out sine is symmetric
    EXPECT_LT(Animation::Sample(eased, 0.25f), 0.75f);
}

class AnimationTest : public ::testing::Test {
protected:
    GameObject& Make() {
        GameObject& obj = world.CreateUIObject("mark");
        obj.AddComponent<Image>();
        obj.transform().localScale = {2, 2, 1};
        obj.transform().localPosition = {10, 20, 0};
        Animation& anim = obj.AddComponent<Animation>();
        anim.tracks = {
            {AnimatedProperty::Scale, {{0, 0}, {0.5f, 1, Ease::Linear}}},
            {AnimatedProperty::Alpha, {{0, 1}, {0.5f, 1}, {1, 0, Ease::Linear}}},
        };
        return obj;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    World world;
};

TEST_F(AnimationTest, PlaysFromItsRestPoseEachTimeTheObjectComesBack) {
    GameObject& obj = Make();
    Image& image = *obj.GetComponent<Image>();
    Transform& t = obj.transform();
    world.Step(1.0 / 60);
    EXPECT_NEAR(t.localScale.x, 0, 0.1f);  // starts from its first key before it is drawn
    Run(0.25);
    EXPECT_NEAR(t.localScale.x, 1, 0.1f);  // half of the rest scale 2
    Run(1);
    EXPECT_FLOAT_EQ(t.localScale.x, 2);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FALSE(obj.GetComponent<Animation>()->isPlaying());
    EXPECT_FLOAT_EQ(t.localPosition.x, 10) << "what the clip does not animate stays";

    // an ended clip lets go of the object
    t.localScale = {5, 5, 1};
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(t.localScale.x, 5);

    // shown again, it plays again from the first pose, not from where it ended
    obj.SetActive(false);
    obj.SetActive(true);
    world.Step(1.0 / 60);
    EXPECT_NEAR(t.localScale.x, 0, 0.1f);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    Run(1.2);
    EXPECT_FLOAT_EQ(t.localScale.x, 2);
}

TEST_F(AnimationTest, StopsWhereItIsWhenDisabled) {
    GameObject& obj = Make();
    Run(0.25);
    const float mid = obj.transform().localScale.x;
    obj.GetComponent<Animation>()->SetEnabled(false);
    Run(1);
    EXPECT_FLOAT_EQ(obj.transform().localScale.x, mid);
}

// Looping copies made in the same frame start at their own points of the loop.
TEST_F(AnimationTest, RandomPhasesKeepCopiesOutOfStep) {
    Random::Seed(3);
    std::vector<GameObject*> copies;
    for (int i = 0; i < 4; ++i) {
        GameObject& obj = world.CreateUIObject("sway");
        obj.AddComponent<Animation>().tracks = {
            {AnimatedProperty::Rotation, {{0, 0}, {1, 3}, {2, 0}, {3, -3}, {4, 0}}, true, true}};
        copies.push_back(&obj);
    }
    Run(0.5);
    for (std::size_t i = 1; i < copies.size(); ++i) {
        EXPECT_NE(copies[i]->transform().localRotation, copies[0]->transform().localRotation);
    }
    for (GameObject* c : copies) {
        EXPECT_LE(std::abs(c->transform().localRotation), 3.0f);
    }
}

}  // namespace
}  // namespace madobe
