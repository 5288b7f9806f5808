#include "cacti/TaneAction.hpp"

#include <algorithm>
#include "core/Texts.hpp"
#include <cstdio>
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/SceneRefs.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

constexpr float kCompletion = 0.9f;  // the sale or removal takes effect once the cactus is gone
constexpr int kRarePrice = 10;       // a rare cactus fetches ten times the price
constexpr int kFlowerLove = 100;     // the flower item's love: more than any kind needs to flower
constexpr float kOthersAlpha = 0.3f; // the other plants fade while one is in the panel

// tells the screens above through the sill's events
template <class... Args, class... Given>
void Raise(const Ref<GameManager>& game, Event<Args...> SillEvents::*which, const Given&... args) {
    if (GameManager* gm = game.Get()) (gm->events.*which).Invoke(args...);
}

// size times the kind's price, truncated toward zero; rare cacti fetch ten times that
int Price(float size, int sellMoney, bool rare) {
    const int price = static_cast<int>(size * static_cast<float>(sellMoney));
    return rare ? price * kRarePrice : price;
}

std::string OneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

bool Listed(const Tanemaki& tanemaki, const GameObject& plant) {
    return std::any_of(tanemaki.PlantList.begin(), tanemaki.PlantList.end(),
                       [&](const Ref<GameObject>& p) { return p.objectId() == plant.id(); });
}

void AlphaAll(const Tanemaki& tanemaki, const GameObject* selected, float others) {
    for (const Ref<GameObject>& p : tanemaki.PlantList) {
        GameObject* plant = p.Get();
        Tane* tane = plant ? plant->GetComponent<Tane>() : nullptr;
        if (tane) tane->Alpha(plant == selected ? 1.0f : others);
    }
}

}  // namespace

void TaneAction::Sabotap(GameObject& plant) {
    SetActive(sakusaku, false);
    SetActive(uru, true);
    Tane* tane = plant.GetComponent<Tane>();
    GameManager* gm = game.Get();
    Tanemaki* tanemaki = sowing.Get();
    if (!tane || !gm || !tanemaki) return;
    if (tane->withering) return;  // already lost to the water, only not shown yet
    if (tane->kareta) {
        Dell(plant);
        return;
    }
    Raise(game, &SillEvents::actionTapped);
    SetActive(menu, true);

    int grown = 0;
    for (const CactusSlot& slot : gm->state.slots) grown += slot.TaneKind >= Stage::kCactus ? 1 : 0;
    SetActive(next, grown != 1);
    SetActive(forward, grown != 1);

    const auto& pictures = tane->rea ? reaSabo : sabo;
    if (Image* picture = img.Get();
        picture && tane->TanePict >= 0 && tane->TanePict < static_cast<int>(pictures.size()))
        picture->sprite = pictures[static_cast<std::size_t>(tane->TanePict)];
    const saboten::Param* row = gm->Kind(tane->TanePict);
    const float size = gm->state.slots[static_cast<std::size_t>(tane->number)].TaneSizeNow;
    sell_money = Price(size, row ? row->sell_money : 0, tane->rea);
    sellObj = Ref<GameObject>(plant);
    Words();
    // a switch of language while the panel is up relabels it
    hook_.Listen([this] {
        if (const GameObject* panel = menu.Get(); panel && panel->activeSelf()) Words();
    });

    AlphaAll(*tanemaki, &plant, kOthersAlpha);

    if (gm->state.Item[ItemSlot::kFlower] == 1) {
        SetActive(sakusaku, true);
        SetActive(uru, false);
    }
}

