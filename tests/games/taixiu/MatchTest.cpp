// A dice match through the host: betting opens and counts down, bets fly and pile, a tap leads
// to the bet popup, the shake runs on its ticks and the result lights, flies, sounds and fills
// the histories; a viewer joins mid-betting; the clearing when a match starts anew.
#include "TaiXiuFixture.h"
#include "host/messages/ChatNoticeHandlers.h"
#include "host/social/CompoShortChat.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/platform/Device.h"

namespace {

using namespace taixiutest;

class TaiXiuMatch : public TableFixture {};

// 1001 won 150000 (bonus 7000) on "Đơn 4" and "Tài"; 1003 lost on "Xỉu".
const std::string kWin =
    "1001,an,150000,7000,4:100000@49:50000|1003,binh,-20000,0,48:20000#4,13,28,49#4,4,6#8812";

TEST_F(TaiXiuMatch, AMatchAsAPlayerSeesIt) {
    pm(start(25));
    EXPECT_EQ(digits(), "25");
    EXPECT_TRUE(table().hayDatCuocMC().visible());
    EXPECT_TRUE(board().enableBetGroup);
    EXPECT_EQ(flow().mainBoard.ownerId, BANKER);
    EXPECT_TRUE(host->global->isPlaying());

    pm(bet(4, ME, 100000));
    pm(bet(49, ME, 50000));
    pm(bet(48, 1003, 20000));
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 150000);
    EXPECT_EQ(game->table->stakeText->text(), "Cược: 150.000");
    EXPECT_TRUE(marked(4));
    EXPECT_TRUE(marked(49));
    EXPECT_FALSE(marked(48));
    EXPECT_EQ(sounds.count("cuoc_nhieu"), 1);
    EXPECT_EQ(sounds.count("cuoc_it"), 2);
    EXPECT_EQ(pile(4), 0);  // still flying
    loop.advance(700);
    EXPECT_EQ(pile(4), 1);
    EXPECT_EQ(pile(49), 1);
    EXPECT_EQ(game->table->phinhAnimation->flying(), 0);
    EXPECT_EQ(digits(), "25");
    loop.advance(300);
    EXPECT_EQ(digits(), "23");

    pm(closeBets("4,4,6"));
    EXPECT_EQ(flow().mainBoard.encryptKey, "k3y");
    loop.advance(1);  // tick 1, at once
    EXPECT_TRUE(table().maskBoard().visible());
    EXPECT_TRUE(table().girlShakeDiceOptimize().visible());
    EXPECT_TRUE(table().girlShakeDiceOptimize().running());
    EXPECT_TRUE(table().textLacXucXac_mc().visible());
    EXPECT_EQ(digits(), "");
    EXPECT_EQ(sounds.count("lacxingau"), 1);
    EXPECT_EQ(em(kWin), "");  // "em" before tick 4
    loop.advance(3000);       // tick 2: the dealer clip plays from frame 75
    EXPECT_FALSE(table().boxShakeDice().visible());
    loop.advance(500);  // tick 3
    EXPECT_FALSE(table().girlShakeDiceOptimize().visible());
    EXPECT_FALSE(table().textLacXucXac_mc().visible());
    loop.advance(1000);  // the clip's next-to-last frame: the dice roll in the box
    EXPECT_TRUE(table().boxShakeDice().visible());
    EXPECT_TRUE(table().boxShakeDice().rolling());
    EXPECT_EQ(sounds.count("xingauxoay"), 1);
    loop.advance(2900);  // tick 4 at 7400
    EXPECT_FALSE(table().boxShakeDice().visible());
    EXPECT_FALSE(table().boxShakeDice().rolling());
    EXPECT_TRUE(table().resultDicesMc().visible());
    EXPECT_EQ(table().resultDicesMc().dice[2]->currentFrame(), 6);
    EXPECT_FALSE(table().maskBoard().visible());
    for (int id : {4, 13, 28, 49}) EXPECT_EQ(cell(id)->currentFrame(), 2) << id;
    EXPECT_EQ(cell(5)->currentFrame(), 1);
    EXPECT_EQ(game->table->phinhAnimation->flying(), 2);  // from "Đơn 4" and "Tài"
    EXPECT_TRUE(game->table->hieuUngThangThua->visible());
    EXPECT_EQ(game->table->hieuUngThangThua->shownText(), "+157.000");
    EXPECT_EQ(sounds.count("win"), 1);
    EXPECT_EQ(sounds.count("lose"), 0);
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_TRUE(table().lichSuCuoc_btn().visible());
    ASSERT_EQ(flow().mainBoard.history.listHistoryBet().size(), 1u);
    EXPECT_EQ(flow().mainBoard.history.listHistoryBet()[0].coinWin, 150000);
    ASSERT_EQ(flow().mainBoard.history.listHistoryResult().size(), 1u);
    EXPECT_EQ(flow().mainBoard.history.listHistoryResult()[0].result, "4 : 4 : 6");
    loop.advance(150);  // tick 5: the sequence is over
    EXPECT_EQ(flow().shakeTick(), 0);
    loop.advance(3000);
    EXPECT_EQ(game->table->phinhAnimation->flying(), 0);
    // The board keeps its result until the next match starts.
    EXPECT_EQ(cell(49)->currentFrame(), 2);
    EXPECT_EQ(pile(4), 1);

