/*
 * Passes each setting on to the TweenService that holds the tween's record, looked up anew on
 * every call. The setters return *this even when no live record is found, so a chain need not be
 * checked midway.
 */
#include "platform/tween/Tween.hpp"

#include <utility>

#include "platform/tween/TweenService.hpp"

namespace madobe {

Tween& Tween::SetEase(Ease ease) {
    if (TweenService* service = Service()) service->SetEase(index_, ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenService* service = Service()) service->SetDelay(index_, seconds);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenService* service = Service()) service->SetOnUpdate(index_, std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenService* service = Service()) service->SetOnComplete(index_, std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenService* service = Service()) service->Kill(index_, complete);
}

}  // namespace madobe
