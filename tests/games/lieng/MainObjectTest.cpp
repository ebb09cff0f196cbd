// The main object: its layers, what the host finds by name, its notices, the start button and
// owner marks, the viewer's table and clearing the table.
#include "LiengFixture.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "kit/events/DealCardEvent.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace liengtest;

// Four users are seated with the own one at seat 1, and the top-up dialog is closed before a test
// body runs.
class LiengMainObject : public TableFixture {
  protected:
    LiengMainObject() : TableFixture(1, 4) { closeTopUp(); }
    void setPlayers(int n) {
        room->setVariables(hosttest::HostFixture::vars({{"bc", 1000}, {"ttp", n}}));
    }
};

TEST_F(LiengMainObject, FiveLayersAtFixedIndicesAndNameLookupsOutsideTheSeatWidgets) {
    // The order of the names is the order of the child indices from 0, so a layer inserted between
    // them fails here.
    const char* names[] = {"layerBG", "layerUserSeat", "layerCompoUserInfoPlay", "layerHU",
                           "layerPopup"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(game->table().getChildAt(i)->name(), names[i]) << i;
    EXPECT_EQ(game->getChildObjectbyName("compoUserInfoPlay_2"), panel(2));
    // Shows that the seat widget exists, so the null on the next line means that the name lookup
    // leaves it out.
    EXPECT_NE(seat(2), nullptr);
    EXPECT_EQ(game->getChildObjectbyName("UserSeat_mc_2"), nullptr);
    EXPECT_EQ(game->getChildObjectbyName("chiaBaiTest"), nullptr);
    EXPECT_EQ(game->getChildObjectbyName("dealCards_btn"), widgets().dealCards_btn());
}

TEST_F(LiengMainObject, TheBoardTypePicksTheBackground) {
    auto& board = *widgets().board_mc();
    // Types 1 and 2 select frames 0 and 1, as a number or as text. The cases share one board, so
    // their order counts: 5 and 0 expect the frame that the case before them left.
    const std::pair<json, int> cases[] = {{2, 1}, {"1", 0}, {5, 0}, {"2", 1}, {0, 1}};
    for (const auto& [id, frame] : cases) {
        host->gameScreen->handleUnknownObject("typeboard", id);
        EXPECT_EQ(board.curFrame, frame) << id.dump();
    }
}

TEST_F(LiengMainObject, SoloClearsTheSeatsBeforeTheyAreLaidOutAgain) {
    pm(start(4));
    loop.advance(1000);
    // Holding the old panel keeps it alive, so the new one cannot get the same address and the
    // comparison below is sound.
    auto before = panel(2);
    host->gameScreen->handleUnknownObject("isolo", json::object());
    ASSERT_NE(panel(2), nullptr);
    EXPECT_NE(panel(2), before);  // made anew
    // Number 0 means that the local user has no place in a match; the board's player records must
    // be gone as well.
    EXPECT_EQ(game->match().MPlayerNo, 0);
    EXPECT_FALSE(game->match().mainBoard.isPlaying(1002));
}

TEST_F(LiengMainObject, TheStartButtonShowsForTheNamedUserWhileNoMatchRuns) {
    auto& button = *widgets().dealCards_btn();
    struct Case {
        const char* what;
        double user;
        bool playing, alone, resultShown;
        bool shown;
    };
    // The button needs the own user named and no match running. With others at the table a visible
    // result button also keeps it hidden, but not when the user is alone. That case has to come
    // last, because it removes the other users from the room for good.
    const Case cases[] = {
        {"the own user, the result button hidden", ME, false, false, false, true},
        {"the own user after a match with others", ME, false, false, true, false},
        {"another user", 1002, false, false, false, false},
        {"during a match", ME, true, false, false, false},
        {"the own user alone", ME, false, true, true, true},
    };
    for (const auto& c : cases) {
        // Hidden before each case, so that a visible button must come from this call and not from
        // the case before.
        button.setVisible(false);
        host->global->setIsPlaying(c.playing);
        widgets().ketQuanVanTruoc_btn()->setVisible(c.resultShown);
        if (c.alone)
            for (double id : {1002.0, 1003.0, 1004.0})
                if (auto u = room->getUserById(id)) room->removeUser(*u);
        game->setDisplayDealerButton(c.user);
        EXPECT_EQ(button.visible(), c.shown) << c.what;
    }
    // Its click asks the host for a start, the automatic start afterwards does not.
    std::vector<std::string> asked;
    host->addEventListener(kit::DealCardEvent::REQUEST_START,
                           [&](runtime::Event& e) { asked.push_back(e.type()); });
    host->global->setIsPlaying(false);
    game->setDisplayDealerButton(ME);
    game->hideStartButton();
    EXPECT_FALSE(button.visible());
    // The first automatic start is swallowed and the second goes through, so the count reaches 1
    // only after two calls. The click further down then adds its own request.
    game->match().onClickDealCards(false);
    EXPECT_TRUE(asked.empty());
    game->match().onClickDealCards(false);  // the setting's start is spent
    EXPECT_EQ(asked.size(), 1u);
    button.setVisible(true);
    click(button);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(LiengMainObject, OwnerMarksGoOnlyToPlayersOfTheMatch) {
    // Only players 1 to 3 are in this match although four users are seated, and user 1005 sits
    // down after it has begun.
    pm(start(3));
    enter(room, 1005, 5, {{"c", 9000}});
    host->gameScreen->addUserSit(1005);
    // Player number 0 marks a seated user who is not in the running match.
    ASSERT_EQ(panel(5)->NoPlayer(), 0);
    game->updateBoardOwner(ME, 1005);
    EXPECT_FALSE(panel(5)->IsOwner());  // waiting for the next match
    EXPECT_TRUE(game->match().hasNewOwner);
    // Naming a player of the match moves the mark at once: panel 2 gains it and the former owner's
    // panel shows none.
    game->updateBoardOwner(ME, 1002);
    EXPECT_TRUE(panel(2)->IsOwner());
    EXPECT_FALSE(panel(1)->IsOwner());
}

TEST_F(LiengMainObject, MessagesWithoutAHandlerChangeNothing) {
    startAndDeal(4);
    // Taken after the deal, so that the sounds and the pot of the antes are already counted and a
    // change must come from the messages below.
    const auto frames = sounds().size();
    const int children = game->table().layerHU()->numChildren();
    const double pot = game->match().mainBoard.getCoinOfGroupCoin(1);
    for (int cmd : {99, 53, 8, 9, 26, 31, 55})
        pm({{"cmd", cmd}, {"pn", 1}, {"np", 2}, {"nac", 90}});
    EXPECT_EQ(sounds().size(), frames);
    EXPECT_EQ(game->table().layerHU()->numChildren(), children);
    EXPECT_EQ(game->match().mainBoard.getCoinOfGroupCoin(1), pot);
    // An unhandled message is not kept for later either.
    EXPECT_EQ(game->match().listHandler.cached(99), nullptr);
}

TEST_F(LiengMainObject, AViewerSeesTheMatchFromItsSnapshot) {
    // Player id -1 makes the local user a viewer; it is set before the positions are laid out
    // again.
    sorv::SorvClient::getInstance().getME()->setPlayerId(-1);
    enter(room, 1005, 5, {{"c", 9000}});
    host->gameScreen->updatePosition(room, false);
    json upi = json::array();
    // Player numbers and seats differ on purpose by one: player 1 is user 1002 at seat 2, and
    // player 3, who has folded, is user 1004 at seat 4. A mix-up of the two numbers would fail the
    // checks by seat below.
    for (int pn = 1; pn <= 3; ++pn)
        upi.push_back({{"uid", 1001 + pn},
                       {"pn", pn},
                       {"pos", pn + 1},
                       {"c", 15000},
                       {"pst", pn == 3 ? 1 : 0},
                       {"plv", 0},
                       {"cfl", 0}});
    game->processGameDataForViewer({{"upi", upi},
                                    {"dc", true},
                                    {"st", "1700000000999"},
                                    {"dp", 77},  // nobody seated
                                    {"gdt", {{{"gci", 0}, {"c", 4500}, {"lpn", {1, 2, 3}}}}}});
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(game->match().MPlayerNo, 0);
    // The dealer comes as a user id, and one that matches no player gives dealer number 0.
    EXPECT_EQ(game->match().dealerPlayerNo, 0);
    EXPECT_EQ(game->match().mainBoard.startMatchTime, "1700000000999");
    EXPECT_EQ(panel(2)->NoPlayer(), 1);
    EXPECT_EQ(panel(2)->Coin(), 15000);
    EXPECT_EQ(panel(5)->NoPlayer(), 0);  // seated, not in this match
    EXPECT_TRUE(seat(2)->fakeCard()->visible());
    EXPECT_TRUE(seat(2)->fakeCard()->card3->visible());
    // A viewer sees no backs for a folded player. In the reconnect of a player, by contrast,
    // someone who folded but stayed keeps them.
    EXPECT_FALSE(seat(4)->fakeCard()->visible());  // folded
    // One pot: in pot 1, nobody marked.
    EXPECT_EQ(game->match().mainBoard.getCoinOfGroupCoin(1), 4500);
    // The seats are those of players 1 to 3. With a single pot the mark stays on frame 1 even
    // though "lpn" lists them all; with two pots the same field moves it on.
    for (int s : {2, 3, 4})
        EXPECT_EQ(seat(s)->groupCoinStatus->currentFrame(), 1) << s;
    EXPECT_EQ(widgets().getGroupPhinh(1).text(), "Gold 4.500");
    // The bet is the table's own 1000, as this snapshot carries none.
    EXPECT_EQ(boxTo().betCoin(), 1000);
    EXPECT_FALSE(widgets().compoChiaBai()->visible());
}

TEST_F(LiengMainObject, ClearingTheTableLeavesNoSeatAndNoMatch) {
    startAndDeal(4);
    game->clearUI();
    // Goes over all six positions, not only the four that were taken.
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(panel(s), nullptr) << s;
        EXPECT_EQ(seat(s), nullptr) << s;
    }
    EXPECT_EQ(game->match().MPlayerNo, 0);
    EXPECT_TRUE(game->match().startNewMatchFromSetting);
    EXPECT_FALSE(widgets().dealCards_btn()->visible());
    EXPECT_FALSE(widgets().ketQuanVanTruoc_btn()->visible());
    EXPECT_FALSE(widgets().btnShowHand()->visible());
    EXPECT_FALSE(game->match().mainBoard.isPlaying(1002));
    EXPECT_TRUE(game->table().bets.cardPool->pool.empty());
    // Passes when no count-down was ever started or when the last one has been stopped; only one
    // left playing fails.
    EXPECT_FALSE(countDowns.last && !countDowns.last->stopped);
}

}  // namespace
