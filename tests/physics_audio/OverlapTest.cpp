#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace madobe {
namespace {

// Writes "enter:<tag>" and "exit:<tag>" for each overlap call it receives.
class TagLog : public Component {
public:
    std::vector<std::string>* events = nullptr;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        events->push_back("enter:" + other.gameObject().tag);
    }
    void OnTriggerExit2D(Collider2D& other) override { events->push_back("exit:" + other.gameObject().tag); }
};

class OverlapTest : public ::testing::Test {
protected:
    GameObject& Area(const std::string& tag, Vec2 at, std::vector<std::string>& log) {
        GameObject& o = world.CreateObject(tag);
        o.tag = tag;
        o.transform().localPosition = {at.x, at.y, 0};
        o.AddComponent<TagLog>().events = &log;
        return o;
    }
    void Frame() { world.Step(1.0 / 60); }
    // declared before the world, so they outlive the exits sent as it shuts down
    std::vector<std::string> plant, soil, a, b;
    World world;
};

TEST_F(OverlapTest, StartAndEndReachBothSidesOncePerPair) {
    GameObject& p = Area("plant", {0, 300}, plant);
    p.AddComponent<CircleCollider2D>().radius = 40;
    GameObject& s = Area("sand", {0, 0}, soil);
    s.AddComponent<BoxCollider2D>().size = {800, 100};
    Frame();
    EXPECT_TRUE(plant.empty());

    p.transform().localPosition = {390, 80, 0};  // the circle's edge reaches the box's corner area
    Frame();
    Frame();
    EXPECT_EQ(plant, (std::vector<std::string>{"enter:sand"}));
    EXPECT_EQ(soil, (std::vector<std::string>{"enter:plant"}));

    p.transform().localPosition = {0, 400, 0};
    Frame();
    Frame();
    EXPECT_EQ(plant, (std::vector<std::string>{"enter:sand", "exit:sand"}));
    EXPECT_EQ(soil, (std::vector<std::string>{"enter:plant", "exit:plant"}));
}

TEST_F(OverlapTest, ShapesFollowRotationAndScale) {
    GameObject& bar = Area("bar", {0, 0}, a);
    bar.AddComponent<BoxCollider2D>().size = {400, 20};
    bar.transform().localRotation = 90;  // now a tall bar
    GameObject& dot = Area("dot", {0, 150}, b);
    dot.AddComponent<CircleCollider2D>().radius = 5;
    Frame();
    EXPECT_EQ(b, (std::vector<std::string>{"enter:bar"}));
    dot.transform().localPosition = {150, 0, 0};
    Frame();
    EXPECT_EQ(b.back(), "exit:bar");
    bar.transform().localScale = {1, 20, 1};  // widened across x
    Frame();
    EXPECT_EQ(b.back(), "enter:bar");
}

TEST_F(OverlapTest, DisablingOrDestroyingAnAreaEndsItsOverlaps) {
    GameObject& p = Area("plant", {0, 0}, plant);
    p.AddComponent<CircleCollider2D>();
    GameObject& s = Area("sand", {0, 0}, soil);
    auto& box = s.AddComponent<BoxCollider2D>();
    Frame();
    ASSERT_EQ(plant.size(), 1u);
    box.SetEnabled(false);
    EXPECT_EQ(plant.back(), "exit:sand");
    box.SetEnabled(true);
    Frame();
    EXPECT_EQ(plant.back(), "enter:sand");
    s.SetActive(false);
    EXPECT_EQ(plant.back(), "exit:sand");
    EXPECT_EQ(plant.size(), 4u);
}

TEST_F(OverlapTest, DynamicBodiesFallAndLandUntilMadeKinematic) {
    GameObject& ground = world.CreateObject("ground");
    auto& floor = ground.AddComponent<BoxCollider2D>();
    floor.isTrigger = false;
    floor.size = {1000, 100};  // top at y = 50
    GameObject& cactus = world.CreateObject("cactus");
    cactus.transform().localPosition = {0, 400, 0};
    auto& solid = cactus.AddComponent<BoxCollider2D>();
    solid.isTrigger = false;
    solid.size = {80, 80};
    auto& body = cactus.AddComponent<Rigidbody2D>();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(cactus.transform().position().y, 90, 1.0) << "rests on the ground's top";

    cactus.transform().localPosition = {0, 300, 0};
    body.SetKinematic(true);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(cactus.transform().position().y, 300) << "a kinematic body stays put";
}

// Only objects with areas are looked at each frame; overlaps that begin together still reach
// the areas in the order of the scene, not the order they were switched on.
TEST_F(OverlapTest, OverlapsThatBeginTogetherArriveInSceneOrder) {
    std::vector<std::string>& order = a;  // the fixture's logs outlive the world
    GameObject& row = world.CreateObject("row");
    for (int i = 0; i < 500; ++i) world.CreateObject("plain", &row.transform());  // no areas
    GameObject& first = Area("first", {0, 0}, order);
    GameObject& second = Area("second", {0, 0}, order);
    second.transform().SetParent(&row.transform());  // now before "first" in the visit
    GameObject& soilArea = Area("soil", {0, 0}, soil);
    auto& firstArea = first.AddComponent<CircleCollider2D>();
    auto& secondArea = second.AddComponent<CircleCollider2D>();
    auto& box = soilArea.AddComponent<BoxCollider2D>();
    firstArea.SetEnabled(false);
    secondArea.SetEnabled(false);
    box.SetEnabled(false);
    Frame();
    firstArea.SetEnabled(true);  // switched on first, but comes later in the scene
    box.SetEnabled(true);
    secondArea.SetEnabled(true);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"enter:first", "enter:second", "enter:soil", "enter:soil"}))
        << "the two circles meet each other before either meets the soil";
    EXPECT_EQ(soil, (std::vector<std::string>{"enter:second", "enter:first"})) << "second comes first in the scene";
}

}  // namespace
}  // namespace madobe
