#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/SingletonComponent.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GamePlay;

// The one dialog of the main screen: notices, and the shop's two yes/no questions. A notice
// that arrives while another message is up waits its turn, so none vanishes unread; a
// question (asked by the player's own tap) replaces a notice at once.
class Message : public SingletonComponent<Message> {
public:
    // set by the scene
    Ref<Text> tittole;  // the title
    Ref<Text> text;
    Ref<GameObject> all;   // the board and the shade behind it
    Ref<GameObject> boad;  // the board
    Ref<GameObject> selectA;
    Ref<GameObject> selectB;
    Ref<Text> txtA;
    Ref<Text> txtB;
    Ref<GamePlay> play;  // the sound effects
    // the player said yes to the shop's advert or to its digging job (the shop lives above
    // this screen and listens)
    Event<> advertAccepted;
    Event<> jobAccepted;

    void MessagePrint(const std::string& tit, const std::string& tex);  // a notice
    // a question with answers A and B
    void MessageSelect(const std::string& tit, const std::string& tex, const std::string& A,
                       const std::string& B);
    // 閉じる: the close control
    void Toziru();
    // select answer: the answer buttons, selectA passes "A", selectB "B"
    void SelectAnther(const std::string& A);

protected:
    void Start() override;

private:
    void PlaySE(int num);
    struct Notice {
        std::string tit, tex;
    };
    void Show(const Notice& notice);
    void PopIn();
    void Shrink();
    void Hidden();  // the end of a close: the next waiting notice, or nothing

    std::deque<Notice> waiting_;
    bool closing_ = false;  // shrinking away: a notice now need not wait

    Sequence scale_;      // the board's running pop-in or shrink
    DelayedCall hide_;    // the hide that ends a close
    bool shown_ = false;  // a message has been shown since the dialog was made
};

}  // namespace madobe
