#pragma once

#include <array>
#include <memory>

#include "core/GameNumbers.hpp"
#include "core/SaveKeeper.hpp"
#include "core/SaveState.hpp"
#include "core/SillPictures.hpp"
#include "core/SillEvents.hpp"
#include "core/SillPlants.hpp"
#include "core/SillStartUp.hpp"
#include "core/SingletonComponent.hpp"
#include "core/Wallet.hpp"
#include "core/potted.hpp"
#include "core/saboten.hpp"
#include "core/shop.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// The owner of what the running sill knows: the saved state and its wallet, the catalogue, the
// day's flags. Its saves are SaveKeeper's, what the sill shows of it SillPictures', and its
// start, which turns the save and the time gone by into the running sill, SillStartUp's.
class GameManager : public SingletonComponent<GameManager> {
public:
    static constexpr int SABOTEN_MAX = kKinds;  // サボテン: cactus kinds
    static constexpr int RESPAWN_TIME_WATER = 1;  // days per step of the water level

    SaveState state;
    // every change of state.money goes through here
    Wallet wallet{state};
    // what start-up and the plants tell the screens above, and where the saves find the plants
    SillEvents events;
    SillPlants plants;
    // the pot, soil and cat pictures and the sprite lists, set by the scene
    SillPictures pictures{plants};
    SaveKeeper saves{state, plants, pictures};

    // the catalogue tables, from CatalogueLoader (qualified: the fields share the types' names)
    std::shared_ptr<const saboten> SabotenData;
    std::shared_ptr<const madobe::potted> PottedNode;
    std::shared_ptr<const madobe::shop> ShopData;

    // decided at start-up only: the advert reward (Arubaito) and the digging job (hori) may be
    // taken today
    bool Arubaito = false;
    bool hori = false;
    std::array<int, kKinds> seed_get{};  // per kind: 1 = sowable; from the soils owned, never stored
    Ref<AudioSource> audioSource;        // this object's player; its volume follows state.vol

    // row k of the cactus catalogue, nullptr past its end
    const saboten::Param* Kind(int k) const;
    // Sowable kinds from the soils owned, and the soil picture from the sands.
    void SoilSet();

protected:
    void Start() override { startUp_.Run(*this); }
    void Update() override;
    void OnApplicationQuit() override;  // a full save, so nothing waits for the next autosave

private:
    friend class SillStartUp;  // its bonus, paid a moment after the start, finds it through the manager
    SillStartUp startUp_;
};

}  // namespace madobe
