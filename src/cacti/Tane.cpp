#include "cacti/Tane.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/DrawnScale.hpp"
#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "core/GrowthRule.hpp"
#include "core/PlantPictures.hpp"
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

constexpr float kOffshootReach = 200;  // how far from its parent an offshoot comes up
const Color kWithered{0.6f, 0.4f, 0.4f, 1};

using PlantPictures::ImageOf;
using PlantPictures::Show;

}  // namespace

void Tane::Start() {
    rect = Ref<Transform>(transform());
    sprawt_img = Ref<Image>(ImageOf(sprawt));
    saboten_img = Ref<Image>(ImageOf(saboten));
    flower_img = Ref<Image>(ImageOf(flower));
    if (GameObject* s = saboten.Get()) sabo_rect = Ref<Transform>(s->transform());

    lastDateTime = Clock::UtcNow();
    if (GameManager* gm = game.Get()) {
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
    Show(saboten_img.Get(), rea ? reaSabotens : sabotens, TanePict);
}

void Tane::Update() {
    const TaneAction* panel = action.Get();
    if ((panel && panel->sell) || kareta || withering || kind >= Stage::kWithered || stop || saisakusei)
        return;
    if (!OnSill()) return;
    Log::Debug("時間経過で成長");

    // every step owed since the last one, in this frame
    GrowthRule::CatchUp(
        Clock::UtcNow().TicksSince(lastDateTime), [this] { return Grow(); }, [this] { return RESPAWN_TIME; },
        CactusSlot::kMaxSize);
    // a loop asleep between frames wakes for the next step
    const std::int64_t interval = GrowthRule::Interval(RESPAWN_TIME);
    const std::int64_t since = Clock::UtcNow().TicksSince(lastDateTime);
    const std::int64_t left = since >= interval ? 0 : interval - std::max<std::int64_t>(since, 0);
    World::Current().WakeWithin(static_cast<double>(left) / DateTime::TicksPerSecond);
}

CactusSlot Tane::Live(const GameManager& gm) const {
    CactusSlot plant = gm.state.slots[static_cast<std::size_t>(number)];
    // the save holds the withering the watering decided; until it shows, the plant keeps its
    // stage, and a new seed is 0 until its first step though sowing saved 1
    plant.TaneKind = withering ? Stage::kWithered : kind;
    plant.Love = love;
    return plant;
}

GrowthStep Tane::Grow() {
    lastDateTime = Clock::UtcNow();
    GameManager* gm = game.Get();
    if (!gm || number < 0 || number >= kSlots) return {};
    const GrowthStep step = GrowthRule{}.Step(Live(*gm), gm->Kind(TanePict), gm->state.Item, gm->state.water, sand);
    // no step: a step now would write a live stage over the withering already saved
    if (!step.stepped) return step;
    gm->saves.TimeSave(number, lastDateTime);
    kind = step.stage;
    if (step.cactus() && !sprawtOff) SpOff();
    gm->state.slots[static_cast<std::size_t>(number)].TaneKind = kind;
    // the frame's one commit carries the stage with the step's time and size: a quit or a kill
    // a moment after a sprout turns cannot make it a sprout again
    gm->saves.KindSave(number);
    if (!step.cactus()) {
        sprawt_img = Ref<Image>(ImageOf(sprawt));
        Show(sprawt_img.Get(), sprawts, kind);
        return step;
    }
    if (step.capped) stop = true;
    // the size is saved; the picture follows it
    if (Transform* image = sabo_rect.Get()) {
        const float drawn = DrawnScale(step.size);
        image->localScale = {drawn, drawn, 0};
    }
    gm->saves.SizeSave(number, step.size);
    if (step.flowers) Flower();
    if (step.offshoot) Child();
    return step;
}

void Tane::Flower() {
    SetActive(flower, true);
    flower_img = Ref<Image>(ImageOf(flower));
    Show(flower_img.Get(), flowers, TanePict);
}

void Tane::Child() {
    Tanemaki* tanemaki = sowing.Get();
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
    if (const GameManager* gm = game.Get()) {
        if (const saboten::Param* row = gm->Kind(TanePict)) RESPAWN_TIME = GrowthRule::Seconds(Stage::kCactus, row);
    }
    PlantPictures::SproutOff(sprawt, saboten, circle_line);
    sprawtOff = true;
}

void Tane::Kareta() {
    kind = Stage::kWithered;
    kareta = true;
    withering = false;
    // watering may wither a plant whose images are not cached yet
    if (Image* img = saboten_img.Get() ? saboten_img.Get() : ImageOf(saboten)) img->color = kWithered;
    if (GameManager* gm = game.Get()) {
        gm->state.slots[static_cast<std::size_t>(number)].TaneKind = Stage::kWithered;
        gm->saves.AllSave();
    }
}

void Tane::ShowSaved() {
    const GameManager* gm = game.Get();
    if (!gm || number < 0 || number >= kSlots) return;
    if (kind >= Stage::kCactus) {
        SpOff();
        const float drawn = DrawnScale(gm->state.slots[static_cast<std::size_t>(number)].TaneSizeNow);
        if (GameObject* s = saboten.Get()) s->transform().localScale = {drawn, drawn, 0};
        Show(ImageOf(saboten), rea ? reaSabotens : sabotens, TanePict);
        if (kind >= Stage::kWithered) {
            if (Image* img = ImageOf(saboten)) img->color = kWithered;
            return;
        }
    } else if (kind > Stage::kSeed) {
        Show(ImageOf(sprawt), sprawts, kind);
    }
    if (GrowthRule::Flowers(Live(*gm), gm->Kind(TanePict))) Flower();
}

void Tane::Restore() {
    if (GameObject* s = saboten.Get()) sabo_rect = Ref<Transform>(s->transform());
    const GameManager* gm = game.Get();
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
    if (GrowthRule::Flowers(Live(*gm), gm->Kind(TanePict))) Flower();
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
    t->SetPosition(world().camera().ScreenToWorldPoint({data.position.x, data.position.y, 10}));
    // a finger that leaves the window must not take the plant with it
    const Vec3 at = t->localPosition;
    t->localPosition = {std::clamp(at.x, -GameLayout::kPlantHalfWidth, GameLayout::kPlantHalfWidth),
                        std::clamp(at.y, GameLayout::kPlantBottom, GameLayout::kPlantTop), at.z};
    if (GameManager* gm = game.Get()) gm->saves.XYSave(gameObject());
}

void Tane::SabTap() {
    // a plant on its way out must not be sold a second time, nor one already lost to the water
    if (!OnSill() || withering) return;
    if (TaneAction* panel = action.Get()) panel->Sabotap(gameObject());
}

void Tane::SabTap(const PointerEventData& data) {
    TaneAction* panel = action.Get();
    if (!panel) return;
    GameObject& picked = panel->PickUnder(gameObject(), data.position, data.worldPosition);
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
    const Tanemaki* tanemaki = sowing.Get();
    if (!tanemaki) return false;
    const ObjectId self = gameObject().id();
    return std::any_of(tanemaki->PlantList.begin(), tanemaki->PlantList.end(),
                       [&](const Ref<GameObject>& plant) { return plant.objectId() == self; });
}

}  // namespace madobe
