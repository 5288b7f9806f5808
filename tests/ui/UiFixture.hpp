/*
 * Shared base for the UI tests, plus a component that records pointer events. UiTest owns a world,
 * builds images in it and sends pointer input through the world's event system. Tests give
 * positions in canvas units, and the helpers turn them into screen pixels before the event system
 * sees them. Input is followed by Step to advance the world by a frame; Tap does this itself,
 * while Down, Move and Up leave it to the caller.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Camera.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace madobe {

// A world with an event system on the game's canvas, and no window yet, so that screen pixel
// (540, 960) is the canvas origin.
class UiTest : public ::testing::Test {
protected:
    // A fixture that overrides this must call it before placing or probing anything, because the
    // canvas size decides how canvas points map to pixels.
    void SetUp() override { world.camera().SetCanvas({1080, 1920}); }

    World world;
    EventSystem& events() { return world.System<EventSystem>(); }

    // a white image centred at `centre` on its parent (or the canvas)
    Image& MakeImage(const std::string& name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
        GameObject& obj = world.CreateUIObject(name, parent);
        // The cast is unchecked and relies on CreateUIObject giving its objects a RectTransform.
        auto& rect = static_cast<RectTransform&>(obj.transform());
        rect.localPosition = {centre.x, centre.y, 0};
        rect.sizeDelta = size;
        return obj.AddComponent<Image>();
    }

    Vec2 Screen(Vec2 canvas) const { return world.camera().WorldToScreenPoint(canvas); }
    // A fixed sixtieth of a second, not real time, so movement over several frames comes out the
    // same on each run.
    void Step() { world.Step(1.0 / 60); }

    // The id tells pointers apart, so a test can hold down several at once; a plain call uses
    // pointer 0.
    void Down(Vec2 canvas, int id = 0) { events().PointerDown(id, Screen(canvas)); }
    void Move(Vec2 canvas, int id = 0) { events().PointerMove(id, Screen(canvas)); }
    void Up(Vec2 canvas, int id = 0) { events().PointerUp(id, Screen(canvas)); }
    void Tap(Vec2 canvas) {
        Down(canvas);
        Up(canvas);
        Step();
    }

    std::string TopName(Vec2 canvas) {
        GameObject* top = events().RaycastTop(Screen(canvas));
        // Nothing under the point gives "(none)", so a miss can be compared like a name and no
        // null is dereferenced.
        return top ? top->name : "(none)";
    }
};

// Logs "<name>.<event>" for every pointer event it gets, as a game component would see them.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // The log is kept by reference and must outlive the recorder. Several recorders can share one
    // log, which then shows the order of events across objects.
    PointerRecorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    std::vector<PointerEventData> received;

    void OnPointerEnter(const PointerEventData& d) override { Record("enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Record("exit", d); }
    void OnPointerDown(const PointerEventData& d) override { Record("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Record("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Record("click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Record("beginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Record("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Record("endDrag", d); }

private:
    void Record(const char* what, const PointerEventData& d) {
        // Both lists grow together, so an entry in received matches this recorder's entry of the
        // same rank in the log. The event data is copied and can be read after the event is over.
        log_.push_back(name_ + "." + what);
        received.push_back(d);
    }
    std::string name_;
    std::vector<std::string>& log_;
};

}  // namespace madobe
