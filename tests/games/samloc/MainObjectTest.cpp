// The main object: the turn clock and its countdown sound, the sâm question and countdown, the
// start button, the side notices and the display preferences.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/view/ChiaBaiTest.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/CompoLuatSam.h"
#include "games/samloc/view/SoundController.h"
#include "games/shared/table/BoardMC.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/TextInput.h"

namespace {

using namespace samloctest;
using C = samloc::SamLocConstants;

class MainObjectTest : public TableFixture {
  protected:
    MainObjectTest() {
        runtime::sound::setNamedSoundHook([this](const std::string& name) {
            named.push_back({name, loop.now()});
            return std::shared_ptr<runtime::SoundChannel>();
        });
    }
    ~MainObjectTest() override { runtime::sound::setNamedSoundHook({}); }
    int countdowns() const {
        return static_cast<int>(std::count_if(named.begin(), named.end(), [](const auto& n) {
            return n.first == samloc::SoundController::COUNTDOWN;
        }));
    }
    const std::vector<int>& played() { return table().soundController().played(); }
    std::string timerShown() {
        auto clip = controls().TimerSam();
        if (!clip->visible()) return "";
        auto tens = clip->getChildByName<runtime::MovieClip>("hangchuc");
        auto units = clip->getChildByName<runtime::MovieClip>("hangdonvi");
        std::string out = tens->visible() ? std::to_string(tens->currentFrame() - 1) : "";
        return out + std::to_string(units->currentFrame() - 1);
    }

    std::vector<std::pair<std::string, double>> named;
};

TEST_F(MainObjectTest, TheCountdownSoundComesFiveSecondsBeforeTheTurnEnds) {
    inMatch({}, 2);
    const double start = loop.now();
    table().enableTimer(1, 20);
    EXPECT_EQ(played(), std::vector<int>{C::SOUND_TOI_LUOT});
    EXPECT_TRUE(panel(1)->clockRunning());
    loop.advance(14900);
    EXPECT_EQ(countdowns(), 0);
    loop.advance(200);
    ASSERT_EQ(countdowns(), 1);
    EXPECT_NEAR(named.back().second - start, 15000, 20);
    // Five seconds or fewer: at once.
    table().enableTimer(1, 5);
    EXPECT_EQ(countdowns(), 2);
    // Another player's turn: no sound, the clock runs there, and the pending sound is gone.
    table().enableTimer(1, 20);
    table().enableTimer(2);
    EXPECT_TRUE(panel(2)->clockRunning());
    EXPECT_FALSE(panel(1)->clockRunning());
    loop.advance(30000);
    EXPECT_EQ(countdowns(), 2);
    // On the lobby nothing sounds.
    host->goToLobbyScreen();
    const size_t before = played().size();
    table().enableTimer(1, 3);
    EXPECT_EQ(played().size(), before);
    EXPECT_EQ(countdowns(), 2);
}

TEST_F(MainObjectTest, ATurnThatEndsStopsItsCountdownAndItsTimeUpSound) {
    inMatch({}, 1);
    table().enableTimer(1, 4);
    auto channel = table().soundController().countdownChannel();
    ASSERT_TRUE(channel);
    // The turn moves on while the countdown sounds: when it would have ended, no time-up.
    table().enableTimer(2);
    runtime::Event done(runtime::SoundChannel::SOUND_COMPLETE);
    channel->dispatchEvent(done);
    EXPECT_EQ(std::count(played().begin(), played().end(), C::SOUND_HET_GIO), 0);
    // Left to end, the countdown is followed by the time-up sound.
    table().enableTimer(1, 4);
    table().soundController().countdownChannel()->dispatchEvent(done);
    EXPECT_EQ(played().back(), C::SOUND_HET_GIO);
}

TEST_F(MainObjectTest, TheSamQuestion) {
    inMatch({}, 1);
    auto& dialog = *controls().compoBaoSam();
    // Left alone it counts down ten seconds, goes, and sends nothing.
    dialog.startCountDown();
    loop.advance(9900);
    EXPECT_TRUE(dialog.visible());
    loop.advance(200);
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(controls().TimerSam()->visible());
    EXPECT_TRUE(moves().empty());
    // Answered after three seconds: the answer goes, and the table counts 6 down to 1.
    dialog.reset();
    dialog.startCountDown();
    loop.advance(3000);
    EXPECT_EQ(dialog.countDown_txt()->text(), "7");
    click(*dialog.sam_btn());
    EXPECT_FALSE(dialog.visible());
    auto sent = waitMoves(1);
    EXPECT_EQ(sent[0], json({{"cmd", 11}, {"is", true}}));
    std::vector<std::string> shown;
    for (int s = 0; s < 8; ++s) {
        loop.advance(1000);
        shown.push_back(timerShown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "", ""}));
    // A viewer answers nothing.
    table().MPlayerNo = 0;
    match().sendBaoSam(false);
    loop.advance(100);
    EXPECT_EQ(moves().size(), 1u);
}

