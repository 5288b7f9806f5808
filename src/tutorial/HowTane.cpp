#include "tutorial/HowTane.hpp"

#include <algorithm>
#include <cstdint>

#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace {

constexpr int kLastLiving = 14;  // any stage above counts as withered

Image* ImageOf(const Ref<GameObject>& object) {
    GameObject* obj = object.Get();
    return obj ? obj->GetComponent<Image>() : nullptr;
}

}  // namespace

void HowTane::Start() {
    rect = Ref<Transform>(transform());
    sprawt_img = Ref<Image>(ImageOf(sprawt));
    if (GameObject* s = saboten.Get()) sabo_rect = Ref<Transform>(s->transform());
    lastDateTime = Clock::UtcNow();
    RESPAWN_TIME = 1;
}

void HowTane::Update() {
    if (kareta || kind > kLastLiving) return;
    Log::Debug("時間経過で成長");
    // a catalogue speed of 0 or less could never be caught up with
    auto interval = [this] { return static_cast<std::int64_t>(std::max(RESPAWN_TIME, 1)) * DateTime::TicksPerSecond; };
    std::int64_t elapsed = Clock::UtcNow().TicksSince(lastDateTime);
    while (elapsed >= interval()) {
        Grow();
        elapsed -= interval();
        // off the soil every further pass would only restart the clock again
        if (!sand) break;
        const Transform* image = sabo_rect.Get();
        if (image && image->localScale.x >= kMaxSize) elapsed = 0;
    }
}

void HowTane::Grow() {
    lastDateTime = Clock::UtcNow();
    if (!sand) return;
    kind += 1;
    if (kind >= Stage::kCactus && !sprawtOff) SpOff();
    if (kind >= Stage::kFull) {
        if (!kareta) kind = Stage::kFull;
        SabotenBig();
    } else if (kind >= Stage::kCactus) {
        SabotenBig();
    } else if (Image* img = sprawt_img.Get()) {
        if (kind >= 0 && kind < static_cast<int>(sprawts.size())) img->sprite = sprawts[static_cast<std::size_t>(kind)];
    }
}

void HowTane::SabotenBig() {
    Transform* image = sabo_rect.Get();
    if (!image) return;
    // always the plain step: the practice plant ignores ampoules and the water level
    image->localScale = {image->localScale.x + kStep, image->localScale.y + kStep, 0};
    if (image->localScale.x >= kMaxSize) image->localScale = {kMaxSize, kMaxSize, 0};
}

void HowTane::SpOff() {
    if (GameManager* gm = GameManager::Instance()) {
        if (const saboten::Param* row = gm->Kind(number)) RESPAWN_TIME = row->speed;
    }
    SetActive(sprawt, false);
    SetActive(saboten, true);
    SetActive(circle_line, false);
    sprawtOff = true;
}

void HowTane::Kareta() {
    kareta = true;
    kind = Stage::kWithered;
}

void HowTane::OnTouch(const PointerEventData& data) {
    if (kind > Stage::kLastSprout) return;
    Transform* t = rect.Get() ? rect.Get() : &transform();
    t->SetPosition(Camera::Main().ScreenToWorldPoint({data.position.x, data.position.y, 10}));
}

void HowTane::Alpha(float alpha) {
    if (Image* img = ImageOf(saboten)) img->color = {1, 1, 1, alpha};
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
