/*
 * Turns hex colour strings into floats, and builds, chains and inverts 2D affine maps.
 */
#include "platform/object/Vec.hpp"

#include <cstdlib>
#include <cstring>
#include <numbers>

namespace madobe {

Color Color::Hex(const char* hex) {
    if (!hex || hex[0] != '#') return White();
    const std::size_t len = std::strlen(hex + 1);
    if (len != 6 && len != 8) return White();
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex + 1, &end, 16);
    // Parsing must reach the terminator, so "#12345g" stops at the g and reads as white.
    if (*end != '\0') return White();
    if (len == 6) {
        return {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, 1.0f};
    }
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
            (v & 0xff) / 255.0f};
}

// Scales, then rotates, then translates: 90 degrees with scale (2, 1) sends (1, 0) to (0, 2)
// before t is added.
Affine Affine::Compose(Vec2 t, float rotationDegrees, Vec2 s) {
    const float rad = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The product applies o first and this map second.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis cannot be undone; the all-zero map sends every point to the
    // origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

}  // namespace madobe
