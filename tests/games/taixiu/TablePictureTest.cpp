// Pictures of the table to look at: mid-betting with chips and the popup open, mid-shake, and
// at the result; and the layout check of what a player must see and touch.
#include "TaiXiuFixture.h"
#include "host/GameScreenLayout.h"
#include "support/LayoutCheck.h"

namespace {

using namespace taixiutest;

class TaiXiuPictures : public TableFixture {};

TEST_F(TaiXiuPictures, MidBettingMidShakeAndTheResult) {
    pm(start(25));
    for (int id : {1, 4, 9, 22, 30, 36, 44, 50}) pm(bet(id, 1003, 50000));
    pm(bet(49, ME, 3000000));
    pm(bet(48, 1003, 25000000));
    pm(bet(51, 1003, 2000000));
    pm(bet(52, 1003, 7000000));
    loop.advance(700);
    tapCell(21);
    waitMoves(1);
    pm(listReply(json::array({{{"nn", "binh"}, {"cif", {{{"cid", 21}, {"bco", 5000}}}}}})));
    ASSERT_TRUE(table().popupCuoc().visible());
    frames(2);
    snapshot("taixiu-betting");
    {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        for (const auto& g : board().groups()) check.piece("board", g);
        check.piece("timer", &table().timeBetMc());
        check.piece("chat", game->getChildObjectbyName("compoShortChat"));
        check.control(table().popupCuoc().popupCuoc_mc->getChildByName("betBtn_mc"));
        check.control(table().popupCuoc().popupCuoc_mc->getChildByName("betCoin_5x"));
        check.control(table().popupCuoc().popupCuoc_mc->getChildByName("closeBtn_mc"));
        check.expectSound("taixiu-layout-betting");
    }
    table().popupCuoc().hide();

    pm(closeBets("3,5,6"));
    loop.advance(5500);
    ASSERT_TRUE(table().boxShakeDice().rolling());
    frames(1);
    snapshot("taixiu-shake");
    em("1001,an,3000000,0,49:3000000#49,24,11#3,5,6#31");
    loop.advance(2500);
    frames(2);
    snapshot("taixiu-result");
    {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        check.piece("result", &table().resultDicesMc());
        check.piece("chat", game->getChildObjectbyName("compoShortChat"));
        check.piece("gold", game->table->board_mc->getChildByName("goldUser"));
        check.piece("gold", game->table->board_mc->getChildByName("goldCuocUser"));
        check.control(&table().lichSuCuoc_btn());
        check.control(&table().txtOnline());
        check.expectSound("taixiu-layout-result");
    }
}

}  // namespace
