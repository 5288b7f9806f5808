/*
 * Answers a refusal with two separate tween sequences: the row turns back and forth, and a ribbon
 * pops up above it, holds, then rises and fades. One shake and one ribbon are remembered for the
 * whole component, so a refusal on another row also ends what the previous one started. Without a
 * layer or a ribbon prefab the row still shakes, but no line appears.
 */
#include "mainscreen/RefusalCue.hpp"

#include <iterator>

#include "platform/object/World.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Fade.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

namespace {

// A row in a list is placed by its layout every frame, so it shakes by turning a little to
// each side rather than by moving.
constexpr float kSwing[] = {-3.0f, 3.0f, -2.0f, 2.0f, -1.0f, 0.0f};
constexpr float kAboveRow = 60;  // the ribbon sits over the upper part of the row
constexpr float kPop = 0.15f, kRise = 30, kFade = 0.45f;

}  // namespace

void RefusalCue::Refuse(GameObject& row, const std::string& line) {
    Shake(row);
    ShowRibbon(row, line);
}

void RefusalCue::Shake(GameObject& row) {
    // a second refusal starts the shake again from rest
    shake_.Kill();
    // Killing the tween can leave the earlier row tilted, and it may be a different row from this
    // one, so it is levelled here if it still exists.
    if (GameObject* before = shaking_.Get()) before->transform().localRotation = 0;
    shaking_ = Ref<GameObject>(row);
    TweenService& tweens = TweenService::Get();
    Sequence seq = tweens.Sequence();
    // Six swings share 0.36 s, so each turn takes 0.06 s; the closing 0 leaves the row level.
    const float step = kShakeSeconds / static_cast<float>(std::size(kSwing));
    for (float degrees : kSwing) seq.Append(tweens.Rotate(row.transform(), degrees, step));
    shake_ = seq.SetOwner(row.id());
}

void RefusalCue::ShowRibbon(const GameObject& row, const std::string& line) {
    GameObject* parent = layer.Get();
    if (!parent || !ribbon) return;
    World& world = World::Current();
    if (GameObject* old = shown_.Get()) world.Destroy(*old);

    GameObject& note = world.Instantiate(ribbon, &parent->transform());
    shown_ = Ref<GameObject>(note);
    const Vec3 at = row.transform().position();
    note.transform().SetPosition({at.x, at.y + kAboveRow, at.z});
    Ref<Text> label;
    if (GameObject* child = note.Find("line")) label = Ref<Text>(child->GetComponent<Text>());
    if (Text* text = label.Get()) text->text = line;

    TweenService& tweens = TweenService::Get();
    Transform& t = note.transform();
    t.localScale = {0.6f, 0.6f, 1};
    // 1.6 - 0.15 - 0.45 leaves 1.0 s of standing still, so the fade ends just as the timed Destroy
    // below removes the ribbon.
    const float hold = kRibbonSeconds - kPop - kFade;
    Sequence seq = tweens.Sequence();
    seq.Append(tweens.Scale(t, {1, 1, 1}, kPop).SetEase(Ease::OutBack));
    seq.AppendInterval(hold);
    // The target is computed now from localPosition, so the ribbon must already have been placed
    // by SetPosition.
    seq.Append(tweens.MoveLocalY(t, t.localPosition.y + kRise, kFade));
    if (Image* paper = note.GetComponent<Image>()) seq.Join(Fade::Alpha(*paper, 0, kFade));
    if (Text* text = label.Get()) {
        seq.Join(tweens.Float(
            *text, [label] { return label ? label->color.a : 0.0f; },
            [label](float a) {
                if (Text* t = label.Get()) t->color.a = a;
            },
            0, kFade));
    }
    seq.SetOwner(note.id());
    world.Destroy(note, kRibbonSeconds);
}

}  // namespace madobe
