/*
 * Checks the host's seat widgets (turn clock, chat balloon, seat panel and text snapshot) by
 * moving time by hand and reading back what they show. The clock and balloon are tried alone
 * first; the panel tests then reach the same parts through CompoUserInfoPlay and its main_movie.
 * Timed parts are moved with loop.advance and the coin effect clips with frames(), so a test must
 * use the one its effect runs on. Two later tests set up whole panels, one for a picture of a full
 * table and one for a layout check of each state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameScreenLayout.h"
#include "HostFixture.h"
#include "host/seat/EmotionMC.h"
#include "host/seat/CompoClock.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "host/util/TextFilterFormat.h"
#include "kit/events/DataEvent.h"
#include "kit/images/ImageLoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "support/LayoutCheck.h"

namespace {

using hosttest::HostFixture;
using host::CompoClock;
using host::CompoTooltipChat;
using host::CompoUserInfoPlay;
using host::UserInGame_mc;

// --- turn clock ---

TEST_F(HostFixture, TheClockSteps296TimesAndThenRaisesTimeOver) {
    // The clock cuts its time into 296 steps, so 15 s gives a period of 15000 / 296 = 50.676 ms.
    CompoClock clock;
    clock.TimeCount = 15;
    clock.playerNo = 3;
    std::vector<double> elapsed;
    clock.callBackFunction = [&](double s) { elapsed.push_back(s); };
    std::vector<nlohmann::json> overs;
    // The cast relies on the clock raising this event as a DataEvent. It must bubble, because a
    // listener may sit on the panel around the clock.
    clock.addEventListener("TimeOverEvent", [&](runtime::Event& e) {
        overs.push_back(static_cast<kit::DataEvent&>(e).data());
        EXPECT_TRUE(e.bubbles());
    });
    clock.Start();
    EXPECT_NEAR(clock.period(), 50.676, 0.001);
    EXPECT_EQ(clock.shownFrame(), 0);
    // 51 ms is just past one period, so one step has run; callBackFunction gets the elapsed time
    // in seconds.
    loop.advance(51);
    ASSERT_EQ(elapsed.size(), 1u);
    EXPECT_NEAR(elapsed[0], 0.0507, 0.0001);
    EXPECT_EQ(clock.shownFrame(), 1);
    // The advances stop 5 ms short of the end and 5 ms past it: 51 + 14944 = 14995 ms, then 15005.
    // Step 295 falls near 14949 ms and step 296 at 15000, so the event belongs to the last step.
    loop.advance(15000 - 51 - 5);
    EXPECT_TRUE(overs.empty());
    loop.advance(10);
    ASSERT_EQ(elapsed.size(), 296u);
    EXPECT_DOUBLE_EQ(elapsed.back(), 15.0);
    EXPECT_EQ(clock.shownFrame(), 295) << "the last step keeps the last frame";
    ASSERT_EQ(overs.size(), 1u);
    EXPECT_EQ(overs[0], (nlohmann::json{{"playerNo", 3}}));
    EXPECT_TRUE(clock.faceVisible()) << "the face stays until a stop";
}

TEST_F(HostFixture, ClockRunsWithoutTheEventStopsAndRestartsFromFrameZero) {
    CompoClock clock;
    int overs = 0;
    clock.addEventListener("TimeOverEvent", [&](runtime::Event&) { ++overs; });
    clock.TimeCount = 5;
    // Start(false) still runs all 296 steps but raises no event at the end.
    clock.Start(false);
    loop.advance(5100);
    EXPECT_EQ(clock.steps(), 296);
    EXPECT_EQ(overs, 0);

    // Stopping 3 s into a 10 s run hides the face; the 20 s that follow show that nothing of the
    // stopped run is left to end it.
    clock.TimeCount = 10;
    clock.Start();
    loop.advance(3000);
    clock.Stop();
    EXPECT_FALSE(clock.faceVisible());
    loop.advance(20000);
    EXPECT_EQ(overs, 0);
    clock.Start();
    EXPECT_EQ(clock.shownFrame(), 0);
    EXPECT_EQ(clock.steps(), 0);
    // A start while running abandons the run without its event.
    loop.advance(5000);
    // This Start comes 5 s into a 10 s run. 9990 ms later the first run would long be over, so
    // overs at 0 shows its timer is gone; at 10010 ms the second run raises one event, not two.
    clock.Start();
    loop.advance(9990);
    EXPECT_EQ(overs, 0);
    loop.advance(20);
    EXPECT_EQ(overs, 1);
}

TEST_F(HostFixture, ZeroAndNegativeTimesEndAtOnce) {
    for (int seconds : {0, -3}) {
        CompoClock clock;
        int overs = 0;
        clock.addEventListener("TimeOverEvent", [&](runtime::Event&) { ++overs; });
        clock.TimeCount = seconds;
        clock.Start();
        // -3 s over 296 steps would give a negative period; it is held at 0 instead, and the steps
        // and the event still come.
        EXPECT_EQ(clock.period(), 0) << seconds;
        // A 0 ms period steps as fast as the loop's shortest period allows.
        loop.advance(300);
        EXPECT_EQ(clock.steps(), 296) << seconds;
        EXPECT_EQ(overs, 1) << seconds;
    }
}

TEST_F(HostFixture, TwoSeatsClocksCarryTheirOwnPlayerNumbers) {
    CompoUserInfoPlay a, b;
    a.setNoPlayer(2);
    b.setNoPlayer(0);
    std::vector<int> seen;
    // The listeners sit on the panels, so the event has to bubble up from the clock inside. Player
    // number 0 must arrive like any other.
    for (auto* panel : {&a, &b})
        panel->addEventListener("TimeOverEvent", [&](runtime::Event& e) {
            seen.push_back(static_cast<kit::DataEvent&>(e).data().at("playerNo"));
        });
    a.StartClock(2);
    b.StartClock(3);
    // At 2010 ms the 2 s clock has ended and the 3 s one has not; at 3010 ms both have.
    loop.advance(2010);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    loop.advance(1000);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

// --- chat balloon ---

TEST_F(HostFixture, BalloonLinesQueueByTheSideAndLeaveOnePerPeriod) {
    // On the top sides a new line goes below the older ones, on the bottom sides above them.
    // Either way the oldest leaves first: A goes from the front of "A\rB\rC" or from the end of
    // "C\rB\rA".
    struct Case {
        int side;
        const char* shown;
        const char* afterOne;
    } cases[] = {{CompoTooltipChat::TOP_LEFT, "A\rB\rC", "B\rC"},
                 {CompoTooltipChat::TOP_RIGHT, "A\rB\rC", "B\rC"},
                 {CompoTooltipChat::BOTTOM_LEFT, "C\rB\rA", "C\rB"},
                 {CompoTooltipChat::BOTTOM_RIGHT, "C\rB\rA", "C\rB"}};
    for (const auto& c : cases) {
        CompoTooltipChat balloon;
        balloon.setOrient(c.side);
        EXPECT_FALSE(balloon.visible());
        for (const char* line : {"A", "B", "C"}) balloon.AppendText(line);
        EXPECT_EQ(balloon.messageText(), c.shown) << c.side;
        EXPECT_TRUE(balloon.visible());
        loop.advance(1500);
        EXPECT_EQ(balloon.messageText(), c.afterOne) << c.side;
        // A line given no time lasts 1500 ms: A went at 1500, B at 3000 and C goes at 4500. With
        // the last line the balloon hides and its timer stops.
        loop.advance(3000);
        EXPECT_FALSE(balloon.visible()) << c.side;
        EXPECT_FALSE(balloon.timerRunning());
        EXPECT_EQ(balloon.lineCount(), 0);
    }
}

TEST_F(HostFixture, TheFirstLinesTimeIsThePeriodAndAFifthLineIsDropped) {
    CompoTooltipChat balloon;
    // The time given with the first line becomes the period for the whole queue, so "hai", added
    // without one, also waits 3000 ms for its turn to leave. The limit is four lines.
    balloon.AppendText("một", 3000);
    for (const char* line : {"hai", "ba", "bốn", "năm"}) balloon.AppendText(line);
    EXPECT_EQ(balloon.lineCount(), 4);
    EXPECT_EQ(balloon.messageText(), "một\rhai\rba\rbốn");
    EXPECT_EQ(balloon.timerPeriod(), 3000);
    loop.advance(2999);
    EXPECT_EQ(balloon.lineCount(), 4);
    // This brings the total to 12000 ms, four periods of 3000, which empties the balloon.
    loop.advance(3 * 3000 + 1);
    EXPECT_FALSE(balloon.visible());
    // The timer made once keeps its period for later lines.
    balloon.AppendText("sáu");
    // 1500 ms is the default period, so a timer made anew would already have removed this line.
    loop.advance(1500);
    EXPECT_EQ(balloon.lineCount(), 1);
    loop.advance(1500);
    EXPECT_EQ(balloon.lineCount(), 0);
}

TEST_F(HostFixture, NoLineSticksFromAnEmptyLineOrAnUnknownSide) {
    CompoTooltipChat balloon;
    balloon.AppendText("");
    // A counted empty line would leave first, and "chào" would still be there after its 1500 ms.
    EXPECT_EQ(balloon.lineCount(), 0);
    balloon.AppendText("chào");
    loop.advance(1500);
    EXPECT_EQ(balloon.lineCount(), 0);
    EXPECT_FALSE(balloon.visible());

    CompoTooltipChat odd;
    // 7 is none of the four sides. The line is counted all the same, so the timer has to take it
    // off again or the place would stay filled.
    odd.setOrient(7);
    odd.AppendText("x");
    EXPECT_EQ(odd.lineCount(), 1);
    EXPECT_TRUE(odd.timerRunning()) << "a counted line always has the timer running";
    loop.advance(1500);
    EXPECT_EQ(odd.lineCount(), 0);
    for (int i = 0; i < 4; ++i) odd.AppendText("y");
    EXPECT_EQ(odd.lineCount(), 4) << "the balloon takes lines again";
}

TEST_F(HostFixture, TheBubbleGrowsLeftOnTheLeftSides) {
    for (const char* text : {"ok", "Một câu khá dài để thử"}) {
        CompoTooltipChat balloon;
        balloon.AppendText(text);
        // The expected place follows the measured text, so it holds for whatever font is loaded. A
        // text 200 wide gives x = 150 - 200 = -50 and a bubble of 212; its right edge, 162, stays
        // put as the text grows, until the width reaches 335.
        const double tw = balloon.theText()->textWidth();
        const auto& tip = *balloon.theTip();
        const double expectedX = tw >= 150 ? 150 - tw : 10;
        EXPECT_DOUBLE_EQ(tip.x(), expectedX) << text;
        const double w = std::clamp(tw + 12, 150.0, 335.0);
        EXPECT_NEAR(balloon.bubbleWidth(), w, 0.01) << text;
        EXPECT_LT(tip.y() + balloon.bubbleHeight(), 0) << "above the origin";
    }
}

// --- seat panel ---

class SeatPanel : public HostFixture {
  protected:
    void SetUp() override { install(); }
    // Avatar downloads still waiting end with the test, not at the program's exit.
    void TearDown() override { kit::ImageLoader::getInstance().clearCache(); }
    // Brings the host into the stage where names are hidden, with 1001 as the local user. An
    // ASSERT that fails in a helper returns from the helper alone, so the calling test would go
    // on.
    void hideNames() {
        auto tour = board(11, "Giai 1", {{"rti", 5}});
        enter(tour, 1001, 1, {}, true);
        host->global->tourId = 2;
        host->global->myUserId = 1001;
        ASSERT_TRUE(host->global->isVongGiauMat());
    }
    static std::vector<int> starFrames(CompoUserInfoPlay& panel) {
        std::vector<int> frames;
        for (int i = 1; i <= 5; ++i)
            frames.push_back(panel.main_movie->starPanel_mc
                                 ->getChildByName<runtime::MovieClip>("Star" + std::to_string(i))
                                 ->currentFrame());
        return frames;
    }
};

TEST_F(SeatPanel, LevelStarsCountLitStarsAndColourSteps) {
    // From level 6 on, five levels make a step and the lit stars count up within it: level 7 is
    // the second of step 2, so two are lit. Level 0 and below look like level 5, levels above 50
    // like level 50.
    struct Case {
        int level, lit, step;
    } cases[] = {{0, 5, 1}, {5, 5, 1}, {6, 1, 2}, {7, 2, 2}, {10, 5, 2}, {11, 1, 3},
                 {46, 1, 10}, {50, 5, 10}, {51, 5, 10}, {300, 5, 10}, {-4, 5, 1}};
    CompoUserInfoPlay panel;
    for (const auto& c : cases) {
        panel.Level = c.level;
        std::vector<int> expected;
        // Each step has two frames, the odd one lit and the even one unlit. Level 7 gives 3, 3, 4,
        // 4, 4 and level 46 gives 19, 20, 20, 20, 20.
        for (int i = 1; i <= 5; ++i) expected.push_back(i <= c.lit ? 2 * c.step - 1 : 2 * c.step);
        EXPECT_EQ(starFrames(panel), expected) << c.level;
    }
}

TEST_F(SeatPanel, NicksAreCutAfterTwelveCharactersAndColouredBySex) {
    CompoUserInfoPlay panel;
    // The cut counts characters, not UTF-8 bytes: "Nguyễn Thị H" is 12 characters but more bytes,
    // and a byte cut could split a letter. NickName() keeps the full name; the text field alone is
    // shortened.
    struct Case {
        const char* nick;
        const char* shown;
    } cases[] = {{"abcdefghijkl", "abcdefghijkl"},
                 {"abcdefghijklm", "abcdefghijkl.."},
                 {"Nguyễn Thị Hằng", "Nguyễn Thị H.."}};
    for (const auto& c : cases) {
        panel.setNickName(c.nick);
        EXPECT_EQ(panel.NickName(), c.nick);
        EXPECT_EQ(panel.main_movie->txtNickName->text(), c.shown);
    }
    panel.Sex = "Nữ";
    EXPECT_EQ(panel.main_movie->txtNickName->textColor(), 0xFF00FFu);
    panel.Sex = "Nam";
    EXPECT_EQ(panel.main_movie->txtNickName->textColor(), 0xFFFF00u);
}

TEST_F(SeatPanel, AHiddenNameStageHidesWhoThePlayerIs) {
    hideNames();
    CompoUserInfoPlay panel;
    panel.setNickName("Minh");
    EXPECT_EQ(panel.NickName(), "Tivon");
    panel.Sex = "Nữ";
    EXPECT_EQ(panel.main_movie->txtNickName->textColor(), 0xFFFF00u);
    panel.Level = 12;
    EXPECT_FALSE(panel.main_movie->starPanel_mc->visible());
    // The file name is swapped but the folder is kept, so minh.png and other.png, from one folder,
    // lead to the same matna2.jpg and the loaded address does not change.
    panel.setAvatar("http://img.test/avatar/minh.png");
    EXPECT_EQ(panel.Avatar(), "http://img.test/avatar/matna2.jpg");
    const std::string loaded = panel.avatarLoaded();
    panel.setAvatar("http://img.test/avatar/other.png");
    EXPECT_EQ(panel.avatarLoaded(), loaded);

    // A coin stored before the id is another player's; the id then shows the own one.
    panel.setCoin(250000);
    EXPECT_FALSE(panel.main_movie->txtCoin->visible());
    // Setting UserId works the visibility out again against the local user 1001 from hideNames().
    panel.UserId = 1001;
    EXPECT_TRUE(panel.main_movie->txtCoin->visible());
    panel.UserId = 1002;
    EXPECT_FALSE(panel.main_movie->txtCoin->visible());

    // The panel still belongs to 1002 here, so it is the game id that lets the coin show.
    host->global->gameID = 42;
    panel.setCoin(1000);
    EXPECT_TRUE(panel.main_movie->txtCoin->visible()) << "Xì tố shows every coin";
}

TEST_F(SeatPanel, SizeFollowsIsMeAndExpand) {
    CompoUserInfoPlay panel;
    auto& body = *panel.main_movie;
    // isCollapse_Expand holds the state the panel is in: EXPANDING is the full size, COLLAPSING
    // the small one.
    EXPECT_EQ(body.isCollapse_Expand, UserInGame_mc::EXPANDING);
    EXPECT_FALSE(body.collapse_expand->visible());
    EXPECT_DOUBLE_EQ(body.alpha(), 0.5);
    EXPECT_EQ(panel.NoPlayer(), 1);
    panel.setIsMe(true);
    EXPECT_EQ(body.isCollapse_Expand, UserInGame_mc::COLLAPSING);
    EXPECT_TRUE(body.collapse_expand->visible());
    EXPECT_EQ(body.collapse_expand->currentFrame(), UserInGame_mc::COLLAPSING);
    EXPECT_FALSE(body.avatarLoader->visible());
    EXPECT_DOUBLE_EQ(body.bgUser_mc->height(), UserInGame_mc::SMALL_HEIGHT);
    // A repeated setIsMe(true) must not act as a toggle, or a second call would open the panel
    // again.
    panel.setIsMe(true);
    EXPECT_EQ(body.isCollapse_Expand, UserInGame_mc::COLLAPSING);
    panel.Expand();
    EXPECT_EQ(body.isCollapse_Expand, UserInGame_mc::EXPANDING);
    EXPECT_DOUBLE_EQ(body.bgUser_mc->height(), UserInGame_mc::FULL_HEIGHT);
    panel.setIsMe(false);
    EXPECT_EQ(body.isCollapse_Expand, UserInGame_mc::EXPANDING);
    // The number makes the panel opaque and is passed on to its clock, which sends it with the
    // time-over event.
    panel.setNoPlayer(2);
    EXPECT_DOUBLE_EQ(body.alpha(), 1);
    EXPECT_EQ(panel.clock_mc->playerNo, 2);
}

TEST_F(SeatPanel, CoinEffectsShowTheSignedAmount) {
    CompoUserInfoPlay panel;
    // The sign comes from the amount, with 0 counted as a win, and dots group the thousands. The
    // note is appended as given, so " Cược" brings its own leading blank.
    struct Case {
        double coin;
        const char* note;
        const char* text;
        bool win;
    } cases[] = {{0, "", "+0", true},
                 {-1500, "", "-1.500", false},
                 {2500, " Cược", "+2.500 Cược", true}};
    for (const auto& c : cases) {
        panel.showEffectCoin(c.coin, c.note);
        auto& clip = c.win ? static_cast<host::CoinEffectClip&>(*panel.main_movie->thang_mc)
                           : static_cast<host::CoinEffectClip&>(*panel.main_movie->thua_mc);
        EXPECT_TRUE(clip.visible());
        EXPECT_EQ(clip.coinText()->text(), c.text);
        EXPECT_EQ(clip.coinText()->textColor(), c.win ? 0xFFFF00u : 0xCCCCCCu);
    }
    // No frame has passed since the effects began, so 61 frames carry both clips past their last
    // one.
    frames(61);
    EXPECT_FALSE(panel.main_movie->thang_mc->visible()) << "the clip hides on its 60th frame";
    EXPECT_FALSE(panel.main_movie->thua_mc->visible());
}

TEST_F(SeatPanel, EmotionsPlayOverTheAvatarForTheirTime) {
    ASSERT_TRUE(loadSharedAtlases());
    CompoUserInfoPlay mine, other;
    mine.setIsMe(true);
    for (auto* panel : {&mine, &other}) {
        // setIsMe(true) has already made the own panel small, so a bare Collapse_Expand() would
        // open it. Forcing EXPANDING first makes the toggle end small for both panels.
        panel->main_movie->isCollapse_Expand = UserInGame_mc::EXPANDING;
        panel->main_movie->Collapse_Expand();  // small
        panel->emotionTime = 4000;
        panel->ShowFunnyEmotion("7_hoi.swf");
        // The ending ".swf" is cut and an underscore added, which gives the prefix of atlas frames
        // such as 7_hoi_000.png.
        EXPECT_EQ(panel->lastEmotion(), "7_hoi_");
        EXPECT_FALSE(panel->main_movie->avatarLoader->visible());
    }
    auto& emotion = *other.main_movie->emotionMC();
    ASSERT_TRUE(emotion.frameNames());
    EXPECT_EQ(emotion.frameNames()->size(), 4u);
    // Each of the four frames lasts 50 ms, so the picture at 50 ms is back at 250 ms. The last
    // advance brings the total to 50 + 200 + 3750 = 4000 ms, the emotionTime set above.
    loop.advance(50);
    EXPECT_EQ(emotion.drawnFrame(), "7_hoi_000.png");
    loop.advance(200);
    EXPECT_EQ(emotion.drawnFrame(), "7_hoi_000.png") << "four frames loop every 200 ms";
    loop.advance(3750);
    EXPECT_FALSE(emotion.isPlaying());
    EXPECT_EQ(emotion.drawnFrame(), "");
    EXPECT_TRUE(other.main_movie->avatarLoader->visible());
    EXPECT_FALSE(mine.main_movie->avatarLoader->visible()) << "the own small panel keeps it hidden";

    // A new emotion while one plays restarts the full time.
    other.ShowFunnyEmotion("1_cuoi.swf");
    // A first timer left running would end the second emotion at 4000 ms. It is still on at 6000
    // and stops at 7000, its own 4000 ms after it began at 3000.
    loop.advance(3000);
    other.ShowFunnyEmotion("2_buon.swf");
    loop.advance(3000);
    EXPECT_TRUE(other.emotionPlaying());
    loop.advance(1000);
    EXPECT_FALSE(other.emotionPlaying());
}

TEST_F(SeatPanel, TapsRaiseTheUserInfoAndTheToggleEvents) {
    auto panel = std::make_shared<CompoUserInfoPlay>();
    stage->addChild(panel);
    // The id is above 2147483647, the largest 32-bit integer, so it has to reach the event's data
    // as a double.
    panel->UserId = 5000000001.0;
    panel->PositionSeat = 3;
    panel->setIsMe(true);
    std::vector<std::string> seen;
    nlohmann::json data;
    stage->addEventListener("ViewUserInfo", [&](runtime::Event& e) {
        seen.push_back(e.type());
        data = static_cast<kit::DataEvent&>(e).data();
    });
    stage->addEventListener("COLLAPSE_EXPAND", [&](runtime::Event& e) { seen.push_back(e.type()); });
    // Each tap adds one entry to seen, so the toggle does not open the user info as well. The own
    // panel starts small, which is why its toggle leaves it expanded.
    tap(*panel->main_movie->mask_mc);
    EXPECT_EQ(data, (nlohmann::json{{"UserId", 5000000001.0}, {"Position", 3}}));
    tap(*panel->main_movie->collapse_expand);
    EXPECT_EQ(seen, (std::vector<std::string>{"ViewUserInfo", "COLLAPSE_EXPAND"}));
    EXPECT_EQ(panel->main_movie->isCollapse_Expand, UserInGame_mc::EXPANDING);
}

TEST_F(SeatPanel, ARemovedPanelStopsItsClockAndEmotion) {
    auto table = std::make_shared<runtime::Sprite>();
    auto panel = std::make_shared<CompoUserInfoPlay>();
    table->addChild(panel);
    int overs = 0;
    panel->addEventListener("TimeOverEvent", [&](runtime::Event&) { ++overs; });
    panel->StartClock(3);
    panel->emotionTime = 2000;
    panel->ShowFunnyEmotion("1_cuoi.swf");
    // The shared_ptr keeps the panel alive after it leaves its parent, so its state can still be
    // read. 5000 ms is past both the 3 s clock and the 2 s emotion, and neither timer may fire on
    // a removed panel.
    table->removeChild(panel);
    loop.advance(5000);
    EXPECT_EQ(overs, 0);
    EXPECT_FALSE(panel->clockRunning());
    EXPECT_TRUE(panel->emotionPlaying()) << "its timer stopped with the panel";
}

TEST_F(SeatPanel, ClearingTheItemBetForgetsItsPath) {
    CompoUserInfoPlay panel;
    panel.setItemBetPath("http://img.test/item/a.png");
    EXPECT_EQ(panel.ItemBetPath(), "http://img.test/item/a.png");
    panel.setItemBetPath("");
    EXPECT_EQ(panel.ItemBetPath(), "");
    EXPECT_EQ(panel.main_movie->itemBetLoader->numChildren(), 0);
    // After a clear the same address must be taken again.
    panel.setItemBetPath("http://img.test/item/a.png");
    EXPECT_EQ(panel.ItemBetPath(), "http://img.test/item/a.png");
}

TEST_F(SeatPanel, AnAnimationAvatarShowsTheGuestPicture) {
    CompoUserInfoPlay panel;
    // The ending is recognised in upper case too. The guest picture is looked for in the folder of
    // the given address, so x/face.SWF becomes x/guestavatar.gif.
    panel.setAvatar("http://img.test/avatar/x/face.SWF");
    EXPECT_EQ(panel.avatarLoaded(), "http://img.test/avatar/x/guestavatar.gif");
    panel.setAvatar("http://img.test/avatar/x/face.png");
    EXPECT_EQ(panel.avatarLoaded(), "http://img.test/avatar/x/face.png");
}

TEST_F(SeatPanel, ChatRaisesTheBalloonAndAnAlwaysHighestPanel) {
    auto table = std::make_shared<runtime::Sprite>();
    auto a = std::make_shared<CompoUserInfoPlay>();
    auto b = std::make_shared<CompoUserInfoPlay>();
    table->addChild(a);
    table->addChild(b);
    // The body is put on top first; otherwise the index check below could pass without AppendChat
    // raising the balloon.
    a->main_movie->parent()->setChildIndex(a->main_movie.get(), a->numChildren() - 1);
    // In the table a is at 0 and b at 1. With this flag a chat lifts the whole panel too, so a
    // ends at 1, over b.
    a->isAlwayHighest = true;
    a->AppendChat("xin chào");
    EXPECT_EQ(a->getChildIndex(a->tooltipChat_mc.get()), a->numChildren() - 1);
    EXPECT_EQ(table->getChildIndex(a.get()), 1);
    EXPECT_EQ(a->tooltipChat_mc->messageText(), "xin chào");
}

}  // namespace

namespace {

// Four seats around a table, counted from the own seat at the bottom.
TEST_F(SeatPanel, APersonSeesAFourSeatTable) {
    ASSERT_TRUE(loadSharedAtlases());
    auto game = std::dynamic_pointer_cast<hosttest::TestGame>(host->gameScreen->gameObject());
    ASSERT_TRUE(game);
    host->global->gameID = 40;
    auto room = board(11, "Default_4", {{"bc", 2000}, {"btyp", "1$2"}});
    enter(room, 1001, 1, {{"nn", "An"}, {"c", 125000}}, true);
    host->global->IdBg = 1;
    host->goToGameScreen();
    host->gameScreen->InitBg();
    host->gameScreen->updateMatchId("Default_4", 871, true);
    // One row for each seat: position, place on screen, the data shown and the side of its
    // balloon. Among them are a nick longer than twelve characters, a coin of 0, level 0 and a
    // level above 50.
    struct Seat {
        int position;
        double x, y;
        const char* nick;
        double coin;
        int level;
        const char* sex;
        int side;
    } seats[] = {{1, 540, 500, "An", 125000, 7, "Nam", CompoTooltipChat::TOP_RIGHT},
                 {2, 1030, 250, "Hằng xinh đẹp nhất", 2500000, 23, "Nữ", CompoTooltipChat::TOP_LEFT},
                 {3, 540, 40, "Minh", 88000, 51, "Nam", CompoTooltipChat::BOTTOM_RIGHT},
                 {4, 40, 250, "Tuấn", 0, 0, "Nam", CompoTooltipChat::TOP_RIGHT}};
    std::vector<std::shared_ptr<CompoUserInfoPlay>> panels;
    for (const auto& s : seats) {
        auto panel = game->seat(s.position);
        panel->setX(s.x);
        panel->setY(s.y);
        panel->setScaleX(0.8);
        panel->setScaleY(0.8);
        panel->setCoin(s.coin);
        panel->setIsOwner(s.position == 2);
        panel->Level = s.level;
        panel->setNickName(s.nick);
        panel->Sex = s.sex;
        // Positions run from 1 to 4 but player numbers from 0 to 3, so position 4 becomes number
        // 0.
        panel->setNoPlayer(s.position == 4 ? 0 : s.position);
        panel->UserId = 1000 + s.position;
        panel->PositionSeat = s.position;
        panel->setIsMe(s.position == 1);
        panel->StopClock();
        panel->IndexStartFromMe = s.position;
        panel->TooltipChatPosition = s.side;
        panel->BoardOwnerIconPosition = s.position == 2 ? CompoUserInfoPlay::RIGHT : CompoUserInfoPlay::LEFT;
        panels.push_back(panel);
    }
    panels[1]->StartClock(20);
    panels[0]->AppendChat("Bỏ lượt");
    panels[2]->AppendChat("Chào cả nhà!");
    panels[2]->AppendChat("Chơi nhanh nào");
    panels[3]->emotionTime = 5000;
    panels[3]->ShowFunnyEmotion("1_cuoi.swf");
    panels[0]->showEffectCoin(-15000);
    panels[2]->showEffectCoin(32000, " Thắng");
    // After 20 frames the coin effects are still showing; on their 60th they would hide and be
    // missing from the picture.
    frames(20);
    snapshot("host-table-seats");
    EXPECT_TRUE(panels[1]->clockRunning());
}

}  // namespace

namespace {

TEST_F(HostFixture, ATextSnapshotCoversTheTextAndTakesItsPlace) {
    auto parent = std::make_shared<runtime::Sprite>();
    auto text = std::make_shared<runtime::TextField>();
    text->setDefaultTextFormat({.size = 30, .color = 0xFFFF00u, .bold = true});
    text->setAutoSize(runtime::TextFieldAutoSize::Left);
    text->setText("+2.500");
    text->setX(12.5);
    text->setY(7);
    // The text starts hidden and is visible after the call, so generateBitmap changes the source
    // text as well as the holder.
    text->setVisible(false);
    parent->addChild(text);
    auto holder = std::make_shared<runtime::Bitmap>();
    parent->addChild(holder);
    host::TextFilterFormat::generateBitmap(*text, *holder);
    ASSERT_TRUE(holder->bitmapData());
    const auto bounds = text->getBounds(parent.get());
    // The size is the text's bounds in its parent, rounded up so that a fraction of a pixel at the
    // edge is not cut off.
    EXPECT_EQ(holder->bitmapData()->width(), static_cast<int>(std::ceil(bounds.width)));
    EXPECT_EQ(holder->bitmapData()->height(), static_cast<int>(std::ceil(bounds.height)));
    EXPECT_TRUE(text->visible());
    EXPECT_DOUBLE_EQ(holder->x(), 12.5);
    int yellow = 0;
    const auto& picture = *holder->bitmapData();
    // getPixel32 gives alpha, red, green and blue from the top byte down. The mask leaves blue
    // out, so a pixel counts when alpha, red and green are full, as in the text colour 0xFFFF00;
    // half-covered edge pixels do not count.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.getPixel32(x, y) & 0xFFFFFF00u) == 0xFFFFFF00u) ++yellow;
    EXPECT_GT(yellow, 20) << "the text is drawn into the picture";
    // A second snapshot frees the first picture.
    auto first = holder->bitmapData();
    // first still points at the old picture, so its disposed state can be read after the second
    // call.
    host::TextFilterFormat::generateBitmap(*text, *holder);
    EXPECT_TRUE(first->disposed());
}

}  // namespace


namespace {

// What a player reads of a seat panel shows whole in each of its states: the name and the coin
// with nothing drawn over them, the level stars and the owner's crown in their boxes and under
// nothing either (pictures: test-output/host-seat-panel-*.png).
TEST_F(SeatPanel, WhatAPlayerReadsShowsWholeInEveryState) {
    ASSERT_TRUE(loadSharedAtlases());
    struct Case {
        const char* name;
        bool me, full, ownerLeft, clock, chat;
        double effect;  // a coin effect's amount; 0 for none
        int level;
    } cases[] = {
        {"other", false, true, true, false, false, 0, 23},
        {"other-clock-right-owner", false, true, false, true, false, 0, 51},
        {"other-win", false, true, true, false, false, 1250000, 7},
        {"other-chat", false, true, false, false, true, -32000, 0},
        {"own-small", true, false, true, true, false, 0, 12},
        {"own-small-lose", true, false, false, false, true, -2500000, 5},
        {"own-full", true, true, true, true, false, 0, 46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A stage of its own, with nothing on it but the panel.
        auto stage = runtime::Stage::createHeadless(700, 460);
        // The local stage hides the fixture's member of the same name, so the panel goes onto this
        // one.
        auto panel = std::make_shared<CompoUserInfoPlay>();
        panel->setX(120);
        panel->setY(180);
        stage->addChild(panel);
        panel->setCoin(2500000);
        panel->Level = c.level;
        panel->setIsOwner(true);
        panel->BoardOwnerIconPosition = c.ownerLeft ? CompoUserInfoPlay::LEFT : CompoUserInfoPlay::RIGHT;
        panel->setNickName("Nguyễn Thị Hằng");
        panel->Sex = "Nữ";
        panel->setNoPlayer(2);
        // setIsMe(true) shrinks the panel, so Expand() has to come after it to give the own-full
        // state.
        panel->setIsMe(c.me);
        if (c.full) panel->Expand();
        if (c.clock) panel->StartClock(20);
        if (c.chat) panel->AppendChat("Chơi nhanh nào");
        if (c.effect != 0) panel->showEffectCoin(c.effect);
        // Three frames stay well short of the 60th, on which a coin effect hides; it must still be
        // there when the check looks for things drawn over the texts.
        frames(3);
        const auto& body = *panel->main_movie;
        support::LayoutCheck check(*stage);
        check.piece("seat", panel->main_movie, "panel");
        check.uncovered("seat", body.txtNickName, "nickname");
        check.uncovered("seat", body.txtCoin, "coin");
        hosttest::addPanelMarks(check, "seat", *panel);
        // The small form has no stars, so their visibility is compared with the full flag, while
        // name and coin are checked in both forms.
        EXPECT_EQ(body.starPanel_mc->visible(), c.full);
        check.textsFit(panel.get()).knownButtons().expectSound(std::string("host-seat-panel-") + c.name);
    }
}

}  // namespace
