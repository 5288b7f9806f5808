#include "scenes/ArubaitoScene.hpp"

#include <memory>
#include "core/Texts.hpp"
#include <string>
#include <vector>

#include "ads/AdController.hpp"
#include "core/SaveKeys.hpp"
#include "job/Arubaito.hpp"
#include "job/ArubaitoSabo.hpp"
#include "mainscreen/RaycastMask.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/AutoName.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

namespace {

const Color kCocoa = Color::Hex("#4a3b2f");

// the play area's centre: the cacti stand on the calm sand between the fence and the planter
constexpr Vec2 kSpace{0, -180};
constexpr Vec2 kCountdown{0, 80};
constexpr float kCountdownScale = 1.7f;
// upward speed a new cactus comes out of the ground with; gravity brings it back to its spot
// just as its body is frozen 0.3 s later
constexpr float kHop = 310;

// comes up out of the sand, then sways gently from its foot and breathes, each cactus at its
// own point of the loop so a crowd never moves in step
std::vector<AnimationTrack> IdleClip() {
    AnimationTrack rise{AnimatedProperty::Scale,
                        {{0, 0}, {0.18f, 1.12f, Ease::OutQuad}, {0.3f, 1, Ease::InOutSine}}};
    AnimationTrack sway{AnimatedProperty::Rotation, {{0, 0}, {1, 3}, {2, 0}, {3, -3}, {4, 0}}, true, true};
    AnimationTrack breathe{AnimatedProperty::ScaleY, {{0, 1}, {1.1f, 1.035f}, {2.2f, 1}}, true, true};
    return {rise, sway, breathe};
}

// the found-it mark: pops in with a little turn, holds, and fades away
std::vector<AnimationTrack> FoundClip() {
    AnimationTrack pop{AnimatedProperty::Scale, {{0, 0}, {0.2f, 1.15f, Ease::OutBack}, {0.32f, 1}}};
    AnimationTrack turn{AnimatedProperty::Rotation, {{0, -25}, {0.3f, 0, Ease::OutQuad}}};
    AnimationTrack fade{AnimatedProperty::Alpha, {{0, 1}, {0.55f, 1}, {0.85f, 0, Ease::InQuad}}};
    return {pop, turn, fade};
}

Prefab JobCactus(float volume) {
    auto pop = Audio::Load("sounds/job_pop.ogg");
    return Prefab{"saboten", [pop, volume](GameObject& root) {
                      auto& rect = SceneKit::Rect(root);
                      rect.sizeDelta = {160, 200};
                      rect.pivot = {0.5f, 6.0f / 200};  // the foot, where the plant leaves the sand
                      root.AddComponent<Image>();
                      root.AddComponent<AutoName>().name =
                          AutoName::ByPlace("sabo");     // sabo0 is drawn first, highest up
                      root.AddComponent<RaycastMask>();  // taps on the clear corners reach the cactus behind
                      root.AddComponent<AudioSource>().SetVolume(volume);
                      root.AddComponent<Animation>().tracks = IdleClip();
                      auto& body = root.AddComponent<Rigidbody2D>();
                      body.velocity = {0, kHop};
                      auto& sabo = root.AddComponent<ArubaitoSabo>();
                      sabo.se = pop;
                      Ref<ArubaitoSabo> ref(sabo);
                      root.AddComponent<EventTrigger>().Add(EventTriggerType::PointerDown,
                                                            [ref](const PointerEventData&) {
                                                                if (ArubaitoSabo* s = ref.Get()) s->Tap();
                                                            });
                  }};
}

// a plate with its glyph on the left and a label beside it
Text& Plate(const std::string& name, Transform* parent, const std::string& sprite, Vec2 at,
            const std::string& text) {
    Image& plate = SceneKit::Picture(name, parent, sprite, at);
    plate.raycastTarget = false;
    return SceneKit::Label(name + "_text", &plate.transform(), text, 64, {50, 4}, {300, 100},
                           TextAlignment::MiddleCenter, kCocoa);
}

}  // namespace

