#include "cacti/Tane.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/SceneRefs.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/random/Random.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

constexpr float kMaxSize = 2.0f;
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
        const std::string& saved = gm->Times[number];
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
    TaneSizeNow = 0.3f;
}

void Tane::Update() {
    const TaneAction* action = TaneAction::Instance();
    if ((action && action->sell) || kareta || kind > 14 || stop || saisakusei) return;
    if (!OnSill()) return;
    Log::Debug("時間経過で成長");

    auto interval = [this] {
        // a step of no time could never be caught up with
        return static_cast<std::int64_t>(std::max(RESPAWN_TIME, 1)) * DateTime::TicksPerSecond;
    };
    const Transform* image = sabo_rect.Get();
    std::int64_t elapsed = Clock::UtcNow().ticks - lastDateTime.ticks;
    while (elapsed >= interval()) {
        Grow();
        elapsed -= interval();
        // off the soil every further pass would only restart the clock again
        if (!sand) break;
        if (!image || image->localScale.x >= kMaxSize) break;
    }
}

void Tane::Grow() {
    lastDateTime = Clock::UtcNow();
    GameManager* gm = GameManager::Instance();
    if (!sand || !gm) return;
    gm->TimeSave(number, lastDateTime);
    kind += 1;
    if (kind >= 6 && !sprawtOff) SpOff();
    if (kind >= 9 && !kareta) kind = 9;
    gm->TaneKind[number] = kind;
    if (kind < 6) {
        sprawt_img = Ref<Image>(ImageOf(sprawt));
        Show(sprawt_img.Get(), sprawts, kind);
        return;
    }
    if (Transform* image = sabo_rect.Get()) SabotenBig(*gm, *image);
    const saboten::Param* row = gm->Kind(TanePict);
    if (row && love >= row->kobuki) {
        Flower();
        if (Random::Range(0, 100) == 1) Child();
    }
}

void Tane::SabotenBig(GameManager& gm, Transform& image) {
    float step = 0;
    if (gm.Item[6] == 1) step += 0.1f;
    if (gm.Item[7] == 1) step += 0.2f;
    if (gm.Item[8] == 1) step += 0.4f;
    step += 0.01f;
    if (gm.water >= 3) step -= 0.005f;
    image.localScale = {image.localScale.x + step, image.localScale.y + step, 0};
    if (image.localScale.x >= kMaxSize) {
        stop = true;
        image.localScale = {kMaxSize, kMaxSize, 0};
    }
    gm.SizeSave(number, image.localScale.x);
}

void Tane::Flower() {
    SetActive(flower, true);
    flower_img = Ref<Image>(ImageOf(flower));
    Show(flower_img.Get(), flowers, TanePict);
}

void Tane::Child() {
    Tanemaki* tanemaki = Tanemaki::Instance();
    if (!tanemaki || tanemaki->PlantList.size() > 9) return;
    const Vec3 here = transform().localPosition;
    const float x = std::clamp(here.x + Random::Range(-200.0f, 200.0f), -340.0f, 340.0f);
    float y = here.y + Random::Range(-200.0f, 200.0f);
    if (y <= 0) y = 0;
    y = std::min(y, 100.0f);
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
    kind = 15;
    kareta = true;
    // watering may wither a plant whose images are not cached yet
    if (Image* img = saboten_img.Get() ? saboten_img.Get() : ImageOf(saboten)) img->color = kWithered;
    if (GameManager* gm = GameManager::Instance()) {
        gm->TaneKind[number] = 15;
        gm->AllSave();
    }
}

void Tane::Grow_() {
    if (GameObject* s = saboten.Get()) sabo_rect = Ref<Transform>(s->transform());
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const float size = gm->TaneSizeNow[number];
    auto showSize = [this, size] {
        if (Transform* s = sabo_rect.Get()) s->localScale = {size, size, 0};
    };
    if (kind >= 15) {
        Kareta();
        SpOff();
        showSize();
        return;  // withered for good: saisakusei stays set
    }
    if (kind >= 6) {
        sand = true;
        SpOff();
        showSize();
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
    if (kind > 5) return;
    if (!OnSill()) return;
    Transform* t = rect.Get() ? rect.Get() : &transform();
    t->SetPosition(Camera::Main().ScreenToWorldPoint({data.position.x, data.position.y, 10}));
    if (GameManager* gm = GameManager::Instance()) gm->XYSave(gameObject());
}

void Tane::SabTap() {
    // a plant on its way out must not be sold a second time
    if (!OnSill()) return;
    if (TaneAction* action = TaneAction::Instance()) action->Sabotap(gameObject());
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
