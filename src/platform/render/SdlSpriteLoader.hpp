#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <string>
#include <thread>

#include "platform/ui/SpriteLoader.hpp"

namespace madobe {

// Loads sprites from the assets folder: SVG rasterised at its own view box size, PNG as is,
// pixels kept on the CPU for hit tests. The renderer rasterises SVG again at the size drawn.
// A sprite that will not load is an authoring fault: Load gives nothing and hands the one
// message naming the file to onFailure (the front end stops start-up with it).
class SdlSpriteLoader : public SpriteLoader {
public:
    using FailureHandler = std::function<void(const std::string& message)>;
    explicit SdlSpriteLoader(FailureHandler onFailure = {}) : onFailure_(std::move(onFailure)) {}
    std::shared_ptr<Sprite> Load(const std::string& assetPath) override;
    void Preload(const std::string& assetPath) override;
    std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file) override;

private:
    std::shared_ptr<Sprite> Cached(const std::string& assetPath);
    // decoded, or null with IMG_GetError() set
    static std::shared_ptr<Sprite> Decode(const std::string& assetPath);

    FailureHandler onFailure_;
    std::mutex mutex_;  // the cache: preloads come from worker threads
    std::thread::id owner_ = std::this_thread::get_id();  // the main thread, which made it
    std::map<std::string, std::shared_ptr<Sprite>> cache_;
    int files_ = 0;
};

}  // namespace madobe
