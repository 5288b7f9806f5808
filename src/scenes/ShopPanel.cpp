/*
 * Puts the shop board together in one pass. ListController makes the Shop controller, which then
 * gets its references and the recipe for its listed rows; the advert and job rows are placed by
 * hand in the same list. A yes to either question comes back through a Message event and ends in a
 * Shop method. The menu, message and waiting controllers are looked up during the build, so they
 * have to be in the world before it runs.
 */
#include "scenes/ShopPanel.hpp"

#include <string>
#include "core/TextKey.hpp"

#include "loading/Waiting.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/Message.hpp"
#include "platform/object/AutoName.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/ListController.hpp"
#include "scenes/ListRow.hpp"
#include "scenes/SceneKit.hpp"
#include "shop/CatVisit.hpp"
#include "shop/Shop.hpp"
#include "shop/ShopNode.hpp"

namespace madobe {

namespace {

// the advert and the job: once a day each, so their price line says so
void FixedRow(const Ref<Shop>& shop, Transform* list, const char* objectName, int number, const char* picture,
              const char* nameKey, const char* textKey) {
    GameObject& row = SceneKit::Node(objectName, list, {0, 0}, {0, 0});
    ListRow::Parts parts = ListRow::Build(row, "stamp.today_done");
    parts.img->SetSprite(Sprites::Load(picture));
    parts.names->gameObject().AddComponent<TextKey>().Bind(nameKey);
    parts.count->gameObject().AddComponent<TextKey>().Bind("shop.daily");
    parts.text->gameObject().AddComponent<TextKey>().Bind(textKey);
    parts.glyph->SetSprite(Sprites::Load("sprites/ui/glyph_clock.svg"));
    // Name, price line and description are bound to text keys above, so the row needs just its
    // number and the shop here.
    ShopNode& node = ListRow::Wire<ShopNode>(row, parts);
    node.number = number;
    node.shop = shop;
}

}  // namespace

void ShopPanel::Build(GameObject& panel, GameObject& canvas, AdController& ads) {
    Shop& shop = ListController::Build<Shop>("Shop", panel, canvas, &MenuBoard::shopOpened);
    // The closures below keep this Ref and look the shop up as they run, instead of holding a
    // plain reference past its life.
    const Ref<Shop> shopRef(shop);
    shop.menu = World::Current().FindFirst<MenuBoard>();
    shop.message = World::Current().FindFirst<Message>();
    shop.waiting = World::Current().FindFirst<Waiting>();
    shop.Ads = ads;
    shop.list.node = Prefab{"node", [shopRef](GameObject& root) {
        ListRow::Wire<ShopNode>(root, ListRow::Build(root, "stamp.owned")).shop = shopRef;
        // row0 is the first listed item; the daily rows above it go by their own names
        root.AddComponent<AutoName>().name = AutoName::ByPlace("row");
    }};

    Transform* list = &shop.list.space->transform();
    // Advert first, then job: the order of these calls is the order of the two rows among the
    // list's children.
    FixedRow(shopRef, list, "advert", ShopNode::kAdvertRow, "sprites/ui/icon_ad.svg", "shop.advert.name",
             "shop.advert.text");
    FixedRow(shopRef, list, "job", ShopNode::kJobRow, "sprites/ui/icon_job.svg", "shop.job.name", "shop.job.text");

    // Without a Message there is nobody to ask the question, so the answers are left unbound.
    if (Message* message = shop.message.Get()) {
        message->advertAccepted.AddListener([shopRef] {
            if (Shop* s = shopRef.Get()) s->AdsPlay();
        });
        message->jobAccepted.AddListener([shopRef] {
            if (Shop* s = shopRef.Get()) s->Sabohori();
        });
    }
    if (GameObject* cat = canvas.Find("cat")) cat->AddComponent<CatVisit>();
}

}  // namespace madobe
