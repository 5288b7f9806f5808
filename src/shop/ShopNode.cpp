#include "shop/ShopNode.hpp"

#include "mainscreen/RefusalCue.hpp"
#include "core/Texts.hpp"

#include <functional>
#include <string>

#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/tween/TweenService.hpp"
#include "shop/CatVisit.hpp"
#include "shop/Shop.hpp"

namespace madobe {

namespace {

using namespace ItemSlot;
using namespace SoundEffect;

constexpr float kLater = 2.0f;  // the notice follows the closing shop
constexpr int kUnmarkedRow = kFirstSand;  // the white sand never shows its stamp, owned or not

void SE(int n) {
    if (GamePlay* play = GamePlay::Instance()) play->SE(n);
}

void Notice(const std::string& title, const std::string& body) {
    if (Message* message = Message::Instance()) message->MessagePrint(title, body);
}

void CloseShop() {
    if (Shop* shop = Shop::Instance()) shop->Toziru();
}

void ToggleMenu() {
    if (GamePlay* play = GamePlay::Instance()) play->MenuOpen();
}

// The later step belongs to the shop, not to the row, which is gone with the closed list.
void Later(std::function<void()> step) {
    Shop* shop = Shop::Instance();
    TweenService::Get().DelayedCall(kLater, std::move(step), shop ? shop->gameObject().id() : ObjectId{});
}

const shop::Param* Record(const GameManager& gm, int i) {
    if (!gm.ShopData || gm.ShopData->sheets.empty()) return nullptr;
    const auto& list = gm.ShopData->sheets[0].list;
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(i)];
}

// The cat walks onto or off the sill; a cat without its walk simply appears or goes.
void Cat(bool come) {
    GameManager* gm = GameManager::Instance();
    GameObject* cat = gm ? gm->cat.Get() : nullptr;
    if (!cat) return;
    if (CatVisit* walk = cat->GetComponent<CatVisit>()) {
        come ? walk->Come() : walk->Go();
    } else {
        cat->SetActive(come);
    }
}

// A soil is announced, and takes effect, once the shop has closed.
void NewSoil(std::string body) {
    SE(kConfirm);
    CloseShop();
    Later([body = std::move(body)] {
        SE(kUpgrade);
        Notice(Texts::Get("notice.upgrade.title"), body);
        if (GameManager* gm = GameManager::Instance()) gm->SoilSet();
    });
}

}  // namespace

void ShopNode::Change(int i) {
    number = i;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (i >= 0 && i < kItems && gm->state.Item[i] == 1 && number != kUnmarkedRow) SetActive(no, true);
    const shop::Param* row = Record(*gm, i);
    if (!row) return;
    const std::string where = "shop.json row " + std::to_string(i);
    SetText(names, Texts::Column(row->name, row->name_en, where + " name"));
    SetText(count, Texts::Format("yen", {{"n", GamePlay::N0(row->buy_money)}}));
    SetText(text, Texts::Column(row->text, row->text_en, where + " text"));
    hook_.Listen([this] { Change(number); });
    if (Image* picture = img.Get(); picture && i < static_cast<int>(gm->shop.size()))
        picture->sprite = gm->shop[static_cast<std::size_t>(i)];
}

void ShopNode::Update() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (number == kAdvertRow && !gm->Arubaito) SetActive(no, true);
    if (number == kJobRow && !gm->hori) SetActive(no, true);
}

// the refused row shakes and says why, for players without sound too
void ShopNode::Refused(const std::string& line) {
    if (RefusalCue* cue = RefusalCue::Instance()) cue->Refuse(gameObject(), line);
}