    pm(start(25));
    EXPECT_EQ(cell(49)->currentFrame(), 1);
    EXPECT_EQ(pile(4), 0);
    EXPECT_FALSE(marked(4));
    EXPECT_FALSE(table().resultDicesMc().visible());
    EXPECT_FALSE(game->table->hieuUngThangThua->visible());
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 0);
    EXPECT_EQ(flow().mainBoard.encryptKey, "");
}

// The board's chat lines reach the short chat box at the left foot of the table, through the
// host's chat handler; leaving the board empties it. The information overlay takes no taps.
TEST_F(TaiXiuMatch, TheBoardsChatShowsInItsShortChatBox) {
    auto chat = std::dynamic_pointer_cast<host::CompoShortChat>(game->getChildObjectbyName("compoShortChat"));
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->visible());
    EXPECT_DOUBLE_EQ(chat->x(), host->getScaleHorizontal(115));
    EXPECT_NEAR(chat->y() + chat->height(), 720, 1e-6);
    host::ChatMessageHandler().handleMessage(
        {{"cc", "Tài đi"}, {"suc", 1}, {"st", "2026-12-29 01:00"}, {"ns", "binh"}, {"uid", -2}, {"uisr", 1003}});
    ASSERT_EQ(chat->messages().size(), 1u);
    EXPECT_EQ(chat->messages()[0].nick, "binh");
    EXPECT_EQ(chat->messages()[0].text, "Tài đi");
    game->clearUI();
    EXPECT_TRUE(chat->messages().empty());

    auto info = game->getChildObjectbyName("TextInfoHandler");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->x(), 0);
    EXPECT_EQ(info->y(), 0);
    EXPECT_FALSE(std::dynamic_pointer_cast<runtime::InteractiveObject>(info)->mouseEnabled());
}

// "isolo" is a seat game's key: the dice board has no seats to lay out again, and it empties
// neither its piles nor its chat for it.
TEST_F(TaiXiuMatch, ASoloBoardKeyLeavesTheBoardAsItIs) {
    pm(start(25));
    pm(bet(7, 1003, 5000));
    loop.advance(700);
    ASSERT_EQ(pile(7), 1);
    host::ChatMessageHandler().handleMessage(
        {{"cc", "Tài đi"}, {"suc", 1}, {"st", "2026-12-29 01:00"}, {"ns", "binh"}, {"uid", -2}, {"uisr", 1003}});
    auto chat = std::dynamic_pointer_cast<host::CompoShortChat>(game->getChildObjectbyName("compoShortChat"));
    ASSERT_TRUE(chat);
    ASSERT_EQ(chat->messages().size(), 1u);
    game->handleUnknownObject("isolo", json::object());
    EXPECT_EQ(pile(7), 1);
    EXPECT_EQ(chat->messages().size(), 1u);
}

