/*
 * Feeds pointer input to buttons, labels and plain images and checks which object hears which
 * event, and in what order. Down, Move and Up only queue input; a Step hands it out. Recorders
 * write "name.event" into log, while onClick listeners write into clicks, so a click event that
 * reaches an object can be told from a button that really fires. Later tests destroy objects or
 * load a scene from inside a handler, and the last ones call Event directly, without a world.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UiFixture.hpp"

namespace madobe {
namespace {

using Log = std::vector<std::string>;

// Two buttons side by side, A with a label child; each logs its pointer events.
class PointerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        a = &MakeButton("A", {-200, 0});
        b = &MakeButton("B", {200, 0});
        // The label has a recorder but no Button, so it hears events itself while a click on it
        // still belongs to A.
        GameObject& label = world.CreateUIObject("label", &a->transform());
        static_cast<RectTransform&>(label.transform()).sizeDelta = {100, 50};
        label.AddComponent<Text>().text = "A";
        label.AddComponent<PointerRecorder>("label", log);
    }

    Button& MakeButton(const std::string& name, Vec2 at) {
        Image& image = MakeImage(name, at, {200, 200});
        image.gameObject().AddComponent<PointerRecorder>(name, log);
        Button& button = image.gameObject().AddComponent<Button>();
        // Without a fade the tint reaches its new colour in a single step.
        button.colors.fadeDuration = 0;
        // The name is copied, since the listener outlives the argument it came from.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Empties the log as it returns it, so the next check sees only what came after this one.
    Log TakeLog() {
        Log out;
        out.swap(log);
        return out;
    }

    Log log;
    Log clicks;
    Ref<Button> a;
    Ref<Button> b;
    // A covers x -300 to -100 and y -100 to 100, while the label reaches only 25 above the centre;
    // y = 50 is clear of it.
    static constexpr Vec2 kA{-250, 50};  // on A, off its label
    static constexpr Vec2 kLabel{-200, 0};
    static constexpr Vec2 kB{200, 0};
    static constexpr Vec2 kNowhere{0, 500};
};

TEST_F(PointerTest, EventsWaitForTheNextFrame) {
    Down(kA);
    Up(kA);
    EXPECT_TRUE(log.empty());
    Step();
    // Enter comes first although no Move was sent: a press also brings the pointer to its place.
    EXPECT_EQ(TakeLog(), (Log{"A.enter", "A.down", "A.up", "A.click"}));
    EXPECT_EQ(clicks, Log{"A"});
}

TEST_F(PointerTest, EnterAndExitFollowTheObjectUnderThePointerAndItsParents) {
    Move(kA);
    Step();
    EXPECT_EQ(TakeLog(), Log{"A.enter"});
    Move(kLabel);  // the label is inside A: A is still under the pointer
    Step();
    EXPECT_EQ(TakeLog(), Log{"label.enter"});
    Move(kB);
    Step();
    // Exits go from the child up to its parent, and all come before the new object's enter.
    EXPECT_EQ(TakeLog(), (Log{"label.exit", "A.exit", "B.enter"}));
    Move(kNowhere);
    Step();
    EXPECT_EQ(TakeLog(), Log{"B.exit"});

    // hover goes on while a button is held (and A, a drag handler, gets the drag)
    Down(kA);
    Move(kB);
    Step();
    // Both inputs fall in one step but are handled one after the other. The drag goes to A, where
    // the press was, even with the pointer already on B.
    EXPECT_EQ(TakeLog(), (Log{"A.enter", "A.down", "A.exit", "B.enter", "A.beginDrag", "A.drag"}));
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
    struct Case {
        const char* name;
        Vec2 down, up;
        Log clicks;
    };
    const Case cases[] = {
        {"on A", kA, kA, {"A"}},
        {"label to A: both reach A's handler", kLabel, kA, {"A"}},
        {"A to B", kA, kB, {}},
        {"nowhere to A", kNowhere, kA, {}},
    };
    // plain buttons with a plain label, as the scenes make them: no drag handler to take the press
    for (const char* name : {"A", "B", "label"})
        world.FindByName(name)->GetComponent<PointerRecorder>()->SetEnabled(false);
    // The recorders are off, so only clicks tells the outcome here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Down(c.down);
        Up(c.up);
        // Takes the pointer off the buttons; left on A, it would keep the button highlighted and
        // the Normal check below would fail. It also gives the next case the same start.
        Move(kNowhere);
        Step();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(a->state(), ButtonState::Normal);  // the release reached the pressed button
    }
}

TEST_F(PointerTest, ButtonTintShowsItsStateWithoutTouchingTheGraphicColour) {
    Graphic& image = *a->gameObject().GetComponent<Graphic>();
    image.color = {1, 1, 1, 0.3f};  // as the game dims a cactus
    const ColorBlock& c = a->colors;
    struct StepCase {
        const char* name;
        std::function<void()> act;
        Color tint;
    };
    // The order matters, as each step goes on from the state the last one left. Sliding back shows
    // pressed without a new press, because the button is still held, and enabling shows
    // highlighted because the pointer never left A.
    const StepCase steps[] = {
        {"hover", [&] { Move(kA); }, c.highlightedColor},
        {"press", [&] { Down(kA); }, c.pressedColor},
        {"slide off while held", [&] { Move(kNowhere); }, c.normalColor},
        {"slide back", [&] { Move(kA); }, c.pressedColor},
        {"release", [&] { Up(kA); }, c.highlightedColor},
        {"disable", [&] { a->SetInteractable(false); }, c.disabledColor},
        {"enable", [&] { a->SetInteractable(true); }, c.highlightedColor},
    };
    for (const StepCase& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        Step();
        EXPECT_EQ(image.tint, s.tint);
        EXPECT_EQ(image.color, (Color{1, 1, 1, 0.3f}));
    }
    // The drawn alpha is the product of the graphic's own alpha and the tint's, so a dimmed image
    // stays dimmed in every state.
    EXPECT_FLOAT_EQ(image.drawnColor().a, 0.3f * c.highlightedColor.a);
}

TEST_F(PointerTest, TintFadesOverItsDurationInFrames) {
    Graphic& image = *a->gameObject().GetComponent<Graphic>();
    a->colors.fadeDuration = 0.1f;
    Down(kA);
    Step();  // a sixth of the fade
    EXPECT_GT(image.tint.r, a->colors.pressedColor.r);
    EXPECT_LT(image.tint.r, 1.0f);
    // With the step above this makes seven frames, 7/60 or about 0.117 s, one more than the 0.1 s
    // fade needs.
    for (int i = 0; i < 6; ++i) Step();
    EXPECT_EQ(image.tint, a->colors.pressedColor);
}

TEST_F(PointerTest, DisabledButtonTakesTheTapButDoesNotClick) {
    a->SetInteractable(false);
    Tap(kA);
    // The click event still reaches the object, as the recorder shows; it is the Button that does
    // not pass it on to onClick.
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(TakeLog(), (Log{"A.enter", "A.down", "A.up", "A.click"}));  // B behind sees nothing
}

TEST_F(PointerTest, GraphicWithoutHandlersBlocksWhatIsBehindIt) {
    // It has no recorder and is no child of a button, so no handler is found from it upwards and
    // nothing is logged.
    MakeImage("blocker", {0, 0}, {1080, 1920});  // drawn last, over both buttons
    Tap(kA);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, DragStartsPastTheThresholdGoesToThePressedObjectAndSuppressesTheClick) {
    struct Case {
        const char* name;
        float distance;
        Log events;
    };
    const Case cases[] = {
        {"a shaky tap", EventSystem::kDragThreshold - 1, {"P.down", "P.up", "P.click"}},
        {"a drag", EventSystem::kDragThreshold + 1, {"P.down", "P.beginDrag", "P.drag", "P.up", "P.endDrag"}},
    };
    Image& plant = MakeImage("P", {0, -400}, {100, 100});
    // Kept by reference because the event data it stored is read at the end of the test.
    auto& recorder = plant.gameObject().AddComponent<PointerRecorder>("P", log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Down({0, -400});
        Move({c.distance, -400});
        Up({c.distance, -400});
        Step();
        Log got;
        for (const std::string& e : TakeLog()) {
            // Whether enter and exit appear depends on where the last case left the pointer, so
            // they are left out of the comparison.
            if (e != "P.enter" && e != "P.exit") got.push_back(e);
        }
        EXPECT_EQ(got, c.events);
    }

    // a long drag across B: every move reaches the plant, B only sees the pointer pass
    recorder.received.clear();
    Down({0, -400});
    // Off the plant, whose top edge is at -350, but not yet on B, which begins at x = 100.
    Move({50, -200});
    Move(kB);
    Up(kB);
    Step();
    EXPECT_EQ(TakeLog(),
              (Log{"P.down", "P.exit", "P.beginDrag", "P.drag", "B.enter", "P.drag", "P.up", "P.endDrag"}));
    EXPECT_TRUE(clicks.empty());
    // The last event is endDrag. It went to the plant, yet its hit names B, the object under the
    // pointer at release.
    const PointerEventData& last = recorder.received.back();
    EXPECT_EQ(last.pressPosition, Screen({0, -400}));
    EXPECT_EQ(last.position, Screen(kB));
    EXPECT_EQ(last.worldPosition, kB);
    EXPECT_EQ(last.hit.Get(), &b->gameObject());
    // The plant's last three events are drag, up and endDrag, so the third from the end is the
    // second drag.
    const PointerEventData& secondDrag = recorder.received[recorder.received.size() - 3];
    // Measured from the previous move, not from the press.
    EXPECT_EQ(secondDrag.delta, Screen(kB) - Screen({50, -200}));
    EXPECT_TRUE(secondDrag.dragging);
}

TEST_F(PointerTest, ButtonWithoutDragHandlerClicksAfterAMoveOverTheThreshold) {
    a->gameObject().GetComponent<PointerRecorder>()->SetEnabled(false);  // it would take the drag
    // y = 70 keeps the whole move on A but above the label, whose recorder is still on and would
    // take the press.
    Down({-250, 70});
    Move({-180, 70});
    Up({-180, 70});
    Step();
    EXPECT_EQ(clicks, Log{"A"});
}

TEST_F(PointerTest, LeavingEndsThePressWithoutAClick) {
    Down(kA);
    Step();
    events().PointerLeave(0);
    Step();
    // The held press is let go before the exit, and no click follows the up.
    EXPECT_EQ(TakeLog(), (Log{"A.enter", "A.down", "A.up", "A.exit"}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(events().IsPointerOverObject(0));
}

TEST_F(PointerTest, StillPointerNoticesWhatAppearsOrGoesUnderIt) {
    Move(kNowhere);
    Step();
    GameObject& panel = MakeImage("panel", kNowhere, {200, 200}).gameObject();
    panel.AddComponent<PointerRecorder>("panel", log);
    // No input was queued, so the step itself must look again at what lies under the pointer.
    Step();
    EXPECT_EQ(TakeLog(), Log{"panel.enter"});
    panel.SetActive(false);
    Step();
    EXPECT_TRUE(log.empty());  // an inactive object is told nothing
    EXPECT_FALSE(events().IsPointerOverObject(0));
}

// ----------------------------------------------------------------------------- destroying mid-dispatch

TEST_F(PointerTest, ListenerMayDestroyItsOwnButtonDuringTheClick) {
    int later = 0;
    int added = 0;
    a->onClick.RemoveAllListeners();
    // Lets the listener reach the button again after it has asked for its destruction.
    Button* button = a.Get();
    // Destroy takes effect later, not on the spot: the button is used again on the next line, and
    // the second listener still has its turn.
    a->onClick.AddListener([&, button] {
        world.Destroy(button->gameObject());
        button->onClick.AddListener([&] { ++added; });
    });
    a->onClick.AddListener([&] { ++later; });
    // Taken beforehand, as the object can no longer be asked for its id after the tap.
    const ObjectId id = a->gameObject().id();
    Tap(kA);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(added, 0);  // joined during the click: waits for a next click that never comes
    EXPECT_EQ(world.Resolve(id), nullptr);
    Tap(kA);
    EXPECT_EQ(later, 1);
}

TEST_F(PointerTest, HandlerMayReplaceTheWholeSceneMidDispatch) {
    world.scenes().Register("Next", [](World& w) { w.CreateUIObject("fresh").AddComponent<Image>(); });
    // three click handlers on one object: the first frees them all at once
    EventTrigger& trigger = a->gameObject().AddComponent<EventTrigger>();
    int triggerCalls = 0;
    trigger.Add(EventTriggerType::PointerClick, [&](const PointerEventData&) { ++triggerCalls; });
    a->onClick.RemoveAllListeners();
    // Load replaces the scene while the click is still being handed out, so the dispatch must stop
    // before it reaches the trigger behind this button.
    a->onClick.AddListener([&] { world.scenes().Load("Next"); });
    Tap(kA);
    EXPECT_EQ(triggerCalls, 0);
    // The new scene's image is hit at once, which shows that the old objects are gone from hit
    // tests.
    EXPECT_EQ(TopName({0, 0}), "fresh");

    // the same from inside an EventTrigger entry, with a second entry behind it
    GameObject& obj = MakeImage("again", {0, 300}, {100, 100}).gameObject();
    EventTrigger& t2 = obj.AddComponent<EventTrigger>();
    int second = 0;
    // Built by hand, because Add would put both callbacks into one entry for PointerDown, and the
    // test needs a second entry to skip.
    t2.triggers.resize(2);
    t2.triggers[0].eventID = t2.triggers[1].eventID = EventTriggerType::PointerDown;
    t2.triggers[0].callback.AddListener([&](const PointerEventData&) { world.scenes().Load("Next"); });
    t2.triggers[1].callback.AddListener([&](const PointerEventData&) { ++second; });
    Tap({0, 300});
    // The list being walked belonged to the freed trigger, so the walk must not go on to the
    // second entry.
    EXPECT_EQ(second, 0);
}

// ----------------------------------------------------------------------------- EventTrigger and Event

TEST_F(PointerTest, EventTriggerCallsItsEntriesForEachEvent) {
    GameObject& obj = MakeImage("hover", {300, 700}, {200, 200}).gameObject();
    EventTrigger& trigger = obj.AddComponent<EventTrigger>();
    Log seen;
    trigger.Add(EventTriggerType::PointerEnter, [&](const PointerEventData&) { seen.push_back("enter"); });
    trigger.Add(EventTriggerType::PointerExit, [&](const PointerEventData&) { seen.push_back("exit"); });
    trigger.Add(EventTriggerType::Drag, [&](const PointerEventData& d) {
        seen.push_back("drag " + std::to_string(static_cast<int>(d.worldPosition.x)));
    });
    // Joins the first PointerEnter entry, so four calls to Add leave three entries and "enter 2"
    // runs right after "enter".
    trigger.Add(EventTriggerType::PointerEnter, [&](const PointerEventData&) { seen.push_back("enter 2"); });
    EXPECT_EQ(trigger.triggers.size(), 3u);  // one entry per event
    Down({300, 700});
    // The image covers x 200 to 400, so both moves stay on it and the exit comes only from the
    // last Move.
    Move({330, 700});
    Move({360, 700});
    Up({360, 700});
    Move(kNowhere);
    Step();
    EXPECT_EQ(seen, (Log{"enter", "enter 2", "drag 330", "drag 360", "exit"}));
}

TEST(EventTest, ListenersChangedDuringInvokeTakeEffectAtTheRightTime) {
    Event<int> event;
    Log calls;
    // Captured by reference and filled in below, before the first Invoke needs it.
    int second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.AddListener([&](int) { calls.push_back("added"); });
        event.RemoveListener(second);
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    // A listener removed during the call is skipped at once, while one added during it has to
    // wait.
    EXPECT_EQ(calls, Log{"first 1"});
    calls.clear();
    event.Invoke(2);
    // "first" adds yet another listener here, but that one waits too, so "added" appears once.
    // Removing the same id again changes nothing.
    EXPECT_EQ(calls, (Log{"first 2", "added"}));
}

TEST(EventTest, ListenerMayClearOrFreeTheEventItRunsFrom) {
    auto event = std::make_unique<Event<>>();
    Log calls;
    const std::string name = "self";
    event->AddListener([&, name] {
        event.reset();          // frees this very lambda's owner
        calls.push_back(name);  // the capture is still alive for the rest of the call
    });
    event->AddListener([&] { calls.push_back("after"); });
    event->Invoke();
    // Freeing the event does not cut the call short: the listeners it began with still run.
    EXPECT_EQ(calls, (Log{"self", "after"}));

    Event<> cleared;
    int n = 0;
    cleared.AddListener([&] {
        ++n;
        cleared.RemoveAllListeners();
    });
    cleared.AddListener([&] { ++n; });
    // Clearing does cut it short: the first listener raises n to 1 and the second is dropped
    // before its turn, so the next Invoke finds nobody.
    cleared.Invoke();
    cleared.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(cleared.listenerCount(), 0u);
}

}  // namespace
}  // namespace madobe
