// A table in play drawn headless, for a person to look at (test-output/samloc-table.png), and
// what a player must see and touch on it.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/match/ButtonActionHandler.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/shared/table/CardPool.h"
#include "host/seat/UserInGame_mc.h"
#include "support/LayoutCheck.h"

namespace {

using namespace samloctest;
using C = samloc::SamLocConstants;

// Builds table positions by driving the table, its cards and the main board directly, in place of
// plays made through the game.
class TablePictureTest : public TableFixture {
  protected:
    // Player pn's cards fly from beside his panel to his seat's cardDownPoint. That point is in
    // the seat's own coordinates, so it goes through global ones into the table's before it can be
    // a target.
    void playFrom(int pn, const samloc::CardList& cards) {
        auto p = table().getCompoUserInfoPlayByPlayerNo(pn);
        auto s = samloc::SamLocTable::seatOf(*p);
        const auto to = table().globalToLocal(s->localToGlobal(s->cardDownPoint));
        auto& b = mainBoard();
        tableCards().addDownCards(cards, {p->x() + 80, p->y()}, to, p->IndexStartFromMe);
        // This has to run before the two fields below are overwritten, as they still name the last
        // play and its player. When player 3 puts down 7c 8h 9c, player 2's 4s 5c 6d are thrown.
        if (!b.previousCardsDown.empty()) tableCards().addThrowCards(b.previousCardsDown, b.prePlayerNoDownCard, pn);
        b.currentCards = b.previousCardsDown = cards;
        b.prePlayerNoDownCard = pn;
        s->getBoxCards()->removeNumCard(static_cast<int>(cards.size()));
        // Lets the movement run on before the next play starts.
        loop.advance(400);
    }
};

TEST_F(TablePictureTest, AFourSeatTableInPlay) {
    game->handleUnknownObject("typeboard", "1");
    inMatch(cards("2h As Kd Qc Js 10h 9d 8c 7s 6h"), 2);
    playFrom(2, cards("4s 5c 6d"));
    playFrom(3, cards("7c 8h 9c"));
    seat(4)->playEffectSam_Bao_Cong(C::SAM, 4, false);
    seat(3)->playEffectSam_Bao_Cong(C::BAO, 3, false);
    tableCards().showNumCardOnBoxOfAllUser();
    mainBoard().currentPlayer = 1;
    table().enableTimer(1);
    match().buttonActionHandler.enableButtonForNextPlayer(1, false);
    pointer.tap(on(card("Js")));
    // The two taps only pick cards; nothing is played, so the hand must still count 10 below.
    pointer.tap(on(card("10h")));
    loop.advance(1000);
    snapshot("samloc-table");

    EXPECT_EQ(hand().cards().size(), 10u);
    EXPECT_EQ(tableCards().listCardsThrew, cards("4s 5c 6d"));
    EXPECT_TRUE(controls().play_btn()->visible() && controls().pass_btn()->visible());
    support::LayoutCheck check(*stage);
    for (int id : hand().cards()) check.piece("hand", hand().getCardMC(id));
    check.piece("play", controls().play_btn()).piece("pass", controls().pass_btn());
    for (int p = 1; p <= 4; ++p) check.piece("seat " + std::to_string(p), panel(p)->main_movie);
    // The thrown cards are looked up along with the current ones, since they stay on the table as
    // children named by card id.
    for (int id : cards("7c 8h 9c 4s 5c 6d"))
        check.piece("table cards", table().getChildByName("card_" + std::to_string(id)));
    // Seat 1 is left out: its cards are the open hand checked above.
    for (int p : {2, 3, 4}) check.piece("seat " + std::to_string(p), seat(p)->numCardOnBox(), "count");
    check.piece("seat 4", seat(4)->getChildByName("HieuUngSam_mc"));
    check.piece("seat 3", seat(3)->getChildByName("Bao_mc"));
    check.expectSound("samloc-table-layout");
}

}  // namespace
