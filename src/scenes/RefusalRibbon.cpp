/*
 * Builds an empty layer that carries the cue, and hands the cue both that layer and a template for
 * the paper ribbon, whose line starts empty.
 */
#include "scenes/RefusalRibbon.hpp"

#include "mainscreen/RefusalCue.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprites.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

GameObject& RefusalRibbon::Build(Transform* root) {
    GameObject& layer = SceneKit::Node("refusals", root, {0, 0}, {10, 10});
    RefusalCue& cue = layer.AddComponent<RefusalCue>();
    cue.layer = Ref<GameObject>(layer);
    // The build function captures nothing, so each note is filled from its argument alone; the 420
    // wide line leaves 70 on either side of the 560 wide paper.
    cue.ribbon = Prefab{"ribbon", [](GameObject& note) {
                            SceneKit::Rect(note).sizeDelta = {560, 120};
                            Image& paper = note.AddComponent<Image>();
                            paper.SetSprite(Sprites::Load("sprites/ui/ribbon_paper.svg"));
                            paper.raycastTarget = false;  // a tap goes on to the row below
                            // 34 px: the longest line, "きょうは もう おわりです", fits between the folds
                            SceneKit::Label("line", &note.transform(), "", 34, {0, 8}, {420, 70},
                                            TextAlignment::MiddleCenter, Color::Hex("#4a3b2f"));
                        }};
    return layer;
}

}  // namespace madobe
