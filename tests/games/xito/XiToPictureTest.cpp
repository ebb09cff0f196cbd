// A five-seat Xì tố table drawn headless for a person to look at, with what a player must see
// and touch on it.
#include "XiToFixture.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/LabelButton.h"
#include "host/GameScreenLayout.h"
#include "host/seat/UserInGame_mc.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "support/LayoutCheck.h"

namespace {

using namespace xitotest;

// The tests seat their own boards because the settings differ: only the first turns on rule "1".
class XiToPicture : public ModuleFixture {};

TEST_F(XiToPicture, AFiveSeatTableWithRowsTheOwnHandAndTheWidgets) {
    seatBoard(1, 5, {{"bc", 10000}, {"rules", "1"}});
    game->handleUnknownObject("typeboard", "1");
    matchOf();
    host->global->setIsPlaying(true);
    game->table().initBoxCards(false);
    auto& own = *gui().CardOwner;
    own.AddCards({51, 38, 25});
    own.showAll();
    own.XemTay();
    for (int p = 2; p <= 5; ++p) {
        auto* row = view(p)->getBoxCards();
        // Id 52 lies outside the deck's 0 to 51 and takes the front place, where the others' hole
        // card lies. Player 2 gets 52, 8, 9 and player 5 gets 52, 20, 21.
        row->AddCards({52, static_cast<int>(4 * p), static_cast<int>(4 * p + 1)});
        row->showAll();
        view(p)->UpdateBoxCoinAndVisible(1000 * p, true);
    }
    // Player 4 alone folds, so the picture has a folded row beside three that are still in play.
    view(4)->getBoxCards()->UpBo();
    game->table().ArrangePositionFollowClassic();
    // The pieces are measured after these frames, so the check sees the table as it stands then,
    // not as first placed.
    frames(70);

    support::LayoutCheck check(*stage);
    for (int p = 1; p <= 5; ++p)
        check.piece("seat " + std::to_string(p), panel(p)->main_movie->mask_mc,
                    "panel " + std::to_string(p));
    check.piece("hand", own.Box);
    // Seat 1 has no row or bets here: its cards are the large hand added above.
    for (int p = 2; p <= 5; ++p) {
        check.piece("seat " + std::to_string(p), view(p)->boxCards_mc, "row");
        check.piece("seat " + std::to_string(p), view(p)->coinBox_mc, "bets");
    }
    check.piece("reveal", game->table().latTay_btn());
    check.piece("top-up", game->table().chuyenTienBtn());
    // The rule icon is measured only in this test, whose board has rule "1".
    check.piece("rule", game->table().iconTheo2La());
    hosttest::addGameScreen(check, *host);
    check.expectSound("xito-table");
}

TEST_F(XiToPicture, TheRaisePanelOnTheLocalTurn) {
    seatBoard(1, 5, {{"bc", 10000}});
    matchOf();
    host->global->setIsPlaying(true);
    game->table().initBoxCards(false);
    auto& own = *gui().CardOwner;
    own.AddCards({51, 38, 25, 12});
    own.showAll();
    own.XemTay();
    for (int p = 2; p <= 5; ++p) {
        auto* row = view(p)->getBoxCards();
        // The rows are made up for the picture and are no real deal: id 3 is in four rows, and 12
        // is both in the local hand and in player 3's row.
        row->AddCards({52, static_cast<int>(4 * p), static_cast<int>(4 * p + 1), 3});
        row->showAll();
    }
    // Set by hand because no next-card message is played; round 3 goes with the four cards each
    // player holds.
    gui().mainBoard.currentRound = 3;
    // Starts the local player's turn with nothing to call, so the panel is measured with its check
    // button and not its call button.
    gui().ProcessNextAction(1, 90, 0);
    frames(70);
    // Stops here if the panel is closed, since measuring its buttons and chips would then say
    // nothing.
    ASSERT_TRUE(game->table().bets.boxTo->isShow());

    support::LayoutCheck check(*stage);
    for (int p = 1; p <= 5; ++p)
        check.piece("seat " + std::to_string(p), panel(p)->main_movie->mask_mc,
                    "panel " + std::to_string(p));
    check.piece("hand", own.Box);
    // The bets are left out because this test puts no coins before the seats.
    for (int p = 2; p <= 5; ++p)
        check.piece("seat " + std::to_string(p), view(p)->boxCards_mc, "row");
    check.piece("raise", game->table().bets.boxTo->To_bt);
    check.piece("check", game->table().bets.boxTo->KhongTo_bt);
    // Chips are named by their map keys, so one added to the panel is measured without a change
    // here.
    for (const auto& [name, chip] : game->table().bets.boxTo->chips)
        check.piece("chips", chip, name);
    check.piece("top-up", game->table().chuyenTienBtn());
    hosttest::addGameScreen(check, *host);
    check.expectSound("xito-raise-panel");
}

}  // namespace
