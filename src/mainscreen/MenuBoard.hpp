#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Event.hpp"

namespace madobe {

class GameManager;
class GamePlay;
class Tanemaki;

// The menu board and what its buttons open: the sowing, pot, shop and how-to panels, the share,
// the sound switch and the language sign; and the grow and shrink of a button under the pointer.
class MenuBoard : public Component {
public:
    // set by the scene
    Ref<GameManager> game;  // whose sound switch it is
    Ref<GamePlay> play;     // the sound effects
    Ref<Tanemaki> sow;      // fills the sowing list
    Ref<GameObject> menuboad;  // the menu board
    Ref<GameObject> tanemaki;  // the sowing panel (種まき)
    Ref<GameObject> potted;    // the pot panel
    Ref<GameObject> shop;
    Ref<GameObject> howto;
    // the pot panel and the shop opened, for the lists that live above this screen
    Event<> pottedOpened;
    Event<> shopOpened;
    // the share button, for the share controller above this screen
    Event<> shareAsked;

    void MenuOpen();  // slides the menu board out, or back when it is out
    void TanemakiSelect();
    void PottedSelect();
    void ShopSelect();
    void SodatekataSelect();  // 育て方: opens the how-to panel
    void Share();
    void Vol();                     // the sound switch
    void Language();                // the language button: Japanese and English in turn
    void OnMaus(GameObject& obj);   // the pointer comes over a button ("on mouse")
    void OutMaus(GameObject& obj);  // and leaves it

private:
    void SE(int num);
};

}  // namespace madobe