void ShopNode::Select() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (number == kAdvertRow || number == kJobRow) {
        if (!(number == kAdvertRow ? gm->Arubaito : gm->hori)) {
            SE(kRefuse);
            Refused(Texts::Get("refuse.today_done"));
            return;
        }
        CMPlay();
        return;
    }
    const shop::Param* row = number > kBasicSoil && number < kItems ? Record(*gm, number) : nullptr;
    if (!row || gm->state.Item[number] == 1 || gm->state.money < row->buy_money) {
        SE(kRefuse);
        if (row) Refused(Texts::Get(gm->state.Item[number] == 1 ? "refuse.owned" : "refuse.money"));
        return;
    }
    gm->wallet.Spend(row->buy_money);  // committed with the item it bought
    gm->state.Item[number] = 1;
    gm->AllSave();
    if (number <= kSoil4) {
        Soil();
    } else if (number == kRareSoil) {
        RareSoil();
    } else if (number <= kAmpoule3) {
        Anple();
    } else if (number == kFlower) {
        SakusakuFlower();
    } else if (number == kCatFood) {
        Cat1();
    } else if (number == kBarrier) {
        Cat2();
    } else {
        Sand();
    }
}

void ShopNode::Soil() { NewSoil(Texts::Get("notice.soil.text")); }

void ShopNode::RareSoil() { NewSoil(Texts::Get("notice.rare_soil.text")); }

void ShopNode::Anple() {
    SE(kConfirm);
    CloseShop();
    Later([] {
        SE(kUpgrade);
        const GameManager* gm = GameManager::Instance();
        int n = 1;
        for (int s = kAmpoule1; gm && s <= kAmpoule3; ++s) n += gm->state.Item[s];
        Notice(Texts::Get("notice.upgrade.title"), Texts::Format("notice.ampoule.text", {{"n", std::to_string(n)}}));
    });
}

void ShopNode::SakusakuFlower() {
    SE(kConfirm);
    CloseShop();
    Notice(Texts::Get("notice.choose.title"), Texts::Get("notice.choose.text"));
}

// The rival item is given up with the purchase and saved with it: whenever the game is
// closed, exactly one of the two cat items is owned, and a second purchase within the
// notice's delay keeps what it paid for.
void ShopNode::Cat1() {
    SE(kConfirm);
    CloseShop();
    ToggleMenu();
    if (GameManager* gm = GameManager::Instance()) {
        gm->state.Item[kBarrier] = 0;
        gm->AllSave();
    }
    Later([] {
        SE(kUpgrade);
        Notice(Texts::Get("notice.cat_food.title"), Texts::Get("notice.cat_food.text"));
        Cat(true);
    });
}

void ShopNode::Cat2() {
    CloseShop();
    ToggleMenu();
    if (GameManager* gm = GameManager::Instance()) {
        gm->state.Item[kCatFood] = 0;
        gm->AllSave();
    }
    Later([] {
        SE(kLoss);
        Notice(Texts::Get("notice.barrier.title"), Texts::Get("notice.barrier.text"));
        Cat(false);
    });
}

void ShopNode::Sand() {
    CloseShop();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    for (int s = kFirstSand; s <= kPlainSoil; ++s) gm->state.Item[s] = 0;
    gm->state.Item[number] = 1;
    gm->AllSave();
    if (number == kPlainSoil) {
        Later([] {
            SE(kLoss);
            Notice(Texts::Get("notice.sand_off.title"), Texts::Get("notice.sand_off.text"));
        });
    } else {
        Later([] {
            SE(kUpgrade);
            Notice(Texts::Get("notice.sand_on.title"), Texts::Get("notice.sand_on.text"));
        });
    }
    gm->SoilSet();
    gm->AllSave();
}

void ShopNode::CMPlay() {
    SE(kConfirm);
    CloseShop();
    if (number == kJobRow) SABOHORI();
    if (number == kAdvertRow) CM();
}

void ShopNode::CM() {
    if (Message* message = Message::Instance())
        message->MessageSelect(Texts::Get("ask.title"), Texts::Get("ask.advert.text"), Texts::Get("ask.advert.yes"),
                               Texts::Get("ask.advert.no"));
}

void ShopNode::SABOHORI() {
    if (Message* message = Message::Instance())
        message->MessageSelect(Texts::Get("ask.title"), Texts::Get("ask.job.text"), Texts::Get("ask.job.yes"),
                               Texts::Get("ask.job.no"));
}

}  // namespace madobe
