#include "scenes/LoadingScene.hpp"

#include "core/SceneNames.hpp"
#include "loading/Loading.hpp"
#include "loading/Waiting.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/Slider.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/WaitingOverlay.hpp"

namespace madobe {

namespace {

constexpr float kBarWidth = 800;
constexpr float kBarHeight = 64;
constexpr float kFillEnds = 34;  // the fill's round end, never squeezed

// the trough, the green fill growing from its left end, and the little cactus knob riding it
madobe::Slider& Bar(Transform* root) {
    Image& back = SceneKit::Panel("Slider", root, "sprites/ui/slider_back.svg", {0, -640}, {kBarWidth, kBarHeight}, 0);
    back.sprite->border = {34, 32, 34, 30};
    back.raycastTarget = false;
    GameObject& area = SceneKit::Node("fill_area", &back.transform(), {0, 0}, {kBarWidth - 2 * kFillEnds, kBarHeight});
    Image& fill = SceneKit::Panel("fill", &area.transform(), "sprites/ui/slider_fill.svg", {0, 0},
                                  {2 * kFillEnds, kBarHeight}, 0);
    fill.sprite->border = {34, 32, 34, 30};
    fill.raycastTarget = false;
    Image& knob = SceneKit::Picture("knob", &area.transform(), "sprites/ui/slider_knob.svg", {0, 14}, {120, 130});
    knob.raycastTarget = false;
    madobe::Slider& slider = back.gameObject().AddComponent<madobe::Slider>();
    slider.interactable = false;  // it shows the load; the player does not move it
    slider.fillRect = SceneKit::Rect(fill.gameObject());
    slider.handleRect = SceneKit::Rect(knob.gameObject());
    return slider;
}

}  // namespace

void LoadingScene::Build(World&) {
    GameObject& canvas = SceneKit::Node("Canvas", nullptr, {0, 0}, {1080, 1920});
    Transform* root = &canvas.transform();
    SceneKit::Picture("loading_bg", root, "sprites/loading/loading_bg.svg", {0, 0}, {1080, 1920}).raycastTarget = false;
    SceneKit::Picture("title", root, "sprites/ui/title.svg", {0, 400}, {700, 500}).raycastTarget = false;
    SceneKit::Words("name", root, "game.name", 110, {0, 90}, {700, 150});
    // the cacti pop up above the shelf
    Waiting& wait = WaitingOverlay::Sprinkle(root, {0, -430});
    madobe::Slider& slider = Bar(root);
    SceneKit::Words("words", root, WaitingOverlay::kWords, 44, {0, -740}, {600, 80});
    // over everything, in the colour of the empty window: a quick load is never seen
    Image& cover = SceneKit::Fill("cover", root, Renderer::kCanvas, {0, 0}, {1080, 1920});
    cover.raycastTarget = false;
    GameObject& holder = SceneKit::Node("Loading", root, {0, 0}, {10, 10});
    Loading& loading = holder.AddComponent<Loading>();
    loading.Slider = slider;
    loading.wait = wait;
    loading.cover = cover;
}

}  // namespace madobe
