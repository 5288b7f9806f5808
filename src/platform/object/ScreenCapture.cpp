/*
 * Collects picture paths in the current world's system until TakeRequests hands over the whole
 * list and leaves it empty.
 */
#include "platform/object/ScreenCapture.hpp"

#include "platform/object/DataDirectory.hpp"
#include "platform/object/World.hpp"

namespace madobe {

ScreenCapture& ScreenCapture::Get() { return World::Current().System<ScreenCapture>(); }

void ScreenCapture::CaptureScreenshot(const std::string& fileName) {
    std::filesystem::path p(fileName);
    // Resolved now, so a later DataDirectory::Set does not move a waiting request.
    requests_.push_back(p.is_absolute() ? p : DataDirectory::Path() / p);
}

std::vector<std::filesystem::path> ScreenCapture::TakeRequests() {
    std::vector<std::filesystem::path> out;
    out.swap(requests_);
    return out;
}

}  // namespace madobe
