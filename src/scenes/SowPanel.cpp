/*
 * Makes the sowing controller on a holder object of its own and fits it to a board that already
 * exists. The controller gets a plant template, the sill and a row template; each row made from
 * that template carries a TaneNode, and a tap on the row calls its Select. The board must already
 * contain the paths "board/inset/view/list" and "board/close".
 */
#include "scenes/SowPanel.hpp"

#include <memory>
#include <vector>

#include "cacti/TaneNode.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/Texts.hpp"
#include "platform/object/AutoName.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/ListRow.hpp"
#include "scenes/PlantTemplate.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

namespace {

const Color kDescription = Color::Hex("#6b5848");

// one row of the sowing list: the kind's picture, name, seed price and description
Prefab SowRow(Ref<Tanemaki> sowing) {
    // The kinds' pictures are loaded once, when the template is made. The shared pointer lets
    // copies of the row closure use one list, and each row then copies just the pointers to the
    // sprites.
    auto pict = std::make_shared<std::vector<std::shared_ptr<Sprite>>>(SceneKit::Kinds(""));
    return Prefab{"node", [pict, sowing](GameObject& root) {
                      Image& img = ListRow::Card(root, {{ListRow::kWidth, 200}, {-318, 4}, 160, {-318, 6}, {112, 140},
                                                        "sprites/cacti/kind00.svg"});
                      Transform* t = &root.transform();
                      // the rows are made as the panel opens: in English the name moves up for the
                      // Japanese name's small line under it
                      const bool english = Texts::Current() == Language::English;
                      // In English the name stands at 66, which is 36 above the small line at 30;
                      // at 50 the gap would be 20 and the two would crowd each other.
                      Text& names = SceneKit::Label("names", t, "", 44, {90, english ? 66.0f : 50.0f}, {560, 60},
                                                    TextAlignment::MiddleLeft);
                      // This label is made in both languages, so the node's reference is set
                      // either way.
                      Text& namesJa = SceneKit::Label("names_ja", t, "", 24, {90, 30}, {560, 30},
                                                      TextAlignment::MiddleLeft, kDescription);
                      // the price ends well inside the card's rim
                      SceneKit::Picture("coin", t, "sprites/ui/glyph_coin.svg", {226, 50}, {48, 48}).raycastTarget = false;
                      Text& count = SceneKit::Label("count", t, "", 40, {316, 50}, {130, 60}, TextAlignment::MiddleRight);
                      // The description goes down by 8 in English, from -38 to -46, to make room
                      // for the extra line.
                      Text& text = SceneKit::Label("text", t, "", 30, {90, english ? -46.0f : -38.0f}, {560, 100},
                                                   TextAlignment::UpperLeft, kDescription);
                      root.AddComponent<AutoName>().name = AutoName::ByPlace("row");
                      TaneNode& node = root.AddComponent<TaneNode>();
                      node.img = img;
                      node.pict = *pict;
                      node.names = names;
                      node.namesJa = namesJa;
                      node.count = count;
                      node.text = text;
                      node.sowing = sowing;
                      // The button's listener goes through a Ref, so a tap does nothing once the
                      // node is gone.
                      Ref<TaneNode> nodeRef(node);
                      root.AddComponent<Button>().onClick.AddListener([nodeRef] {
                          if (TaneNode* n = nodeRef.Get()) n->Select();
                      });
                  }};
}

}  // namespace

Tanemaki& SowPanel::Build(GameObject& panel, Transform* root, GameObject& sill) {
    GameObject& holder = SceneKit::Node("Tanemaki", root, {0, 0}, {10, 10});
    // The controller has to exist before SowRow is called, because the row template captures a Ref
    // to it for every row it will make.
    Tanemaki& sowing = holder.AddComponent<Tanemaki>();
    sowing.list.menu = panel;
    sowing.tane = PlantTemplate::Make();
    sowing.SabotenPlice = sill;
    sowing.list.node = SowRow(Ref<Tanemaki>(sowing));
    sowing.list.space = panel.Find("board/inset/view/list");
    const Ref<Tanemaki> ref(sowing);
    // The close button came with the board; its action is replaced here by the controller's
    // Toziru.
    SceneKit::Rebind(*panel.Find("board/close"), [ref] {
        if (Tanemaki* t = ref.Get()) t->Toziru();
    });
    return sowing;
}

}  // namespace madobe
