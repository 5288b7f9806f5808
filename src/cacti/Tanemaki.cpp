/*
 * Puts plants on the sill by three ways: a bought seed, a saved slot brought back, or an offshoot.
 * Each takes a plant from MakePlant, gives it a slot number and adds it to PlantList, which
 * FreeSlot then reads to find the next free slot. New seeds and offshoots are also written to the
 * save under that slot, while a restored plant is only read from it. The screens above hear of
 * changes through the sill's events.
 */
#include "cacti/Tanemaki.hpp"

#include <array>
#include "core/Texts.hpp"
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/TaneNode.hpp"
#include "core/DrawnScale.hpp"
#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "core/SaveKeys.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {


// tells the screens above through the sill's events
template <class... Args, class... Given>
void Raise(const Ref<GameManager>& game, Event<Args...> SillEvents::*which, const Given&... args) {
    if (GameManager* gm = game.Get()) (gm->events.*which).Invoke(args...);
}


constexpr int kSeedRareOdds = 80;      // one in 80 seeds is rare,
constexpr int kOffshootRareOdds = 60;  // one in 60 offshoots,
constexpr int kRareSoilOdds = 5;       // one in 5 of either on the rare-cactus soil

// Null both for a plant that is gone and for one without a Tane, so callers need a single check.
Tane* TaneOf(const Ref<GameObject>& plant) {
    GameObject* obj = plant.Get();
    return obj ? obj->GetComponent<Tane>() : nullptr;
}

}  // namespace

void Tanemaki::NodeCriate() {
    const GameManager* gm = game.Get();
    if (!gm) return;
    // Of the kinds from 0 up to kKinds, the filter passes those whose seed_get entry is 1.
    list.Build<TaneNode>(0, kKinds, [gm](int kind) { return gm->seed_get[kind] == 1; });
}

void Tanemaki::Toziru() {
    Raise(game, &SillEvents::sowingClosed);
    list.Close();
}

// A refusal changes neither the money nor the sill, and leaves the list open; a purchase closes
// it.
void Tanemaki::Maki(int number) {
    GameManager* gm = game.Get();
    const saboten::Param* row = gm ? gm->Kind(number) : nullptr;
    // row is also null when there is no game, so testing it first lets the later conditions read
    // gm and the price. Money equal to the price is enough.
    if (!row || PlantList.size() >= kSlots || gm->state.money < row->buy_money) {
        // said on the row as well, for a player without sound
        GameObject* tapped = row ? list.RowOf<TaneNode>(number) : nullptr;
        // A full sill is named first, even when the money is short too. Without a row to show it
        // on, the reason stays empty.
        const std::string why =
            tapped ? Texts::Get(PlantList.size() >= kSlots ? "refuse.sill_full" : "refuse.money") : std::string();
        Raise(game, &SillEvents::seedRefused, tapped, why);
        return;
    }
    Raise(game, &SillEvents::seedBought);
    SabotenCriate(number);
    gm->wallet.Spend(row->buy_money);  // committed with the seed it bought
    list.Close();
}

void Tanemaki::SabotenCriate(int number) {
    GameManager* gm = game.Get();
    if (!gm) return;
    const int slot = FreeSlot();
    if (slot < 0) {
        Log::Error("Tanemaki: no free slot for a new seed");
        return;
    }
    GameObject* plant = MakePlant();
    if (!plant) return;
    Tane& tane = *plant->GetComponent<Tane>();
    tane.TanePict = number;
    tane.kind = 0;
    tane.number = slot;
    // From here FreeSlot counts the slot as taken, because it goes by the numbers of the listed
    // plants; the number must be set by then.
    PlantList.emplace_back(*plant);
    plant->transform().localPosition = {GameLayout::kSeedOnPot.x, GameLayout::kSeedOnPot.y, 0};
    plant->transform().localScale = {1, 1, 1};

    CactusSlot sown;
    sown.TanePict = number;
    sown.TaneSizeNow = CactusSlot::kSownSize;
    sown.TaneKind = Stage::kSeed;  // the live seed's 0 would read as an empty slot at the next start
    sown.TaneX = GameLayout::kSeedOnPot.x;
    sown.TaneY = GameLayout::kSeedOnPot.y;
    const int odds = gm->state.Item[ItemSlot::kRareSoil] == 1 ? kRareSoilOdds : kSeedRareOdds;
    // A single value of the draw counts as rare, which gives one in 80, or one in 5 with the rare
    // soil. The result goes into both the saved slot and the live plant, so the two agree after a
    // restart.
    if (Random::Range(0, odds) == 1) {
        sown.Rea = true;
        tane.rea = true;
    }
    gm->saves.Plant(slot, sown);
    gm->saves.AllSave();
    Raise(game, &SillEvents::sillChanged);
}

