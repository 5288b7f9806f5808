#include "cacti/Tane.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/DrawnScale.hpp"
#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "core/SceneRefs.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/random/Random.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

constexpr int kOffshootOdds = 100;   // a flowering cactus puts out an offshoot at one step in 100
constexpr float kOffshootReach = 200;  // how far from its parent an offshoot comes up
constexpr float kBaseStep = 0.01f;     // the size a cactus gains per step
constexpr float kTooMuchWaterStep = 0.005f;  // less while the water is "あげすぎ" or more
const Color kWithered{0.6f, 0.4f, 0.4f, 1};

// a short table leaves the picture as it is rather than reading past its end
void Show(Image* image, const std::vector<std::shared_ptr<Sprite>>& table, int i) {
    if (image && i >= 0 && i < static_cast<int>(table.size()))
        image->sprite = table[static_cast<std::size_t>(i)];
}

Image* ImageOf(const Ref<GameObject>& object) {
    GameObject* obj = object.Get();
    return obj ? obj->GetComponent<Image>() : nullptr;
}

}  // namespace

void Tane::Start() {
    rect = Ref<Transform>(transform());
    sprawt_img = Ref<Image>(ImageOf(sprawt));
    saboten_img = Ref<Image>(ImageOf(saboten));
    flower_img = Ref<Image>(ImageOf(flower));
    if (GameObject* s = saboten.Get()) sabo_rect = Ref<Transform>(s->transform());

    lastDateTime = Clock::UtcNow();
    if (GameManager* gm = GameManager::Instance()) {
        const std::string& saved = gm->state.slots[static_cast<std::size_t>(number)].Times;
        if (!saved.empty()) {
            if (auto moment = DateTime::ParseBinaryText(saved)) {
                lastDateTime = *moment;
            } else {
                Log::Error("TIME" + std::to_string(number) + " \"" + saved +
                           "\" is not a time stamp; the cactus's clock starts now");
            }
        }
    }
    Show(saboten_img.Get(), rea ? sabotens_ : sabotens, TanePict);
}

void Tane::Update() {
    const TaneAction* action = TaneAction::Instance();
    if ((action && action->sell) || kareta || withering || kind >= Stage::kWithered || stop || saisakusei)
        return;
    if (!OnSill()) return;
    Log::Debug("時間経過で成長");

    auto interval = [this] {
        // a step of no time could never be caught up with
        return static_cast<std::int64_t>(std::max(RESPAWN_TIME, 1)) * DateTime::TicksPerSecond;
    };
    const GameManager* gm = GameManager::Instance();
    std::int64_t elapsed = Clock::UtcNow().TicksSince(lastDateTime);
    while (elapsed >= interval()) {
        Grow();
        elapsed -= interval();
        // off the soil every further pass would only restart the clock again
        if (!sand || !gm) break;
        if (gm->state.slots[static_cast<std::size_t>(number)].TaneSizeNow >= CactusSlot::kMaxSize) break;
    }
    // a loop asleep between frames wakes for the next step
    const std::int64_t since = Clock::UtcNow().TicksSince(lastDateTime);
    const std::int64_t left = since >= interval() ? 0 : interval() - std::max<std::int64_t>(since, 0);
    World::Current().WakeWithin(static_cast<double>(left) / DateTime::TicksPerSecond);
}

void Tane::Grow() {
    lastDateTime = Clock::UtcNow();
    GameManager* gm = GameManager::Instance();
    // a step now would write a live stage over the withering already saved
    if (!sand || !gm || withering) return;
    gm->saves.TimeSave(number, lastDateTime);
    kind += 1;
    if (kind >= Stage::kCactus && !sprawtOff) SpOff();
    if (kind >= Stage::kFull && !kareta) kind = Stage::kFull;
    gm->state.slots[static_cast<std::size_t>(number)].TaneKind = kind;
    // the frame's one commit carries the stage with the step's time and size: a quit or a kill
    // a moment after a sprout turns cannot make it a sprout again
    gm->saves.KindSave(number);
    if (kind < Stage::kCactus) {
        sprawt_img = Ref<Image>(ImageOf(sprawt));
        Show(sprawt_img.Get(), sprawts, kind);
        return;
    }
    if (Transform* image = sabo_rect.Get()) SabotenBig(*gm, *image);
    const saboten::Param* row = gm->Kind(TanePict);
    if (row && love >= row->kobuki) {
        Flower();
        if (Random::Range(0, kOffshootOdds) == 1) Child();
    }
}

void Tane::SabotenBig(GameManager& gm, Transform& image) {
    float step = 0;
    if (gm.state.Item[ItemSlot::kAmpoule1] == 1) step += 0.1f;
    if (gm.state.Item[ItemSlot::kAmpoule2] == 1) step += 0.2f;
    if (gm.state.Item[ItemSlot::kAmpoule3] == 1) step += 0.4f;
    step += kBaseStep;
    if (gm.state.water >= Water::kTooMuch) step -= kTooMuchWaterStep;
    // the size grows and is saved; the picture follows it
    float size = gm.state.slots[static_cast<std::size_t>(number)].TaneSizeNow + step;
    if (size >= CactusSlot::kMaxSize) {
        stop = true;
        size = CactusSlot::kMaxSize;
    }
    const float drawn = DrawnScale(size);
    image.localScale = {drawn, drawn, 0};
    gm.saves.SizeSave(number, size);
}

void Tane::Flower() {
    SetActive(flower, true);
    flower_img = Ref<Image>(ImageOf(flower));
    Show(flower_img.Get(), flowers, TanePict);
}

