/*
 * Checks how the job's rounds are laid out, timed and paid, by tapping cacti and stepping frames.
 * Each test opens the job and waits for the first round before it looks at a cactus. Positions,
 * sounds, earnings and the label are read between steps, so the length of each wait decides what a
 * check sees. A round holds the look-alikes and one rare cactus: 3 make a round of 4, and a find
 * raises the number by one.
 */
#include <algorithm>
#include <set>
#include <string>

#include "JobFixture.hpp"
#include "job/ArubaitoSabo.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/random/Random.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {
namespace {

std::string PictureOf(GameObject& cactus) { return cactus.GetComponent<Image>()->sprite->path; }

// Every round on a few seeds: its size, one kind for all, one rare picture, the play area, and
// lower cacti drawn over higher ones.
TEST_F(JobTest, RoundsGrowByOneAfterEachFindAndKeepTheirShape) {
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        // SetUp seeds with 5, so the loop's own seed has to come after it, and before the job
        // opens and draws its rounds.
        SetUp();
        Seed(static_cast<std::uint64_t>(seed));
        OpenJob();
        ToFirstRound();
        for (int lookAlikes : {3, 4, 5}) {
            const std::vector<GameObject*> round = Round();
            ASSERT_EQ(round.size(), static_cast<std::size_t>(lookAlikes + 1));
            std::set<int> kinds;
            int rares = 0;
            for (GameObject* c : round) {
                const auto* sabo = c->GetComponent<ArubaitoSabo>();
                kinds.insert(sabo->num);
                const std::string picture = PictureOf(*c);
                char expected[64];
                // A rare cactus with num 7 gives "sprites/cacti/kind07_rare.svg", a plain one
                // "sprites/cacti/kind07.svg".
                std::snprintf(expected, sizeof expected, "sprites/cacti/kind%02d%s.svg", sabo->num,
                              sabo->rea ? "_rare" : "");
                EXPECT_EQ(picture, expected);
                rares += sabo->rea;
                const Vec3 p = c->transform().localPosition;
                EXPECT_GE(p.x, -450);
                EXPECT_LE(p.x, 450);
                EXPECT_GE(p.y, -280);
                EXPECT_LE(p.y, 200);
            }
            EXPECT_EQ(kinds.size(), 1u);
            EXPECT_GE(*kinds.begin(), 0);
            EXPECT_LT(*kinds.begin(), 20);
            EXPECT_EQ(rares, 1);
            // drawn in order of height, highest first, so the lowest is drawn last, on top
            for (std::size_t i = 1; i < round.size(); ++i) {
                // Equal heights pass here, but the sibling index must rise strictly.
                EXPECT_GE(round[i - 1]->transform().localPosition.y, round[i]->transform().localPosition.y);
                EXPECT_LT(round[i - 1]->transform().GetSiblingIndex(),
                          round[i]->transform().GetSiblingIndex());
            }
            Wait(0.4);  // let them come up out of the sand
            // The find brings up the next round, which the next pass expects to be one larger.
            FindRare();
        }
    }
}

TEST_F(JobTest, TheRoundsBodiesFreezeThreeTenthsOfASecondAfterItAppears) {
    OpenJob();
    ToFirstRound();
    const std::vector<GameObject*> round = Round();
    std::vector<float> spawnedAt;
    for (GameObject* c : round) spawnedAt.push_back(c->transform().localPosition.y);
    // 17 frames here and the one below make 18, which is 0.3 s at 60 a second.
    Wait(17.0 / 60);
    for (GameObject* c : round) EXPECT_FALSE(c->GetComponent<Rigidbody2D>()->isKinematic());
    Step();
    for (std::size_t i = 0; i < round.size(); ++i) {
        EXPECT_TRUE(round[i]->GetComponent<Rigidbody2D>()->isKinematic());
        // they hop out of the sand and are back on their spot when they freeze
        EXPECT_NEAR(round[i]->transform().localPosition.y, spawnedAt[i], 4);
    }
    Wait(1);
    for (std::size_t i = 0; i < round.size(); ++i) {
        EXPECT_NEAR(round[i]->transform().localPosition.y, spawnedAt[i], 4);
    }
}

