/*
 * Pins down the object model's rules: when hooks run, when destroyed things really go, what
 * handles read afterwards, and how lookup, prefabs and the hierarchy behave. Probe components
 * append their hooks to one global list, and the tests compare that list after stepping the world.
 * Most effects come in two stages, a mark at the call and the real change during a step, so the
 * tests look both before and after Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"

namespace madobe {
namespace {

// Shared by all probes and tests in the process, so SetUp clears it; probes destroyed along with
// an earlier test's world may have written to it.
std::vector<std::string> g_events;

// Records every hook it receives as "<name>.<hook>".
class Probe : public Component {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    // The callbacks run after the hook is recorded. Outside a build scope AddComponent has already
    // run Awake when it returns, so an onAwake set on its result comes too late; onUpdate can be
    // set up to the next step.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;

protected:
    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { g_events.push_back(name_ + "." + hook); }
    std::string name_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    World world;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject& obj = world.CreateObject("a");
    obj.AddComponent<Probe>("a");
    // Awake and OnEnable run inside AddComponent, without a step. Start waits for the first frame
    // and runs there just before the first Update.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
    world.Destroy(obj);
    world.Step(1.0 / 60);
    EXPECT_EQ(g_events.back(), "a.OnDestroy");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.OnDestroy"), 1);
}

TEST_F(LifecycleTest, BuildScopeWakesAfterWiringAndInactiveObjectsWaitForActivation) {
    GameObject* inactive = nullptr;
    {
        // Hooks are held back until the scope closes, so objects can be wired together before one
        // of them wakes. The inner braces end the scope; b is inactive by then and stays asleep.
        World::BuildScope scope(world);
        GameObject& a = world.CreateObject("a");
        a.AddComponent<Probe>("a");
        inactive = &world.CreateObject("b", &a.transform());
        inactive->AddComponent<Probe>("b");
        inactive->SetActive(false);
        EXPECT_TRUE(g_events.empty()) << "nothing wakes while the scope is open";
    }
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(0.016);
    inactive->SetActive(true);
    world.Step(0.016);
    // In the second frame b.Start comes before a.Update: pending starts run ahead of the frame's
    // updates, even when their object was made later.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake",
                                                  "b.OnEnable", "b.Start", "a.Update", "b.Update"}));
    inactive->transform().parent()->gameObject().SetActive(false);
    EXPECT_EQ(g_events.back(), "b.OnDisable") << "deactivating a parent disables the subtree";
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadEmpty) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.transform());
    Probe& probe = child.AddComponent<Probe>("child");
    Ref<GameObject> parentRef(parent);
    Ref<Probe> probeRef(probe);
    world.Step(0.016);

    // destroyed from inside an Update: the rest of the frame still sees it, flagged
    probe.onUpdate = [&] { world.Destroy(parent); };
    // The probe destroys its own parent here, so the world has to keep both alive until the update
    // has returned.
    world.Step(0.016);
    EXPECT_FALSE(parentRef) << "gone after the frame that destroyed it";
    EXPECT_FALSE(probeRef) << "components go with their object";
    // The child goes once, through its parent, although it was in the middle of its own update.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "child.OnDestroy"), 1);

    // a reused slot must not bring the old handle back to life
    GameObject& fresh = world.CreateObject("fresh");
    fresh.AddComponent<Probe>("fresh");
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(probeRef);
}

// Two live worlds hand out the same first id; each handle reads only its own world's object,
// whichever world was made last, and reads empty once its world is gone.
TEST_F(LifecycleTest, RefsResolveThroughTheirOwnWorld) {
    GameObject& first = world.CreateObject("first");
    Probe& probe = first.AddComponent<Probe>("probe");
    const Ref<GameObject> firstRef(first);
    const Ref<Probe> probeRef(probe);
    Ref<GameObject> laterRef;
    {
        World later;
        GameObject& other = later.CreateObject("other");
        // The test depends on this: unless the ids collide, a handle that looked in the wrong
        // world could still appear to work.
        ASSERT_EQ(other.id(), first.id());
        laterRef = Ref<GameObject>(other);
        EXPECT_EQ(firstRef.Get(), &first);
        EXPECT_EQ(probeRef.Get(), &probe);
        EXPECT_EQ(laterRef.Get(), &other);
        // Equal ids do not make equal handles; the world counts too.
        EXPECT_FALSE(firstRef == laterRef);
    }
    EXPECT_EQ(firstRef.Get(), &first);
    // later ended with the inner scope, and the handle must notice that without touching it.
    EXPECT_EQ(laterRef.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyWithinTheFrameStopsUpdatesAndDelayedDestroyWaits) {
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Probe>("a");
    GameObject& b = world.CreateObject("b");
    b.AddComponent<Probe>("b");
    Ref<GameObject> bRef(b);
    world.Step(0.016);
    g_events.clear();

    world.Destroy(a);
    world.Destroy(b, 0.1f);
    // Flagged at once, though the object can still be used until the step. An object destroyed
    // between frames gets no Update in the next one.
    EXPECT_TRUE(a.destroyPending());
    world.Step(0.05);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.Update"), 0);
    EXPECT_TRUE(bRef);
    // The time adds up to 0.05 + 0.06 = 0.11 s, past the 0.1 s asked for.
    world.Step(0.06);
    EXPECT_FALSE(bRef);
}

// Calls back from OnDestroy, to look around while the flush is under way.
class OnDestroyCall : public Component {
public:
    std::function<void()> call;

protected:
    void OnDestroy() override {
        if (call) call();
    }
};

TEST_F(LifecycleTest, ManySiblingsGoInOneFlushAndTheRestKeepTheirOrder) {
    GameObject& row = world.CreateObject("row");
    std::vector<Ref<GameObject>> kids;
    for (int i = 0; i < 3000; ++i) kids.emplace_back(world.CreateObject("c" + std::to_string(i), &row.transform()));
    // while the others go, a handler still finds a sibling that stays, and no freed one
    std::vector<std::string> seen;
    // Child 10 is itself among the destroyed. Child 8 was destroyed before it and is already freed
    // when this runs, so Find has to cope with a child list that is partly emptied.
    kids[10].Get()->AddComponent<OnDestroyCall>().call = [&] {
        GameObject* keep = row.Find("c2999");
        seen.push_back(keep ? keep->name : "none");
        seen.push_back(row.Find("c8") ? "c8 still there" : "c8 gone");
    };
    for (int i = 0; i < 3000; i += 2) world.Destroy(*kids[static_cast<std::size_t>(i)].Get());
    // The longer delay is queued first on purpose: a list that stopped at the first entry not yet
    // due would hold back child 3.
    world.Destroy(*kids[1].Get(), 0.3f);
    world.Destroy(*kids[3].Get(), 0.1f);
    world.Step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"c2999", "c8 gone"}));
    // The even half is gone. The odd ones, including the two with timers, remain in order, so
    // index i holds c(2i + 1): index 0 is c1 and index 1499 is c2999.
    ASSERT_EQ(row.transform().childCount(), 1500u);
    for (std::size_t i = 0; i < 1500; ++i) {
        ASSERT_EQ(row.transform().GetChild(i)->gameObject().name, "c" + std::to_string(2 * i + 1));
    }
    // About 0.117 s in total, past child 3's 0.1 s but short of child 1's 0.3 s, which the next
    // step passes.
    world.Step(0.1);
    EXPECT_TRUE(kids[1]) << "the later of two timed destroys waits for its own time";
    EXPECT_FALSE(kids[3]);
    world.Step(0.2);
    EXPECT_FALSE(kids[1]);
    EXPECT_EQ(row.transform().childCount(), 1498u);
    EXPECT_EQ(row.transform().GetChild(0)->gameObject().name, "c5");
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    GameObject& obj = world.CreateObject("obj");
    Probe& first = obj.AddComponent<Probe>("first");
    obj.AddComponent<Probe>("second");
    Ref<Probe> firstRef(first);
    world.Destroy(first);
    // A component marked for destruction disappears from lookups at once, before the step frees
    // it, so both calls already give the second probe.
    EXPECT_EQ(obj.GetComponent<Probe>(), obj.GetComponents<Probe>().front());
    EXPECT_EQ(obj.GetComponents<Probe>().size(), 1u);
    world.Step(0.016);
    EXPECT_FALSE(firstRef);
    // Looked up by id first, to show that the object outlived its component before obj is used
    // again.
    ASSERT_TRUE(world.Resolve(obj.id()));
    EXPECT_EQ(obj.GetComponents<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, InstantiateKeepsTheTemplatesLocalValuesUnderItsNewParent) {
    // The builder receives only the root, so it reaches the world through World::Current(). It
    // runs anew for each instance, which is why img.Awake is counted twice below.
    const Prefab plant{"plant",
                       [](GameObject& root) {
                           root.transform().localPosition = {10, 20, 0};
                           root.transform().localScale = {0.5f, 0.5f, 1};
                           GameObject& img = World::Current().CreateObject("img", &root.transform());
                           img.transform().localPosition = {0, 40, 0};
                           img.AddComponent<Probe>("img");
                       },
                       false};
    GameObject& sill = world.CreateObject("sill");
    sill.transform().localPosition = {100, -300, 0};
    GameObject& a = world.Instantiate(plant, &sill.transform());
    GameObject& b = world.Instantiate(plant, &sill.transform());
    EXPECT_NE(a.id(), b.id());
    for (GameObject* p : {&a, &b}) {
        EXPECT_EQ(p->transform().localPosition, (Vec3{10, 20, 0}));
        GameObject* img = p->Find("img");
        ASSERT_TRUE(img);
        EXPECT_EQ(img->transform().localPosition, (Vec3{0, 40, 0}));
        const Vec3 w = img->transform().position();
        // The sill's 100 plus the root's 10. For y, the root's scale of 0.5 halves the image's
        // offset: -300 + 20 + 20 = -260.
        EXPECT_FLOAT_EQ(w.x, 110);
        EXPECT_FLOAT_EQ(w.y, -300 + 20 + 40 * 0.5f);
    }
    EXPECT_EQ(sill.transform().GetChild(1), &b.transform()) << "instances join in sibling order";
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "img.Awake"), 2);
}

TEST_F(LifecycleTest, FindFirstSkipsInactiveDisabledAndDestroyedComponents) {
    // The three unfit objects stay in the world to the end, so the last search must pass over all
    // of them to reach the live one.
    GameObject& off = world.CreateObject("off");
    off.AddComponent<Probe>("off");
    off.SetActive(false);
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr);
    GameObject& disabled = world.CreateObject("disabled");
    disabled.AddComponent<Probe>("disabled").SetEnabled(false);
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr);
    GameObject& dying = world.CreateObject("dying");
    dying.AddComponent<Probe>("dying");
    // No step follows: a pending destroy is enough to hide the component.
    world.Destroy(dying);
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr);
    GameObject& on = world.CreateObject("on");
    Probe& live = on.AddComponent<Probe>("on");
    EXPECT_EQ(world.FindFirst<Probe>(), &live);
    EXPECT_EQ(world.FindByName("on"), &on);
    EXPECT_EQ(world.FindByName("off"), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndReparenting) {
    GameObject& root = world.CreateObject("root");
    GameObject& a = world.CreateObject("a", &root.transform());
    GameObject& b = world.CreateObject("b", &root.transform());
    GameObject& c = world.CreateObject("c", &root.transform());
    // The order b, c, a is left, with c at index 1.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(root.transform().GetChild(2), &a.transform());
    EXPECT_EQ(c.transform().GetSiblingIndex(), 1u);
    root.transform().localPosition = {50, 50, 0};
    // Degrees, anticlockwise: the child's offset (10, 0) turns into (0, 10), and with the root at
    // (50, 50) it lands on (50, 60).
    root.transform().localRotation = 90;
    c.transform().localPosition = {10, 0, 0};
    const Vec3 before = c.transform().position();
    EXPECT_NEAR(before.x, 50, 1e-4);
    EXPECT_NEAR(before.y, 60, 1e-4);
    // Without a parent the local values have to be worked out again, or c would jump to (10, 0).
    c.transform().SetParentKeepWorld(nullptr);
    EXPECT_NEAR(c.transform().position().x, 50, 1e-4);
    EXPECT_NEAR(c.transform().position().y, 60, 1e-4);
    // The chain is now root, b, a, which makes a a descendant of root.
    a.transform().SetParent(&b.transform());
    root.transform().SetParent(&a.transform());  // would be a loop: refused
    EXPECT_EQ(root.transform().parent(), nullptr);
}

}  // namespace
}  // namespace madobe
