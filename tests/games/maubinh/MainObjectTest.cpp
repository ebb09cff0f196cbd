// The main object: loading, configuring, preferences, the controls, the dispatch, the dealer's
// button, notices and clearing.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "games/maubinh/view/CompoLuatBinh.h"
#include "host/api/PositionState.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/storage/LocalStorage.h"
#include "support/LogCapture.h"

namespace {

using namespace binhtest;

class MainObjectTest : public TableFixture {};

TEST_F(MainObjectTest, EveryInstallMakesANewRulesPanelAndAnnouncesIt) {
    // Holding the pointers keeps each panel alive, so a new panel cannot take a freed one's
    // address and compare equal to it.
    std::vector<std::shared_ptr<runtime::DisplayObject>> panels;
    host->addEventListener<kit::LuatGameEvent>(
        kit::LuatGameEvent::CHANGE_RULE,
        [&](kit::LuatGameEvent& e) { panels.push_back(e.luatgame); });
    // Read before the installs below. The listener was added after the fixture's own set-up, so
    // panels counts just these two installs.
    const auto first = game->compoLuat;
    module->setGameConfig(gameConfig());
    module->setGameConfig(gameConfig());
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_NE(panels[0], panels[1]);
    EXPECT_NE(panels[0], first);
    EXPECT_EQ(panels[1], game->compoLuat);
    // The key includes its braces, and the text comes back with [CHI] still to be filled in. An
    // unknown key gives an empty text.
    EXPECT_EQ(game->configText("{CHIAN}"), "Ăn [CHI] chi");
    EXPECT_EQ(game->configText("missing"), "");
}

TEST_F(MainObjectTest, FirstStartStoresTheDefaultPreferences) {
    auto store = runtime::SharedObject::getLocal("InterfaceStyle");
    EXPECT_EQ(store.get("BoardType"), json(true));
    EXPECT_EQ(store.get("BoBaiID"), json(1));
    EXPECT_EQ(store.get("BinhType"), json(true));
    EXPECT_EQ(game->BoBaiID, 1);
    EXPECT_TRUE(game->BinhType);
    // The card style is a boolean outside and a number in the store: 1 reads as false, 2 as true.
    EXPECT_FALSE(module->getCardStyle());
    module->setCardStyle(true);
    EXPECT_EQ(store.get("BoBaiID"), json(2));
    EXPECT_TRUE(module->getCardStyle());
    // Written past the module on purpose: getInterfaceBoard must follow the store, not a value
    // remembered earlier. The setter below has to update both the store and the table's field.
    store.set("BoardType", false);
    EXPECT_FALSE(module->getInterfaceBoard());
    module->setInterfaceBoard(true);
    EXPECT_TRUE(game->modernBoard);
    EXPECT_EQ(store.get("BoardType"), json(true));
}

using MainObjectStore = hosttest::HostFixture;

TEST_F(MainObjectStore, AFailingStoreKeepsTheDefaults) {
    // No file can be created under /proc, so opening fails. This must come before the module is
    // made, so that all its reads meet the failing store.
    runtime::LocalStorage::openCurrent("/proc/no-such-dir/store.db");
    auto module = std::make_shared<binh::BinhXapXam>(host->gameServices());
    auto game = module->table();
    game->readPreferences();
    EXPECT_EQ(game->BoBaiID, 1);
    EXPECT_TRUE(game->modernBoard);
    EXPECT_TRUE(game->BinhType);
    EXPECT_TRUE(module->getInterfaceBoard());
}

TEST_F(MainObjectTest, ControlsAreMadeOnFirstUseInTheirStates) {
    // Shown at once: the previous result, the chi swap, the countdown and the background.
    EXPECT_TRUE(game->ketQua_btn()->visible());
    EXPECT_TRUE(game->doiChi_btn()->visible());
    // The control is found among the children as chonBan_mc, not under its accessor's name, so a
    // lookup by name has to use that.
    EXPECT_EQ(game->doiChi_btn()->name(), "chonBan_mc");
    EXPECT_TRUE(game->mcTimerCountDown()->visible());
    // Each accessor makes its control on this first call, so this checks the state at creation.
    // The table keeps the controls, which lets the bare pointers outlive the returned ones.
    for (auto* c :
         {game->dealCards_btn().get(), game->mauBinh_btn().get(), game->sapXep_btn().get(),
          game->binhLung().get(), game->doiBai_btn().get(), game->binhXong_btn().get(),
          game->notice3Chi_mc().get(), game->ketQua3Chi_mc().get(), game->chiBtn(1).get(),
          game->unSelectChiBtnBo(2).get()})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_FALSE(game->chonKieuBinh_mc()->visible());
    EXPECT_EQ(game->chonKieuBinh_mc()->name(), "_ChonKieuBinh_mc");
    // Chi buttons from x 345 in steps of 120, chi 3 first; their faded twins have no name.
    EXPECT_EQ(game->chiBtn(3)->x(), 345);
    // 345 + (3 - 2) * 120 = 465, and for chi 1 345 + 2 * 120 = 585.
    EXPECT_EQ(game->chiBtn(2)->x(), 465);
    EXPECT_EQ(game->chiBtn(1)->x(), 585);
    EXPECT_EQ(game->chiBtn(1)->y(), 486);
    EXPECT_EQ(game->unSelectChiBtnBo(1)->name(), "");
    EXPECT_DOUBLE_EQ(game->unSelectChiBtnBo(1)->alpha(), 0.5);
    // A control is made once; the instant-win button comes to the top at every read.
    EXPECT_EQ(game->sapXep_btn(), game->sapXep_btn());
    game->sapXep_btn();
    EXPECT_EQ(game->getChildAt(game->numChildren() - 1), game->mauBinh_btn());
    // The background lies beneath everything.
    EXPECT_EQ(game->getChildAt(0), game->getChildByName("boardBG_mc"));
    EXPECT_EQ(game->getChildByName("chiaBaiTest")->x(), 5);
    EXPECT_EQ(game->getChildByName("chiaBaiTest")->y(), 70);
}

TEST_F(MainObjectTest, FourSeatButtonsWhateverTheHostsSeatCount) {
    // Set before the new module is made, so that its seats are built with the host's nine already
    // in place.
    host->global->maxPlayer = 9;
    auto fresh = std::make_shared<binh::BinhXapXam>(host->gameServices());
    fresh->initialise();
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(fresh->table()->positionButton(p), nullptr) << p;
    EXPECT_EQ(fresh->getChildObjectbyName("position_5"), nullptr);
    EXPECT_EQ(fresh->table()->seatCount(), 4);
}

TEST_F(MainObjectTest, UnknownMoveIdsWriteOneDebugLine) {
    // Move 8 is one the client sends itself, to report an arrangement, but as an incoming move it
    // is unknown like the others.
    for (int cmd : {5, 8, 9, 42}) {
        // A new capture for each move keeps the lines of the earlier ones out of the count.
        support::LogCapture log;
        module->playMove({{"cmd", cmd}});
        std::vector<std::string> lines;
        for (const auto& l : log.lines())
            if (l.find("There is no command name") != std::string::npos) lines.push_back(l);
        ASSERT_EQ(lines.size(), 1u) << cmd;
        EXPECT_NE(lines[0].find("There is no command name = " + std::to_string(cmd)),
                  std::string::npos);
    }
}

TEST_F(MainObjectTest, TheDealersButtonBetweenMatches) {
    std::vector<json> starts;
    host->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::REQUEST_START,
        [&](kit::DealCardEvent& e) { starts.push_back(e.data()); });
    // The button is only for the dealer's own client, so naming another user must leave it hidden.
    module->setDisplayDealerButton(1002);
    EXPECT_FALSE(game->dealCards_btn()->visible());
    module->setDisplayDealerButton(ME);
    ASSERT_TRUE(game->dealCards_btn()->visible());
    // Centred on the stage, on top.
    const auto b = game->dealCards_btn()->getBounds(nullptr);
    // Half of the 1280 by 720 stage, with 3 pixels allowed for the artwork's bounds.
    EXPECT_NEAR(b.x + b.width / 2, 640, 3);
    EXPECT_NEAR(b.y + b.height / 2, 360, 3);
    pointer.tap(*game->dealCards_btn());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].at("lc"), json::array());
    // The tap itself hides the button, with no answer from the server, so a start is not asked for
    // twice.
    EXPECT_FALSE(game->dealCards_btn()->visible());
    // While a match is on the button hides, whoever the dealer is.
    host->global->setIsPlaying(true);
    module->setDisplayDealerButton(ME);
    EXPECT_FALSE(game->dealCards_btn()->visible());
    // The host's flag alone is not enough: no deal has named this user as a player.
    EXPECT_FALSE(module->isPlaying(ME));
}

