// Pictures of a four-seat table at the deal, in play and at the end with the result open, for
// a person to look at, and the check that what a player sees and touches stays inside the
// stage and the pressable pieces apart.
#include <gtest/gtest.h>

#include "TablePieces.h"
#include "TableFixture.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/shared/table/CompoChiaBai.h"
#include "host/session/GlobalComponents.h"
#include "host/board/CompoMatchResult.h"
#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "games/phom/view/DialogSelect.h"
#include "runtime/display/SimpleButton.h"

namespace {

using namespace phomtest;
using u::Cards;

const Cards MINE = cards("3S 7H 4D KC 9S 9C 2H JD QS 5C");

class TablePictureTest : public TableFixture {
  protected:
    void deal(const std::string& rules = "1,2") {
        host->global->rules = rules;
        pm({{"cmd", 0}, {"upi", players()}, {"lc", MINE}, {"pgf", 1}, {"aw", false},
            {"st", "20261229120000"}, {"pst", false}});
    }
    // One round of discards after the deal: the local player's first, then each other's.
    void playARound() {
        deal();
        loop.advance(1600);
        auto& own = *game->table().CardOwner();
        seat(1)->getBoxCardsDown()->AddDownCard(card("KC"));
        own.RemoveCard(card("KC"));
        state().isAlreadyDownCard = true;
        pm({{"cmd", 2}, {"c", card("KC")}, {"pn", 1}, {"np", 2}, {"na", 90}});
        const char* down[] = {"", "", "8H", "TD", "TH"};
        for (int pn = 2; pn <= 4; ++pn) {
            pm({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 16 - pn}});
            pm({{"cmd", 2}, {"c", card(down[pn])}, {"pn", pn}, {"np", pn % 4 + 1}, {"na", 90}});
        }
        pm({{"cmd", 6}, {"c", card("8D")}, {"pn", 1}, {"na", 2}, {"rct", 11}});
        loop.advance(1000);
        own.pressCard(card("JD"));
        frames(10);
    }
};

TEST_F(TablePictureTest, TheDeal) {
    // A fixed jitter, so that the picture is the same on every run.
    controls().compoChiaBai()->random = [] { return 0.5; };
    deal();
    loop.advance(700);
    EXPECT_TRUE(controls().compoChiaBai()->visible());
    snapshot("phom-table-deal");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

TEST_F(TablePictureTest, InPlayWithTheLocalPlayersTurn) {
    playARound();
    EXPECT_TRUE(controls().play_btn()->visible());
    EXPECT_TRUE(controls().cardRemain_btn()->visible());
    snapshot("phom-table-in-play");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

TEST_F(TablePictureTest, TheEndWithTheResultOpen) {
    playARound();
    controls().hideAllButtons();
    const int kinds[] = {0, u::UserSeat_mc::U, u::UserSeat_mc::MOM, u::UserSeat_mc::DEN,
                         u::UserSeat_mc::DONG_HOA};
    for (int p = 1; p <= 4; ++p) {
        const int index = panel(p)->IndexStartFromMe;
        seat(p)->playWinOrLoseEffect(kinds[p], index, p == 1);
        seat(p)->showWinnerOrder(p, p == 1);
        seat(p)->showDiem(index, p * 7);
    }
    auto result = host->globalComponents->compoMatchResult();
    result->ResultData = "an,+3000,Nhất;u1002,-1000,Nhì;u1003,-1000,Ba;u1004,-1000,Bét";
    result->Show();
    loop.advance(1500);
    snapshot("phom-table-end");
    EXPECT_TRUE(controls().ketQua_btn()->visible());
    expectReadable(*game, *host->gameScreen, 1280, 720);
    const auto box = result->getBounds(nullptr);
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, 1280);
    EXPECT_LE(box.y + box.height, 720);
}

// The own turn's buttons that show together, over a hand of ten: none over another nor over the
// hand (the discard's button over the rightmost card raised).
TEST_F(TablePictureTest, TheOwnTurnsButtonsTogether) {
    playARound();
    auto& c = controls();
    auto& own = *game->table().CardOwner();
    // The discard's button over the rightmost card raised.
    own.pressCard(card("JD"));
    own.pressCard(own.Cards_.back());
    frames(2);
    const std::vector<std::vector<runtime::SimpleButton*>> together = {
        {c.play_btn().get(), c.doiphom_btn().get(), c.U_Btn().get(), c.sort_btn().get()},
        {c.haphom_btn().get(), c.doiphom_btn().get(), c.U_Btn().get(), c.sort_btn().get()},
        {c.guiNoi_btn().get(), c.sort_btn().get()},
    };
    for (const auto& shown : together) {
        c.hideAllButtons();
        c.ketQua_btn()->setVisible(false);
        for (auto* b : shown) b->setVisible(true);
        SCOPED_TRACE(shown.front()->name());
        expectReadable(*game, *host->gameScreen, 1280, 720);
        frames(1);
        snapshot("phom-table-own-turn-" + shown.front()->name());
    }
}

// Whichever card is chosen, the discard's button leaves the own discards in sight.
TEST_F(TablePictureTest, TheDiscardButtonLeavesTheOwnDiscardsInSight) {
    playARound();
    auto& own = *game->table().CardOwner();
    own.putDownSelected();
    const auto discards = seat(1)->boxCardsDown_mc()->getBounds(&*stage);
    const auto play = controls().play_btn();
    for (int id : Cards(own.Cards_)) {
        own.pressCard(id);
        ASSERT_TRUE(play->visible()) << id;
        EXPECT_FALSE(play->getBounds(&*stage).intersects(discards)) << id;
        own.pressCard(id);
    }
}

// The choice between a set and a run over the table: both choices and the close reachable.
TEST_F(TablePictureTest, TheSetOrRunChoiceOpen) {
    playARound();
    auto& dialog = *controls().selectPhomBox();
    dialog.Show(cards("7H 7D 7C"), cards("7H 8H 9H"));
    frames(2);
    support::LayoutCheck check(*stage);
    check.control(dialog.DongHang_mc).control(dialog.LienTiep_mc).control(dialog.close_btn);
    check.expectSound("phom-layout-set-or-run");
}

// The change-meld dialog over the table with two eaten melds.
TEST_F(TablePictureTest, TheChangeMeldDialogOpen) {
    playARound();
    auto* area = seat(1)->getBoxCardsPhom();
    area->AddPhomAnOfOwnUser(u::Phom(1, card("9H"), 4, cards("9S 9C 9H"), false, {}), 1);
    area->AddPhomAnOfOwnUser(u::Phom(2, card("6H"), 3, cards("4H 5H 6H"), false, {}), 1);
    game->match().buttonActionHandler().doiphom_btn_Click();
    auto& dialog = *controls().changePhomBox();
    frames(2);
    support::LayoutCheck check(*stage);
    check.control(dialog.BCPClose_btn);
    // The cards of a row overlap: the last of each shows whole.
    for (const auto& box : dialog.listBoxPhom) check.control(box->cards.back(), "last box card");
    check.control(dialog.myCards->cards.back(), "last hand card");
    check.expectSound("phom-layout-change-meld");
}

// A U: the winning hand in the middle of the table, clear of the seats and the host's bars.
TEST_F(TablePictureTest, TheUHandInTheMiddle) {
    playARound();
    pm({{"cmd", 53}, {"pn", 3}, {"ty", 1}, {"pl", {cards("2S 3S 4S"), cards("5C 5D 5H"), cards("8C 9C TC JC")}}});
    frames(2);
    ASSERT_TRUE(controls().boxCardsU->Box->visible());
    snapshot("phom-table-u");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

}  // namespace