// The commands the game reads each reach their handler; any other is dropped, and a content
// whose command is no whole number is never read as 0, a bet.
TEST_F(TaiXiuMatch, EachCommandHasItsHandlerAndNoOtherIsRead) {
    pm(start(25));
    for (int cmd : {0, 1, 2, 3, 6, 10, 99, 2000})
        EXPECT_TRUE(flow().playMove({{"cmd", cmd}})) << cmd;
    for (int cmd : {7, 4, 100, -1})
        EXPECT_FALSE(flow().playMove({{"cmd", cmd}})) << cmd;
    pm(start(25));
    for (const json& cmd : {json("0"), json(nullptr), json(true), json(0.5), json(1e300)}) {
        auto content = bet(4, ME, 100000);
        content["cmd"] = cmd;
        EXPECT_FALSE(flow().playMove(content)) << cmd.dump();
    }
    auto content = bet(4, ME, 100000);
    content.erase("cmd");
    EXPECT_FALSE(flow().playMove(content));
    EXPECT_FALSE(flow().playMove(json(nullptr)));
    EXPECT_FALSE(flow().playMove(json::array()));
    EXPECT_DOUBLE_EQ(board().total(4), 0);
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 0);
}

TEST_F(TaiXiuMatch, AnEndOfMatchAfterTheFourthTickShowsTheDiceAndNothingWon) {
    pm(start(5));
    pm(bet(4, ME, 100000));
    loop.advance(700);
    pm(closeBets("4,4,6"));
    loop.advance(7401);
    EXPECT_TRUE(table().resultDicesMc().visible());
    EXPECT_EQ(em(kWin), "");
    EXPECT_EQ(cell(4)->currentFrame(), 1);
    EXPECT_EQ(sounds.count("win"), 0);
    EXPECT_EQ(game->table->phinhAnimation->flying(), 0);
    EXPECT_EQ(flow().mainBoard.history.listHistoryBet().size(), 1u);
    EXPECT_EQ(flow().mainBoard.history.listHistoryResult().size(), 1u);
}

TEST_F(TaiXiuMatch, AStartDuringTheShakeClearsIt) {
    pm(start(5));
    pm(closeBets());
    loop.advance(4600);
    ASSERT_TRUE(table().boxShakeDice().rolling());
    pm(start(20));
    EXPECT_FALSE(table().boxShakeDice().visible());
    EXPECT_FALSE(table().boxShakeDice().rolling());
    EXPECT_FALSE(table().girlShakeDiceOptimize().visible());
    EXPECT_FALSE(table().maskBoard().visible());
    EXPECT_EQ(flow().shakeTick(), 0);
    loop.advance(4000);  // no tick 4 comes
    EXPECT_FALSE(table().resultDicesMc().visible());
    EXPECT_EQ(digits(), "15");  // 20, then 18 at the first tick
}

TEST_F(TaiXiuMatch, UnreadableDiceRunTheShakeWithoutTheRollOrTheStrip) {
    pm(start(5));
    pm(closeBets("4,x,6"));
    loop.advance(7401);
    EXPECT_FALSE(table().hasResultDice() && table().resultDicesMc().visible());
    EXPECT_FALSE(table().boxShakeDice().rolling());
    EXPECT_FALSE(host->global->isPlaying());  // the match still ended
    EXPECT_EQ(em("garbage"), "");     // a malformed text changes nothing
    EXPECT_TRUE(flow().mainBoard.history.listHistoryResult().empty());
}

