/*
 * Turns key presses into pointer events, so that clicks, drags and scrolls take the same road as a
 * finger's. Key picks the action; the actions look the focused object up anew through Reach, and
 * the list of targets is rebuilt for each focus move, so nothing here goes stale when the scene
 * changes. What lasts between keys is the focused id and, during a carry, the point where the
 * pointer is held down. A carry spans several keys: Carry puts the pointer down and moves it,
 * SetDown lifts it. Update redraws the ring from the same lookup.
 */
#include "app/frontend/KeyboardPlay.hpp"

#include <algorithm>
#include <cmath>

#include "app/frontend/GameIdentity.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Liveness.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace madobe {

namespace {

constexpr int kKeyPointer = 1 << 25;  // neither the mouse's nor a script's finger
constexpr int kPageNotches = 5;

// One live component that implements any one of the listed interfaces is enough; components that
// are not live are passed over.
template <class... Handlers>
bool Handles(const GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (IsLive(*c) && (... || (dynamic_cast<const Handlers*>(c.get()) != nullptr))) return true;
    }
    return false;
}

Vec2 Screen(const Camera& camera, float x, float y) {
    float sx = 0, sy = 0;
    ObjectView::ToScreen(camera, x, y, sx, sy);
    return {sx, sy};
}

// Both edges count as inside, matching the range Carry clamps to.
bool OnCanvas(float x, float y) { return x >= 0 && x <= GameIdentity::kCanvas.x && y >= 0 && y <= GameIdentity::kCanvas.y; }

}  // namespace

KeyboardPlay::KeyboardPlay(World& world, std::function<void()> toggleSound)
    : world_(world), toggleSound_(std::move(toggleSound)) {}

// Answers for this moment only: the id is resolved again on every call, and nullopt covers a gone,
// inactive, disabled or covered object alike. Callers must not keep a Target across frames.
std::optional<KeyboardPlay::Target> KeyboardPlay::Reach(ObjectId id) const {
    GameObject* obj = world_.Resolve(id);
    if (!obj || obj->destroyPending() || !obj->activeInHierarchy()) return std::nullopt;
    const bool clickable = Handles<IPointerClickHandler>(*obj);
    const bool draggable = Handles<IBeginDragHandler, IDragHandler, IEndDragHandler>(*obj);
    if (!clickable && !draggable) return std::nullopt;
    // A button that is not interactable rules the whole object out, for dragging too.
    if (const auto* button = obj->GetComponent<Button>(); button && !button->interactable()) return std::nullopt;
    EventSystem& events = world_.System<EventSystem>();
    // reachable where a tap at the middle of one of its pictures lands on it and nothing above
    for (const CanvasRect& r : ObjectView::TapRects(*obj)) {
        if (!OnCanvas(r.centreX(), r.centreY())) continue;
        const Vec2 at = Screen(world_.camera(), r.centreX(), r.centreY());
        // Handling a click is not enough: the event system must name this very object at that
        // point, which fails when something lies above it. The first picture that passes gives the
        // rect, so the ring and the press share one spot.
        Target t{id, r, clickable && events.ClickTargetAt(at) == id, draggable && events.DragTargetAt(at) == id};
        if (t.clicks || t.drags) return t;
    }
    return std::nullopt;
}

std::vector<KeyboardPlay::Target> KeyboardPlay::Targets() const {
    // The visit gathers ids only; Reach then resolves and hit-tests each one after the visit is
    // over.
    std::vector<ObjectId> ids;
    world_.VisitObjects([&](GameObject& obj) {
        if (!obj.destroyPending() && obj.activeInHierarchy() &&
            Handles<IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler>(obj))
            ids.push_back(obj.id());
    });
    std::vector<Target> out;
    for (ObjectId id : ids) {
        if (std::optional<Target> t = Reach(id)) out.push_back(*t);
    }
    // reading order: rows from the top, left to right within a row
    constexpr float kRow = 40;
    // Rows are fixed bands of 40 units, not distances between objects: centres at 41 and 79 share
    // band 1, while 79 and 81 fall in bands 1 and 2. Fixed bands keep the ordering consistent, as
    // "less than 40 apart" would not be transitive. Equal positions keep the order of the visit.
    std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) {
        const float ra = std::floor(a.rect.centreY() / kRow), rb = std::floor(b.rect.centreY() / kRow);
        if (ra != rb) return ra < rb;
        return a.rect.centreX() < b.rect.centreX();
    });
    return out;
}

void KeyboardPlay::MoveFocus(int step) {
    const std::vector<Target> targets = Targets();
    if (targets.empty()) {
        focus_ = {};
        return;
    }
    const auto at = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.id == focus_; });
    const int n = static_cast<int>(targets.size());
    int index = 0;
    // With no focus, or one no longer reachable, forward starts at the first target and backward
    // at the last. Otherwise the index wraps; adding n is needed because % keeps the sign: from 0
    // with step -1 and n = 5, -1 + 5 gives 4.
    if (at == targets.end())
        index = step > 0 ? 0 : n - 1;
    else
        index = ((static_cast<int>(at - targets.begin()) + step) % n + n) % n;
    focus_ = targets[static_cast<std::size_t>(index)].id;
}

