#pragma once

#include <vector>

#include "core/GameManager.hpp"
#include "core/ListPanel.hpp"
#include "core/SingletonComponent.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// The pot panel: one row per pot of the pot catalogue (all 39). Choosing another pot than
// the one in use pays for it and puts it on the sill at once; pots are not kept, so going
// back to an earlier one costs its price again. It holds what its rows use, handed in by the
// scene.
class Potted : public SingletonComponent<Potted> {
public:
    // set by the scene
    ListPanel list;           // the pot panel and its rows
    Ref<GameManager> gm;      // the save, the catalogue and the pot pictures
    Ref<GamePlay> play;       // the sounds
    Ref<RefusalCue> refusal;  // a refused row shakes and says why

    // Builds the rows; a list that is still shown is built anew, so no row stands twice.
    void NodeCriate();
    void NodeCrear();
    // the close button; also called once a pot has been chosen
    void Toziru();
    void SE(int n);

    const std::vector<Ref<GameObject>>& Rows() const { return list.Rows(); }
};

}  // namespace madobe
