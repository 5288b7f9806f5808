/*
 * Keeps the process-wide service in one shared slot; while that is empty, the next lookup puts a
 * default local service there, and later lookups return the same object.
 */
#include "platform/ads/AdService.hpp"

#include "platform/ads/LocalAdService.hpp"

namespace madobe {

namespace {
std::shared_ptr<AdService>& Installed() {
    static std::shared_ptr<AdService> service;
    return service;
}
}  // namespace

AdService& Ads::Service() {
    std::shared_ptr<AdService>& s = Installed();
    if (!s) s = std::make_shared<LocalAdService>(LocalAdService::Settings{}, LocalAdService::Cards{});
    return *s;
}

void Ads::Install(std::shared_ptr<AdService> service) { Installed() = std::move(service); }

}  // namespace madobe
