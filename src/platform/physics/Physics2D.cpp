/*
 * Moves dynamic bodies and then works out which colliders touch, both in the Overlap phase.
 * Simulate applies gravity and pushes each body out of the solid colliders it hits; UpdateOverlaps
 * then compares the contacts with `pairs_`, sending exits before enters. Registrations and pairs
 * are held as object id plus component serial and looked up again at each use, because a trigger
 * handler may disable or destroy either side. Shapes are tested as convex polygons or circles, and
 * touching counts as overlapping.
 */
#include "platform/physics/Physics2D.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace madobe {

namespace {

// An empty polygon marks a circle; Overlap and Bounds go by that, not by the radius.
struct Shape {
    std::vector<Vec2> polygon;
    Vec2 centre;
    float radius = 0;
};

Shape ShapeOf(const Collider2D& c) {
    Shape s;
    c.WorldShape(s.polygon, s.centre, s.radius);
    return s;
}

// The axis is not normalised, so the results are scaled by its length and compare only with others
// taken along the same axis.
void Project(const std::vector<Vec2>& poly, Vec2 axis, float& lo, float& hi) {
    lo = std::numeric_limits<float>::max();
    hi = std::numeric_limits<float>::lowest();
    for (Vec2 p : poly) {
        const float d = p.x * axis.x + p.y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// Separating axis test: two convex polygons are apart exactly when the normal of some edge shows a
// gap between their projections, so edges of both are tried.
bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (const auto* poly : {&a, &b}) {
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const Vec2 e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
            const Vec2 axis{-e.y, e.x};
            float alo, ahi, blo, bhi;
            Project(a, axis, alo, ahi);
            Project(b, axis, blo, bhi);
            // Strict, so shared edges overlap: boxes spanning x 0..100 and 100..200 both project
            // to -10000 at the common side of axis (-100, 0), and no gap is found.
            if (ahi < blo || bhi < alo) return false;
        }
    }
    return true;
}

// A point is inside a convex polygon when it lies on the same side of every edge. Only agreement
// between the signs matters, so either winding works, including one reversed by a mirroring
// transform.
bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool sign = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i];
        const Vec2 b = poly[(i + 1) % poly.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (i == 0)
            sign = cross >= 0;
        else if ((cross >= 0) != sign)
            return false;
    }
    return true;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Position along the segment, 0 at a and 1 at b; a segment of no length uses a. Clamping makes
    // points past an end measure to that end: (130, 40) against (0, 0)-(100, 0) gives 1.3, clamped
    // to 1, and a distance of 50.
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + ab * t)).Length();
}

bool CirclePolygon(Vec2 c, float r, const std::vector<Vec2>& poly) {
    // Needed because a small circle deep inside is far from every edge: radius 10 at the middle of
    // a 100 by 100 box is 50 from each.
    if (Inside(poly, c)) return true;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        if (SegmentDistance(c, poly[i], poly[(i + 1) % poly.size()]) <= r) return true;
    }
    return false;
}

void Bounds(const Shape& s, Vec2& lo, Vec2& hi) {
    if (s.polygon.empty()) {
        lo = {s.centre.x - s.radius, s.centre.y - s.radius};
        hi = {s.centre.x + s.radius, s.centre.y + s.radius};
        return;
    }
    lo = hi = s.polygon[0];
    for (Vec2 p : s.polygon) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

bool Usable(const Collider2D& c) { return c.isActiveAndEnabled(); }

}  // namespace

// Shapes are built afresh from the current transforms on each call, so a move made by Simulate
// counts at once.
bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) {
    const Shape sa = ShapeOf(a);
    const Shape sb = ShapeOf(b);
    const bool ca = sa.polygon.empty();
    const bool cb = sb.polygon.empty();
    if (ca && cb) return (sa.centre - sb.centre).Length() <= sa.radius + sb.radius;
    if (ca) return CirclePolygon(sa.centre, sa.radius, sb.polygon);
    if (cb) return CirclePolygon(sb.centre, sb.radius, sa.polygon);
    return PolygonsOverlap(sa.polygon, sb.polygon);
}

void Physics2D::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Overlap) return;
    // Bodies move first, so the overlaps reported belong to this frame's positions.
    Simulate(world_.clock().deltaTime());
    UpdateOverlaps();
}