TEST_F(MainObjectTest, TheStartButtonGoesToTheDealerBetweenMatches) {
    std::vector<json> starts;
    host->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::REQUEST_START, [&](kit::DealCardEvent& e) { starts.push_back(e.data()); });
    game->setDisplayDealerButton(1002);
    EXPECT_FALSE(controls().dealCards_btn()->visible());
    game->setDisplayDealerButton(ME);
    ASSERT_TRUE(controls().dealCards_btn()->visible());
    click(*controls().dealCards_btn());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["lc"], json::array());
    game->hideStartButton();
    EXPECT_FALSE(controls().dealCards_btn()->visible());
    host->global->setIsPlaying(true);
    game->setDisplayDealerButton(ME);
    EXPECT_FALSE(controls().dealCards_btn()->visible());
}

// The testers' deal panel: thirteen or more numbers, "#" or "," between them, ride with the
// start request; fewer ride as none.
TEST_F(MainObjectTest, TheTestDealPanelGivesItsNumbersFromThirteenOn) {
    std::vector<json> starts;
    host->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::REQUEST_START, [&](kit::DealCardEvent& e) { starts.push_back(e.data()); });
    auto panel = table().getChildByName<samloc::ChiaBaiTest>("chiaBaiTest");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game->getChildObjectbyName("chiaBaiTest"), panel);
    const json upTo12 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        const char* text;
        json ids;
    } cases[] = {
        {"0#1#2#3#4#5#6#7#8#9#10#11#12", upTo12},
        {"0,1,2,3,4,5,6,7,8,9,10,11,12", upTo12},
        {"0#1,2#3,4#5,6#7,8#9,10#11,12", upTo12},
        {"0#1#2#3#4#5#6#7#8#9#10#11", json::array()},
        {"", json::array()},
        // A part that is no number as a whole is 0; spaces around a number do not count.
        {"5x#x##1.5# 7 #1#2#3#4#5#6#7#8", {0, 0, 0, 1, 7, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"0#1#2#3#4#5#6#7#8#9#10#11#12#13#14", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel->input().setText(c.text);
        EXPECT_EQ(json(panel->getText()), c.ids);
        starts.clear();
        game->setDisplayDealerButton(ME);
        click(*controls().dealCards_btn());
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0]["lc"], c.ids);
    }
}

TEST_F(MainObjectTest, SideNoticesAndTheJackpot) {
    game->handleUnknownObject("typeboard", "2");
    EXPECT_EQ(controls().Board_mc()->curFrame, 1);
    for (const char* other : {"3", "x"}) {
        game->handleUnknownObject("typeboard", other);
        EXPECT_EQ(controls().Board_mc()->curFrame, 1) << other;
    }
    game->handleUnknownObject("ruib", json::object());
    EXPECT_EQ(game->getTotalPlayer(), 0);
    // A win announced during the deal waits for its end; a second one replaces the first.
    inMatch({}, 1);
    controls().compoChiaBai()->setVisible(true);
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME}, {"c", 100000}});
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME}, {"c", 250000}});
    EXPECT_EQ(seat(1)->jackpotClip(), nullptr);
    controls().compoChiaBai()->setVisible(false);
    table().checkAndShowEffectJackpot();
    ASSERT_NE(seat(1)->jackpotClip(), nullptr);
    EXPECT_EQ(seat(1)->jackpotClip()->getChildByName<runtime::TextField>("txt")->text(), "250.000");
    // Another win restarts the 5 s it shows; it goes after them.
    loop.advance(3000);
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME}, {"c", 1000}});
    loop.advance(3000);
    EXPECT_NE(seat(1)->jackpotClip(), nullptr);
    loop.advance(2100);
    EXPECT_EQ(seat(1)->jackpotClip(), nullptr);
    // Another player's win shows nothing at this seat.
    game->handleUnknownObject("UserWinJackpot", {{"uid", 1002}, {"c", 1000}});
    EXPECT_EQ(seat(2)->jackpotClip(), nullptr);
}

TEST_F(MainObjectTest, PreferencesAndTheRulesPanel) {
    auto store = runtime::SharedObject::getLocal("InterfaceStyle");
    store.remove("BoardType");
    store.remove("BoBaiID");
    EXPECT_TRUE(game->getInterfaceBoard());
    EXPECT_EQ(store.get("BoardType"), json(true));
    game->setCardStyle(false);
    EXPECT_EQ(store.get("BoBaiID"), json(1));
    EXPECT_TRUE(game->getCardStyle());
    game->setInterfaceBoard(false);
    EXPECT_FALSE(table().ModernBoard);
    EXPECT_EQ(store.get("BoardType"), json(false));
    // The rules panel goes to the host with the default rule, the host's rules with it.
    std::shared_ptr<runtime::DisplayObject> handed;
    host->addEventListener<kit::LuatGameEvent>(
        kit::LuatGameEvent::CHANGE_RULE, [&](kit::LuatGameEvent& e) { handed = e.luatgame; });
    host->global->myRules = "1";
    game->setGameConfig(gameConfig());
    EXPECT_EQ(handed, game->compoLuat());
    EXPECT_EQ(host->global->myRules, "");
    EXPECT_EQ(game->compoLuat()->Rule(), "");
}

}  // namespace