// Expects a Target fresh from Reach, since down and up go to the centre that was hit-tested there.
void KeyboardPlay::Press(const Target& target) {
    const Vec2 at = Screen(world_.camera(), target.rect.centreX(), target.rect.centreY());
    EventSystem& events = world_.System<EventSystem>();
    events.PointerDown(kKeyPointer, at);
    events.PointerUp(kKeyPointer, at);
    events.PointerLeave(kKeyPointer);
}

// The first call on a draggable focus puts the pointer down at its middle and then goes on to move
// it in the same call, so one arrow key both picks up and shifts by a step. Later calls skip Reach
// and only move.
void KeyboardPlay::Carry(float dx, float dy) {
    EventSystem& events = world_.System<EventSystem>();
    if (!carrying_) {
        const std::optional<Target> t = Reach(focus_);
        if (!t || !t->drags) {
            // One of dx and dy is zero here, so the sum's sign gives the direction: right and down
            // go forward, left and up go back.
            MoveFocus(dx + dy > 0 ? 1 : -1);  // nothing to carry: the arrows walk the ring instead
            return;
        }
        carrying_ = true;
        carryX_ = t->rect.centreX();
        carryY_ = t->rect.centreY();
        events.PointerDown(kKeyPointer, Screen(world_.camera(), carryX_, carryY_));
    }
    carryX_ = std::clamp(carryX_ + dx, 0.0f, GameIdentity::kCanvas.x);
    carryY_ = std::clamp(carryY_ + dy, 0.0f, GameIdentity::kCanvas.y);
    events.PointerMove(kKeyPointer, Screen(world_.camera(), carryX_, carryY_));
}

// Needs a carry in progress: the release goes to the last point Carry moved to.
void KeyboardPlay::SetDown() {
    carrying_ = false;
    EventSystem& events = world_.System<EventSystem>();
    events.PointerUp(kKeyPointer, Screen(world_.camera(), carryX_, carryY_));
    events.PointerLeave(kKeyPointer);
}

void KeyboardPlay::Scroll(int notches) {
    const std::optional<Target> t = Reach(focus_);
    // Without a reachable focus the scroll goes to the middle of the canvas.
    const float x = t ? t->rect.centreX() : GameIdentity::kCanvas.x / 2;
    const float y = t ? t->rect.centreY() : GameIdentity::kCanvas.y / 2;
    EventSystem& events = world_.System<EventSystem>();
    events.PointerScroll(kKeyPointer, Screen(world_.camera(), x, y), {0, static_cast<float>(notches)});
    events.PointerLeave(kKeyPointer);
}

void KeyboardPlay::Key(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool repeat = key.repeat != 0;
    switch (code) {
        case SDLK_TAB:
            // During a carry the focus names the carried object, so Tab must not move it.
            if (repeat || carrying_) return;
            MoveFocus((key.keysym.mod & KMOD_SHIFT) ? -1 : 1);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: {
            // A held key would otherwise press again and again, or pick up and set down in turn.
            if (repeat) return;
            // Asked before Reach, so a carry can be ended even where the carried object no longer
            // passes the hit test.
            if (carrying_) {
                SetDown();
                return;
            }
            const std::optional<Target> t = Reach(focus_);
            if (!t) {
                MoveFocus(1);  // the first press shows where the ring is
                return;
            }
            // An object that takes both is clicked here; an arrow key still picks it up.
            if (t->clicks)
                Press(*t);
            else
                Carry(0, 0);  // picked up; the arrows carry it
            return;
        }
        // Arrows do not check for repeat, so holding one keeps the carry or the focus moving.
        case SDLK_LEFT: Carry(-kCarryStep, 0); return;
        case SDLK_RIGHT: Carry(kCarryStep, 0); return;
        case SDLK_UP: Carry(0, -kCarryStep); return;
        case SDLK_DOWN: Carry(0, kCarryStep); return;
        case SDLK_PAGEUP: Scroll(kPageNotches); return;
        case SDLK_PAGEDOWN: Scroll(-kPageNotches); return;
        case SDLK_m:
            if (!repeat && toggleSound_) toggleSound_();
            return;
        default: return;
    }
}

void KeyboardPlay::Update() {
    Renderer* renderer = world_.FindSystem<Renderer>();
    if (!focus_) {
        if (renderer) renderer->SetFocusRing(std::nullopt);
        return;
    }
    std::optional<Target> t = Reach(focus_);
    if (!t && carrying_) {
        // what is carried may sit under the finger; the ring stays on it
        if (GameObject* obj = world_.Resolve(focus_)) {
            const std::vector<CanvasRect> rects = ObjectView::TapRects(*obj);
            // Only the rect matters here, for drawing; clicks and drags stay false.
            if (!rects.empty()) t = Target{focus_, rects.front()};
        }
    }
    if (!t) {
        // Forgetting the id means the next Tab starts from an end of the order again.
        focus_ = {};
        if (renderer) renderer->SetFocusRing(std::nullopt);
        return;
    }
    if (renderer) renderer->SetFocusRing(Renderer::FocusRing{t->rect.x, t->rect.y, t->rect.w, t->rect.h});
}

}  // namespace madobe