void Physics2D::Register(Component& component) {
    const Key k{component.objectId(), component.serial()};
    if (std::find(registered_.begin(), registered_.end(), k) == registered_.end()) registered_.push_back(k);
}

// The last entry fills the gap, which shuffles `registered_`; Members sorts its result, so that
// order does not matter.
void Physics2D::Unregister(Component& component) {
    const Key k{component.objectId(), component.serial()};
    const auto it = std::find(registered_.begin(), registered_.end(), k);
    if (it == registered_.end()) return;
    *it = registered_.back();
    registered_.pop_back();
}

// Returns a reference to `members_`, which the next call overwrites.
const std::vector<GameObject*>& Physics2D::Members() {
    members_.clear();
    for (std::size_t i = 0; i < registered_.size();) {
        if (GameObject* o = world_.Resolve(registered_[i].object)) {
            members_.push_back(o);
            ++i;
        } else {
            // `i` stays put, since the entry moved here has not been looked at yet.
            registered_[i] = registered_.back();  // freed without being switched off
            registered_.pop_back();
        }
    }
    // Sorting by address only brings duplicates together: an object with a body and a collider is
    // registered twice.
    std::sort(members_.begin(), members_.end());
    members_.erase(std::unique(members_.begin(), members_.end()), members_.end());
    if (members_.size() > 1) {
        std::vector<std::pair<std::vector<std::size_t>, GameObject*>> placed;
        placed.reserve(members_.size());
        for (GameObject* o : members_) placed.emplace_back(world_.TreePosition(*o), o);
        // Tree positions compare element by element, so {0} comes before {0, 2}, and that before
        // {1}. Handler order thus follows the tree and not memory addresses or registration order.
        std::sort(placed.begin(), placed.end());
        for (std::size_t i = 0; i < placed.size(); ++i) members_[i] = placed[i].second;
    }
    return members_;
}

void Physics2D::Simulate(float dt) {
    if (dt <= 0 || registered_.empty()) return;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> solids;
    for (GameObject* member : Members()) {
        GameObject& o = *member;
        if (!o.activeInHierarchy() || o.destroyPending()) continue;
        Rigidbody2D* body = o.GetComponent<Rigidbody2D>();
        const bool moving = body && body->isActiveAndEnabled() && body->bodyType == BodyType::Dynamic;
        if (moving) bodies.push_back(body);
        for (Collider2D* c : o.GetComponents<Collider2D>()) {
            // Colliders of a moving body are not solids, so two dynamic bodies pass through each
            // other; a solid collider with a kinematic body, a static one or none does block.
            if (!moving && !c->isTrigger && Usable(*c)) solids.push_back(c);
        }
    }
    for (Rigidbody2D* body : bodies) {
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest with gravity 1960, scale 1 and dt 0.02 it becomes -39.2 and the body drops 0.784.
        body->velocity.y -= gravity * body->gravityScale * dt;
        Transform& t = body->transform();
        const Vec3 p = t.position();
        t.SetPosition({p.x + body->velocity.x * dt, p.y + body->velocity.y * dt, p.z});
        // land on solid areas: push out along the shallower axis of the bounding boxes
        for (Collider2D* own : body->gameObject().GetComponents<Collider2D>()) {
            if (own->isTrigger || !Usable(*own)) continue;
            for (Collider2D* solid : solids) {
                // Tested anew for each solid, because an earlier push may have moved the body
                // clear or into this one.
                if (!Overlap(*own, *solid)) continue;
                Vec2 alo, ahi, blo, bhi;
                Bounds(ShapeOf(*own), alo, ahi);
                Bounds(ShapeOf(*solid), blo, bhi);
                const float up = bhi.y - alo.y;
                const float down = ahi.y - blo.y;
                const float right = bhi.x - alo.x;
                const float left = ahi.x - blo.x;
                // The shorter way out on each axis, signed. A body at x 20..120, y 95..195 over a
                // solid at x 0..300, y 0..100 has up 5 and down 195, right 280 and left 120: dy is
                // 5, dx is -120, and it is lifted by 5.
                const float dy = up < down ? up : -down;
                const float dx = right < left ? right : -left;
                const Vec3 q = t.position();
                if (std::abs(dy) <= std::abs(dx)) {
                    t.SetPosition({q.x, q.y + dy, q.z});
                    // Only the blocked axis stops, so a landed body can keep sliding sideways.
                    body->velocity.y = 0;
                } else {
                    t.SetPosition({q.x + dx, q.y, q.z});
                    body->velocity.x = 0;
                }
            }
        }
    }
}