TEST_F(TaiXiuMatch, CountdownsShowTheirDigitsAndSounds) {
    struct Case {
        int wbt;
        std::vector<std::string> shown;  // after 0, 1, 2 ... seconds
    };
    const Case cases[] = {
        {25, {"25", "23", "22", "21"}},
        {1, {"1", ""}},
        {0, {""}},
    };
    for (const auto& c : cases) {
        const int hetgio = sounds.count("hetgio");
        pm(start(c.wbt));
        for (size_t s = 0; s < c.shown.size(); ++s) {
            EXPECT_EQ(digits(), c.shown[s]) << c.wbt << " at " << s;
            loop.advance(1000);
        }
        loop.advance(30000);
        EXPECT_EQ(digits(), "") << c.wbt;
        EXPECT_FALSE(table().hayDatCuocMC().visible()) << c.wbt;
        EXPECT_FALSE(flow().countdownRunning()) << c.wbt;
        EXPECT_EQ(sounds.count("hetgio") - hetgio, c.wbt == 25 ? 5 : 0) << c.wbt;
    }
    // The voice plays once per life of the game object.
    EXPECT_EQ(sounds.count(taixiu::SoundHandler::VOICE_TEN_SECONDS), 1);
    pm(start(25));
    loop.advance(26000);
    EXPECT_EQ(sounds.count(taixiu::SoundHandler::VOICE_TEN_SECONDS), 1);
}

TEST_F(TaiXiuMatch, AViewerJoiningMidBettingSeesThePilesAtOnce) {
    game->processGameDataForViewer({{"wbt", 10},
                                    {"oid", BANKER},
                                    {"incl", false},
                                    {"uid", ME},
                                    {"ab", 30000},
                                    {"cif",
                                     {{{"uid", ME}, {"cif", {{{"cid", 7}, {"bco", 30000}}}}},
                                      {{"uid", 1003}, {"cif", {{{"cid", 7}, {"bco", 5000}}, {{"cid", 49}, {"bco", 2500000}}}}}}}});
    EXPECT_EQ(pile(7), 2);
    EXPECT_EQ(pile(49), 3);  // 2.5M in steps of a million
    EXPECT_TRUE(marked(7));
    EXPECT_FALSE(marked(49));
    EXPECT_DOUBLE_EQ(board().total(7), 35000);
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 30000);
    EXPECT_EQ(digits(), "11");
    loop.advance(1000);
    EXPECT_EQ(digits(), "9");
    loop.advance(10000);
    EXPECT_EQ(digits(), "");
    EXPECT_TRUE(host->global->isPlaying());
}

TEST_F(TaiXiuMatch, PilesKeepTheirCaps) {
    pm(start(25));
    for (int i = 0; i < 16; ++i) pm(bet(7, 1003, 5000));
    loop.advance(700);
    EXPECT_EQ(pile(7), 15);
    pm(bet(49, 1003, 500000));
    pm(bet(49, 1003, 300000));
    loop.advance(700);
    EXPECT_EQ(pile(49), 1);
    pm(bet(49, 1003, 1000000));
    loop.advance(700);
    EXPECT_EQ(pile(49), 2);
    pm(bet(48, 1003, 25000000));
    loop.advance(700);
    EXPECT_EQ(pile(48), 23);
    pm(bet(52, 1003, 1e13));
    loop.advance(700);
    EXPECT_EQ(pile(52), 101);
    pm(bet(77, 1003, 1000));  // no such cell: nothing flies or piles
    EXPECT_EQ(game->table->phinhAnimation->flying(), 0);
}

TEST_F(TaiXiuMatch, TheWinOrLossEffectShowsItsAmount) {
    struct Case {
        const char* rmi;
        const char* text;
        const char* sound;
    };
    const Case cases[] = {
        {"1001,an,0,0,1:1000#2#2,2,3#5", "+0", nullptr},
        {"1001,an,-100000,0,1:100000#2#2,2,3#6", "-100.000", "lose"},
    };
    for (const auto& c : cases) {
        pm(start(1));
        pm(closeBets("2,2,3"));
        loop.advance(1);
        em(c.rmi);
        loop.advance(7400);
        EXPECT_TRUE(game->table->hieuUngThangThua->visible()) << c.rmi;
        EXPECT_EQ(game->table->hieuUngThangThua->shownText(), c.text);
        // The clip carries the amount as a picture in the text's place, the text hidden.
        const bool gain = c.text[0] == '+';
        const auto& holder = gain ? game->table->hieuUngThangThua->bitmapWin : game->table->hieuUngThangThua->bitmapLose;
        ASSERT_TRUE(holder->parent() && holder->bitmapData()) << c.rmi;
        auto text = holder->parent()->getChildByName<runtime::TextField>("content");
        EXPECT_FALSE(text->visible());
        EXPECT_DOUBLE_EQ(holder->x(), text->x());
        const auto& picture = *holder->bitmapData();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += (picture.getPixel32(x, y) >> 24) > 0x80;
        EXPECT_GT(inked, 100) << c.rmi;
        if (c.sound) {
            EXPECT_EQ(sounds.count(c.sound), 1);
        }
    }
    EXPECT_EQ(sounds.count("win"), 0);
    // A match with no own record plays no effect, though the last one did.
    pm(start(1));
    pm(closeBets("2,2,3"));
    loop.advance(7401);
    EXPECT_FALSE(game->table->hieuUngThangThua->visible());
    EXPECT_FALSE(game->table->hieuUngThangThua->bitmapLose->bitmapData());
}

