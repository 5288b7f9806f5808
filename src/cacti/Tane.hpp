#pragma once

#include <memory>
#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

class GameManager;

// One planted cactus on the sill. It mirrors its cactus slot of the saved state, grows on
// real UTC time (catching up on every step it is owed in one frame), and answers drags, taps
// and soil overlap.
class Tane : public Component {
public:
    // set by the plant template
    Ref<GameObject> sprawt;
    Ref<GameObject> saboten;
    Ref<GameObject> flower;

private:
    Ref<Image> sprawt_img;
    Ref<Image> saboten_img;
    Ref<Image> flower_img;
    Ref<Transform> rect;

public:
    Ref<Transform> sabo_rect;  // taken from saboten; its local scale x is the cactus size
    // set by the plant template
    std::vector<std::shared_ptr<Sprite>> sprawts;
    std::vector<std::shared_ptr<Sprite>> sabotens;
    std::vector<std::shared_ptr<Sprite>> sabotens_;
    std::vector<std::shared_ptr<Sprite>> flowers;
    Ref<GameObject> circle_line;

    int RESPAWN_TIME = 1;  // seconds per step; the kind's speed once a cactus
    DateTime lastDateTime;
    int TanePict = 0;  // the kind; the size is the cactus image's scale and the slot's TaneSizeNow
    int kind = 1;
    int number = 0;
    int love = 0;
    bool sand = false;

private:
    bool sprawtOff = false;
    bool stop = false;

public:
    bool kareta = false;
    bool rea = false;
    bool saisakusei = false;

    void Grow_();
    void Grow();
    void Child();
    void SpOff();
    void Kareta();

    void OnTouch(const PointerEventData& data);
    void SabTap();
    void Alpha(float alpha);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    // the catch-up makes hundreds of these a frame, so the caller hands over what it resolved
    void SabotenBig(GameManager& gm, Transform& image);
    void Flower();
    // false once the plant has been sold or removed and only waits for its end
    bool OnSill() const;
};

}  // namespace madobe
