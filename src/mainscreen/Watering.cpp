/*
 * Runs one watering as a timeline. Water changes the level and the plants' care or doom at once,
 * then leaves the rest to delayed calls: Pour at 1.4 s starts the drops, Kareru at 4.5 s withers
 * the doomed plants if the sill was soaked, and WaterEnd at 5 s puts the can away. zyouro_siyou
 * stays true from start to end and keeps a second watering from overlapping. The delayed calls
 * hold a Ref to the component and check it before use, since it may be gone by then.
 */
#include "mainscreen/Watering.hpp"

#include <algorithm>
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/Message.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Fade.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {

namespace {

// the can comes in, tips, pours for a while and goes; the drops fall for two seconds
constexpr float kCanTipX = 293, kCanGoneX = 800;
constexpr float kPourAt = 1.4f, kOverWaterWither = 4.5f, kWaterEnd = 5.0f;
// 20 pours of 10 make 200 drops in one watering.
constexpr int kPours = 20, kDropsPerPour = 10;
constexpr float kDropLife = 5.0f;

}  // namespace

// Entries whose object is gone or has no Tane are left out. The pointers are raw, so use them at
// once and do not keep them across a delayed call.
std::vector<Tane*> Watering::Plants() const {
    std::vector<Tane*> out;
    const Tanemaki* tanemaki = sow.Get();
    if (!tanemaki) return out;
    const std::vector<Ref<GameObject>> list = tanemaki->PlantList;
    for (const Ref<GameObject>& plant : list) {
        if (GameObject* obj = plant.Get()) {
            if (Tane* tane = obj->GetComponent<Tane>()) out.push_back(tane);
        }
    }
    return out;
}

void Watering::Water() {
    // A call while the can is out is dropped, not queued.
    if (zyouro_siyou) return;
    if (MenuBoard* board = menu.Get()) board->MenuOpen();
    zyouro_siyou = true;

    TweenService& tweens = TweenService::Get();
    const Ref<Watering> self(this);
    const ObjectId owner = gameObject().id();
    GameManager* gm = game.Get();
    if (gm) {
        int& water = gm->state.water;
        if (water == Water::kTooDry || water == Water::kNormal || water == Water::kGood) {
            // Too dry and normal both go straight to good, and good goes to too much. From normal,
            // with no other change between, the third watering is thus the one that soaks.
            water = water == Water::kGood ? Water::kTooMuch : Water::kGood;
            // kept in the slot too: WaterSave stores it with the level, so a restart keeps it
            for (Tane* tane : Plants()) {
                // Plants below the cactus stage gain no care here, and the withering further down
                // passes them over too.
                if (tane->kind < Stage::kCactus) continue;
                tane->love = std::min(tane->love + 1, CactusSlot::kMaxLove);
                if (tane->number >= 0 && tane->number < kSlots)
                    gm->state.slots[static_cast<std::size_t>(tane->number)].love = tane->love;
            }
        } else if (water >= Water::kTooMuch) {
            water = Water::kSoaked;
            // Decided and saved now, so that closing the game before the can has finished
            // does not save the cacti: the next start restores them withered.
            bool doomed = false;
            for (Tane* tane : Plants()) {
                if (tane->kind < Stage::kCactus) continue;
                // Kareru recognises the doomed plants by this flag when its call comes.
                tane->withering = true;
                gm->state.slots[static_cast<std::size_t>(tane->number)].stage = Stage::kWithered;
                doomed = true;
            }
            if (doomed) gm->saves.AllSave();
            tweens.DelayedCall(
                kOverWaterWither,
                [self] {
                    if (self) self->Kareru();
                },
                owner);
        }
    }

    // 1 + 0.5 + 1.5 + 0.5 + 1 is 4.5 s, so the can has left half a second before WaterEnd hides
    // it.
    if (GameObject* can = zyouro.Get()) {
        can->SetActive(true);
        Transform& t = can->transform();
        tweens.Sequence()
            .Append(tweens.MoveLocalX(t, kCanTipX, 1.0f))
            .Append(tweens.Rotate(t, 20, 0.5f))
            .AppendInterval(1.5f)
            .Append(tweens.Rotate(t, 0, 0.5f))
            .Append(tweens.MoveLocalX(t, kCanGoneX, 1.0f))
            .SetOwner(can->id());
    }

    tweens.DelayedCall(
        kPourAt,
        [self] {
            if (self) self->Pour();
        },
        owner);
    // Comes after the changes above so that the new level and care are what gets stored.
    if (gm) gm->saves.WaterSave();
    tweens.DelayedCall(
        kWaterEnd,
        [self] {
            if (self) self->WaterEnd();
        },
        owner);
}

void Watering::Pour() {
    if (GamePlay* screen = play.Get()) {
        screen->SE(SoundEffect::kWater1);
        screen->SE(SoundEffect::kWater2);
    }
    const Ref<Watering> self(this);
    // Batches start 0.1 s apart, the last 1.9 s after the first, or 3.3 s into the watering.
    for (int i = 0; i < kPours; ++i) {
        TweenService::Get().DelayedCall(
            0.1f * static_cast<float>(i),
            [self] {
                if (self) self->Drops();
            },
            gameObject().id());
    }
}

void Watering::Drops() {
    GameObject* parent = space.Get();
    if (!parent || !mizu) return;
    World& world = World::Current();
    TweenService& tweens = TweenService::Get();
    for (int i = 0; i < kDropsPerPour; ++i) {
        GameObject& drop = world.Instantiate(mizu, &parent->transform());
        Transform& t = drop.transform();
        const float x0 = Random::Range(-30.0f, 30.0f);
        const float y0 = Random::Range(600.0f, 630.0f);
        t.localPosition = {x0, y0, 0};
        const float s = Random::Range(0.1f, 0.5f);
        t.localScale = {s, s, 0};
        const float u = Random::Range(-500.0f, 500.0f);
        const float v = Random::Range(200.0f, -45.0f);
        Sequence fall = tweens.Sequence().Append(tweens.MoveLocal(t, {x0 + u, v, 0}, 2.0f));
        // The fade runs on after the two-second fall; the drop is destroyed at 5 s, before the
        // fade's 5.5 s are up.
        if (Image* image = drop.GetComponentInChildren<Image>(true)) fall.Join(Fade::Alpha(*image, 0, 5.5f));
        fall.SetOwner(drop.id());
        world.Destroy(drop, kDropLife);
    }
}

void Watering::WaterEnd() {
    GamePlay* screen = play.Get();
    if (screen) screen->StopEffects();
    zyouro_siyou = false;
    SetActive(zyouro, false);
    if (screen) screen->PrintText();
}

void Watering::Kareru() {
    bool withered = false;
    // the plants the watering doomed; one sold meanwhile has left the sill
    for (Tane* tane : Plants()) {
        if (!tane->withering) continue;
        tane->Kareta();
        withered = true;
    }
    // No sound and no notice when no doomed plant is left, for example when all were sold
    // meanwhile.
    if (!withered) return;
    if (GamePlay* screen = play.Get()) screen->SE(SoundEffect::kLoss);
    if (Message* notice = message.Get()) {
        notice->MessagePrint(Texts::Get("notice.withered.title"), Texts::Get("notice.too_much.text"));
    }
}

}  // namespace madobe
