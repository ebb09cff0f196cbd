// The Phỏm main object: the game contract in the host's order, the preferences, the side
// channel, the clocks, the dealer's button and the table's controls.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/phom/view/NumberStyleController.h"
#include "games/phom/view/U9LaMovies.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "kit/widgets/SSButton.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/storage/LocalStorage.h"

namespace {

using namespace phomtest;

class MainObjectTest : public TableFixture {};

TEST_F(MainObjectTest, TheContractInTheHostsOrder) {
    // playMove: a move without a handler changes nothing.
    game->playMove({{"cmd", 42}});
    game->playMove({{"cmd", "x"}});
    // getChildObjectbyName: seat panels and the debug deal tool.
    EXPECT_EQ(game->getChildObjectbyName("compoUserInfoPlay_2"), panel(2));
    auto tool = game->getChildObjectbyName("chiaBaiTest");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->x(), 5);
    EXPECT_EQ(tool->y(), 110);
    EXPECT_EQ(game->getChildObjectbyName("nothing"), nullptr);
    // setGameConfig keeps the configuration; a text that is not an object keeps none.
    game->setGameConfig(gameConfig());
    EXPECT_EQ(game->table().configText("AnGa"), "Ăn gà");
    game->setGameConfig("text");
    EXPECT_EQ(game->table().configText("AnGa"), "AnGa");
    game->setGameConfig(gameConfig());
    EXPECT_EQ(game->updateInterfaceWhenEndMatchAndGetResultString(json::array(), ""), "");
    // isPlaying needs a record still in the match and the host's match flag.
    state().updatePlayerInfo(players());
    EXPECT_FALSE(game->isPlaying(1002));
    host->global->setIsPlaying(true);
    EXPECT_TRUE(game->isPlaying(1002));
    EXPECT_FALSE(game->isPlaying(1009));
    EXPECT_EQ(game->getTotalPlayer(), 4);
    game->userLeaveGame(1002, 2);
    EXPECT_FALSE(game->isPlaying(1002));
    // setCardStyle changes nothing; the board look is stored.
    game->setCardStyle(false);
    EXPECT_TRUE(game->getCardStyle());
    game->setInterfaceBoard(false);
    EXPECT_FALSE(game->getInterfaceBoard());
    EXPECT_FALSE(game->table().isModernBoard);
    // The owner mark follows the owner.
    game->updateBoardOwner(ME, 1003);
    EXPECT_FALSE(panel(1)->IsOwner());
    EXPECT_TRUE(panel(3)->IsOwner());
    // A coin change reaches the panel.
    room->getUserById(1003)->setVariables(vars({{"c", 777}}));
    game->updateCompoUserInfoPlay(1003);
    EXPECT_EQ(panel(3)->Coin(), 777);
    game->setDisplayDealerButton(ME);
    host->global->setIsPlaying(false);
    game->setDisplayDealerButton(ME);
    EXPECT_TRUE(controls().dealCards_btn()->visible());
    game->hideStartButton();
    EXPECT_FALSE(controls().dealCards_btn()->visible());
}

TEST_F(MainObjectTest, TheDealersButtonRaisesTheStartWithAnEmptyList) {
    std::vector<json> starts;
    host->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::REQUEST_START,
        [&](kit::DealCardEvent& e) { starts.push_back(e.data()); });
    game->setDisplayDealerButton(1002);
    EXPECT_FALSE(controls().dealCards_btn()->visible());
    game->setDisplayDealerButton(ME);
    game->setDisplayDealerButton(ME);  // listens once
    ASSERT_TRUE(controls().dealCards_btn()->visible());
    EXPECT_EQ(game->table().getChildAt(game->table().numChildren() - 1),
              controls().dealCards_btn());
    pointer.tap(*controls().dealCards_btn());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].at("lc"), json::array());
    EXPECT_FALSE(controls().dealCards_btn()->visible());
    host->global->setIsPlaying(true);
    game->setDisplayDealerButton(ME);
    EXPECT_FALSE(controls().dealCards_btn()->visible());
}

