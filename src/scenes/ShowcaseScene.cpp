/*
 * Builds a single screen by code: wall, board with words and a cactus, and a button. The button's
 * listeners hold all the behaviour: pointer enter and exit scale it, and a click counts up,
 * rewrites the count line, plays a sound and makes the cactus bounce. The listeners reach the
 * objects through Refs and skip what is gone when they fire.
 */
#include "scenes/ShowcaseScene.hpp"

#include <memory>
#include "core/Texts.hpp"
#include <string>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

void ShowcaseScene::Build(World& world) {
    GameObject& canvas = SceneKit::Node("Canvas", nullptr, {0, 0}, {1080, 1920});
    Transform* root = &canvas.transform();
    SceneKit::Picture("wall", root, "sprites/room/wall.svg", {0, 0}, {1080, 1920});

    Image& board = SceneKit::Panel("board", root, "sprites/ui/board.svg", {0, -40}, {900, 760}, 70);
    Transform* boardT = &board.transform();
    SceneKit::Words("title", boardT, "showcase.title", 88, {0, 270}, {800, 130});
    SceneKit::Words("lead", boardT, "showcase.lead", 40,
                    {90, 60}, {620, 200}, TextAlignment::MiddleLeft);
    Image& cactus = SceneKit::Picture("cactus", boardT, "sprites/cacti/kind00.svg", {-300, -40});
    auto& cactusRect = SceneKit::Rect(cactus.gameObject());
    // With the pivot at the bottom middle, position and scale work from the cactus's foot. It
    // stands at y -180, and the bounce below stretches it upward without lifting it off that spot.
    cactusRect.pivot = {0.5f, 0};
    cactusRect.localPosition = {-300, -180, 0};
    cactusRect.localScale = {1.2f, 1.2f, 1};
    Text& count = SceneKit::Words("count", boardT, "showcase.count", 44, {0, -270}, {800, 80});

    Image& buttonImage = SceneKit::Panel("button", root, "sprites/ui/button.svg", {0, -620}, {560, 170}, 56);
    GameObject& buttonObj = buttonImage.gameObject();
    SceneKit::Words("label", &buttonObj.transform(), "showcase.button", 56, {0, 4}, {520, 140},
                    TextAlignment::MiddleCenter, Color::Hex("#fffaf0"));
    auto& se = buttonObj.AddComponent<AudioSource>();
    // Loaded once here and captured by the click listener, so a click does not load the sound
    // again.
    auto pop = Audio::Load("sounds/se01.ogg");

    Button& button = buttonObj.AddComponent<Button>();
    auto& trigger = buttonObj.AddComponent<EventTrigger>();
    Ref<Transform> buttonRef(buttonObj.transform());
    // Growing to 1.1 takes the 560 by 170 button to 616 by 187; the exit listener brings it back
    // to 1, its scale as built.
    trigger.Add(EventTriggerType::PointerEnter, [buttonRef](const PointerEventData&) {
        if (Transform* t = buttonRef.Get()) TweenService::Get().Scale(*t, {1.1f, 1.1f, 1}, 0.15f);
    });
    trigger.Add(EventTriggerType::PointerExit, [buttonRef](const PointerEventData&) {
        if (Transform* t = buttonRef.Get()) TweenService::Get().Scale(*t, {1, 1, 1}, 0.15f);
    });
    // The count lives on the heap, owned by the listener. Copies of the listener share the one
    // number, and a lambda that is not mutable can still raise it.
    auto clicks = std::make_shared<int>(0);
    Ref<Text> countRef(count);
    Ref<Transform> cactusRef(cactusRect);
    Ref<AudioSource> seRef(se);
    button.onClick.AddListener([clicks, countRef, cactusRef, seRef, pop] {
        ++*clicks;
        if (Text* t = countRef.Get())
            t->text = Texts::Format("showcase.thanks", {{"n", std::to_string(*clicks)}});
        if (AudioSource* s = seRef.Get()) s->PlayOneShot(pop);
        if (Transform* c = cactusRef.Get()) {
            TweenService& tweens = TweenService::Get();
            // Squash, stretch, settle: 0.1 + 0.1 + 0.3 = 0.5 seconds in all. The last step has to
            // end on the 1.2 scale given to the cactus above, or each click would leave it at
            // another size.
            auto seq = tweens.Sequence();
            seq.Append(tweens.Scale(*c, {1.45f, 1.0f, 1}, 0.1f));
            seq.Append(tweens.Scale(*c, {1.05f, 1.45f, 1}, 0.1f));
            seq.Append(tweens.Scale(*c, {1.2f, 1.2f, 1}, 0.3f).SetEase(Ease::OutBack));
        }
    });
}

}  // namespace madobe
