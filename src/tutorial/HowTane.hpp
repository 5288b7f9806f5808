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

// The practice plant of the how-to page about sowing. It sprouts and grows by the sill's
// stage rules, but belongs to no slot and saves nothing: no items, no water level, no
// flowers or offshoots, and a sale on the sill does not pause it. While its page is hidden
// it makes no steps; shown again, it catches up on the time that passed.
class HowTane : public Component {
public:
    static constexpr float kMaxSize = 3.0f;
    static constexpr float kStep = GrowthRule::kBaseStep;

    // set by the scene
    Ref<GameObject> sprawt;
    Ref<GameObject> saboten;
    Ref<GameObject> flower;  // never shown
    Ref<GameObject> circle_line;
    std::vector<std::shared_ptr<Sprite>> sprawts;
    // The page's own soil. The sill's soil area lies behind the how-to board, so a seed
    // dropped on the page's picture must not count as planted there.
    Ref<GameObject> soil;
    Ref<GameObject> hint;  // "drag the seed onto the soil": shown until it is there
    Ref<GameManager> game;  // the catalogue, for the speed of the cactus

    Ref<Transform> sabo_rect;
    DateTime lastDateTime;
    int kind = 1;
    int number = 0;  // the catalogue row whose speed the cactus takes
    bool sand = false;

    GrowthStep Grow();  // one step by the growth rule, shown
    void SpOff();
    void OnTouch(const PointerEventData& data);

    int respawnTime() const { return RESPAWN_TIME; }

protected:
    void Start() override;
    void Update() override;
    // only the page's own soil counts
    void OnTriggerEnter2D(Collider2D& other) override;
    bool IsOwnSoil(const Collider2D& other) const;
    void OnTriggerExit2D(Collider2D& other) override;

private:

    Ref<Image> sprawt_img;
    Ref<Transform> rect;
    int RESPAWN_TIME = 1;
    bool sprawtOff = false;
};

}  // namespace madobe
