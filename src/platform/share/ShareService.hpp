#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace madobe {

// What a share did with the picture and the text, so the game can tell the player where
// they went.
// Where a browser put the picture: it has no folder of the player's to name.
enum class PicturePlace { Folder, Downloads, SharedAway };

struct ShareReceipt {
    std::filesystem::path picture;  // where the picture is now
    std::filesystem::path folder;   // the folder that holds it, for the player to open
    bool pictureSaved = false;      // the picture was put where the player keeps pictures
    bool textCopied = false;        // the text is on the clipboard
    std::filesystem::path textFile;  // the text, also written beside the picture when nothing keeps the clipboard after quitting
    bool folderOpens = true;        // OpenFolder can show the folder (a browser cannot)
    PicturePlace place = PicturePlace::Folder;
    std::string problem;            // what went wrong, for the log; empty when nothing did
};

// The bridge to the system's way of sharing a picture with a text. The front end installs
// the one for its platform.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual ShareReceipt Share(const std::string& text, const std::string& link,
                               const std::filesystem::path& image) = 0;
    // shows the folder in the desktop's file manager; false when it could not be started
    virtual bool OpenFolder(const std::filesystem::path& folder) = 0;
    // the game is quitting, its window still open: what must outlive it is handed on
    virtual void Leaving() {}

    // nullptr removes the service
    static void Install(std::shared_ptr<ShareService> service);
    static std::shared_ptr<ShareService> Installed();
};

}  // namespace madobe