TEST_F(TaiXiuMatch, MusicRestartsOnEveryPlayerReportAndWhenASongEnds) {
    ASSERT_EQ(sounds.loaded.size(), 1u);
    EXPECT_NE(sounds.loaded[0].find("nhacnen/nhacnen1.mp3"), std::string::npos);
    const size_t before = sounds.songs.size();
    const int joins = sounds.count(taixiu::SoundHandler::JOIN_ROOM_MUSIC);
    game->updatePosition({}, false);
    game->updatePosition({}, false);
    EXPECT_EQ(sounds.songs.size(), before + 2);
    EXPECT_EQ(sounds.playingSongs(), 1);
    EXPECT_EQ(sounds.count(taixiu::SoundHandler::JOIN_ROOM_MUSIC), joins + 2);
    EXPECT_DOUBLE_EQ(sounds.songs.back()->volume, 0.5);
    runtime::Event end("soundComplete");
    sounds.songs.back()->stopped = true;  // it ended
    sounds.songs.back()->dispatchEvent(end);
    EXPECT_EQ(sounds.songs.size(), before + 3);
    EXPECT_EQ(sounds.playingSongs(), 1);
    // Leaving the board silences the music but restarts nothing.
    host->goToLobbyScreen();
    EXPECT_EQ(sounds.playingSongs(), 0);
}

}  // namespace

namespace {
using namespace taixiutest;
class TaiXiuDiceBox : public TableFixture {};

TEST_F(TaiXiuDiceBox, TheDiceRollOnDisplayFramesAndRestShowingTheServersFaces) {
    pm(start(5));
    pm(closeBets("3,5,6"));
    loop.advance(4100);
    auto& box = table().boxShakeDice();
    ASSERT_TRUE(box.rolling());
    const double y0 = box.simulation().dice()[0].y;
    loop.advance(100);
    EXPECT_NE(box.simulation().dice()[0].y, y0);
    EXPECT_DOUBLE_EQ(box.listDice()[0]->y(), box.simulation().dice()[0].y);
    loop.advance(3100);
    for (const auto& d : box.simulation().dice()) EXPECT_EQ(d.count, 1);
}

// The box steps 30 times a second on an iOS device and 40 times on any other, by the device's
// maker text when the game is made.
TEST_F(TaiXiuDiceBox, TheStepTimeFollowsTheDevice) {
    const std::pair<std::string, double> cases[] = {{"Apple iOS", 1000.0 / 30},
                                                    {"Samsung Android", 25},
                                                    {runtime::DeviceInfo::desktop().manufacturer, 25}};
    for (const auto& [maker, stepMs] : cases) {
        auto device = runtime::DeviceInfo::desktop();
        device.manufacturer = maker;
        runtime::DeviceInfo::setCurrent(device);
        taixiu::TaiXiu::Options options;
        options.random = [this] { return std::uniform_real_distribution<double>(0, 1)(rng); };
        auto made = std::make_shared<taixiu::TaiXiu>(host->gameServices(), std::move(options));
        EXPECT_DOUBLE_EQ(made->table->boxShakeDice().simulation().stepMs(), stepMs) << maker;
    }
    runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop());
}
}  // namespace
