#include "tutorial/HowTane.hpp"

#include <algorithm>
#include <cstdint>

#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/GrowthRule.hpp"
#include "core/PlantPictures.hpp"
#include "core/SceneRefs.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace {

constexpr int kLastLiving = 14;  // any stage above counts as withered

using PlantPictures::ImageOf;

}  // namespace

void HowTane::Start() {
    rect = Ref<Transform>(transform());
    sprawt_img = Ref<Image>(ImageOf(sprawt));
    if (GameObject* s = saboten.Get()) sabo_rect = Ref<Transform>(s->transform());
    lastDateTime = Clock::UtcNow();
    RESPAWN_TIME = 1;
}

void HowTane::Update() {
    if (kind > kLastLiving) return;
    Log::Debug("時間経過で成長");
    GrowthRule::CatchUp(
        Clock::UtcNow().TicksSince(lastDateTime), [this] { return Grow(); }, [this] { return RESPAWN_TIME; }, kMaxSize);
}

GrowthStep HowTane::Grow() {
    lastDateTime = Clock::UtcNow();
    // always the plain step: the practice plant ignores ampoules and the water level, and
    // with no catalogue row it neither flowers nor puts out offshoots
    CactusSlot plant;
    plant.TaneKind = kind;
    const Transform* image = sabo_rect.Get();
    plant.TaneSizeNow = image ? image->localScale.x : 0;
    const GrowthStep step = GrowthRule{.maxSize = kMaxSize}.Step(plant, nullptr, {}, Water::kNormal, sand);
    if (!step.stepped) return step;
    kind = step.stage;
    if (step.cactus() && !sprawtOff) SpOff();
    if (step.cactus()) {
        if (Transform* s = sabo_rect.Get()) s->localScale = {step.size, step.size, 0};
    } else {
        PlantPictures::Show(sprawt_img.Get(), sprawts, kind);
    }
    return step;
}

void HowTane::SpOff() {
    if (const GameManager* gm = game.Get()) {
        if (const saboten::Param* row = gm->Kind(number)) RESPAWN_TIME = GrowthRule::Seconds(Stage::kCactus, row);
    }
    PlantPictures::SproutOff(sprawt, saboten, circle_line);
    sprawtOff = true;
}

void HowTane::OnTouch(const PointerEventData& data) {
    if (kind > Stage::kLastSprout) return;
    Transform* t = rect.Get() ? rect.Get() : &transform();
    t->SetPosition(world().camera().ScreenToWorldPoint({data.position.x, data.position.y, 10}));
}

bool HowTane::IsOwnSoil(const Collider2D& other) const {
    if (other.gameObject().tag != "sand") return false;
    return !soil || soil.objectId() == other.gameObject().id();
}

void HowTane::OnTriggerEnter2D(Collider2D& other) {
    if (!IsOwnSoil(other)) return;
    sand = true;
    if (GameObject* h = hint.Get()) h->SetActive(false);
}

void HowTane::OnTriggerExit2D(Collider2D& other) {
    // Hiding the page switches the seed and its soil off, which ends their overlap; the seed
    // still lies on the soil and must catch up when the page is shown again.
    if (!gameObject().activeInHierarchy() || !other.gameObject().activeInHierarchy()) return;
    if (!IsOwnSoil(other)) return;
    sand = false;
    // a sprout taken off again is still to be planted
    if (GameObject* h = hint.Get(); h && kind <= Stage::kLastSprout) h->SetActive(true);
}

}  // namespace madobe
