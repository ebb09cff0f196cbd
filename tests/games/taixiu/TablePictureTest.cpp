// The layout check of what a player sees and touches in each state of a round: betting open,
// the bet popup open over a cell on either side, the shake, the result, a watcher joining, and
// the next round (pictures: test-output/taixiu-layout-*.png).
#include "TaiXiuFixture.h"
#include "host/GameScreenLayout.h"
#include "support/LayoutCheck.h"

namespace {

using namespace taixiutest;
using support::shows;

class TaiXiuLayout : public TableFixture {
  protected:
    // The table as it shows now: every cell, the countdown and the banners clear of each other,
    // the own gold and stake, the buttons. While the dice are shaken the dimming layer lies over
    // it all and the dealer or the dice box over the board, by design: then the pieces are
    // checked to show whole, the cells and what shakes them as one group.
    support::LayoutCheck shown(bool shaking = false) {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        const auto read = [&](const std::string& group, const runtime::DisplayObject* o,
                              const std::string& name = "") {
            if (shaking)
                check.piece(group, o, name);
            else
                check.uncovered(group, o, name);
        };
        for (int id = 1; id <= 52; ++id)
            check.piece("board", cell(id), "cuoc_" + std::to_string(id));
        if (shaking) {
            if (shows(&table().girlShakeDiceOptimize()))
                check.piece("board", &table().girlShakeDiceOptimize());
        }
        if (shows(&table().timeBetMc())) read("countdown", &table().timeBetMc());
        if (shows(&table().hayDatCuocMC())) read("banner", &table().hayDatCuocMC());
        if (shows(&table().textLacXucXac_mc())) read("banner", &table().textLacXucXac_mc());
        if (table().hasResultDice() && shows(&table().resultDicesMc()))
            check.piece("result dice", &table().resultDicesMc());
        for (const char* gold : {"goldUser", "goldCuocUser"})
            read("gold", game->table->board_mc->getChildByName(gold).get(), gold);
        check.piece("chat", game->getChildObjectbyName("compoShortChat"));
        if (shows(&table().lichSuCuoc_btn())) check.piece("history", &table().lichSuCuoc_btn());
        check.piece("online", &table().txtOnline());
        return check;
    }
    // The popup open over the table: its buttons reached, its texts whole, the cell bet on in
    // sight.
    void expectPopupSound(int cuocId, const std::string& picture) {
        tapCell(cuocId);
        pm(listReply(json::array({{{"nn", "binh"}, {"cif", {{{"cid", cuocId}, {"bco", 5000}}}}},
                                  {{"nn", "Người chơi có tên rất dài"},
                                   {"cif", {{{"cid", cuocId}, {"bco", 2500000}}}}}})));
        ASSERT_TRUE(table().popupCuoc().visible());
        frames(2);
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        const auto& mc = *table().popupCuoc().popupCuoc_mc;
        for (const char* name : {"betInput_txt", "ckbThousand", "ckbMillion", "betCoin_1x",
                                 "betCoin_2x", "betCoin_5x", "betCoin_10x", "betCoin_100x",
                                 "betCoin_maxx", "betBtn_mc", "deny_btn", "closeBtn_mc"})
            check.control(mc.getChildByName(name), name);
        auto& list = table().popupCuoc().LisUserCuoc();
        check.piece("popup", list.mcUserInBoardCuoc->getChildByName("title"), "bettors title");
        check.piece("popup", list.rows.front(), "first bettor");
        check.piece("popup", table().popupCuoc().betInfo, "payout");
        check.piece("cell", cell(cuocId), "the cell bet on");
        // Its background's foot lies below the screen's edge, by design: what it holds shows.
        check.piece("popup", table().popupCuoc().popupCuoc_mc, "popup");
        check.uncovered("countdown", &table().timeBetMc());
        check.textsFit().knownButtons().expectSound(picture);
        table().popupCuoc().hide();
    }
};

TEST_F(TaiXiuLayout, EachStateOfARound) {
    pm(start(25));
    for (int id : {1, 4, 9, 22, 30, 36, 42, 44, 46, 50})
        pm(bet(id, 1003, 50000));
    pm(bet(49, ME, 3000000));
    pm(bet(48, 1003, 25000000));
    pm(bet(51, 1003, 2000000));
    pm(bet(52, 1003, 7000000));
    loop.advance(700);
    frames(2);
    ASSERT_TRUE(table().hayDatCuocMC().visible());
    shown().textsFit().knownButtons().expectSound("taixiu-layout-betting");

    // A cell under the popup's left place and one clear of it.
    expectPopupSound(7, "taixiu-layout-popup-left-cell");
    EXPECT_GT(table().popupCuoc().x(), 600);
    expectPopupSound(49, "taixiu-layout-popup-right-cell");
    EXPECT_EQ(table().popupCuoc().x(), 0);

    // The betting closes when the countdown has run out.
    loop.advance(25000);
    pm(closeBets("3,5,6"));
    loop.advance(1);
    ASSERT_TRUE(table().textLacXucXac_mc().visible());
    frames(1);
    shown(true).textsFit().knownButtons().expectSound("taixiu-layout-dealer");
    loop.advance(5500);
    ASSERT_TRUE(table().boxShakeDice().rolling());
    frames(1);
    shown(true).textsFit().knownButtons().expectSound("taixiu-layout-shake");

    em("1001,an,3000000,0,49:3000000#49,24,11#3,5,6#31");
    loop.advance(2500);
    frames(2);
    ASSERT_TRUE(table().resultDicesMc().visible());
    shown().textsFit().knownButtons().expectSound("taixiu-layout-result");

    pm(start(25));
    pm(bet(45, 1003, 50000));
    loop.advance(700);
    frames(2);
    ASSERT_TRUE(table().hayDatCuocMC().visible());
    shown().textsFit().knownButtons().expectSound("taixiu-layout-next-round");
}

TEST_F(TaiXiuLayout, AWatcherJoiningMidBetting) {
    game->processGameDataForViewer({{"wbt", 12},
                                    {"oid", BANKER},
                                    {"incl", false},
                                    {"uid", ME},
                                    {"ab", 0},
                                    {"cif",
                                     {{{"uid", 1003},
                                       {"cif",
                                        {{{"cid", 7}, {"bco", 5000}},
                                         {{"cid", 43}, {"bco", 40000}},
                                         {{"cid", 49}, {"bco", 2500000}}}}}}}});
    loop.advance(700);
    frames(2);
    shown().textsFit().knownButtons().expectSound("taixiu-layout-watcher");
}

}  // namespace
