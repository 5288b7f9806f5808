/*
 * Shows a button's state as a tint on its target graphic and turns clicks into onClick calls. The
 * enter, exit, down and up handlers each set a flag and call Transition, which takes the colour
 * for state() and either writes it at once or records a fade that Update then carries out frame by
 * frame. Clicks take their own path and leave the tint alone.
 */
#include "platform/ui/Button.hpp"

#include <algorithm>

#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Liveness.hpp"

namespace madobe {

namespace {
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Button::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // While the button is inactive or disabled only the flag changes; OnEnable applies the
    // matching tint later.
    if (isActiveAndEnabled()) Transition(false);
}

ButtonState Button::state() const {
    // Disabled wins over the pointer flags, but the handlers keep those flags current meanwhile,
    // so a button made interactable under a resting pointer goes to highlighted.
    if (!interactable_) return ButtonState::Disabled;
    // a press that slid off the button shows as normal until it slides back
    if (pointerDown_ && pointerInside_) return ButtonState::Pressed;
    if (pointerInside_) return ButtonState::Highlighted;
    return ButtonState::Normal;
}

void Button::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    Transition(false);
}

void Button::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    Transition(false);
}

void Button::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    Transition(false);
}

void Button::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    Transition(false);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!interactable_ || !IsLive(*this)) return;
    onClick.Invoke();  // last: a listener may destroy this button
}

void Button::Awake() { Target(); }

Graphic* Button::Target() {
    // looked up late too, for a graphic added after the button
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
    return targetGraphic.Get();
}

void Button::OnEnable() { Transition(true); }

void Button::OnDisable() {
    // a hidden button forgets the pointer, so it comes back unpressed
    pointerInside_ = false;
    pointerDown_ = false;
    fading_ = false;
    // The flags are cleared by now, so state() can only be Normal or Disabled here.
    if (Graphic* g = Target()) g->tint = TintFor(state());
}

void Button::Update() {
    if (!fading_) return;
    Graphic* g = Target();
    if (!g) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += world().clock().unscaledDeltaTime();
    // With a fadeDuration of 0.1 and 0.025 elapsed, t is 0.25. The zero check is needed because
    // colors is public and may change during a fade.
    const float t = colors.fadeDuration > 0 ? std::min(1.0f, fadeElapsed_ / colors.fadeDuration) : 1.0f;
    g->tint = Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
}

Color Button::TintFor(ButtonState s) const {
    switch (s) {
        case ButtonState::Highlighted:
            return colors.highlightedColor;
        case ButtonState::Pressed:
            return colors.pressedColor;
        case ButtonState::Disabled:
            return colors.disabledColor;
        case ButtonState::Normal:
            break;
    }
    return colors.normalColor;
}

void Button::Transition(bool instant) {
    Graphic* g = Target();
    if (!g) return;
    const Color target = TintFor(state());
    if (instant || colors.fadeDuration <= 0) {
        g->tint = target;
        fading_ = false;
        return;
    }
    // Restarting a fade already heading for this colour would reset its elapsed time and draw it
    // out.
    if (fading_ && fadeTo_ == target) return;
    // Starting from the tint shown now keeps a fade that is reversed halfway from jumping.
    fadeFrom_ = g->tint;
    fadeTo_ = target;
    fadeElapsed_ = 0;
    fading_ = true;
}

}  // namespace madobe