TEST_F(MainObjectTest, IsPlayingNeedsTheHostsMatchFlag) {
    pm({{"cmd", 0},
        {"upi", {{{"uid", ME}, {"pn", 1}, {"pos", 1}}, {{"uid", 1002}, {"pn", 2}, {"pos", 2}}}},
        {"lc", json::array()},
        {"mbt", 0}});
    // The converse of the case above: both users were dealt in, but the host's flag is down. It is
    // cleared after the deal, so nothing the deal does to it can count.
    host->global->setIsPlaying(false);
    EXPECT_FALSE(module->isPlaying(ME));
    EXPECT_FALSE(module->isPlaying(1002));
}

TEST_F(MainObjectTest, AJackpotForAnotherUserChangesNothing) {
    module->handleUnknownObject("UserWinJackpot", {{"uid", 1002}, {"c", 5000}});
    EXPECT_EQ(seat(2)->jackpotClip(), nullptr);
    // The user id and the coins arrive as text here and must still be matched to the own user,
    // 1001, whose seat then shows the clip.
    module->handleUnknownObject("UserWinJackpot", {{"uid", "1001"}, {"c", "5000"}});
    ASSERT_NE(seat(1)->jackpotClip(), nullptr);
    // An empty type, and a plain number where an object might be expected, only have to pass
    // without an exception.
    module->handleUnknownObject("", {{"uid", 1001}});
    module->handleUnknownObject("typeboard", 2);
}

