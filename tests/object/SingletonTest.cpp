/*
 * Checks how a singleton component is found, which one wins when there are two, and what is logged
 * when none can be found. The fixture routes error lines into a vector, so a test can demand
 * silence or exactly one complaint. Components are added directly, inside a build scope or by a
 * scene builder, because the moment of creation decides which instance is returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "platform/log/Log.hpp"

namespace madobe {

// Adds nothing of its own, so what is tested comes from the base template; its class name is
// expected in the error lines.
class Controller : public SingletonComponent<Controller> {};

namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before errors and world are
        // destroyed; lines logged while the world shuts down no longer reach the vector.
        Log::SetSink({});
        Log::SetEchoToStderr(true);
    }
    World world;
    std::vector<std::string> errors;
};

TEST_F(SingletonTest, InstanceIsFoundBeforeItsOwnAwakeAndStays) {
    Controller* seen = nullptr;
    {
        World::BuildScope scope(world);
        Controller& c = world.CreateObject("manager").AddComponent<Controller>();
        seen = Controller::Instance();  // its Awake has not run yet
        EXPECT_EQ(seen, &c);
    }
    world.Step(0.016);
    EXPECT_EQ(Controller::Instance(), seen);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SingletonTest, ADuplicateDestroysItselfNotItsObjectAndNamesTheHolder) {
    {
        World::BuildScope scope(world);
        world.CreateObject("first").AddComponent<Controller>();
        world.CreateObject("second").AddComponent<Controller>();
    }
    world.Step(0.016);
    int count = 0;
    // Counts components, not objects: both objects stay, but only one of the two controllers may
    // remain.
    world.VisitObjects(
        [&](GameObject& o) { count += static_cast<int>(o.GetComponents<Controller>().size()); });
    EXPECT_EQ(count, 1);
    EXPECT_EQ(&Controller::Instance()->gameObject(), world.FindByName("first"));
    EXPECT_TRUE(world.FindByName("second")) << "only the component goes";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Controller"), std::string::npos);
    // The quotes are part of the search, so only the holder's quoted name matches.
    EXPECT_NE(errors[0].find("\"first\""), std::string::npos);
}

TEST_F(SingletonTest, AfterASceneChangeTheNewScenesInstanceIsReturned) {
    world.scenes().Register("A", [](World& w) { w.CreateObject("a").AddComponent<Controller>(); });
    world.scenes().Register("B", [](World& w) { w.CreateObject("b").AddComponent<Controller>(); });
    world.scenes().Load("A");
    // Asking while A is open makes A's controller the known instance, which the load of B then has
    // to displace.
    Controller* a = Controller::Instance();
    ASSERT_TRUE(a);
    world.scenes().Load("B");
    Controller* b = Controller::Instance();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->gameObject().name, "b");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SingletonTest, InactiveComponentIsNotFoundAndTheMissCostsOneErrorLine) {
    GameObject& off = world.CreateObject("off");
    // Switched off before the component is added, so the controller is never on an active object.
    off.SetActive(false);
    off.AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Controller"), std::string::npos);
}

TEST_F(SingletonTest, SurvivesSceneLoadsWhenTheSceneAsksForIt) {
    world.scenes().Register("A", [](World& w) {
        Controller& c = w.CreateObject("keeper").AddComponent<Controller>();
        c.dontDestroyOnLoad = true;
    });
    // An empty scene, so the controller found after loading B can only be the one kept from A.
    world.scenes().Register("B", [](World&) {});
    world.scenes().Load("A");
    Controller* c = Controller::Instance();
    world.scenes().Load("B");
    EXPECT_EQ(Controller::Instance(), c);
}

}  // namespace
}  // namespace madobe