TEST_F(MainObjectTest, PreferencesOnAFreshStore) {
    auto store = runtime::SharedObject::getLocal("InterfaceCard");
    EXPECT_EQ(store.get("BoardType"), json(true));
    EXPECT_EQ(store.get("BoBaiID"), json(1));
    EXPECT_EQ(game->table().BoBaiID, 1);
    EXPECT_TRUE(game->table().isModernBoard);
    store.set("BoBaiID", 2);
    game->table().readPreferences();
    EXPECT_EQ(game->table().BoBaiID, 2);
    EXPECT_FALSE(game->getCardStyle());
}

TEST_F(MainObjectTest, ACorruptFaceGivesTheDefault) {
    auto store = runtime::SharedObject::getLocal("InterfaceCard");
    for (const json& bad : {json(7), json("zwei"), json::array(), json(0)}) {
        store.set("BoBaiID", bad);
        game->table().readPreferences();
        EXPECT_EQ(game->table().BoBaiID, 1) << bad.dump();
    }
}

using MainObjectStore = hosttest::HostFixture;

TEST_F(MainObjectStore, AFailingStoreKeepsTheDefaults) {
    runtime::LocalStorage::openCurrent("/proc/no-such-dir/store.db");
    auto game = std::make_shared<u::U9La>(host->gameServices());
    game->table().readPreferences();
    EXPECT_EQ(game->table().BoBaiID, 1);
    EXPECT_TRUE(game->table().isModernBoard);
    EXPECT_TRUE(game->getInterfaceBoard());
    EXPECT_TRUE(game->getCardStyle());
    game->setInterfaceBoard(false);
    EXPECT_FALSE(game->table().isModernBoard);
}

