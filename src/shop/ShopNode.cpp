/*
 * Fills in shop rows and turns a tap on one into a purchase or a question. Change ties the row to
 * its number; Select then either asks the question of a fixed row or checks the price, pays, marks
 * the slot and saves before one handler per kind of item plays out the effect. The handlers close
 * the shop, and most leave the notice to a step run through Shop::Later. Those steps get the Shop
 * as an argument and capture only values, so they do not depend on the row.
 */
#include "shop/ShopNode.hpp"

#include <string>

#include "core/CatalogueRow.hpp"
#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "shop/Shop.hpp"

namespace madobe {

namespace {

using namespace ItemSlot;
using namespace SoundEffect;

constexpr int kUnmarkedRow = kFirstSand;  // the white sand never shows its stamp, owned or not

}  // namespace

GameManager* ShopNode::Manager() const {
    const Shop* at = shop.Get();
    return at ? at->gm.Get() : nullptr;
}

void ShopNode::Change(int i) {
    number = i;
    GameManager* gm = Manager();
    if (!gm) return;
    // The range test comes first because the fixed rows carry 100 and 101, which are no item
    // slots; their stamp comes from Update instead.
    if (i >= 0 && i < kItems && gm->state.Item[i] == 1 && number != kUnmarkedRow) SetActive(no, true);
    const shop::Param* row = CatalogueRow(gm->ShopData, i);
    if (!row) return;
    Words(*row, "shop.json");
    if (Image* picture = img.Get(); picture && i < static_cast<int>(gm->pictures.shop.size()))
        picture->sprite = gm->pictures.shop[static_cast<std::size_t>(i)];
}

// Both flags mean "still to be had today": Select asks the question while the flag is true and
// refuses once it is false, in step with the stamp set here.
void ShopNode::Update() {
    const GameManager* gm = Manager();
    if (!gm) return;
    if (number == kAdvertRow && !gm->Arubaito) SetActive(no, true);
    if (number == kJobRow && !gm->hori) SetActive(no, true);
}

// the refused row shakes and says why, for players without sound too
void ShopNode::Refused(Shop& at, const std::string& line) {
    if (RefusalCue* cue = at.refusal.Get()) cue->Refuse(gameObject(), line);
}

void ShopNode::Select() {
    Shop* at = shop.Get();
    GameManager* gm = Manager();
    if (!at || !gm) return;
    if (number == kAdvertRow || number == kJobRow) {
        if (!(number == kAdvertRow ? gm->Arubaito : gm->hori)) {
            at->SE(kRefuse);
            Refused(*at, Texts::Get("refuse.today_done"));
            return;
        }
        CMPlay(*at);
        return;
    }
    // A row is looked up only for numbers above the basic soil and below kItems. Since !row is
    // tested first below, a non-null row also guarantees that number is a valid index into Item.
    const shop::Param* row = number > kBasicSoil && number < kItems ? CatalogueRow(gm->ShopData, number) : nullptr;
    if (!row || gm->state.Item[number] == 1 || gm->state.money < row->buy_money) {
        at->SE(kRefuse);
        // With a row found, only two reasons to refuse remain. Ownership is tested first, so an
        // owned item that is also too dear is reported as owned.
        if (row) Refused(*at, Texts::Get(gm->state.Item[number] == 1 ? "refuse.owned" : "refuse.money"));
        return;
    }
    gm->wallet.Spend(row->buy_money);  // committed with the item it bought
    gm->state.Item[number] = 1;
    gm->saves.AllSave();
    // The chain relies on the order of the slots: each <= takes whatever the branches before it
    // left over, so moving a branch can send an item to the wrong handler. Whatever matches
    // nothing ends up in Sand.
    if (number <= kSoil4) {
        Soil(*at);
    } else if (number == kRareSoil) {
        RareSoil(*at);
    } else if (number <= kAmpoule3) {
        Anple(*at);
    } else if (number == kFlower) {
        SakusakuFlower(*at);
    } else if (number == kCatFood) {
        Cat1(*at);
    } else if (number == kBarrier) {
        Cat2(*at);
    } else {
        Sand(*at);
    }
}

// A soil is announced, and takes effect, once the shop has closed.
void ShopNode::NewSoil(Shop& at, std::string body) {
    at.SE(kConfirm);
    at.Toziru();
    at.Later([body = std::move(body)](Shop& s) {
        s.SE(kUpgrade);
        s.Notice(Texts::Get("notice.upgrade.title"), body);
        if (GameManager* gm = s.gm.Get()) gm->SoilSet();
    });
}

void ShopNode::Soil(Shop& at) { NewSoil(at, Texts::Get("notice.soil.text")); }

void ShopNode::RareSoil(Shop& at) { NewSoil(at, Texts::Get("notice.rare_soil.text")); }

void ShopNode::Anple(Shop& at) {
    at.SE(kConfirm);
    at.Toziru();
    at.Later([](Shop& s) {
        s.SE(kUpgrade);
        const GameManager* gm = s.gm.Get();
        int n = 1;
        // Starts from 1 and adds one per ampoule owned, so two owned give "3". It counts when the
        // notice appears, so an ampoule bought during the delay is included.
        for (int slot = kAmpoule1; gm && slot <= kAmpoule3; ++slot) n += gm->state.Item[slot];
        s.Notice(Texts::Get("notice.upgrade.title"), Texts::Format("notice.ampoule.text", {{"n", std::to_string(n)}}));
    });
}

void ShopNode::SakusakuFlower(Shop& at) {
    at.SE(kConfirm);
    at.Toziru();
    at.Notice(Texts::Get("notice.choose.title"), Texts::Get("notice.choose.text"));
}

// The rival item is given up with the purchase and saved with it: whenever the game is
// closed, exactly one of the two cat items is owned, and a second purchase within the
// notice's delay keeps what it paid for.
void ShopNode::Cat1(Shop& at) { CatItem(at, true); }

void ShopNode::Cat2(Shop& at) { CatItem(at, false); }

void ShopNode::CatItem(Shop& at, bool food) {
    if (food) at.SE(kConfirm);
    at.Toziru();
    at.ToggleMenu();
    if (GameManager* gm = at.gm.Get()) {
        // Select has already set and saved the bought slot; this clears the other one, so buying
        // the food drops the barrier and the other way round.
        gm->state.Item[food ? kBarrier : kCatFood] = 0;
        gm->saves.AllSave();
    }
    at.Later([food](Shop& s) {
        s.SE(food ? kUpgrade : kLoss);
        s.Notice(Texts::Get(food ? "notice.cat_food.title" : "notice.barrier.title"),
                 Texts::Get(food ? "notice.cat_food.text" : "notice.barrier.text"));
        s.Cat(food);
    });
}

void ShopNode::Sand(Shop& at) {
    at.Toziru();
    GameManager* gm = at.gm.Get();
    if (!gm) return;
    // At most one slot of this range stays set. The loop also clears the one Select has just
    // marked, which is why it is set again afterwards.
    for (int s = kFirstSand; s <= kPlainSoil; ++s) gm->state.Item[s] = 0;
    gm->state.Item[number] = 1;
    gm->saves.AllSave();
    const bool off = number == kPlainSoil;
    at.Later([off](Shop& s) {
        s.SE(off ? kLoss : kUpgrade);
        s.Notice(Texts::Get(off ? "notice.sand_off.title" : "notice.sand_on.title"),
                 Texts::Get(off ? "notice.sand_off.text" : "notice.sand_on.text"));
    });
    // Unlike a soil purchase, the new ground is applied at once; only the sound and the notice
    // wait for the delay.
    gm->SoilSet();
    gm->saves.AllSave();
}

void ShopNode::CMPlay(Shop& at) {
    at.SE(kConfirm);
    at.Toziru();
    if (number == kJobRow) SABOHORI(at);
    if (number == kAdvertRow) CM(at);
}

void ShopNode::CM(Shop& at) {
    at.Ask(Texts::Get("ask.advert.text"), Texts::Get("ask.advert.yes"), Texts::Get("ask.advert.no"));
}

void ShopNode::SABOHORI(Shop& at) {
    at.Ask(Texts::Get("ask.job.text"), Texts::Get("ask.job.yes"), Texts::Get("ask.job.no"));
}

}  // namespace madobe