GameObject& TaneAction::PickUnder(GameObject& tapped, Vec2 screen, Vec2 canvas) {
    World& world = World::Current();
    const double now = world.clock().unscaledTime();
    const bool again = now - lastTapAt_ <= kRetapSeconds && (canvas - lastTapSpot_).Length() <= kRetapDistance;
    lastTapAt_ = now;
    lastTapSpot_ = canvas;
    GameObject* pick = &tapped;
    if (again && lastPicked_) {
        // the plants under the finger, top-most first, each once
        std::vector<GameObject*> under;
        const std::vector<GameObject*> hits = world.System<EventSystem>().RaycastAll(screen);
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            for (Transform* t = &(*it)->transform(); t; t = t->parent()) {
                GameObject& obj = t->gameObject();
                if (!obj.GetComponent<Tane>()) continue;
                if (std::find(under.begin(), under.end(), &obj) == under.end()) under.push_back(&obj);
                break;
            }
        }
        const auto at = std::find(under.begin(), under.end(), lastPicked_.Get());
        if (at != under.end()) pick = *(std::next(at) == under.end() ? under.begin() : std::next(at));
    }
    lastPicked_ = Ref<GameObject>(*pick);
    return *pick;
}

void TaneAction::Next(int i) {
    Raise(game, &SillEvents::actionTapped);
    GameObject* current = sellObj.Get();
    Tane* tane = current ? current->GetComponent<Tane>() : nullptr;
    GameManager* gm = game.Get();
    Tanemaki* tanemaki = sowing.Get();
    if (!tane || !gm || !tanemaki) return;

    // once every slot has been looked at there is nothing to browse to: the panel stays
    int n = tane->number;
    bool found = false;
    for (int visited = 0; visited < kSlots && !found; ++visited) {
        n = ((n + i) % kSlots + kSlots) % kSlots;
        // a cactus fresh from the sprout is passed over
        found = gm->state.slots[static_cast<std::size_t>(n)].TaneKind > Stage::kCactus;
    }
    if (!found) return;
    for (const Ref<GameObject>& p : tanemaki->PlantList) {
        GameObject* plant = p.Get();
        Tane* t = plant ? plant->GetComponent<Tane>() : nullptr;
        if (t && t->number == n) {
            Sabotap(*plant);
            return;
        }
    }
}

void TaneAction::Sell() {
    GameObject* plant = sellObj.Get();
    Tane* tane = plant ? plant->GetComponent<Tane>() : nullptr;
    Tanemaki* tanemaki = sowing.Get();
    // a cactus already on its way out is not sold twice
    if (!tane || !tanemaki || !Listed(*tanemaki, *plant)) return;
    const int slot = tane->number;
    const int price = sell_money;
    Log::Info(std::to_string(slot) + "番のサボテンを売却");

    sell = true;
    SetActive(menu, false);
    Raise(game, &SillEvents::plantLeaving);
    number = slot;
    Vanish(*plant, 300, kCompletion);
    // the counter follows the sill at once; the money follows when the cactus is gone
    Raise(game, &SillEvents::sillChanged);

    Ref<TaneAction> self(this);
    TweenService::Get().DelayedCall(
        kCompletion,
        [self, slot, price] {
            TaneAction* action = self.Get();
            if (!action) return;
            action->ClearSlot(slot);
            GameManager* gm = action->game.Get();
            if (gm) gm->wallet.Earn(price);  // committed with the emptied slot
            if (gm) gm->saves.AllSave();
            action->sell = false;
            if (gm) gm->events.sillChanged.Invoke();
        },
        objectId());

    AlphaAll(*tanemaki, nullptr, 1.0f);
}

void TaneAction::Dell(GameObject& plant) {
    Tane* tane = plant.GetComponent<Tane>();
    Tanemaki* tanemaki = sowing.Get();
    if (!tane || !tanemaki || !Listed(*tanemaki, plant)) return;
    const int slot = tane->number;

    // browsing onto it leaves the others dimmed by the panel: they come back with it
    const bool dimmed = menu && menu->activeSelf();
    sell = true;
    SetActive(menu, false);
    Raise(game, &SillEvents::plantLeaving);
    number = slot;
    Vanish(plant, 100, 0.8f);
    if (dimmed) AlphaAll(*tanemaki, nullptr, 1.0f);
    // the counter follows the sill at once
    Raise(game, &SillEvents::sillChanged);

    Ref<TaneAction> self(this);
    TweenService::Get().DelayedCall(
        kCompletion,
        [self, slot] {
            TaneAction* action = self.Get();
            if (!action) return;
            action->ClearSlot(slot);
            if (GameManager* gm = action->game.Get()) gm->saves.AllSave();
            action->sell = false;
        },
        objectId());
}

