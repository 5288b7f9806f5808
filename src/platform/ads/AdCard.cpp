/*
 * Counts an advert down in unscaled time and reports through the callbacks given to Begin. Update
 * lowers the remaining time until it is 0, and Show redraws the card from it; after that Update
 * does nothing, so `finished` is called at most once per Begin.
 */
#include "platform/ads/AdCard.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/object/World.hpp"

namespace madobe {

namespace {
void SetActive(const Ref<GameObject>& ref, bool active) {
    if (GameObject* obj = ref.Get()) obj->SetActive(active);
}
}  // namespace

void AdCard::Begin(float seconds, bool earlyClose, Calls calls) {
    total_ = std::max(0.0f, seconds);
    remaining_ = total_;
    earlyClose_ = earlyClose;
    calls_ = std::move(calls);
    started_ = true;
    closed_ = false;
    Show();
    // Update returns early when nothing remains, so a zero or negative duration has to report its
    // end here.
    if (remaining_ <= 0 && calls_.finished) calls_.finished();
}

void AdCard::Update() {
    if (!started_ || closed_ || remaining_ <= 0) return;
    remaining_ -= World::Current().clock().unscaledDeltaTime();
    if (remaining_ <= 0) remaining_ = 0;
    Show();
    if (remaining_ <= 0 && calls_.finished) calls_.finished();
}

void AdCard::Show() {
    const bool done = remaining_ <= 0;
    // Rounded up, so 4.2 s left reads 5 and 0 appears only at the end.
    if (Text* label = seconds.Get()) label->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
    // dot i goes out once its share of the time has run, the first one first
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        Graphic* dot = ring[i].Get();
        if (!dot) continue;
        // With 10 s and 5 dots, the first goes out at 2 s and the last at 10 s.
        const float outAt = total_ * static_cast<float>(i + 1) / static_cast<float>(n);
        dot->color.a = (total_ - remaining_) >= outAt ? 0.18f : 1.0f;
    }
    SetActive(countdown, !done);
    SetActive(closeControl, done);
    SetActive(skipControl, !done && earlyClose_);
}

void AdCard::Close() {
    if (!started_ || closed_) return;
    const bool done = remaining_ <= 0;
    if (!done && !earlyClose_) return;
    // Set before the callback, so a handler that calls Close again gets nowhere.
    closed_ = true;
    if (calls_.closed) calls_.closed(done);
}

void AdCard::Follow() {
    if (started_ && !closed_ && calls_.followed) calls_.followed();
}

}  // namespace madobe