Collider2D* Physics2D::Resolve(const Key& k) const {
    GameObject* o = world_.Resolve(k.object);
    if (!o) return nullptr;
    // serials are unique, and a key is only ever made from a collider's
    Component* c = o->FindComponentBySerial(k.serial);
    // The role check is what makes the cast valid; a serial that belongs to another kind of
    // component gives null.
    return c && c->role() == ComponentRole::Collider ? static_cast<Collider2D*>(c) : nullptr;
}

void Physics2D::UpdateOverlaps() {
    colliders_.clear();
    // With no registrations left, remaining pairs must still be gone through and ended.
    if (registered_.empty() && pairs_.empty()) return;
    for (GameObject* member : Members()) {
        GameObject& o = *member;
        if (!o.activeInHierarchy() || o.destroyPending()) continue;
        for (Collider2D* c : o.GetComponents<Collider2D>()) {
            if (Usable(*c)) colliders_.push_back({o.id(), c->serial()});
        }
    }
    // pairs that ended
    for (std::size_t i = 0; i < pairs_.size();) {
        Collider2D* a = Resolve(pairs_[i].a);
        Collider2D* b = Resolve(pairs_[i].b);
        if (a && b && Usable(*a) && Usable(*b) && Overlap(*a, *b)) {
            ++i;
            continue;
        }
        // Copied and erased before the handlers run, since they may change `pairs_` themselves by
        // disabling a collider. The next pair slides into slot `i`, so the index does not advance.
        const Pair ended = pairs_[i];
        pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(i));
        EndPair(ended);
    }
    // pairs that began
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            const Key ka = colliders_[i];
            const Key kb = colliders_[j];
            if (ka.object == kb.object) continue;
            // Looked up inside the loop because handlers called for earlier pairs may have removed
            // or disabled either collider.
            Collider2D* a = Resolve(ka);
            Collider2D* b = Resolve(kb);
            if (!a || !b || !Usable(*a) || !Usable(*b)) continue;
            if (!a->isTrigger && !b->isTrigger) continue;
            // Checked both ways round, as a change in the tree can swap the order of the two
            // objects between frames.
            const bool known = std::any_of(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
                return (p.a == ka && p.b == kb) || (p.a == kb && p.b == ka);
            });
            if (known || !Overlap(*a, *b)) continue;
            // Recorded before the enter calls, so that a handler disabling one of the colliders
            // finds the pair and ends it.
            pairs_.push_back({ka, kb});
            Deliver(ka, kb, true);
            Deliver(kb, ka, true);
        }
    }
}

void Physics2D::EndPair(const Pair& pair) {
    Deliver(pair.a, pair.b, false);
    Deliver(pair.b, pair.a, false);
}

// Tells every component of one side about the other; a handler may destroy either, so both
// are looked up again after each call. An exit also reaches components being switched off.
void Physics2D::Deliver(const Key& to, const Key& other, bool enter) {
    GameObject* obj = world_.Resolve(to.object);
    Collider2D* o = Resolve(other);
    if (!obj || !o) return;
    // The size is read again on each turn because a handler may add or remove components.
    for (std::size_t n = 0; n < obj->components().size(); ++n) {
        Component* c = obj->components()[n].get();
        if (enter && c->isActiveAndEnabled()) World::SendTriggerEnter(*c, *o);
        if (!enter && !c->destroyPending()) World::SendTriggerExit(*c, *o);
        obj = world_.Resolve(to.object);
        o = Resolve(other);
        if (!obj || !o) return;
    }
}

// Ends this collider's pairs at once rather than at the next Overlap phase. The exits look the
// collider up by key, so it must still be attached to its object here.
void Physics2D::ColliderDisabled(Collider2D& collider) {
    const Key k{collider.objectId(), collider.serial()};
    for (std::size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].a == k || pairs_[i].b == k) {
            const Pair ended = pairs_[i];
            pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(i));
            EndPair(ended);
        } else {
            ++i;
        }
    }
}

// Drops the object's pairs without sending any exit.
void Physics2D::OnObjectDestroyed(ObjectId id) {
    if (pairs_.empty()) return;
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [&](const Pair& p) { return p.a.object == id || p.b.object == id; }),
                 pairs_.end());
}

}  // namespace madobe
