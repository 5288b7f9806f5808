/*
 * Drives the message dialog through its whole life: popping in, showing a notice or a question,
 * shrinking away and handing over to the next waiting notice. The tests call Message's own methods
 * and let time pass, since the pop-in and the close both run over frames. What matters throughout
 * is what is on screen at a moment: the active flags, the board's scale and the texts. The last
 * test also covers a notice raised while the game is starting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainScreenWorld.hpp"
#include "core/SaveKeys.hpp"

namespace madobe {
namespace {

using MessageTest = MainScreenTest;

TEST_F(MessageTest, StartsHidden) {
    Open();
    EXPECT_FALSE(all->activeSelf());
    EXPECT_FALSE(selectA->activeSelf());
    EXPECT_FALSE(selectB->activeSelf());
}

TEST_F(MessageTest, NoticePopsInSilently) {
    Open();
    message().MessagePrint("タイトル", "一行目\n二行目");
    EXPECT_TRUE(all->activeSelf());
    EXPECT_FALSE(selectA->activeSelf());
    EXPECT_FALSE(selectB->activeSelf());
    EXPECT_EQ(tittole->text, "タイトル");
    EXPECT_EQ(text->text, "一行目\n二行目");
    // The texts and flags are set within the call, but the board starts at scale 0 and grows only
    // as frames pass. It is part way at 0.15 s and full at 0.35 s, with z left at 0.
    EXPECT_EQ(boad->transform().localScale, (Vec3{0, 0, 0}));
    Wait(0.15);
    EXPECT_GT(boad->transform().localScale.x, 0);
    EXPECT_LT(boad->transform().localScale.x, 1);
    Wait(0.2);
    EXPECT_EQ(boad->transform().localScale, (Vec3{1, 1, 0}));
    EXPECT_TRUE(Effects().empty());
}

TEST_F(MessageTest, QuestionShowsBothAnswers) {
    Open();
    message().MessageSelect("アルバイト", "広告再生後に500円がもらえます。", "視聴する", "視聴しない");
    EXPECT_TRUE(all->activeSelf());
    EXPECT_TRUE(selectA->activeSelf());
    EXPECT_TRUE(selectB->activeSelf());
    EXPECT_EQ(txtA->text, "視聴する");
    EXPECT_EQ(txtB->text, "視聴しない");
    EXPECT_EQ(tittole->text, "アルバイト");
    EXPECT_EQ(text->text, "広告再生後に500円がもらえます。");
    EXPECT_TRUE(Effects().empty());
}

// Runs the three ways of closing through the same timeline. A null close pointer stands for the
// close control; otherwise SelectAnther() is called with the answer's letter.
TEST_F(MessageTest, EveryWayOutShrinksAndHidesAfterAThirdOfASecond) {
    const struct {
        const char* name;
        bool question;
        void (Message::*close)(const std::string&);
        const char* answer;
        int confirmations;
    } cases[] = {
        {"close control", false, nullptr, "", 1},
        // the second answer closes twice over: two sounds, one visible shrink
        {"second answer", true, &Message::SelectAnther, "B", 2},
        {"first answer of another label", true, &Message::SelectAnther, "A", 1},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Open();
        if (c.question) {
            message().MessageSelect("質問", "本文", "OK", "やめる");
        } else {
            message().MessagePrint("お知らせ", "本文");
        }
        // Waits until the pop-in is over, so that a scale below 1 later can only come from the
        // close.
        Wait(0.5);
        if (c.close) {
            (message().*c.close)(c.answer);
        } else {
            message().Toziru();
        }
        // The round brackets matter: they make a list of that many sounds numbered 1, so 2 gives
        // {1, 1}. Braces would make a two-element list of the count and 1.
        EXPECT_EQ(Effects(), std::vector<int>(c.confirmations, 1)) << c.name;
        Wait(0.15);
        EXPECT_TRUE(all->activeSelf()) << c.name;
        EXPECT_LT(boad->transform().localScale.x, 1) << c.name;
        EXPECT_GT(boad->transform().localScale.x, 0) << c.name;
        Wait(0.2);
        EXPECT_FALSE(all->activeSelf()) << c.name;
        EXPECT_EQ(boad->transform().localScale, (Vec3{0, 0, 0})) << c.name;
        // Answering also puts the two answer buttons away. The close control does not, which has
        // its own test below.
        if (c.question && c.close) {
            EXPECT_FALSE(selectA->activeSelf()) << c.name;
            EXPECT_FALSE(selectB->activeSelf()) << c.name;
        }
    }
}

TEST_F(MessageTest, ANoticeShownJustAfterACloseStaysUp) {
    Open();
    message().MessagePrint("観察ボーナス!", "前のお知らせ");
    Wait(0.5);
    message().Toziru();
    // The close is only half done here. The new notice has to cancel the rest of it, or the old
    // close would hide the dialog about 0.2 s later with the new text in it.
    Wait(0.15);
    message().MessagePrint("アルバイトの報酬ゲット", "次のお知らせ");
    Wait(0.5);
    EXPECT_TRUE(all->activeSelf());
    EXPECT_EQ(boad->transform().localScale, (Vec3{1, 1, 0}));
    EXPECT_EQ(tittole->text, "アルバイトの報酬ゲット");
}

// Notices that arrive while a message is up are read in turn; a question still replaces a
// notice at once, and what waited comes after it.
TEST_F(MessageTest, NoticesWaitTheirTurnAndAQuestionCutsIn) {
    Open();
    message().MessagePrint("サボテンが枯れた…", "一つ目");
    Wait(0.1);
    // Both of these arrive while the first is up, so they queue in order and the dialog does not
    // change.
    message().MessagePrint("観察ボーナス!", "二つ目");
    message().MessagePrint("購入", "三つ目");
    Wait(2.0);
    EXPECT_EQ(tittole->text, "サボテンが枯れた…") << "the first stays up until it is closed";
    EXPECT_EQ(boad->transform().localScale, (Vec3{1, 1, 0}));

    message().Toziru();
    // The waiting notice takes over only when the shrink has ended. At 0.2 s the old title must
    // still be there, and by 0.35 s the second notice has replaced it.
    Wait(0.2);
    EXPECT_EQ(tittole->text, "サボテンが枯れた…") << "the close shrinks the first away";
    Wait(0.15);
    EXPECT_TRUE(all->activeSelf());
    EXPECT_EQ(tittole->text, "観察ボーナス!");
    EXPECT_EQ(text->text, "二つ目");
    Wait(0.4);
    EXPECT_EQ(boad->transform().localScale, (Vec3{1, 1, 0})) << "it pops in as its own notice";

    // The question overwrites the second notice, which has been shown and does not come back. The
    // third is still queued, and the fourth, sent during the question, lines up behind it.
    message().MessageSelect("アルバイト", "サボテン掘りアルバイトをしますか？", "やる！", "やらない");
    EXPECT_EQ(tittole->text, "アルバイト") << "a question does not wait";
    EXPECT_TRUE(selectA->activeSelf());
    message().MessagePrint("お知らせ", "四つ目");
    EXPECT_EQ(tittole->text, "アルバイト") << "nor is it dropped for a notice";
    EXPECT_TRUE(selectA->activeSelf());

    message().SelectAnther("B");
    Wait(0.35);
    // Answering releases the queue just as closing a notice does, and the plain notice that
    // follows must hide the question's answers.
    EXPECT_EQ(tittole->text, "購入");
    EXPECT_FALSE(selectA->activeSelf());
    message().Toziru();
    Wait(0.35);
    EXPECT_EQ(tittole->text, "お知らせ");
    message().Toziru();
    Wait(0.35);
    EXPECT_FALSE(all->activeSelf()) << "nothing is left waiting";
}

TEST_F(MessageTest, CloseControlLeavesTheAnswersForTheNextMessage) {
    Open();
    message().MessageSelect("アルバイト", "本文", "やる！", "やらない");
    message().Toziru();
    Wait(0.4);
    EXPECT_FALSE(all->activeSelf());
    // The buttons keep their own active flag although the dialog above them is off, so nothing
    // shows. The next message therefore has to set them itself: a question relabels them, a notice
    // turns them off.
    EXPECT_TRUE(selectA->activeSelf());
    EXPECT_TRUE(selectB->activeSelf());

    message().MessageSelect("アルバイト", "本文", "視聴する", "視聴しない");
    EXPECT_EQ(txtA->text, "視聴する");
    EXPECT_EQ(txtB->text, "視聴しない");
    message().Toziru();
    Wait(0.4);
    message().MessagePrint("お知らせ", "本文");
    EXPECT_FALSE(selectA->activeSelf());
    EXPECT_FALSE(selectB->activeSelf());
}

// Start-up shows the withering notice before the dialog's own start can have run.
TEST_F(MessageTest, ANoticeFromStartUpIsNotHiddenByTheDialogsStart) {
    store().SetInt(SaveKeys::kWater, 2);
    // Last watered 3 days and 5 hours before the test's clock. With a water level of 2 and one
    // plant saved, this start both withers a cactus and grants a bonus.
    const DateTime watered{MainScreenTest::kNow.ticks - 3 * DateTime::TicksPerDay -
                           5 * 3600 * DateTime::TicksPerSecond};
    store().SetString(SaveKeys::kWaterTime, watered.ToBinaryText());
    SavePlant(0, 7);
    Open();
    EXPECT_TRUE(all->activeSelf());
    EXPECT_EQ(tittole->text, "サボテンが枯れた…");
    EXPECT_EQ(Played(3), 1);
    // Passes the bonus's moment at 0.8 s while the withering notice is unread. The bonus has to
    // queue instead of replacing it, and appears once the first is closed.
    Wait(0.9);
    EXPECT_TRUE(all->activeSelf());
    EXPECT_EQ(tittole->text, "サボテンが枯れた…") << "the bonus of 0.8 s later waits until it is read";
    EXPECT_EQ(Played(1), 1) << "the bonus itself has come";
    message().Toziru();
    Wait(0.35);
    EXPECT_EQ(tittole->text, "観察ボーナス!");
    message().Toziru();
    Wait(0.35);
    EXPECT_FALSE(all->activeSelf());
}

}  // namespace
}  // namespace madobe
