/*
 * Queues raw pointer input and, in the Input phase, turns it into enter, exit, down, up, click,
 * drag and scroll calls on components. Dispatch moves the pointer first, which makes Hover refresh
 * the object hit; presses and scrolls then search from that object up its parents for a handler.
 * What must last between events, such as the press targets and the hovered chain, sits in one
 * record per pointer. Objects are held as ids and components as serials, since a handler may
 * destroy either.
 */
#include "platform/ui/EventSystem.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/object/Camera.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Liveness.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace madobe {

namespace {

template <class... Handlers>
bool Implements(const Component& c) {
    return (... || (dynamic_cast<const Handlers*>(&c) != nullptr));
}

GameObject* ParentOf(const GameObject& obj) {
    Transform* p = obj.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// the first object from `from` up the parent chain with a live handler of one of these kinds
template <class... Handlers>
ObjectId FindHandler(World& world, ObjectId from) {
    // The search starts at the object itself, so a graphic with no click handler passes the click
    // to a Button on its parent. If the object is gone the result is an empty id.
    for (GameObject* obj = world.Resolve(from); obj; obj = ParentOf(*obj)) {
        for (const auto& c : obj->components()) {
            if (IsLive(*c) && Implements<Handlers...>(*c)) return obj->id();
        }
    }
    return {};
}

// Calls every live H on the target. Handlers may destroy anything, even free the whole scene,
// so the target and each component are looked up again before every call.
template <class H, class Call>
void Execute(World& world, ObjectId target, const Call& call) {
    GameObject* obj = world.Resolve(target);
    if (!obj) return;
    // Serials are gathered before the first call because a handler may add or remove components,
    // which would upset a walk over components(). A component added during the calls is not called
    // this time.
    std::vector<std::uint32_t> serials;
    for (const auto& c : obj->components()) {
        if (IsLive(*c) && Implements<H>(*c)) serials.push_back(c->serial());
    }
    for (std::uint32_t serial : serials) {
        obj = world.Resolve(target);
        if (!obj) return;
        Component* c = obj->FindComponentBySerial(serial);
        if (!c || !IsLive(*c)) continue;
        // Only components that implement H had their serials listed, so the cast finds one.
        call(*dynamic_cast<H*>(c));
    }
}

bool Contains(const std::vector<ObjectId>& ids, ObjectId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct Candidate {
    ObjectId object;
    std::uint32_t serial;
};

// Live raycast-target graphics in draw order. Collected first and hit-tested after, since a
// hit-test filter runs game code that may change the hierarchy being walked.
std::vector<Candidate> Candidates(const World& world) {
    std::vector<Candidate> out;
    world.VisitObjects([&](GameObject& obj) {
        if (obj.destroyPending() || !obj.activeInHierarchy()) return;
        for (const auto& c : obj.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->raycastTarget && IsLive(*g)) out.push_back({obj.id(), c->serial()});
        }
    });
    return out;
}

bool Hits(World& world, const Candidate& candidate, Vec2 screen) {
    GameObject* obj = world.Resolve(candidate.object);
    if (!obj) return false;
    auto* g = dynamic_cast<Graphic*>(obj->FindComponentBySerial(candidate.serial));
    // Everything Candidates checked is checked again, as the filter of a graphic tested earlier
    // may have switched this one off or removed it.
    return g && g->raycastTarget && IsLive(*g) && g->Raycast(screen, world.camera());
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {}

void EventSystem::PointerDown(int pointerId, Vec2 screen) {
    queue_.push_back({Kind::Down, pointerId, screen});
}
void EventSystem::PointerMove(int pointerId, Vec2 screen) {
    queue_.push_back({Kind::Move, pointerId, screen});
}
void EventSystem::PointerUp(int pointerId, Vec2 screen) { queue_.push_back({Kind::Up, pointerId, screen}); }
void EventSystem::PointerLeave(int pointerId) { queue_.push_back({Kind::Leave, pointerId, {}}); }
void EventSystem::PointerScroll(int pointerId, Vec2 screen, Vec2 notches) {
    queue_.push_back({Kind::Scroll, pointerId, screen, notches});
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<ObjectId> hits;
    for (const Candidate& c : Candidates(world_)) {
        // Graphics of one object stand next to each other in the list, so comparing with the last
        // hit is enough to keep out duplicates. The result runs from bottom to top.
        if (!hits.empty() && hits.back() == c.object) continue;  // two graphics on one object
        if (Hits(world_, c, screen)) hits.push_back(c.object);
    }
    // Pointers are taken only once all hit tests are over, since a later filter could destroy an
    // object hit earlier.
    std::vector<GameObject*> out;
    for (ObjectId id : hits) {
        GameObject* obj = world_.Resolve(id);
        if (obj && !obj->destroyPending()) out.push_back(obj);
    }
    return out;
}

ObjectId EventSystem::ClickTargetAt(Vec2 screen) {
    // Only the top object and its parents are searched; a click handler on something behind it is
    // not considered.
    GameObject* top = RaycastTop(screen);
    return top ? FindHandler<IPointerClickHandler>(world_, top->id()) : ObjectId{};
}

ObjectId EventSystem::DragTargetAt(Vec2 screen) {
    GameObject* top = RaycastTop(screen);
    return top ? FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(world_, top->id()) : ObjectId{};
}

GameObject* EventSystem::RaycastTop(Vec2 screen) {
    const std::vector<Candidate> candidates = Candidates(world_);
    // Walks backwards through draw order, so the first hit is the top one and filters of graphics
    // below it don't run.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (!Hits(world_, *it, screen)) continue;
        GameObject* obj = world_.Resolve(it->object);
        // The filter may have destroyed its own object during the hit test; the search then goes
        // on to the next one down.
        if (obj && !obj->destroyPending()) return obj;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    // Uses the hit stored by the last Hover without testing again, and gives false if that object
    // has since been destroyed.
    return it != pointers_.end() && world_.Resolve(it->second.hit) != nullptr;
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    std::vector<Queued> events;
    events.swap(queue_);  // events raised by handlers wait for the next frame
    // MoveTo sets this mark again, so the pointers left unmarked after the queue is done are the
    // ones that stayed still.
    for (auto& entry : pointers_) entry.second.touchedThisFrame = false;
    for (const Queued& e : events) Dispatch(e);

    // The UI can move or open under a pointer that stays still.
    std::vector<int> still;
    for (const auto& [id, p] : pointers_) {
        if (p.placed && !p.touchedThisFrame) still.push_back(id);
    }
    // Works from copied ids and looks each one up again, so the loop doesn't walk pointers_ while
    // handlers run.
    for (int id : still) {
        const auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        // Without this, enter and exit handlers would be given the delta of the last real move.
        it->second.delta = {};
        Hover(id);
    }
}

void EventSystem::Dispatch(const Queued& e) {
    switch (e.kind) {
        case Kind::Down: {
            auto it = pointers_.find(e.pointerId);
            if (it != pointers_.end() && it->second.pressed) Release(e.pointerId, false);  // a lost release
            // Must come before Press, which picks its targets from the hit that this move
            // refreshes.
            MoveTo(e.pointerId, e.screen);
            Press(e.pointerId, e.screen);
            break;
        }
        case Kind::Move:
            MoveTo(e.pointerId, e.screen);
            break;
        case Kind::Up: {
            // a release away from the last position moves there first, so drags end where it ends
            auto it = pointers_.find(e.pointerId);
            // A pointer not seen before is created and placed here too; Release then finds no
            // press and does nothing.
            if (it == pointers_.end() || !it->second.placed || !(it->second.position == e.screen)) {
                MoveTo(e.pointerId, e.screen);
            }
            Release(e.pointerId, true);
            break;
        }
        case Kind::Leave:
            Leave(e.pointerId);
            break;
        case Kind::Scroll: {
            MoveTo(e.pointerId, e.screen);
            const ObjectId target = FindHandler<IScrollHandler>(world_, pointers_[e.pointerId].hit);
            PointerEventData data = Data(e.pointerId);
            data.scrollDelta = e.notches;
            Execute<IScrollHandler>(world_, target, [&](IScrollHandler& h) { h.OnScroll(data); });
            break;
        }
    }
}

// Moves the pointer: hover, and the drag while pressed.
void EventSystem::MoveTo(int pointerId, Vec2 screen) {
    Pointer& p = pointers_[pointerId];
    // The first placement has no earlier position, so its delta is zero. Going from (100, 200) to
    // (110, 195) gives (10, -5).
    p.delta = p.placed ? screen - p.position : Vec2{};
    p.position = screen;
    p.placed = true;
    p.touchedThisFrame = true;
    Hover(pointerId);
    if (!p.pressed) return;
    // Distance is measured from the press position, so many small moves add up to a drag. Once
    // begun, the drag lasts until Release, even if the pointer returns to where it started.
    if (!p.dragging && p.dragTarget && (p.position - p.pressPosition).Length() > kDragThreshold) {
        p.dragging = true;
        const PointerEventData data = Data(pointerId);
        Execute<IBeginDragHandler>(world_, p.dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that begins a drag also sends the first OnDrag. It carries that move's delta alone,
    // not the whole way since the press.
    if (p.dragging && !(p.delta == Vec2{})) {
        const PointerEventData data = Data(pointerId);
        Execute<IDragHandler>(world_, p.dragTarget, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Press(int pointerId, Vec2 screen) {
    Pointer& p = pointers_[pointerId];
    p.pressed = true;
    p.pressPosition = screen;
    p.dragging = false;
    // Each kind of handler is searched for separately, so down, up, click and drag may go to
    // different objects. They are fixed before OnPointerDown runs, and the up and drag calls go to
    // them wherever the pointer is by then.
    p.downTarget = FindHandler<IPointerDownHandler>(world_, p.hit);
    p.upTarget = FindHandler<IPointerUpHandler>(world_, p.hit);
    p.clickTarget = FindHandler<IPointerClickHandler>(world_, p.hit);
    p.dragTarget = FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(world_, p.hit);
    const PointerEventData data = Data(pointerId);
    Execute<IPointerDownHandler>(world_, p.downTarget,
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Release(int pointerId, bool allowClick) {
    Pointer& p = pointers_[pointerId];
    if (!p.pressed) return;
    // Taken before the record is reset, so up and end-drag handlers can still see that a drag was
    // under way; only pressed is changed by hand.
    PointerEventData data = Data(pointerId);
    data.pressed = false;
    const ObjectId up = p.upTarget;
    const ObjectId drag = p.dragTarget;
    const bool wasDragging = p.dragging;
    // Press and release must lead up to the same click handler, not hit the same graphic: pressing
    // a button's icon and releasing on its label still clicks.
    const bool click = allowClick && !wasDragging && p.clickTarget &&
                       FindHandler<IPointerClickHandler>(world_, p.hit) == p.clickTarget;
    const ObjectId clickTarget = p.clickTarget;
    // The press is cleared before any handler runs, so the calls below use only the local copies.
    p.pressed = false;
    p.dragging = false;
    p.downTarget = p.upTarget = p.clickTarget = p.dragTarget = {};

    Execute<IPointerUpHandler>(world_, up, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (click)
        Execute<IPointerClickHandler>(world_, clickTarget,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Never follows a click, which requires that no drag took place. It is sent even when
    // allowClick is false, so a drag that began also ends.
    if (wasDragging) Execute<IEndDragHandler>(world_, drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

// Re-tests what is under the pointer and sends exits, then enters, deepest object first.
void EventSystem::Hover(int pointerId) {
    Pointer& p = pointers_[pointerId];
    GameObject* top = RaycastTop(p.position);
    p.hit = top ? top->id() : ObjectId{};
    std::vector<ObjectId> chain;
    // The chain holds the hit object and all its parents. Moving from a label to the panel around
    // it turns {label, panel} into {panel}, so the label gets an exit and the panel gets nothing.
    for (GameObject* obj = top; obj; obj = ParentOf(*obj)) chain.push_back(obj->id());
    const std::vector<ObjectId> old = std::move(p.hovered);
    // Stored before the calls below, so the record already describes the new state while handlers
    // run.
    p.hovered = chain;

    const PointerEventData data = Data(pointerId);
    for (ObjectId id : old) {
        if (!Contains(chain, id)) {
            Execute<IPointerExitHandler>(world_, id, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (ObjectId id : chain) {
        if (!Contains(old, id)) {
            Execute<IPointerEnterHandler>(world_, id,
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::Leave(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Ends a press without a click before the exits go out; it needs the record, which is erased
    // only at the end.
    Release(pointerId, false);
    const std::vector<ObjectId> old = std::move(it->second.hovered);
    it->second.hovered.clear();
    it->second.hit = {};
    const PointerEventData data = Data(pointerId);
    for (ObjectId id : old) {
        Execute<IPointerExitHandler>(world_, id, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    pointers_.erase(pointerId);
}

PointerEventData EventSystem::Data(int pointerId) const {
    // The pointer must have a record, as at() throws for an unknown id. This is why Leave calls
    // Data before erasing.
    const Pointer& p = pointers_.at(pointerId);
    PointerEventData d;
    d.pointerId = pointerId;
    d.position = p.position;
    d.delta = p.delta;
    d.pressPosition = p.pressPosition;
    d.worldPosition = world_.camera().ScreenToWorldPoint({p.position.x, p.position.y, 0}).xy();
    d.pressed = p.pressed;
    d.dragging = p.dragging;
    // Holds no object when nothing was hit or the hit object is already gone, so handlers must
    // check it.
    d.hit = Ref<GameObject>(world_.Resolve(p.hit));
    return d;
}

}  // namespace madobe