void Tanemaki::SabotenRestore(int number) {
    GameManager* gm = game.Get();
    // The number here is a slot, not a kind as in SabotenCriate; the kind comes from the slot's
    // TanePict.
    if (!gm || number < 0 || number >= kSlots) return;
    GameObject* plant = MakePlant();
    if (!plant) return;
    plant->transform().localPosition = {gm->state.slots[static_cast<std::size_t>(number)].TaneX,
                                        gm->state.slots[static_cast<std::size_t>(number)].TaneY, 0};
    plant->transform().localScale = {1, 1, 1};
    Tane& tane = *plant->GetComponent<Tane>();
    const CactusSlot& saved = gm->state.slots[static_cast<std::size_t>(number)];
    tane.TanePict = saved.TanePict;
    tane.number = number;
    tane.kind = saved.TaneKind;
    tane.rea = saved.Rea;
    tane.saisakusei = true;
    tane.love = saved.Love;
    PlantList.emplace_back(*plant);
    tane.ShowSaved();  // the first frame shows it as it was left, not as a seed with its marker

    // The delayed call holds a Ref instead of a pointer, as the plant may be gone when the 0.1
    // seconds are over; Get then gives null and nothing is restored.
    Ref<Tane> restored(tane);
    TweenService::Get().DelayedCall(
        0.1f,
        [restored] {
            if (Tane* t = restored.Get()) t->Restore();
        },
        plant->id());
    Raise(game, &SillEvents::sillChanged);
}

// Costs nothing and, on a full sill, ends quietly without an event or a log line. The plant starts
// as a cactus, skipping the seed stage.
void Tanemaki::SabotenChild(int number, float x, float y) {
    GameManager* gm = game.Get();
    if (!gm) return;
    const int slot = FreeSlot();
    if (slot < 0) return;
    GameObject* plant = MakePlant();
    if (!plant) return;
    Tane& tane = *plant->GetComponent<Tane>();
    tane.TanePict = number;
    tane.kind = Stage::kCactus;
    const int odds = gm->state.Item[ItemSlot::kRareSoil] == 1 ? kRareSoilOdds : kOffshootRareOdds;
    // Drawn once and kept, since both the live plant and the saved slot below need the same
    // answer.
    const bool rare = Random::Range(0, odds) == 0;
    if (rare) tane.rea = true;
    tane.number = slot;
    PlantList.emplace_back(*plant);
    plant->transform().localPosition = {x, y, 0};
    plant->transform().localScale = {1, 1, 1};
    // it comes up small through its own size, drawn the same now and after a restart
    const float pup = DrawnScale(CactusSlot::kOffshootSize);
    if (GameObject* image = tane.saboten.Get()) image->transform().localScale = {pup, pup, 0};
    tane.SpOff();

    CactusSlot offshoot;
    offshoot.TanePict = number;
    offshoot.TaneSizeNow = CactusSlot::kOffshootSize;
    offshoot.TaneKind = Stage::kCactus;
    offshoot.TaneX = x;
    offshoot.TaneY = y;
    offshoot.Rea = rare;
    gm->saves.Plant(slot, offshoot);
    gm->saves.AllSave();
    gm->saves.XYSave(*plant);
    Raise(game, &SillEvents::sillChanged);
}

// Marks the slots held by the listed plants and takes the first one unmarked: with 0, 1 and 3 held
// it returns 2. A slot in the middle is thus used again once its plant is gone.
int Tanemaki::FreeSlot() const {
    std::array<bool, kSlots> used{};
    for (const Ref<GameObject>& plant : PlantList) {
        const Tane* tane = TaneOf(plant);
        // The range test keeps a number outside the slots from indexing past the array; such a
        // plant holds no slot.
        if (tane && tane->number >= 0 && tane->number < kSlots)
            used[static_cast<std::size_t>(tane->number)] = true;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!used[static_cast<std::size_t>(slot)]) return slot;
    }
    return -1;
}

// The plant comes back without a slot and outside PlantList; the caller sets both. A result that
// isn't null carries a Tane, which is why the callers use GetComponent without a check.
GameObject* Tanemaki::MakePlant() {
    GameObject* sill = SabotenPlice.Get();
    GameObject& plant = World::Current().Instantiate(tane, sill ? &sill->transform() : nullptr);
    if (!plant.GetComponent<Tane>()) {
        Log::Error("Tanemaki: the plant template \"" + tane.name + "\" carries no Tane");
        // The instance already exists at this point, so it is destroyed before giving up;
        // otherwise an unlisted object would stay on the sill.
        World::Current().Destroy(plant);
        return nullptr;
    }
    // the plant reaches the save, the sowing and the panel through these
    Tane& grown = *plant.GetComponent<Tane>();
    grown.game = game;
    grown.sowing = Ref<Tanemaki>(*this);
    grown.action = action;
    return &plant;
}

}  // namespace madobe