TEST_F(JobTest, AFindCountsTenOverASecondClearsTheRoundAtHalfAndBringsTheNextAtOne) {
    OpenJob();
    ToFirstRound();
    Wait(0.5);
    const std::vector<GameObject*> round = Round();
    // Refs, because these objects are destroyed during the test and a Ref can still be asked
    // whether its object is there.
    std::vector<Ref<GameObject>> others;
    for (GameObject* c : round) {
        if (!c->GetComponent<ArubaitoSabo>()->rea) others.emplace_back(c);
    }
    const int findsBefore = PlaysOf("sounds/job_find.ogg");
    TapCactus(*Rare());  // the find's frame
    const double foundAt = world->clock().time();
    EXPECT_EQ(PlaysOf("sounds/job_find.ogg"), findsBefore + 1);
    EXPECT_EQ(PlaysOf("sounds/job_coin.ogg"), 1);
    GameObject* mark = world->FindByName("Canvas/maruOK");
    EXPECT_TRUE(mark && mark->activeSelf()) << "the found-it mark shows";
    EXPECT_EQ(Round().size(), 3u);  // the rare one left the list at once
    EXPECT_LT(Arubaito::coins, 10);

    constexpr double kFrame = 1.0 / 60;
    // The limit of 0.7 s ends the loop even if the round never clears; the time check after it
    // then fails.
    while (!Round().empty() && world->clock().time() < foundAt + 0.7) {
        // the label counts up with the earnings
        EXPECT_EQ(Label("Canvas/coin_plate/coin_plate_text"),
                  std::to_string(Arubaito::coins) + "<size=50>円</size>");
        Step();
    }
    // One and a half frames of slack is 0.025 s, so 0.475 to 0.525 s passes.
    EXPECT_NEAR(world->clock().time() - foundAt, 0.5, kFrame * 1.5) << "the others go half a second after";
    EXPECT_GT(Arubaito::coins, 0);
    EXPECT_LT(Arubaito::coins, 10);
    Wait(0.2);
    for (const Ref<GameObject>& o : others) EXPECT_FALSE(o) << "cleared cacti are gone";

    // Taken before the next round comes, so that its sound is the one counted on top.
    const int ups = PlaysOf("sounds/job_up.ogg");
    while (Round().empty() && world->clock().time() < foundAt + 1.2) Step();
    EXPECT_NEAR(world->clock().time() - foundAt, 1, kFrame * 1.5) << "the next round comes a second after";
    EXPECT_EQ(Round().size(), 5u);
    EXPECT_EQ(PlaysOf("sounds/job_up.ogg"), ups + 1);
    // The count is checked one frame after the round appears, to let it reach its full 10.
    Step();
    EXPECT_EQ(Arubaito::coins, 10);
    EXPECT_EQ(Label("Canvas/coin_plate/coin_plate_text"), "10<size=50>円</size>");
    // Two more seconds show that the count stops at 10.
    Wait(2);
    EXPECT_EQ(Arubaito::coins, 10);
}

TEST_F(JobTest, AnOrdinaryCactusOnlyPopsAway) {
    OpenJob();
    ToFirstRound();
    Wait(0.5);
    Ref<GameObject> plain(Ordinary());
    const float y = plain->transform().localPosition.y;
    TapCactus(*plain);
    EXPECT_EQ(PlaysOf("sounds/job_pop.ogg"), 1);
    EXPECT_EQ(Round().size(), 3u);
    // At 0.35 s the cactus is still in flight and can be measured; 0.2 s later it must be gone.
    Wait(0.35);
    EXPECT_GT(plain->transform().localPosition.y, y + 250);  // flying up
    Wait(0.2);
    EXPECT_FALSE(plain);
    // Longer than the second a next round takes after a find, so one started by mistake would show
    // up below.
    Wait(2);
    EXPECT_EQ(Arubaito::coins, 0);
    EXPECT_EQ(Label("Canvas/coin_plate/coin_plate_text"), "0<size=50>円</size>");
    EXPECT_EQ(Round().size(), 3u) << "no new round";
    EXPECT_EQ(job().lookAlikes(), 3);
    EXPECT_EQ(PlaysOf("sounds/job_find.ogg"), 0);
}

TEST_F(JobTest, ARareCactusTappedAgainWhileItFliesOffPaysOnce) {
    OpenJob();
    ToFirstRound();
    Wait(0.5);
    GameObject* rare = Rare();
    auto* sabo = rare->GetComponent<ArubaitoSabo>();
    TapCactus(*rare);
    // Called directly, since the rare cactus has already left the round's list and Rare would no
    // longer return it.
    sabo->Tap();  // a second finger on it before it is gone
    Wait(0.1);
    sabo->Tap();
    // Long enough for the count and the next round to finish: a second payment would show as 20
    // yen, and a second find as 5 look-alikes.
    Wait(1.5);
    EXPECT_EQ(Arubaito::coins, 10);
    EXPECT_EQ(job().lookAlikes(), 4);
    EXPECT_EQ(Round().size(), 5u);
    EXPECT_EQ(PlaysOf("sounds/job_pop.ogg"), 1);
}

}  // namespace
}  // namespace madobe