void TaneAction::SakusakuFlower() {
    Raise(game, &SillEvents::actionTapped);
    GameObject* plant = sellObj.Get();
    Tane* tane = plant ? plant->GetComponent<Tane>() : nullptr;
    GameManager* gm = game.Get();
    if (!tane || !gm) return;
    tane->love = kFlowerLove;
    gm->state.slots[static_cast<std::size_t>(tane->number)].Love = kFlowerLove;
    tane->Grow();
    gm->state.Item[ItemSlot::kFlower] = 0;
    gm->saves.AllSave();
    Toziru();
    gm->events.flowered.Invoke();
}

void TaneAction::Words() {
    GameObject* plant = sellObj.Get();
    const Tane* tane = plant ? plant->GetComponent<Tane>() : nullptr;
    const GameManager* gm = game.Get();
    if (!tane || !gm || tane->number < 0 || tane->number >= kSlots) return;
    const saboten::Param* row = gm->Kind(tane->TanePict);
    const std::string where = "saboten.json row " + std::to_string(tane->TanePict);
    const std::string name = row ? Texts::Column(row->name, row->name_en, where + " name") : std::string();
    SetText(names, tane->rea ? Texts::Format("action.rare", {{"name", name}}) : name);
    // the English name carries the Japanese one as a small line under the panel's title
    const bool english = Texts::Current() == Language::English && row && !row->name_en.empty();
    SetText(namesJa, english ? row->name : std::string());
    const float size = gm->state.slots[static_cast<std::size_t>(tane->number)].TaneSizeNow;
    SetText(miri, Texts::Format("action.size", {{"n", OneDecimal(size)}}));
    SetText(sells, Texts::Format("action.price", {{"n", std::to_string(sell_money)}}));
}

void TaneAction::Toziru() {
    SetActive(menu, false);
    Raise(game, &SillEvents::actionTapped);
    if (Tanemaki* tanemaki = sowing.Get()) AlphaAll(*tanemaki, nullptr, 1.0f);
}

void TaneAction::ClearSlot(int slot) const {
    GameManager* gm = game.Get();
    Tanemaki* tanemaki = sowing.Get();
    if (!gm) return;
    // a plant placed in the slot since the sale keeps its entries
    if (tanemaki) {
        for (const Ref<GameObject>& p : tanemaki->PlantList) {
            GameObject* plant = p.Get();
            Tane* t = plant ? plant->GetComponent<Tane>() : nullptr;
            if (t && t->number == slot) return;
        }
    }
    gm->state.slots[static_cast<std::size_t>(slot)].Empty();
}

// the cactus image stretches, squashes, then rises and shrinks away; the plant leaves the
// sill list at once and its object goes a little later
void TaneAction::Vanish(GameObject& plant, float rise, float destroyAfter) {
    Tane* tane = plant.GetComponent<Tane>();
    Transform* image = tane ? tane->sabo_rect.Get() : nullptr;
    if (!image && tane && tane->saboten) image = &tane->saboten->transform();
    TweenService& tweens = TweenService::Get();
    if (image) {
        const Vec3 s = image->localScale;
        const Vec3 p = image->localPosition;
        Sequence seq = tweens.Sequence();
        seq.Append(tweens.Scale(*image, {2 * s.x, s.y, s.z}, 0.1f));
        seq.Append(tweens.Scale(*image, {s.x, 2 * s.y, s.z}, 0.1f));
        seq.Append(tweens.MoveLocal(*image, {p.x, p.y + rise, p.z}, 0.3f));
        seq.Join(tweens.Scale(*image, {0, 0, s.z}, 0.3f));
    }
    if (Tanemaki* tanemaki = sowing.Get()) {
        auto& list = tanemaki->PlantList;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Ref<GameObject>& p) { return p.objectId() == plant.id(); }),
                   list.end());
    }
    Ref<GameObject> doomed(plant);
    tweens.DelayedCall(
        destroyAfter,
        [doomed] {
            if (GameObject* obj = doomed.Get()) World::Current().Destroy(*obj);
        },
        plant.id());
}

}  // namespace madobe
