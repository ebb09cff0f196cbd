// What a player sees and touches at the Xì tố table in each state of a match: every piece inside
// the stage and clear of the others, names and coins uncovered, no text cut, every button known
// (pictures: test-output/xito-layout-*.png).
#include "XiToFixture.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/LabelButton.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "host/session/GlobalComponents.h"
#include "host/star/Star_mc.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "support/LayoutCheck.h"

namespace {

using namespace xitotest;
using support::shows;

class XiToLayout : public MatchFixture {
  protected:
    explicit XiToLayout(int myPosition = 1, int seated = 5)
        : MatchFixture(myPosition, seated, {{"bc", 10000}, {"rules", "1"}}, 10000) {
        host->gameScreen->updateMatchId("Default_2", 100200001, true);
        // A long star count, which the header bar and the top seats must leave clear.
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
        game->handleUnknownObject("typeboard", "1");
        game->setGameConfig(
            {{"{result0}", "Mậu thầu"}, {"{result3}", "Thú"}, {"{result6}", "Thùng"}});
    }
    // Each seat's panel, its cards, its bets and its badge are groups of their own, so that
    // none lies over another; the own hand with its hole card; the table's buttons, badges,
    // pots and the raise panel.
    support::LayoutCheck shown() {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        auto& t = game->table();
        for (int p = 1; p <= xito::XiToTable::SEATS; ++p) {
            auto panel = this->panel(p);
            if (!panel) continue;
            const std::string seat = "seat " + std::to_string(panel->IndexStartFromMe);
            check.piece(seat, panel->main_movie, "panel");
            // The turn clock rings the whole panel: its box, not its drawing, lies over them; the
            // host's coin change is drawn over the coin for a moment; an open dialog lies over
            // the table.
            const auto& body = *panel->main_movie;
            if (panel->clockRunning() || dialogOpen || body.thang_mc->visible() ||
                body.thua_mc->visible()) {
                check.piece(seat, panel->main_movie->txtNickName, "nickname");
                check.piece(seat, panel->main_movie->txtCoin, "coin");
            } else {
                check.uncovered(seat, panel->main_movie->txtNickName, "nickname");
                check.uncovered(seat, panel->main_movie->txtCoin, "coin");
                hosttest::addPanelMarks(check, seat, *panel);
            }
            // A balloon points at its own panel; it leaves every other seat and button clear.
            if (shows(panel->tooltipChat_mc)) check.piece(seat, panel->tooltipChat_mc, "bubble");
            const bool own = panel->IndexStartFromMe == 1 && gui().MPlayerNo > 0;
            addSeatView(check, seat, own ? "hand" : seat + " cards", view(p).get());
        }
        for (int p = 1; p <= xito::XiToTable::SEATS; ++p) {
            if (auto b = t.positionButton(p); shows(b)) check.piece(b->name(), b);
            if (auto leaver = t.leaverAt(p)) {
                const std::string seat = "leaver " + std::to_string(p);
                addSeatView(check, seat, seat + " cards", leaver.get());
            }
        }
        if (auto* own = gui().CardOwner.get(); own && shows(own->Box)) {
            const auto& ids = own->cards();
            for (size_t i = 0; i < ids.size(); ++i)
                if (auto card = own->spriteOf(ids[i]); shows(card)) {
                    const std::string name = "card_" + std::to_string(ids[i]);
                    if (i + 1 == ids.size() && !dialogOpen)
                        check.uncovered("hand", card, name);
                    else
                        check.piece("hand", card, name);
                }
            if (auto mark = own->holeMark(); shows(mark)) check.piece("hand", mark, "hole mark");
        }
        for (const auto& [name, b] :
             std::vector<std::pair<std::string, std::shared_ptr<runtime::DisplayObject>>>{
                 {"reveal", t.latTay_btn()},
                 {"top-up", t.chuyenTienBtn()},
                 {"result", t.ketQua_btn()},
                 {"deal", t.dealCards_btn()},
                 {"rule", t.iconTheo2La()},
                 {"first raise", t.icon_First_Raise()},
                 {"countdown", t.TimerCountStartMatchText()}})
            if (shows(b)) check.piece(name, b);
        for (int n = 1; n <= 4; ++n)
            if (auto& pot = t.getGroupPhinh_mc(n); shows(&pot))
                check.piece("pots", static_cast<const runtime::DisplayObject*>(&pot));
        if (shows(t.groupPhinhWinner_mc())) check.piece("winner pot", t.groupPhinhWinner_mc());
        auto& box = *t.bets.boxTo;
        if (shows(box.UpBo_bt)) check.piece("fold", box.UpBo_bt);
        if (shows(&box)) {
            for (const auto& b : {std::static_pointer_cast<runtime::DisplayObject>(box.To_bt),
                                  std::static_pointer_cast<runtime::DisplayObject>(box.Theo_bt),
                                  std::static_pointer_cast<runtime::DisplayObject>(box.KhongTo_bt)})
                if (shows(b)) check.piece(b->name(), b);
            for (const auto& [name, chip] : box.chips)
                if (shows(chip)) check.piece("chips", chip, name);
        }
        // The felt lies under everything, below the header bar.
        if (t.hasBoard()) {
            const auto felt = support::LayoutCheck::shownBox(*t.Board_mc());
            const auto header =
                support::LayoutCheck::shownBox(*host->gameScreen->compoHeaderBarInGame());
            EXPECT_GE(felt.y, header.y + header.height) << "the felt under the header bar";
        }
        if (auto deck = t.compoChiaBai()->mainMovie->getChildByName("ListCards"); shows(deck))
            check.piece("deck", deck);
        return check;
    }
    // The state's check with its texts and buttons, and its picture.
    void expectSound(support::LayoutCheck& check, const std::string& picture) {
        auto& t = game->table();
        for (int p = 1; p <= xito::XiToTable::SEATS; ++p) {
            if (auto v = view(p)) check.textsFit(v.get());
            if (auto leaver = t.leaverAt(p)) check.textsFit(leaver.get());
            if (auto panel = this->panel(p)) check.textsFit(panel.get());
        }
        check.textsFit(t.bets.boxTo.get());
        for (const auto& o : std::vector<std::shared_ptr<runtime::DisplayObject>>{
                 t.latTay_btn(), t.chuyenTienBtn(), t.ketQua_btn(), t.dealCards_btn(),
                 t.iconTheo2La(), t.icon_First_Raise(), t.TimerCountStartMatchText(),
                 t.bets.boxTo->UpBo_bt})
            check.textsFit(o.get());
        check.knownButtons().expectSound(picture);
    }
    void expectSound(const std::string& picture) {
        auto check = shown();
        expectSound(check, picture);
    }
    // A seat view's cards (the own hand's frame goes with the hand), bets, badges and pot marks.
    static void addSeatView(support::LayoutCheck& check, const std::string& seat,
                            const std::string& cards, xito::UserSeat_mc* v) {
        if (!v) return;
        if (shows(v->boxCards_mc)) check.piece(cards, v->boxCards_mc, "row");
        if (shows(v->mWinBoder)) check.piece(cards, v->mWinBoder, "winner frame");
        if (shows(v->groupCoin_mc)) check.piece(seat, v->groupCoin_mc, "pot marks");
        if (shows(v->coinBox_mc)) check.piece(seat + " bets", v->coinBox_mc, "bets");
        if (v->hasResultEffect() && shows(v->Result_effect()))
            check.piece(seat + " badge", v->Result_effect(), "hand type");
        if (shows(v->win_mc)) check.piece(seat + " badge", v->win_mc, "win");
        if (auto won = v->getChildByName("groupWinTemp"); shows(won))
            check.piece(seat + " badge", won, "won pots");
    }
    void raise(int pn, double amount, int np, int nac = 91) {
        pm({{"cmd", 3}, {"pn", pn}, {"rac", amount}, {"np", np}, {"nac", nac}, {"cfl", amount}});
    }
    void call(int pn, double amount, int np, int nac = 91) {
        pm({{"cmd", 1}, {"pn", pn}, {"ucc", amount}, {"np", np}, {"nac", nac}, {"ccn", amount}});
    }
    void checks(int pn, int np, int nac = 90) {
        pm({{"cmd", 4}, {"pn", pn}, {"np", np}, {"nac", nac}, {"cfl", 0}});
    }
    // One more card to each of the n players, the second player opening the round.
    void nextCard(int n, int first) {
        json lc = json::array();
        for (int pn = 1; pn <= n; ++pn)
            lc.push_back(first + pn);
        pm({{"cmd", 26}, {"lc", lc}, {"rfp", 2}, {"pgf", 2}, {"jouhc", true}});
        loop.advance(1000 + n * 250 + 100);
    }
    // Five cards to five players, the bets of every round called; the last round with the
    // notices a table shows: a raise, a check, a raise on top.
    void toTheLastRound(int n = 5) {
        pm(deal(n, 1, 2, {0, 4}));
        loop.advance(2 * n * 250 + 800);
        raise(2, 1000, 3);
        for (int pn = 3; pn <= n; ++pn)
            call(pn, 1000, pn % n + 1);
        call(1, 1000, 2, 90);
        for (int round = 0; round < 3; ++round) {
            nextCard(n, 8 + round * 8);
            if (round < 2)
                for (int pn = 2; pn <= n + 1; ++pn)
                    checks((pn - 1) % n + 1, pn % n + 1);
        }
    }
    // The end after the last round: the local player wins with his flush, every hand shown.
    void end(int n = 5) {
        pm({{"cmd", 23},
            {"gdt", json::array({{{"gci", 0}, {"c", 5000}, {"lpn", {1, 2, 3, 4, 5}}},
                                 {{"gci", 1}, {"c", 2000}, {"lpn", {1, 2}}}})}});
        loop.advance(600);
        json rd = json::array();
        std::string rmi, holes = "{\"lc\":[", players = "\"lpn\":[";
        for (int pn = 1; pn <= n; ++pn) {
            const double uid = ME + pn - 1;
            rd.push_back(
                json::array({uid, pn == 1 ? 4000 : -1000, 0, 0, 0, "u" + std::to_string(pn)}));
            rmi += (pn > 1 ? "|" : "") + std::to_string(static_cast<long long>(uid)) + "," +
                   std::to_string(pn) + ",100000," +
                   (pn == 1   ? "6"
                    : pn == 2 ? "3"
                              : "0");
            if (pn > 1) {
                holes += (pn > 2 ? "," : "") + std::to_string(4 * pn + 1);
                players += (pn > 2 ? "," : "") + std::to_string(pn);
            }
        }
        rmi +=
            "#" + std::to_string(static_cast<long long>(ME)) + "#" + holes + "]," + players + "]}";
        result = host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    }
    std::string result;
    bool dialogOpen = false;
};

TEST_F(XiToLayout, BeforeTheDealAndAtIt) {
    loop.advance(1500);
    expectSound("xito-layout-before");
    pm(deal(5, 1, 2, {0, 4}));
    loop.advance(1200);
    expectSound("xito-layout-deal");
    loop.advance(1800);
    expectSound("xito-layout-dealt");
}

// The own turn in both states of the panel, with the notices of the others round it.
TEST_F(XiToLayout, TheOwnTurnWithEveryButton) {
    pm(deal(5, 1, 2, {0, 4}));
    loop.advance(3000);
    raise(2, 1000, 3);
    for (int pn = 3; pn <= 5; ++pn)
        call(pn, 1000, pn % 5 + 1);
    call(1, 1000, 2, 90);
    nextCard(5, 8);
    raise(2, 1000, 3);
    checks(3, 4);
    raise(4, 1000, 5);
    call(5, 2000, 1);
    loop.advance(300);
    ASSERT_TRUE(game->table().bets.boxTo->Theo_bt->visible());
    expectSound("xito-layout-own-call");
    call(1, 2000, 2, 90);
    nextCard(5, 16);
    checks(2, 3);
    checks(3, 4);
    checks(4, 5);
    checks(5, 1);
    loop.advance(300);
    ASSERT_TRUE(game->table().bets.boxTo->To_bt->visible());
    ASSERT_TRUE(game->table().latTay_btn()->visible());
    expectSound("xito-layout-own-raise");
}

TEST_F(XiToLayout, AnotherPlayersTurnWithTheNotices) {
    toTheLastRound();
    raise(2, 1000, 3);
    checks(3, 4);
    raise(4, 1000, 5, 91);
    loop.advance(300);
    expectSound("xito-layout-others");
}

TEST_F(XiToLayout, TheShowdownTheResultAndTheNextDeal) {
    toTheLastRound();
    end();
    loop.advance(400);
    expectSound("xito-layout-showdown");
    loop.advance(1200);
    ASSERT_TRUE(host->globalComponents->compoMatchResult()->visible());
    {
        dialogOpen = true;
        auto check = shown();
        dialogOpen = false;
        hosttest::addMatchResult(check, *host);
        expectSound(check, "xito-layout-result");
    }
    loop.advance(4000);
    host->globalComponents->compoMatchResult()->Hide();
    expectSound("xito-layout-end");
    pm(deal(5, 2, 3, {1, 5}));
    loop.advance(3000);
    expectSound("xito-layout-next-deal");
}

// Two players at the table: the own seat and the one across.
class XiToTwoSeatLayout : public XiToLayout {
  protected:
    XiToTwoSeatLayout() : XiToLayout(1, 2) {}
};

TEST_F(XiToTwoSeatLayout, InPlayAndAtTheEnd) {
    toTheLastRound(2);
    loop.advance(300);
    expectSound("xito-layout-two");
    end(2);
    loop.advance(1600);
    host->globalComponents->compoMatchResult()->Hide();
    expectSound("xito-layout-two-end");
}

// A watcher sees the five players from seat 1 on, with their rows and no hand of his own.
class XiToWatcherLayout : public XiToLayout {
  protected:
    XiToWatcherLayout() : XiToLayout(-1, 6) {}
};

TEST_F(XiToWatcherLayout, BeforeAndInPlay) {
    loop.advance(1500);
    expectSound("xito-layout-watcher-before");
    // The five players sit at seats 1 to 5 as players 1 to 5.
    json d = deal(5, 1, 2, {52, 52});
    for (auto& u : d["upi"])
        u["uid"] = u["uid"].get<double>() + 1;
    pm(d);
    loop.advance(3000);
    raise(2, 1000, 3);
    loop.advance(300);
    expectSound("xito-layout-watcher");
}

}  // namespace
