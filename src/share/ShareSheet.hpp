#pragma once

#include <string>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/share/ShareService.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GamePlay;

// The sheet a share leaves on the screen: the picture on a paper card, the text, where the
// picture was saved and that the text is on the clipboard, and a button that opens the
// picture's folder. It sits on the sheet's own object, which is hidden until a share.
class ShareSheet : public Component {
public:
    // set by the scene
    Ref<Transform> board;  // pops in
    Ref<Image> picture;
    Ref<Text> date;
    Ref<Text> message;
    Ref<Text> saved;
    Ref<Text> copied;
    Ref<Image> openFolder;  // hidden where the platform cannot open folders
    Ref<GamePlay> play;     // the sound effects

    void Show(const ShareReceipt& receipt, const std::string& text);
    void OpenFolder();
    void Toziru();

    const ShareReceipt& receipt() const { return receipt_; }

    // a path as the player reads it: the home folder as "~"
    static std::string Readable(const std::filesystem::path& path);

private:
    void SE(int n);
    ShareReceipt receipt_;
};

}  // namespace madobe
