#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdController.hpp"
#include "core/GameManager.hpp"
#include "core/ListPanel.hpp"
#include "core/SingletonComponent.hpp"
#include "loading/Waiting.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// The shop panel: one row per item of the shop catalogue (rows 1-20; row 0, the basic soil,
// is never sold) under the two fixed daily rows, the advert and the job, which the scene
// authors and which stay when the panel closes. It holds what its rows use, handed in by the
// scene.
class Shop : public SingletonComponent<Shop> {
public:
    // set by the scene
    ListPanel list;              // the shop panel and its listed rows
    Ref<GameManager> gm;         // the save, the catalogue and the item pictures
    Ref<GamePlay> play;          // the sounds
    Ref<MenuBoard> menu;
    Ref<Message> message;        // the notices and the fixed rows' questions
    Ref<RefusalCue> refusal;     // a refused row shakes and says why
    Ref<Waiting> waiting;        // the overlay over the wait for an advert
    Ref<AdController> Ads;       // the sill's advert controller

    // Builds the listed rows from the item slots as they are now. A list that is still
    // shown is built anew, so no row ever stands twice.
    void NodeCriate();
    void NodeCrear();
    // the close button, and every path that leaves the shop from a row
    void Toziru();
    // the answers "視聴する" and "やる！" to the fixed rows' questions
    void AdsPlay();
    void Sabohori();

    // for the rows: a sound, a notice, the menu board, a step that follows the closing shop
    // (it belongs to the shop, not to the row, which is gone with the closed list), and the
    // cat walking onto or off the sill
    void SE(int n);
    void Notice(const std::string& title, const std::string& body);
    void Ask(const std::string& text, const std::string& yes, const std::string& no);
    void ToggleMenu();
    void Later(std::function<void(Shop&)> step);
    void Cat(bool come);

    const std::vector<Ref<GameObject>>& Rows() const { return list.Rows(); }
};

}  // namespace madobe
