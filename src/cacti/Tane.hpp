#pragma once

#include <memory>
#include <vector>

#include "core/GrowthRule.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

class GameManager;
class TaneAction;
class Tanemaki;

// Tane (種, seed): one planted cactus on the sill, from seed to sprout to cactus. It mirrors
// its cactus slot of the saved state, grows on real UTC time (catching up on every step it is
// owed in one frame), and answers drags, taps and soil overlap.
class Tane : public Component {
public:
    // set by the plant template
    Ref<GameObject> sprawt;   // the seed and sprout picture ("sprout")
    Ref<GameObject> saboten;  // the cactus picture (サボテン)
    Ref<GameObject> flower;

private:
    Ref<Image> sprawt_img;
    Ref<Image> saboten_img;
    Ref<Image> flower_img;
    Ref<Transform> rect;

public:
    Ref<Transform> sabo_rect;  // taken from saboten; drawn at DrawnScale of the slot's size
    // set by the plant template
    std::vector<std::shared_ptr<Sprite>> sprawts;    // by stage 0-5
    std::vector<std::shared_ptr<Sprite>> sabotens;   // by kind, the plain cactus
    std::vector<std::shared_ptr<Sprite>> reaSabotens;  // by kind, the rare one
    std::vector<std::shared_ptr<Sprite>> flowers;    // by kind
    Ref<GameObject> circle_line;  // the ring that marks a seed or sprout as draggable
    // set by Tanemaki as it makes the plant
    Ref<GameManager> game;
    Ref<Tanemaki> sowing;
    Ref<TaneAction> action;

    int RESPAWN_TIME = 1;  // seconds per step; the kind's speed once a cactus
    DateTime lastDateTime;
    int TanePict = 0;  // the kind; the size is the slot's TaneSizeNow
    int kind = 1;      // the growth stage (Stage::)
    int number = 0;    // its cactus slot, 0-9
    int love = 0;
    bool sand = false;  // on the soil (the trigger area tagged "sand"): only then does it grow

private:
    bool sprawtOff = false;
    bool stop = false;

public:
    bool kareta = false;      // 枯れた: withered
    bool rea = false;         // レア: the rare variant
    bool saisakusei = false;  // 再作成: restored from the save and not yet set up, so no growth
    // over-watered: its withering is decided and saved, and shown when the watering reaches
    // it; until then it neither grows nor opens the panel
    bool withering = false;

    // Restore finishes a restored plant's set-up from its slot (0.1 s after it is made)
    void Restore();
    // what the slot holds, shown at once (stage, size, withered colour, flower) without saving
    // anything, so the sill's first frame shows the plant as it was left; Restore follows
    void ShowSaved();
    // one growth step by the growth rule, saved and shown
    GrowthStep Grow();
    void Child();    // puts out an offshoot (子) beside it
    void SpOff();    // the sprout gives way to the cactus ("sprout off")
    void Kareta();   // withers it (枯れた), for good

    void OnTouch(const PointerEventData& data);  // a drag moves a seed or sprout
    void SabTap();                               // a tap opens the cactus panel
    void SabTap(const PointerEventData& data);   // on this plant, or one under it tapped again
    void Alpha(float alpha);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    // the slot as this plant lives it, what the growth rule steps
    CactusSlot Live(const GameManager& gm) const;
    void Flower();
    // false once the plant has been sold or removed and only waits for its end
    bool OnSill() const;
};

}  // namespace madobe