TEST_F(MainObjectTest, ClearingEmptiesTheTable) {
    // The button and the countdown are brought up first, so that finding them hidden after clearUI
    // shows a real change.
    module->setDisplayDealerButton(ME);
    game->mcTimerCountDown();
    module->clearUI();
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(panel(p), nullptr);
    EXPECT_FALSE(game->dealCards_btn()->visible());
    // The accessor would make a missing countdown anew, and visible, so this also tells that
    // clearing hides the control rather than dropping it.
    EXPECT_FALSE(game->mcTimerCountDown()->visible());
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_EQ(gui().CardOwner, nullptr);
    EXPECT_FALSE(host->global->isPlaying());
}

TEST_F(MainObjectTest, TheSoloNoticeLaysTheSeatsOutAgain) {
    // The notice carries an empty object. The solo flag is in the room's variables, which
    // therefore have to be set first.
    room->setVariables(vars({{"isolo", true}}));
    module->handleUnknownObject("isolo", json::object());
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(panel(p), nullptr) << p;
}

// Before the host has said how many seats the board has, a solo notice lays no seat out (and
// divides by no count of none).
TEST_F(MainObjectTest, TheSoloNoticeBeforeTheSeatCountIsKnownLaysNoSeatOut) {
    host->global->maxPlayer = 0;
    room->setVariables(vars({{"isolo", true}}));
    module->handleUnknownObject("isolo", json::object());
    // Confirms the case under test: the table caps a larger host count at four, but a count of 0
    // stays 0. Without it the checks below would prove nothing.
    ASSERT_EQ(game->seatCount(), 0);
    // Either outcome is accepted for a seat, no button at all or a hidden one.
    for (int p = 1; p <= 4; ++p)
        if (auto button = game->positionButton(p)) {
            EXPECT_FALSE(button->visible()) << p;
        }
}

}  // namespace
