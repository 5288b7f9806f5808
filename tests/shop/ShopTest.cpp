/*
 * Buys from the shop and the pot panel in the real scene and checks money, item slots, sounds,
 * notices and pictures. Save writes the starting values before StartGame; a test then opens a
 * list, picks a row and runs frames. A purchase is paid and stored at once, while most notices
 * follow about two seconds later, so the tests look at both moments. Several restart the game to
 * see what reached the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mainscreen/WalletView.hpp"
#include "shop/CatVisit.hpp"
#include "shop/Potted.hpp"
#include "shop/PottedNode.hpp"
#include "shop/Shop.hpp"
#include "shop/ShopNode.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "mainscreen/Message.hpp"
#include "platform/object/Camera.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameTest.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

const std::string kShopList = "Canvas/shop/board/inset/view/list";
const std::string kPotList = "Canvas/potted/board/inset/view/list";

// The shop and the pot panel in the real Game scene, on a returning player's save.
class ShopTest : public GameTest {
protected:
    // the save before the game starts: money and the item slots that are 1
    void Save(int money, const std::vector<int>& owned = {}) {
        PlayedBefore();
        store().SetInt("MONEY", money);
        // Slots 0 to 20 are all written, so a second Save in the same test leaves nothing owned
        // from the first.
        for (int i = 0; i <= 20; ++i) store().SetInt("ITEM" + std::to_string(i), 0);
        for (int i : owned) store().SetInt("ITEM" + std::to_string(i), 1);
        store().SetInt("WATER", 1);
    }
    void OpenShop() {
        menu().ShopSelect();
        Step();
        // Opening makes sounds of its own; clearing them lets Effects() begin with what the test
        // does next.
        audio->ClearPlays();
    }
    void OpenPots() {
        menu().PottedSelect();
        Step();
        audio->ClearPlays();
    }
    // a row by what it stands for: its item slot, or 100 the advert and 101 the job
    GameObject* ShopRow(int number) {
        if (number == ShopNode::kAdvertRow) return Find(kShopList + "/advert");
        if (number == ShopNode::kJobRow) return Find(kShopList + "/job");
        // Row names count from 0 and item slots from 1: slot 1 is row0, slot 20 is row19.
        return Find(kShopList + "/row" + std::to_string(number - 1));
    }
    // For use while the shop is open, since its listed rows are removed when it closes.
    ShopNode& ShopItem(int number) { return *ShopRow(number)->GetComponent<ShopNode>(); }
    // Asks for the stamp's own active flag, not whether it can be seen. A missing row counts as
    // not stamped.
    bool Stamped(GameObject* row) { return row && row->Find("no") && row->Find("no")->activeSelf(); }
    // buys (or tries to) row `number` from a freshly opened shop
    void Buy(int number) {
        OpenShop();
        // Calls the row directly, so it need not be scrolled into view first.
        ShopItem(number).Select();
        Step();
    }
    // The default of -1 tells a slot that was never written from one that holds 0.
    int StoredItem(int i) { return store().GetInt("ITEM" + std::to_string(i), -1); }
    bool Shown(const std::string& path) {
        GameObject* obj = Find(path);
        return obj && obj->activeInHierarchy();
    }
    bool ShopOpen() { return Shown("Canvas/shop"); }
    // the line on the refusal ribbon shown now, "" for none
    std::string RibbonLine() {
        GameObject* layer = RefusalCue::Instance() ? RefusalCue::Instance()->layer.Get() : nullptr;
        for (std::size_t i = 0; layer && i < layer->transform().childCount(); ++i) {
            GameObject& note = layer->transform().GetChild(i)->gameObject();
            // A ribbon that is on its way out or hidden is passed over, so a former refusal is not
            // read as the present one.
            if (note.destroyPending() || !note.activeInHierarchy()) continue;
            if (GameObject* line = note.Find("line")) return line->GetComponent<Text>()->text;
        }
        return "";
    }
    bool PotsOpen() { return Shown("Canvas/potted"); }
    bool DialogShown() { return Shown("Canvas/all"); }
    std::string Title() { return Label("Canvas/all/boad/tittole"); }
    std::string Body() { return Label("Canvas/all/boad/text"); }
    GameObject& Cat() { return *gm().pictures.cat.Get(); }
    float CatAlpha() { return Cat().GetComponent<Image>()->color.a; }
    std::shared_ptr<Sprite> Soil() { return gm().pictures.SoilPict->sprite; }
    // the kinds the sowing list offers
    std::vector<int> Sowable() {
        std::vector<int> kinds;
        // Goes through the kinds in order, so the result is ascending and can be compared with a
        // sorted list.
        for (int k = 0; k < GameManager::SABOTEN_MAX; ++k) {
            if (gm().seed_get[k] == 1) kinds.push_back(k);
        }
        return kinds;
    }
    // The sheet is indexed by item slot, so Price(1) belongs to the row named row0.
    int Price(int row) { return gm().ShopData->sheets[0].list[static_cast<std::size_t>(row)].buy_money; }
    int PotPrice(int row) { return gm().PottedNode->sheets[0].list[static_cast<std::size_t>(row)].buy_money; }

    // drags the list up until the row stands inside its view, as a finger would
    void Reveal(const std::string& list, GameObject& row) {
        // The list's parent is the window it slides in, and positions are centres, so the lower
        // edge lies half a height below.
        GameObject& view = Find(list)->transform().parent()->gameObject();
        const float bottom = view.transform().position().y - kViewHeight / 2;
        // Swipes by 200 until the row's lower edge is inside. The limit of 30 ends the loop if the
        // list no longer moves, and the checks below then fail.
        for (int i = 0; i < 30 && row.transform().position().y - kRowHalf < bottom; ++i) {
            Scroll(view, 200);
        }
        ASSERT_GE(row.transform().position().y - kRowHalf, bottom);
        // The row must not have been carried out over the top edge either.
        ASSERT_LE(row.transform().position().y + kRowHalf, bottom + kViewHeight);
    }
    // a finger pressed on the view, moved up over ten frames and held still before it lets
    // go, so the list does not glide on
    void Scroll(GameObject& view, float up) {
        const Vec3 p = view.transform().position();
        const Vec2 from = view.world().camera().WorldToScreenPoint({p.x, p.y});
        const Vec2 to = view.world().camera().WorldToScreenPoint({p.x, p.y + up});
        EventSystem& events = world->System<EventSystem>();
        events.PointerDown(0, from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            events.PointerMove(0, {from.x, from.y + (to.y - from.y) * static_cast<float>(i) / 10});
            Step();
        }
        Wait(0.3);
        events.PointerUp(0, to);
        Step();
    }
    // Measures of the panel's layout in world units; Reveal's bounds depend on them.
    static constexpr float kViewHeight = 1270;
    static constexpr float kRowHalf = 120;
};

TEST_F(ShopTest, ListsRowsOneToTwentyUnderTheTwoDailyRowsAndNeverTwice) {
    Save(0);
    StartGame();
    menu().ShopSelect();
    menu().ShopSelect();  // a second press while the list is shown builds it anew
    Step();
    const std::vector<Ref<GameObject>>& rows = Shop::Instance()->Rows();
    ASSERT_EQ(rows.size(), 20u);
    // Slot i stands at index i - 1 of the list.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i - 1)]->name, "row" + std::to_string(i - 1));
        EXPECT_EQ(ShopItem(i).number, i);
    }
    EXPECT_EQ(Label(kShopList + "/row0/names"), "みどりの土");
    EXPECT_EQ(Label(kShopList + "/row0/count"), "1,000円");
    EXPECT_EQ(Label(kShopList + "/row4/count"), "250,000円");
    EXPECT_EQ(Label(kShopList + "/row19/text"), "カラーサンドをとりのぞいて、元の土にもどす。");
    // the daily rows head the list, the catalogue's rows follow in order
    GameObject* list = Find(kShopList);
    // Two daily rows and twenty from the catalogue; a list filled twice would have more.
    ASSERT_EQ(list->transform().childCount(), 22u);
    EXPECT_EQ(list->transform().GetChild(0)->gameObject().name, "advert");
    EXPECT_EQ(list->transform().GetChild(1)->gameObject().name, "job");
    EXPECT_EQ(list->transform().GetChild(2)->gameObject().name, "row0");

    audio->ClearPlays();
    EXPECT_TRUE(Tap("Canvas/shop/board/close"));
    Step();
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(Effects(), (std::vector<int>{2}));
    EXPECT_TRUE(Shop::Instance()->Rows().empty());
    // the listed rows are gone with the closed panel; the daily rows stay in it
    EXPECT_EQ(list->transform().childCount(), 2u);
}

TEST_F(ShopTest, EscClosesEitherListAsItsCloseButtonDoes) {
    Save(0, {20});
    StartGame();
    OpenShop();
    ASSERT_TRUE(CancelButton::PressTopMost(*world));
    Step();
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(Shop::Instance()->Rows().empty());
    OpenPots();
    ASSERT_TRUE(CancelButton::PressTopMost(*world));
    Step();
    EXPECT_FALSE(PotsOpen());
    EXPECT_TRUE(Potted::Instance()->Rows().empty());
    // OpenPots cleared the sounds, so this single 2 is the pot panel's closing; the shop's is not
    // counted.
    EXPECT_EQ(Effects(), (std::vector<int>{2}));
}

TEST_F(ShopTest, PurchaseRule) {
    // For a refused row that is already owned, its slot must come first in owned, because the
    // check at the end looks at owned[0].
    struct Case {
        const char* what;
        int row;
        int money;
        std::vector<int> owned;
        bool stamped;
        bool buys;
        const char* why = "";  // the line a refusal shows on its ribbon
    };
    // Row 1 costs 1,000円, so 1000 buys and leaves 0, while 999 is refused. Stamp and refusal are
    // separate: slot 12 is owned without a stamp and refused all the same.
    const Case cases[] = {
        {"money equal to the price buys", 1, 1000, {20}, false, true},
        {"one yen less is refused", 1, 999, {20}, false, false, "お金が たりません"},
        {"an owned item is refused", 9, 5000, {9, 20}, true, false, "もう 持っています"},
        {"the white sand looks free while owned, and is refused", 12, 5000, {12}, false, false, "もう 持っています"},
        {"plain soil on a new sill is refused", 20, 5000, {20}, true, false, "もう 持っています"},
        {"a sand buys over plain soil", 13, 800, {20}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save(c.money, c.owned);
        // Save wrote to the world still open; the restart makes the game read those values afresh.
        Restart();
        OpenShop();
        EXPECT_EQ(Stamped(ShopRow(c.row)), c.stamped);
        ShopItem(c.row).Select();
        Step();
        if (c.buys) {
            EXPECT_EQ(gm().state.money, c.money - Price(c.row));
            EXPECT_EQ(StoredItem(c.row), 1);
            EXPECT_EQ(store().GetInt("MONEY", -1), c.money - Price(c.row));
            // The sounds after the first depend on the item, so just the first is compared.
            EXPECT_EQ(Effects().front(), 6);
            EXPECT_FALSE(ShopOpen());
        } else {
            EXPECT_EQ(Effects(), (std::vector<int>{0}));
            EXPECT_EQ(gm().state.money, c.money);
            // A refusal leaves the slot as it was: row 12 with {12} stays 1, row 1 with {20} stays
            // 0.
            EXPECT_EQ(StoredItem(c.row), c.owned.empty() || c.owned[0] != c.row ? 0 : 1);
            EXPECT_TRUE(ShopOpen());
            EXPECT_EQ(RibbonLine(), c.why) << "the refused row says why";
        }
    }
}

TEST_F(ShopTest, ASoilAddsItsKindsToTheSowingListTwoSecondsAfterTheShopCloses) {
    Save(1000, {20});
    StartGame();
    const std::vector<int> before = Sowable();
    Buy(1);
    EXPECT_EQ(Effects(), (std::vector<int>{6, 1, 2}));
    EXPECT_FALSE(ShopOpen());
    // Nothing has changed after 1.8 s and all is done after 2.1 s, which puts the delay of two
    // seconds between the checks.
    Wait(1.8);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Sowable(), before);
    Wait(0.3);
    EXPECT_EQ(Played(9), 1);
    EXPECT_EQ(Title(), "グレードアップ");
    EXPECT_EQ(Body(), "おめでとうございます！\n『種まき』にサボテンの種類が追加されました！");
    // What could be sown before, plus the catalogue's kinds whose soil is 1. They are appended at
    // the end, so the list is sorted before it is compared.
    std::vector<int> expected = before;
    for (int k = 0; k < GameManager::SABOTEN_MAX; ++k) {
        if (gm().SabotenData->sheets[0].list[static_cast<std::size_t>(k)].soil == 1) expected.push_back(k);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Sowable(), expected);
    menu().TanemakiSelect();
    EXPECT_EQ(sow().list.Rows().size(), expected.size());
}

TEST_F(ShopTest, ASandReplacesTheSandBeforeAndTheSoilChangesAtOnce) {
    Save(10000, {12});
    StartGame();
    // Slots 12, 13 and 14 show sandPict 1, 2 and 3; the plain soil of slot 20 shows sandPict 0.
    EXPECT_EQ(Soil(), gm().pictures.sandPict[1]);
    Buy(14);
    // at once: the slots rewritten and saved, the soil shown; the notice comes later
    EXPECT_EQ(Effects(), (std::vector<int>{6, 2}));
    EXPECT_EQ(StoredItem(12), 0);
    EXPECT_EQ(StoredItem(14), 1);
    // A sand taking over from another sand does not bring the plain soil back.
    EXPECT_EQ(StoredItem(20), 0);
    EXPECT_EQ(Soil(), gm().pictures.sandPict[3]);
    EXPECT_FALSE(DialogShown());
    Wait(2.1);
    EXPECT_EQ(Played(9), 1);
    EXPECT_EQ(Title(), "カラーサンド設置");
    EXPECT_EQ(Body(), "カラーサンドを設置しました！");

    // The notice is closed and given time to leave before the next purchase.
    message().Toziru();
    Wait(0.5);
    Buy(20);
    EXPECT_EQ(StoredItem(14), 0);
    EXPECT_EQ(StoredItem(20), 1);
    EXPECT_EQ(Soil(), gm().pictures.sandPict[0]);
    Wait(2.1);
    // Taking the sand away sounds 10 where laying one sounds 9. Buy cleared the earlier sounds, so
    // both counts belong to this purchase.
    EXPECT_EQ(Played(10), 1);
    EXPECT_EQ(Played(9), 0);
    EXPECT_EQ(Title(), "カラーサンド消去");
}

TEST_F(ShopTest, CatFoodThenBarrierThenFood) {
    Save(5000, {11, 20});
    StartGame();
    // The save holds the barrier and no food, so the cat is away at the start.
    EXPECT_FALSE(Cat().activeSelf());
    Buy(10);
    EXPECT_EQ(Effects(), (std::vector<int>{6, 1, 2, 1}));  // the menu board moves too
    // closed before the notice: the barrier was given up with the purchase
    Restart();
    EXPECT_EQ(gm().state.items[10], 1);
    EXPECT_EQ(gm().state.items[11], 0);
    EXPECT_TRUE(Cat().activeSelf());  // start-up shows the cat for the food

    OpenShop();
    EXPECT_TRUE(Stamped(ShopRow(10)));
    // Given up with the food's purchase, the barrier can be bought again.
    EXPECT_FALSE(Stamped(ShopRow(11)));
    ShopItem(11).Select();
    Step();
    EXPECT_EQ(Effects(), (std::vector<int>{6, 2, 1}));
    EXPECT_EQ(StoredItem(10), 0);
    // The cat starts to leave when the notice comes, so at 2.1 s it is part way and 0.7 s later it
    // is gone. The arrival further down is checked at the same two moments.
    Wait(2.1);
    EXPECT_EQ(Played(10), 1);
    EXPECT_EQ(Title(), "猫バリア設置");
    EXPECT_TRUE(Cat().activeSelf());  // on its way out, not gone in one frame
    EXPECT_LT(CatAlpha(), 1.0f);
    Wait(0.7);
    EXPECT_FALSE(Cat().activeSelf());

    message().Toziru();
    Wait(0.5);
    // Read while the cat is hidden: the arrival starts away from this x and has to end on it.
    const Vec3 home = Cat().transform().localPosition;
    Buy(10);
    Wait(2.1);
    EXPECT_EQ(Played(9), 1);
    EXPECT_EQ(Title(), "猫えさ設置");
    EXPECT_TRUE(Cat().activeSelf());
    EXPECT_LT(CatAlpha(), 1.0f);
    EXPECT_NE(Cat().transform().localPosition.x, home.x);
    Wait(0.7);
    EXPECT_FLOAT_EQ(CatAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(Cat().transform().localPosition.x, home.x);
    EXPECT_EQ(StoredItem(10), 1);
    EXPECT_EQ(StoredItem(11), 0);
}

TEST_F(ShopTest, TheBarrierBoughtWhileTheFoodsNoticeWaitsIsKept) {
    Save(5000, {20});
    StartGame();
    Buy(10);
    // Well inside the food's two seconds, so its notice is still to come when the barrier is
    // bought.
    Wait(0.5);
    Buy(11);
    Wait(3);
    EXPECT_EQ(gm().state.money, 5000 - Price(10) - Price(11));
    EXPECT_EQ(StoredItem(11), 1);
    EXPECT_EQ(StoredItem(10), 0);
    // The food's delayed step runs after the barrier was bought, so it has to go by the slots as
    // they are then, or it would bring the cat in.
    EXPECT_FALSE(Cat().activeSelf());
    // the notices come in turn: the food's first, the barrier's once it is closed
    EXPECT_EQ(Title(), "猫えさ設置");
    message().Toziru();
    Wait(0.5);
    EXPECT_EQ(Title(), "猫バリア設置");
}

TEST_F(ShopTest, TheAmpouleNoticeCountsTheAmpoulesOwned) {
    Save(1000, {20});
    StartGame();
    // the ampoules' real prices would throw tens of thousands of coins
    auto cheap = std::make_shared<shop>(*gm().ShopData);
    for (int row = 6; row <= 8; ++row) cheap->sheets[0].list[static_cast<std::size_t>(row)].buy_money = 10;
    gm().ShopData = cheap;
    // Bought in the order 8, 6, 7: the speed follows the number owned, 2, 3 and 4 times, not which
    // ampoule it is.
    const std::pair<int, const char*> steps[] = {{8, "2倍"}, {6, "3倍"}, {7, "4倍"}};
    for (const auto& [row, speed] : steps) {
        SCOPED_TRACE(row);
        Buy(row);
        Wait(2.1);
        EXPECT_EQ(Played(9), 1);
        EXPECT_EQ(Title(), "グレードアップ");
        EXPECT_EQ(Body(), std::string("アンプルを設置しました！\nサボテンの成長スピードが上がります。\n現在の成長スピード：") + speed);
        message().Toziru();
        Wait(0.5);
    }
    EXPECT_EQ(gm().state.money, 1000 - 30);
}

TEST_F(ShopTest, TheFlowerAsksForACactusAtOnce) {
    Save(1500, {20});
    StartGame();
    Buy(9);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Title(), "サボテン選択");
    EXPECT_EQ(Body(), "さくさくフラワーを使用するサボテンを選択してください。");
    Wait(2.5);
    // By now a delayed notice would have sounded; the flower's question takes its place.
    EXPECT_EQ(Played(9), 0);
    // The slot is filled by the purchase itself, though no cactus has been chosen yet.
    EXPECT_EQ(gm().state.items[9], 1);
}

TEST_F(ShopTest, TheDailyRowsAskTheirQuestionsAndAreStampedOnceUsed) {
    Save(0, {20});
    StartGame();
    // Both daily jobs have to be open at the start, or the rows would be stamped from the
    // beginning.
    ASSERT_TRUE(gm().Arubaito);
    ASSERT_TRUE(gm().hori);
    OpenShop();
    EXPECT_FALSE(Stamped(ShopRow(100)));
    EXPECT_FALSE(Stamped(ShopRow(101)));
    ShopItem(100).Select();
    Step();
    EXPECT_EQ(Effects(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(Title(), "アルバイト");
    EXPECT_EQ(Body(), "広告再生後に500円がもらえます。");
    EXPECT_EQ(Label("Canvas/all/boad/selectA/label"), "視聴する");
    message().SelectAnther("A");
    // Time for the dialog to close, so the next title and body read are those of the second
    // question.
    Wait(0.4);
    EXPECT_FALSE(DialogShown());

    OpenShop();
    ShopItem(101).Select();
    Step();
    EXPECT_EQ(Body(), "サボテン掘りアルバイトをしますか？");
    EXPECT_EQ(Label("Canvas/all/boad/selectB/label"), "やらない");
    message().SelectAnther("B");
    Wait(0.4);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(ShopOpen());

    // the reward and the pay-out clear the flags; the rows take their stamps the next frame
    OpenShop();
    gm().Arubaito = false;
    gm().hori = false;
    Step();
    EXPECT_TRUE(Stamped(ShopRow(100)));
    EXPECT_TRUE(Stamped(ShopRow(101)));
    ShopItem(100).Select();
    ShopItem(101).Select();
    Step();
    // One refusal for each row, and the shop stays open.
    EXPECT_EQ(Effects(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Label(kShopList + "/advert/no/word"), "本日は終了");
}

TEST_F(ShopTest, ThirtyNinePotsTheOneInUseStamped) {
    Save(0, {20});
    StartGame();
    menu().PottedSelect();
    menu().PottedSelect();
    Step();
    const std::vector<Ref<GameObject>>& rows = Potted::Instance()->Rows();
    ASSERT_EQ(rows.size(), 39u);
    for (int i = 0; i < 39; ++i) {
        GameObject* row = rows[static_cast<std::size_t>(i)].Get();
        // Pot rows carry the pot's own number, unlike shop rows, whose names run one behind their
        // slots.
        EXPECT_EQ(row->name, "row" + std::to_string(i));
        EXPECT_EQ(row->GetComponent<PottedNode>()->Number(), i);
        // Save writes no pot, so pot 0 is in use and is the one row stamped.
        EXPECT_EQ(Stamped(row), i == 0) << i;
    }
    EXPECT_EQ(Label(kPotList + "/row38/count"), "777,777円");
    EXPECT_EQ(Label(kPotList + "/row0/no/word"), "使用中");
}

TEST_F(ShopTest, PotsAreChosenAndPaidEachTime) {
    const int a = 1, b = 2;
    Save(1000, {20});
    StartGame();
    const int pa = PotPrice(a), pb = PotPrice(b);
    int money = 1000;
    // Going back to the first pot shows that pots are not owned: its price is paid a second time.
    for (int pot : {a, b, a}) {
        SCOPED_TRACE(pot);
        OpenPots();
        Find(kPotList + "/row" + std::to_string(pot))->GetComponent<PottedNode>()->Select();
        Step();
        money -= pot == a ? pa : pb;
        EXPECT_EQ(Effects(), (std::vector<int>{6, 1, 2}));
        EXPECT_EQ(gm().state.money, money);
        EXPECT_EQ(gm().pictures.pot->sprite, gm().pictures.pots[static_cast<std::size_t>(pot)]);
        EXPECT_EQ(store().GetInt("POTTED", -1), pot);
        EXPECT_FALSE(PotsOpen());
    }
    EXPECT_EQ(money, 1000 - 2 * pa - pb);

    // the pot in use and a pot one yen too dear are refused
    gm().state.money = PotPrice(3) - 1;
    // The loop ended on pot 1, so row 1 is refused as the pot in use and row 3 for the one missing
    // yen.
    OpenPots();
    Find(kPotList + "/row1")->GetComponent<PottedNode>()->Select();
    Find(kPotList + "/row3")->GetComponent<PottedNode>()->Select();
    Step();
    EXPECT_EQ(Effects(), (std::vector<int>{0, 0}));
    EXPECT_EQ(gm().state.money, PotPrice(3) - 1);
    EXPECT_TRUE(PotsOpen());
}

TEST_F(ShopTest, AChosenPotSurvivesAKillRightAfterIt) {
    Save(500, {20});
    StartGame();
    OpenPots();
    Find(kPotList + "/row4")->GetComponent<PottedNode>()->Select();
    Step();  // the frame ends; its saves are committed
    // what a kill leaves: the files as they are now, opened by a new game
    TempDir copy;
    // Copied while the game is still running, before closing the world could write anything more.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        std::filesystem::copy(entry.path(), copy.path() / entry.path().filename());
    world.reset();
    // Puts the copied files back over whatever the closing world left, so the new game reads the
    // state at the moment of the kill.
    for (const auto& entry : std::filesystem::directory_iterator(copy.path()))
        std::filesystem::copy(entry.path(), dir.path() / entry.path().filename(),
                              std::filesystem::copy_options::overwrite_existing);
    // The world is already gone, so this just opens a new one on the restored files.
    Restart();
    EXPECT_EQ(gm().state.pot, 4);
    EXPECT_EQ(gm().state.money, 500 - PotPrice(4));
    EXPECT_EQ(gm().pictures.pot->sprite, gm().pictures.pots[4]);
}

TEST_F(ShopTest, ASoilASandAndAPotBoughtByTapsAreStillThereAfterARestart) {
    Save(3000, {20});
    StartGame();
    EXPECT_TRUE(Tap("Canvas/menu"));
    Wait(1.1);
    EXPECT_TRUE(Tap("Canvas/menuboad/shop"));
    Wait(0.3);
    EXPECT_TRUE(Tap(kShopList + "/row0"));  // the green soil, 1,000円
    Wait(2.1);
    EXPECT_EQ(Title(), "グレードアップ");
    // The notice is closed by its own button before the menu beneath is used again.
    EXPECT_TRUE(Tap("Canvas/all/boad/close"));
    Wait(0.4);

    EXPECT_TRUE(Tap("Canvas/menuboad/sow"));
    Wait(0.3);
    std::vector<std::string> names;
    for (const Ref<GameObject>& row : sow().list.Rows()) names.push_back(row->Find("names")->GetComponent<Text>()->text);
    // A sowing row carries the kind's name, so finding this one shows that the new soil counts in
    // the list itself and not just in the flags.
    EXPECT_NE(std::find(names.begin(), names.end(), "玉翁"), names.end());  // a kind of the green soil
    EXPECT_TRUE(Tap("Canvas/tanemaki/board/close"));
    Wait(0.3);

    EXPECT_TRUE(Tap("Canvas/menuboad/shop"));
    Wait(0.3);
    GameObject* sand = ShopRow(13);
    ASSERT_TRUE(sand);
    // Slot 13 stands far down the list. A tap goes to the row's position on the screen, so the row
    // must first be inside the view.
    Reveal(kShopList, *sand);
    Tap(*sand);  // the pink sand, 800円
    Step();
    EXPECT_EQ(Soil(), gm().pictures.sandPict[2]);
    Wait(2.1);
    EXPECT_EQ(Title(), "カラーサンド設置");
    EXPECT_TRUE(Tap("Canvas/all/boad/close"));
    Wait(0.4);

    EXPECT_TRUE(Tap("Canvas/menuboad/pot"));
    Wait(0.3);
    EXPECT_TRUE(Tap(kPotList + "/row2"));  // the white box, 200円
    Step();
    EXPECT_FALSE(PotsOpen());
    EXPECT_EQ(gm().pictures.pot->sprite, gm().pictures.pots[2]);
    // Gives the money plate time to arrive at the final sum before its label is read.
    Wait(1.5);
    EXPECT_EQ(Label("Canvas/money_plate/money_plate_text"), WalletView::MoneyLabel(3000 - 1000 - 800 - 200));

    Restart();
    Wait(0.3);
    EXPECT_EQ(gm().state.money, 1000);
    EXPECT_EQ(gm().state.items[1], 1);
    EXPECT_EQ(gm().state.items[13], 1);
    // The sand took the plain soil's place, and that has to be in the save as well.
    EXPECT_EQ(gm().state.items[20], 0);
    EXPECT_EQ(Soil(), gm().pictures.sandPict[2]);
    EXPECT_EQ(gm().pictures.pot->sprite, gm().pictures.pots[2]);
    std::size_t sowable = 0;  // the basic soil's kinds and the green soil's
    // The comparison adds 0 or 1, so this counts the kinds whose soil is 0 or 1.
    for (const saboten::Param& kind : gm().SabotenData->sheets[0].list) sowable += kind.soil <= 1;
    menu().TanemakiSelect();
    EXPECT_EQ(sow().list.Rows().size(), sowable);
}

}  // namespace
}  // namespace madobe