void Tane::Child() {
    Tanemaki* tanemaki = Tanemaki::Instance();
    if (!tanemaki || tanemaki->PlantList.size() >= kSlots) return;
    const Vec3 here = transform().localPosition;
    const float x =
        std::clamp(here.x + Random::Range(-kOffshootReach, kOffshootReach), -GameLayout::kSoilHalfWidth,
                   GameLayout::kSoilHalfWidth);
    float y = here.y + Random::Range(-kOffshootReach, kOffshootReach);
    if (y <= 0) y = 0;
    y = std::min(y, GameLayout::kSoilTop);
    tanemaki->SabotenChild(TanePict, x, y);
}

void Tane::SpOff() {
    if (GameManager* gm = GameManager::Instance()) {
        if (const saboten::Param* row = gm->Kind(TanePict)) RESPAWN_TIME = row->speed;
    }
    SetActive(sprawt, false);
    SetActive(saboten, true);
    SetActive(circle_line, false);
    sprawtOff = true;
}

void Tane::Kareta() {
    kind = Stage::kWithered;
    kareta = true;
    withering = false;
    // watering may wither a plant whose images are not cached yet
    if (Image* img = saboten_img.Get() ? saboten_img.Get() : ImageOf(saboten)) img->color = kWithered;
    if (GameManager* gm = GameManager::Instance()) {
        gm->state.slots[static_cast<std::size_t>(number)].TaneKind = Stage::kWithered;
        gm->saves.AllSave();
    }
}

void Tane::ShowSaved() {
    const GameManager* gm = GameManager::Instance();
    if (!gm || number < 0 || number >= kSlots) return;
    if (kind >= Stage::kCactus) {
        SpOff();
        const float drawn = DrawnScale(gm->state.slots[static_cast<std::size_t>(number)].TaneSizeNow);
        if (GameObject* s = saboten.Get()) s->transform().localScale = {drawn, drawn, 0};
        Show(ImageOf(saboten), rea ? sabotens_ : sabotens, TanePict);
        if (kind >= Stage::kWithered) {
            if (Image* img = ImageOf(saboten)) img->color = kWithered;
            return;
        }
    } else if (kind > Stage::kSeed) {
        Show(ImageOf(sprawt), sprawts, kind);
    }
    const saboten::Param* row = gm->Kind(TanePict);
    if (row && love >= row->kobuki) Flower();
}

void Tane::Grow_() {
    if (GameObject* s = saboten.Get()) sabo_rect = Ref<Transform>(s->transform());
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const float drawn = DrawnScale(gm->state.slots[static_cast<std::size_t>(number)].TaneSizeNow);
    auto showSize = [this, drawn] {
        if (Transform* s = sabo_rect.Get()) s->localScale = {drawn, drawn, 0};
    };
    if (kind >= Stage::kWithered) {
        Kareta();
        SpOff();
        showSize();
        return;  // withered for good: saisakusei stays set
    }
    if (kind >= Stage::kCactus) {
        sand = true;
        SpOff();
        showSize();
    } else if (kind > Stage::kSeed) {
        // a sprout kept off the soil shows its stage, not the seed it started as; stage 1 is
        // also what sowing saves for a seed that has not stepped yet, so it stays the seed
        sprawt_img = Ref<Image>(ImageOf(sprawt));
        Show(sprawt_img.Get(), sprawts, kind);
    }
    const saboten::Param* row = gm->Kind(TanePict);
    if (row && love >= row->kobuki) Flower();
    Ref<Tane> self(this);
    TweenService::Get().DelayedCall(
        0.05f,
        [self] {
            if (Tane* t = self.Get()) t->saisakusei = false;
        },
        objectId());
}

void Tane::OnTouch(const PointerEventData& data) {
    if (kind > Stage::kLastSprout) return;
    if (!OnSill()) return;
    Transform* t = rect.Get() ? rect.Get() : &transform();
    t->SetPosition(Camera::Main().ScreenToWorldPoint({data.position.x, data.position.y, 10}));
    // a finger that leaves the window must not take the plant with it
    const Vec3 at = t->localPosition;
    t->localPosition = {std::clamp(at.x, -GameLayout::kPlantHalfWidth, GameLayout::kPlantHalfWidth),
                        std::clamp(at.y, GameLayout::kPlantBottom, GameLayout::kPlantTop), at.z};
    if (GameManager* gm = GameManager::Instance()) gm->saves.XYSave(gameObject());
}

void Tane::SabTap() {
    // a plant on its way out must not be sold a second time, nor one already lost to the water
    if (!OnSill() || withering) return;
    if (TaneAction* action = TaneAction::Instance()) action->Sabotap(gameObject());
}

void Tane::SabTap(const PointerEventData& data) {
    TaneAction* action = TaneAction::Instance();
    if (!action) return;
    GameObject& picked = action->PickUnder(gameObject(), data.position, data.worldPosition);
    if (Tane* tane = picked.GetComponent<Tane>()) tane->SabTap();
}

void Tane::Alpha(float alpha) {
    if (Image* img = saboten_img.Get() ? saboten_img.Get() : ImageOf(saboten)) img->color = {1, 1, 1, alpha};
}

void Tane::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().tag == "sand") sand = true;
}

void Tane::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject().tag == "sand") sand = false;
}

bool Tane::OnSill() const {
    const Tanemaki* tanemaki = Tanemaki::Instance();
    if (!tanemaki) return false;
    const ObjectId self = gameObject().id();
    return std::any_of(tanemaki->PlantList.begin(), tanemaki->PlantList.end(),
                       [&](const Ref<GameObject>& plant) { return plant.objectId() == self; });
}

}  // namespace madobe
