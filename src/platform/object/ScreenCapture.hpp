#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/object/WorldSystem.hpp"

namespace madobe {

class World;

// Requests for a picture of the screen. The renderer writes each one as PNG after the frame
// is drawn, so the file appears one or more frames after the request.
class ScreenCapture : public WorldSystem {
public:
    explicit ScreenCapture(World&) {}
    static ScreenCapture& Get();

    // a relative name lands in the data directory
    void CaptureScreenshot(const std::string& fileName);
    std::vector<std::filesystem::path> TakeRequests();
    bool HasRequests() const { return !requests_.empty(); }

private:
    std::vector<std::filesystem::path> requests_;
};

}  // namespace madobe
