/*
 * Answers a script's questions about an object from its components and transforms. DrawnRect and
 * TapRects both go through GraphicRect, which takes a graphic's bounds and cuts them by the masks
 * above it; HasGraphic looks only for the component and ignores size and masks. Rects are in
 * canvas coordinates with y down from the top-left, while the world has its origin at the canvas
 * centre and y up, so Bounds converts one way and ToScreen converts back.
 */
#include "app/script/ObjectView.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <typeinfo>

#include "platform/object/Camera.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

namespace {

// the rect's bounds on the canvas, through its world matrix
CanvasRect Bounds(const RectTransform& rect) {
    const Vec2 half = rect.world().camera().canvas() * 0.5f;
    const Affine m = rect.WorldMatrix();
    const Vec2 lo = rect.rectMin();
    const Vec2 hi = lo + rect.size();
    // All four corners are needed: under a rotation any of them may be the outermost.
    const Vec2 corners[] = {m.Apply(lo), m.Apply(hi), m.Apply({lo.x, hi.y}), m.Apply({hi.x, lo.y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // On a 540 x 960 canvas, bounds of -50 to 50 across and 100 to 140 up become x 220, y 340, w
    // 100, h 40. The top edge comes from maxY because y is flipped.
    return {minX + half.x, half.y - maxY, maxX - minX, maxY - minY};
}

// Narrows `a` to the overlap and leaves it untouched when there is none. Rects that only share an
// edge do not overlap.
bool Intersect(CanvasRect& a, const CanvasRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    a = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

const Graphic* OwnGraphic(const GameObject& object) {
    for (const auto& c : object.components()) {
        // The first live, enabled graphic counts. Whether the object itself is active is not asked
        // here.
        if (c->destroyPending() || !c->enabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get())) return g;
    }
    return nullptr;
}

std::optional<CanvasRect> GraphicRect(const Graphic& graphic) {
    const RectTransform* rect = graphic.rectTransform();
    if (!rect) return std::nullopt;
    CanvasRect r = Bounds(*rect);
    // Less than half a unit on either side counts as collapsed.
    if (r.w < 0.5f || r.h < 0.5f) return std::nullopt;
    // Starts at the parent, so a mask on the object itself does not cut its own graphic. Each
    // enabled mask narrows the rect further, and the first one that leaves nothing ends the
    // search.
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        const auto* maskRect = dynamic_cast<const RectTransform*>(p);
        const RectMask* mask = p->gameObject().GetComponent<RectMask>();
        if (maskRect && mask && mask->enabled() && !Intersect(r, Bounds(*maskRect))) return std::nullopt;
    }
    return r;
}

}  // namespace

std::optional<CanvasRect> ObjectView::DrawnRect(const GameObject& object) {
    const Graphic* g = OwnGraphic(object);
    return g ? GraphicRect(*g) : std::nullopt;
}

std::vector<CanvasRect> ObjectView::TapRects(const GameObject& object) {
    // The object's own rect is taken whether or not its graphic is a raycast target; only the
    // search below asks for that.
    if (auto own = DrawnRect(object)) return {*own};
    std::vector<CanvasRect> parts;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const GameObject&)> walk = [&](const GameObject& obj) {
        // Prunes the whole branch; the starting object is tested too, so an inactive one without
        // its own rect yields no parts.
        if (obj.destroyPending() || !obj.activeSelf()) return;
        for (const auto& c : obj.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g || c->destroyPending() || !c->enabled() || !g->raycastTarget) continue;
            // An object's parts are added before those of its children, and the reversed insert at
            // the end depends on that order.
            if (auto r = GraphicRect(*g)) parts.push_back(*r);
        }
        const Transform& t = obj.transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            if (Transform* child = t.GetChild(i)) walk(child->gameObject());
        }
    };
    walk(object);
    if (parts.empty()) return {};
    CanvasRect span = parts[0];
    for (const CanvasRect& r : parts) {
        // The right and bottom edges are worked out before x and y move, as they need the old
        // ones. A span from 10 to 30 joined with 5 to 12 gives x1 = 30, then x = 5 and w = 25.
        const float x1 = std::max(span.x + span.w, r.x + r.w), y1 = std::max(span.y + span.h, r.y + r.h);
        span.x = std::min(span.x, r.x);
        span.y = std::min(span.y, r.y);
        span.w = x1 - span.x;
        span.h = y1 - span.y;
    }
    std::vector<CanvasRect> out{span};
    out.insert(out.end(), parts.rbegin(), parts.rend());  // drawn last is on top
    return out;
}

bool ObjectView::HasGraphic(const GameObject& object) {
    if (OwnGraphic(object)) return true;
    const Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        const Transform* child = t.GetChild(i);
        // Inactive children are skipped with all that lies under them, but the object asked about
        // is not tested for being active.
        if (child && child->gameObject().activeSelf() && HasGraphic(child->gameObject())) return true;
    }
    return false;
}

std::string ObjectView::ShownText(const GameObject& object) {
    const Text* text = object.GetComponent<Text>();
    if (!text) return {};
    // Without rich text, anything that looks like markup is part of the text and is returned as it
    // stands.
    if (!text->richText) return text->text;
    std::string out;
    for (const TextRun& run : text->Runs()) out += run.text;
    return out;
}

std::string ObjectView::Kinds(const GameObject& object) {
    std::string out;
    const auto& components = object.components();
    // Starts at 1 to pass over the transform in the first slot.
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component& c = *components[i];
        if (c.destroyPending()) continue;
        const char* mangled = typeid(c).name();
        int status = 0;
        // The result is allocated with malloc, so it is copied into `name` and then freed. If
        // demangling fails, the raw type name is used.
        char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        std::string name = status == 0 && readable ? readable : mangled;
        std::free(readable);
        // Keeps what follows the last "::", so madobe::Image becomes Image.
        if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
        if (!out.empty()) out += ',';
        out += name;
    }
    return out;
}

void ObjectView::ToScreen(const Camera& camera, float x, float y, float& sx, float& sy) {
    const Vec2 half = camera.canvas() * 0.5f;
    // Reverses the shift and flip done in Bounds: on a 540 x 960 canvas the point 270, 480 is the
    // world's origin.
    const Vec2 screen = camera.WorldToScreenPoint({x - half.x, half.y - y});
    sx = screen.x;
    sy = screen.y;
}

}  // namespace madobe
