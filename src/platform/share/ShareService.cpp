/*
 * Holds the one share service of the process in a function-local static, null until Install sets
 * it.
 */
#include "platform/share/ShareService.hpp"

namespace madobe {

namespace {
std::shared_ptr<ShareService>& Slot() {
    static std::shared_ptr<ShareService> service;
    return service;
}
}  // namespace

void ShareService::Install(std::shared_ptr<ShareService> service) { Slot() = std::move(service); }

std::shared_ptr<ShareService> ShareService::Installed() { return Slot(); }

}  // namespace madobe
