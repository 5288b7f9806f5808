#pragma once

#include <filesystem>
#include <string>

#include "core/SingletonComponent.hpp"
#include "platform/object/Ref.hpp"
#include "share/ShareSheet.hpp"

namespace madobe {

class GameManager;
class Message;

// Shares the sill: captures the screen into image.png in the data folder, waits for the file,
// then hands it with a text naming the sill's cacti to the platform's share service, and shows
// the player on the share sheet where both went.
class ShareController : public SingletonComponent<ShareController> {
public:
    // A capture that never writes its file is given up after this long.
    static constexpr float kGiveUpSeconds = 5;

    // set by the scene
    Ref<ShareSheet> sheet;
    Ref<GameManager> game;  // whose sill the text tells of
    Ref<Message> message;   // for a share that fails

    // Starts a share and returns at once; while one waits for its picture a second is not started.
    void Share();
    bool waiting() const { return waiting_; }

    // the share text for the sill as the game holds it now (no game: an empty sill)
    static std::string ShareText(const GameManager* gm);
    static std::filesystem::path ImagePath();

protected:
    void Update() override;

private:
    void Finish();
    void GiveUp();

    bool waiting_ = false;
    float waited_ = 0;  // real seconds since the capture was asked for
};

}  // namespace madobe