void ArubaitoScene::Build(World& world) {
    // the sound switch of the sill holds here too
    const float volume = world.store().GetInt(SaveKeys::kVol, 1) != 0 ? 1.0f : 0.0f;

    GameObject& canvas = SceneKit::Node("Canvas", nullptr, {0, 0}, {1080, 1920});
    Transform* root = &canvas.transform();
    SceneKit::Picture("field", root, "sprites/job/field.svg", {0, 0}, {1080, 1920}).raycastTarget = false;
    GameObject& space = SceneKit::Node("space", root, kSpace, {10, 10});

    Image& black = SceneKit::Picture("black", root, "sprites/job/black.svg", {0, 0}, {1080, 1920});
    black.raycastTarget = true;  // the job is over: the field behind takes no more taps
    Image& sign = SceneKit::Picture("end_sign", &black.transform(), "sprites/job/end_sign.svg", {0, -470});
    sign.raycastTarget = false;
    SceneKit::Words("thanks", &sign.transform(), "job.thanks", 72, {0, 16}, {560, 200},
                    TextAlignment::MiddleCenter, kCocoa);
    // the veil fades down and the sign pops up on it, rather than appearing in one frame
    black.gameObject().AddComponent<Animation>().tracks = {
        {AnimatedProperty::Alpha, {{0, 0}, {0.4f, 1, Ease::OutQuad}}}};
    sign.gameObject().AddComponent<Animation>().tracks = {
        {AnimatedProperty::Scale, {{0, 0}, {0.25f, 0}, {0.5f, 1.08f, Ease::OutQuad}, {0.62f, 1}}}};
    black.gameObject().SetActive(false);

    Image& ok = SceneKit::Picture("maruOK", root, "sprites/job/maruOK.svg", {0, 60});
    ok.raycastTarget = false;
    ok.gameObject().AddComponent<Animation>().tracks = FoundClip();
    ok.gameObject().SetActive(false);

    GameObject& countdown = SceneKit::Node("countdown", root, kCountdown, {10, 10});
    countdown.transform().localScale = {kCountdownScale, kCountdownScale, 1};
    Image& rays = SceneKit::Picture("maru_", &countdown.transform(), "sprites/job/maru_.svg", {0, 0});
    rays.raycastTarget = false;
    Image& circle = SceneKit::Picture("maru", &countdown.transform(), "sprites/job/maru.svg", {0, 0});
    circle.raycastTarget = false;
    // the count sits on the circle, so it comes and goes with it
    Text& count = SceneKit::Label("count", &circle.transform(), "", 80, {0, 2}, {200, 140},
                                  TextAlignment::MiddleCenter, kCocoa);

    Text& timer = Plate("timer_plate", root, "sprites/job/timer_plate.svg", {250, 860}, "30");
    Text& money = Plate("coin_plate", root, "sprites/job/coin_plate.svg", {250, 720}, Texts::Format("job.money", {{"n", "0"}}));

    GameObject& holder = SceneKit::Node("Arubaito", root, {0, 0}, {10, 10});
    AudioSource& music = holder.AddComponent<AudioSource>();
    music.clip = Audio::Load("sounds/bgm_job.ogg");
    music.loop = true;
    music.SetVolume(volume);
    Arubaito& job = holder.AddComponent<Arubaito>();
    job.ads = holder.AddComponent<AdController>();
    job.space = space;
    job.saboten = JobCactus(volume);
    job.black = black.gameObject();
    job.money = money;
    job.count = count;
    job.timer = timer;
    job.normal = SceneKit::Kinds("");
    job.rea = SceneKit::Kinds("_rare");
    job.maru = circle.gameObject();
    job.maru_ = rays.gameObject();
    job.maruOK = ok.gameObject();
    job.up = Audio::Load("sounds/job_up.ogg");
    job.counts = Audio::Load("sounds/job_count.ogg");
    job.ok = Audio::Load("sounds/job_find.ogg");
    job.end = Audio::Load("sounds/job_end.ogg");
    job.chari = Audio::Load("sounds/job_coin.ogg");
}

}  // namespace madobe