TEST_F(MainObjectTest, TheSideChannel) {
    // "typeboard": frame number - 1; out of range changes nothing.
    auto& picture = controls().board_mc();
    ASSERT_GE(picture->numFrames(), 2);
    game->handleUnknownObject("typeboard", 2);
    EXPECT_EQ(picture->curFrame, 1);
    // Numbers no frame has, up to the double's ends, leave it (never cut into an int).
    for (const json& v : {json(0), json(picture->numFrames() + 1), json("x"), json(1e308),
                          json(-1e308), json("1e400"), json(1.5)}) {
        game->handleUnknownObject("typeboard", v);
        EXPECT_EQ(picture->curFrame, 1) << v.dump();
    }
    // Another user's jackpot win shows nothing; the local user's plays on the own seat.
    game->handleUnknownObject("UserWinJackpot", {{"uid", 1002}, {"c", 5000}});
    EXPECT_EQ(seat(2)->jackpotClip(), nullptr);
    game->handleUnknownObject("UserWinJackpot", {{"uid", "1001"}, {"c", "5000"}});
    EXPECT_NE(seat(1)->jackpotClip(), nullptr);
    game->handleUnknownObject("UserWinJackpot", {{"uid", 1001}, {"c", 1e308}});  // no overflow
    // "isolo": the table cleared and the seats laid out again.
    state().updatePlayerInfo(players());
    game->table().initBoxCards(false);
    game->handleUnknownObject("isolo", json::object());
    EXPECT_EQ(game->table().MPlayerNo, 0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(panel(p), nullptr) << p;
    game->handleUnknownObject("other", json::object());
}

TEST_F(MainObjectTest, OnePanelsClockRunsTheRoomsTurnTime) {
    state().updatePlayerInfo(players());
    game->table().enableTimer(2);
    EXPECT_TRUE(panel(2)->clockRunning());
    EXPECT_EQ(panel(2)->clockTimeCount(), 20);
    game->table().enableTimer(3);
    EXPECT_FALSE(panel(2)->clockRunning());
    EXPECT_TRUE(panel(3)->clockRunning());
    // The clock running out is heard and changes nothing on the table.
    const int before = game->table().numChildren();
    loop.advance(21000);
    EXPECT_EQ(game->table().numChildren(), before);
    EXPECT_TRUE(panel(3) != nullptr);
    game->table().enableTimer(9);  // no panel: every clock stopped, none started
    EXPECT_FALSE(panel(3)->clockRunning());
    // The next-deal clock: the configuration's seconds on the own panel.
    game->match().callTimerForStartNextMatch();
    EXPECT_EQ(state().nextAction, 199);
    EXPECT_EQ(panel(1)->clockTimeCount(), 10);
    game->table().hideAllClock();
    EXPECT_FALSE(panel(1)->clockRunning());
}

TEST_F(MainObjectTest, ClearingEmptiesTheTable) {
    state().updatePlayerInfo(players());
    game->table().initBoxCards(false);
    controls().ketQua_btn()->setVisible(true);
    state().isReceiveViewerData = true;
    game->clearUI();
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(panel(p), nullptr);
    EXPECT_EQ(game->table().MPlayerNo, 0);
    EXPECT_EQ(game->table().CardOwner(), nullptr);
    EXPECT_FALSE(controls().ketQua_btn()->visible());
    EXPECT_FALSE(state().isReceiveViewerData);
    // The two effect cards stay in use in the emptied pool.
    for (const auto& c : game->table().cardPool().pool)
        EXPECT_TRUE(c->inUse);
    auto back = game->table().cardPool().createCardById(52);
    EXPECT_EQ(back, game->table().cardPool().pool.back());
    EXPECT_NE(back, controls().cardUpGetForEffect());
}

TEST_F(MainObjectTest, TheLayDownHintFadesInAndOut) {
    game->table().huongDanHaBai();
    auto& ring = controls().vongHaBai();
    EXPECT_TRUE(ring->visible());
    EXPECT_EQ(game->table().getChildAt(game->table().numChildren() - 1), ring);
    loop.advance(2000);
    EXPECT_NEAR(ring->alpha(), 1, 0.05);
    loop.advance(2100);
    EXPECT_FALSE(ring->visible());
    game->table().huongDanHaBai();
    EXPECT_TRUE(ring->visible());
}

TEST_F(MainObjectTest, SoundsRepeatWhenAskedTwice) {
    game->table().playSound(6);
    game->table().playSound(6);
    EXPECT_EQ(game->table().soundsPlayed, (std::vector<int>{6, 6}));
    EXPECT_EQ(game->table().soundMC()->currentFrame(), 6);
    EXPECT_GE(game->table().soundMC()->totalFrames(), 9);
}

// The controls: each made once at its place, the draw button's arrow and glow, the digits.
TEST_F(MainObjectTest, TheControls) {
    auto& c = controls();
    EXPECT_EQ(c.haphom_btn(), c.haphom_btn());
    for (auto* b : {c.haphom_btn().get(), c.guiNoi_btn().get(), c.play_btn().get(),
                    c.anphom_btn().get(), c.sort_btn().get(), c.doiphom_btn().get()})
        EXPECT_FALSE(b->visible()) << b->name();
    // The lay-down button comes to the top at every read.
    c.haphom_btn();
    EXPECT_EQ(game->table().getChildAt(game->table().numChildren() - 1), c.haphom_btn());
    EXPECT_EQ(c.haphom_btn()->x(), 1125);
    EXPECT_EQ(c.haphom_btn()->y(), 505);
    // The draw button: arrow playing and the pile's glow with it.
    auto draw = c.nhanBai_btn();
    ASSERT_NE(draw, nullptr);
    auto arrow = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(draw)
                     ->getChildByName<runtime::MovieClip>("arrow_mc");
    auto glow = c.cardRemain_btn()->getChildByName("highlight_mc");
    ASSERT_TRUE(arrow && glow);
    c.enableButton(*draw, true);
    EXPECT_TRUE(draw->visible());
    EXPECT_TRUE(arrow->isPlaying());
    EXPECT_TRUE(glow->visible());
    c.enableButton(*draw, false);
    EXPECT_FALSE(arrow->isPlaying());
    EXPECT_FALSE(glow->visible());
    // hideAllButtons: the eat button too, and the result button shown.
    c.anphom_btn()->setVisible(true);
    c.play_btn()->setVisible(true);
    c.hideAllButtons();
    EXPECT_FALSE(c.anphom_btn()->visible());
    EXPECT_FALSE(c.play_btn()->visible());
    EXPECT_FALSE(c.U_Btn()->visible());
    EXPECT_TRUE(c.ketQua_btn()->visible());
    // The pile's count.
    c.updateRemainCard(15);
    EXPECT_TRUE(c.cardRemain_btn()->visible());
    c.updateRemainCard(0);
    EXPECT_FALSE(c.cardRemain_btn()->visible());
}

TEST_F(MainObjectTest, DigitsAtZeroSevenFifteenAndAHundredAndOne) {
    auto& digits = *seat(2)->NumberMovie();
    auto h = digits.getChildByName<runtime::MovieClip>("hangtram");
    auto t = digits.getChildByName<runtime::MovieClip>("hangchuc");
    auto d = digits.getChildByName<runtime::MovieClip>("hangdonvi");
    ASSERT_TRUE(h && t && d);
    struct Case {
        int n;
        bool hundreds, tens, units;
        int hf, tf, uf;  // frames: digit + 1
    };
    for (const auto& c : std::vector<Case>{{0, false, false, false, 0, 0, 0},
                                           {7, false, false, true, 0, 0, 8},
                                           {15, false, true, true, 0, 2, 6},
                                           {101, true, true, true, 2, 1, 2}}) {
        u::NumberStyleController::showNumberOf(digits, c.n);
        EXPECT_EQ(h->visible(), c.hundreds) << c.n;
        EXPECT_EQ(t->visible(), c.tens) << c.n;
        EXPECT_EQ(d->visible(), c.units) << c.n;
        if (c.hundreds) {
            EXPECT_EQ(h->currentFrame(), c.hf);
        }
        if (c.tens) {
            EXPECT_EQ(t->currentFrame(), c.tf) << c.n;
        }
        if (c.units) {
            EXPECT_EQ(d->currentFrame(), c.uf) << c.n;
        }
        if (c.hundreds) {
            EXPECT_LT(h->x(), t->x());
            EXPECT_LT(t->x(), d->x());
        }
    }
    // One digit centred, two side by side.
    u::NumberStyleController::showNumberOf(digits, 7);
    EXPECT_DOUBLE_EQ(d->x(), -d->width() / 2);
    u::NumberStyleController::showNumberOf(digits, 15);
    EXPECT_DOUBLE_EQ(t->x(), -d->width());
    EXPECT_DOUBLE_EQ(d->x(), 2);
}

// Installed as the shell installs it: the host has no game id yet when the module builds its
// table, and the buttons are still the pictures of the game's atlas, with no miss logged.
class InstalledModule : public hosttest::HostFixture {};

TEST_F(InstalledModule, TheButtonsAreTheAtlasPictures) {
    std::vector<std::string> errors;
    struct Restore {
        ~Restore() { runtime::log::setSink({}); }
    } restore;
    runtime::log::setSink([&](runtime::log::Level level, std::string_view text) {
        if (level == runtime::log::Level::Error) errors.emplace_back(text);
    });
    ASSERT_TRUE(loadSharedAtlases());
    shell::DynamicAssetsManager::loadResourceByGameID("41");
    ASSERT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
    ASSERT_EQ(host->global->gameID, 0);
    auto game = std::make_shared<u::U9La>(host->gameServices());
    host->createResources(game, hosttest::hostSettings(), gameConfig());
    host->setWebConfig(hosttest::webConfig(41, "127.0.0.1:1"));
    ASSERT_TRUE(game->initialised());
    auto& c = game->table().displayController();
    for (auto* b :
         {c.haphom_btn().get(), c.guiNoi_btn().get(), c.play_btn().get(), c.anphom_btn().get(),
          c.sort_btn().get(), c.doiphom_btn().get(), c.U_Btn().get()})
        EXPECT_TRUE(dynamic_cast<kit::SSButton*>(b)) << b->name() << " is the drawn stand-in";
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
