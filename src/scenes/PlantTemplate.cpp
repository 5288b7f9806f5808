#include "scenes/PlantTemplate.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cacti/Tane.hpp"
#include "core/DrawnScale.hpp"
#include "core/GameNumbers.hpp"
#include "core/SaveState.hpp"
#include "platform/object/AutoName.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprites.hpp"

namespace madobe {

namespace {


// The art's anchors (tools/art/cacti/README.md), in its own pixels at scale 1.
constexpr Vec2 kCactusSize{160, 200};     // pivot bottom centre
constexpr float kCrownHeight = 200 - 34;  // the flower's centre above the pivot
constexpr Vec2 kSproutSize{120, 120};     // the sprout stands at (60, 112)
constexpr float kSproutBase = 120 - 112;
constexpr Vec2 kFlowerSize{64, 64};
constexpr Vec2 kMarkerSize{160, 160};
constexpr float kMarkerHeight = 112 - 90;  // the ring's centre on the sprout's middle

struct Art {
    std::vector<std::shared_ptr<Sprite>> sprawts, sabotens, reaSabotens, flowers;
    std::shared_ptr<Sprite> marker;
};

std::string Numbered(const char* pattern, int i) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, i);
    return name;
}

std::shared_ptr<const Art> LoadArt() {
    auto art = std::make_shared<Art>();
    for (int i = 0; i < kSproutPictures; ++i)
        art->sprawts.push_back(Sprites::Load(Numbered("sprites/cacti/sprout%d.svg", i)));
    for (int k = 0; k < kKinds; ++k) {
        art->sabotens.push_back(Sprites::Load(Numbered("sprites/cacti/kind%02d.svg", k)));
        art->reaSabotens.push_back(Sprites::Load(Numbered("sprites/cacti/kind%02d_rare.svg", k)));
        art->flowers.push_back(Sprites::Load(Numbered("sprites/cacti/flower%02d.svg", k)));
    }
    art->marker = Sprites::Load("sprites/cacti/circle_line.svg");
    return art;
}

Image& Picture(const char* name, Transform& parent, std::shared_ptr<Sprite> sprite, Vec2 size, Vec2 pivot,
               Vec2 position) {
    GameObject& obj = World::Current().CreateUIObject(name, &parent);
    auto& rect = static_cast<RectTransform&>(obj.transform());
    rect.sizeDelta = size;
    rect.pivot = pivot;
    rect.localPosition = {position.x, position.y, 0};
    Image& image = obj.AddComponent<Image>();
    image.sprite = std::move(sprite);
    return image;
}

}  // namespace

Prefab PlantTemplate::Make() {
    std::shared_ptr<const Art> art = LoadArt();
    Prefab prefab;
    prefab.name = "tane";
    prefab.rect = true;
    prefab.build = [art](GameObject& root) {
        auto& rect = static_cast<RectTransform&>(root.transform());
        rect.sizeDelta = kCactusSize;
        rect.pivot = {0.5f, 0};

        // drawn first, so the ring lies behind the sprout
        Image& marker =
            Picture("circle_line", rect, art->marker, kMarkerSize, {0.5f, 0.5f}, {0, kMarkerHeight});
        marker.raycastTarget = false;
        Image& sprout = Picture("sprawt", rect, art->sprawts[0], kSproutSize,
                                {0.5f, kSproutBase / kSproutSize.y}, {0, 0});
        Image& cactus = Picture("saboten", rect, art->sabotens[0], kCactusSize, {0.5f, 0}, {0, 0});
        // a sown seed's cactus image starts at the size sowing records
        const float sown = DrawnScale(CactusSlot::kSownSize);
        cactus.transform().localScale = {sown, sown, 0};
        cactus.gameObject().SetActive(false);
        // a child of the cactus image, so it sits on the crown at every size
        Image& bloom = Picture("flower", cactus.transform(), art->flowers[0], kFlowerSize, {0.5f, 0.5f},
                               {0, kCrownHeight});
        bloom.gameObject().SetActive(false);

        // the trigger area covers the seed and sprout picture
        auto& area = root.AddComponent<BoxCollider2D>();
        area.isTrigger = true;
        area.size = kSproutSize;
        area.offset = {0, kSproutSize.y / 2 - kSproutBase};

        Tane& tane = root.AddComponent<Tane>();
        // plants are known by their slot, plant0 to plant9
        root.AddComponent<AutoName>().name = [](const GameObject& self) {
            const Tane* t = self.GetComponent<Tane>();
            return "plant" + std::to_string(t ? t->number : 0);
        };
        tane.sprawt = Ref<GameObject>(sprout.gameObject());
        tane.saboten = Ref<GameObject>(cactus.gameObject());
        tane.flower = Ref<GameObject>(bloom.gameObject());
        tane.circle_line = Ref<GameObject>(marker.gameObject());
        tane.sprawts = art->sprawts;
        tane.sabotens = art->sabotens;
        tane.reaSabotens = art->reaSabotens;
        tane.flowers = art->flowers;
        tane.RESPAWN_TIME = 1;

        // every movement of a drag moves a seed or sprout; a tap without a drag opens the panel
        auto& touch = root.AddComponent<EventTrigger>();
        const Ref<Tane> plant(tane);
        touch.Add(EventTriggerType::Drag, [plant](const PointerEventData& data) {
            if (Tane* t = plant.Get()) t->OnTouch(data);
        });
        touch.Add(EventTriggerType::PointerClick, [plant](const PointerEventData& data) {
            if (Tane* t = plant.Get()) t->SabTap(data);
        });
    };
    return prefab;
}

}  // namespace madobe
