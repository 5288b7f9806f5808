/*
 * Builds the waiting overlay in two forms that share one controller setup. Build makes a full
 * screen with veil, board and words and leaves it hidden; Sprinkle makes a bare, visible root at a
 * given place. In both, the controller gets the root and a template for the cacti, each of which
 * rocks by itself and passes a touch to WaitSabo.
 */
#include "scenes/WaitingOverlay.hpp"

#include "loading/WaitSabo.hpp"
#include "loading/Waiting.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

namespace {

// where the cacti spring from on the board: the foot of its little window
constexpr float kRootOnBoard = -280;

// one waiting cactus: its picture rocks gently until it is touched
Prefab WaitCactus() {
    return Prefab{"wait_saboten", [](GameObject& root) {
                      RectTransform& rect = SceneKit::Rect(root);
                      Image& img = root.AddComponent<Image>();
                      img.SetSprite(Sprites::Load("sprites/loading/wait_cactus.svg"));
                      rect.sizeDelta = {300, 330};  // the picture's own size
                      // The pivot lies 20 units above the bottom edge of the 330 high picture,
                      // about 0.06 of its height, so the rock turns about the foot and not the
                      // middle.
                      rect.pivot = {0.5f, 20.0f / 330};
                      // its idle motion: a gentle rock to and fro on its foot
                      AnimationTrack rock;
                      rock.property = AnimatedProperty::Rotation;
                      // Pairs of time and angle: out to 6 at 0.4 seconds, across to -6 at 1.2,
                      // back to 0 at 1.6. The last value equals the first, so the loop closes
                      // without a jump.
                      rock.keys = {{0, 0}, {0.4f, 6}, {1.2f, -6}, {1.6f, 0}};
                      rock.loop = true;
                      // Each cactus starts at its own point of the loop; otherwise they would all
                      // sway in step.
                      rock.randomPhase = true;
                      root.AddComponent<Animation>().tracks.push_back(rock);
                      root.AddComponent<AudioSource>();
                      WaitSabo& sabo = root.AddComponent<WaitSabo>();
                      sabo.se = Audio::Load("sounds/wait_pop.ogg");
                      const Ref<WaitSabo> ref(sabo);
                      root.AddComponent<EventTrigger>().Add(EventTriggerType::PointerDown, [ref](const PointerEventData&) {
                          if (WaitSabo* s = ref.Get()) s->Tap();
                      });
                  }};
}

Waiting& Controller(Transform* parent, GameObject& root) {
    // The holder is a sibling of the overlay root, not its child, so hiding the root does not
    // switch off the controller with it.
    GameObject& holder = SceneKit::Node("Waiting", parent, {0, 0}, {10, 10});
    Waiting& waiting = holder.AddComponent<Waiting>();
    waiting.waiting = root;
    waiting.wait_saboten = WaitCactus();
    return waiting;
}

}  // namespace

Waiting& WaitingOverlay::Build(Transform* parent) {
    GameObject& root = SceneKit::Node("waiting", parent, {0, kRootOnBoard}, {10, 10});
    Transform* t = &root.transform();
    // The root sits at -280, so a child at +280 lands on 0 of the parent. That keeps veil and
    // board centred while the root itself marks the cacti's foot. The words at -121 come out at
    // -401.
    Image& veil = SceneKit::Picture("shade", t, "sprites/ui/shade.svg", {0, -kRootOnBoard}, {1080, 1920});
    veil.raycastTarget = true;  // nothing behind takes a tap while the game waits
    Image& board = SceneKit::Picture("board", t, "sprites/loading/wait_bg.svg", {0, -kRootOnBoard}, {920, 1040});
    board.raycastTarget = false;
    SceneKit::Words("words", t, kWords, 52, {0, -121}, {600, 100});
    // Hidden only after the veil, board and words are in place.
    root.SetActive(false);
    return Controller(parent, root);
}

Waiting& WaitingOverlay::Sprinkle(Transform* parent, Vec2 at) {
    // This root stays active and has no veil, so it blocks no taps.
    GameObject& root = SceneKit::Node("waiting", parent, at, {10, 10});
    return Controller(parent, root);
}

}  // namespace madobe
