// Pictures of the Liêng table for a person to look at.
#include "LiengFixture.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/MatchResult.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "host/session/GlobalComponents.h"
#include "host/star/Star_mc.h"
#include "runtime/display/Graphics.h"
#include "support/LayoutCheck.h"

namespace {

using support::shows;

using namespace liengtest;

class LiengPicture : public TableFixture {};

TEST_F(LiengPicture, ASixSeatTableInPlay) {
    startAndDeal();
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 3000}, {"np", 3}, {"nac", 91}, {"cfl", 3000}, {"rob", 3}});
    pm({{"cmd", 2}, {"pn", 3}, {"cc", 3000}, {"np", 4}, {"nac", 91}, {"ccn", 3000}});
    pm({{"cmd", 6}, {"pn", 4}, {"cc", 3000}, {"np", 1}, {"nac", 91}});
    loop.advance(1200);
    snapshot("lieng-table");
}

}  // namespace

namespace {

TEST_F(LiengPicture, AShowdownWithTwoPotsFlyingToTheirWinner) {
    startAndDeal();
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 3000}, {"np", 3}, {"nac", 91}, {"cfl", 3000}, {"rob", 3}});
    pm({{"cmd", 6}, {"pn", 4}, {"cc", 3000}, {"np", 1}, {"nac", 91}});
    pm({{"cmd", 23},
        {"gdt", json::array({{{"gci", 0}, {"c", 6000}, {"lpn", {1, 2, 3, 5, 6}}},
                             {{"gci", 1}, {"c", 3000}, {"lpn", {2, 3}}}})}});
    loop.advance(1500);
    pm({{"cmd", 30},
        {"lpn", "1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6"},
        {"lc", "48,44,40,0,1,2,12,16,20,5,9,13,24,28,33,6,10,14"},
        {"ubh", false},
        {"lt", true}});
    const json rd = {"1001,-1000,0,0,0,an",    "1002,6000,0,0,0,u1002",  "1003,-4000,0,0,0,u1003",
                     "1004,-1000,0,0,0,u1004", "1005,-1000,0,0,0,u1005", "1006,-1000,0,0,0,u1006"};
    const std::string rmi =
        "1001,1,19000,1,48^44^40,7|1002,2,26000,5,0^1^2,0|1003,3,16000,1,12^16^20,8|"
        "1004,4,19000,6,5^9^13,0|1005,5,19000,1,24^28^33,4|1006,6,19000,1,6^10^14,6#1002#0#"
        "6000_3000${\"pn\":2,\"dgw\":[{\"gci\":0,\"c\":6000},{\"gci\":1,\"c\":3000}]}";
    host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    // Five reveals a second apart, the pots step, then the second pot in flight.
    loop.advance(10 + 4 * 1000 + 1000 + 2100);
    snapshot("lieng-showdown");
}

}  // namespace

// What a player sees and touches at the table in each state of a match: every piece inside the
// stage and clear of the others (pictures: test-output/lieng-layout-*.png).
namespace {

using namespace liengtest;

class LiengLayout : public TableFixture {
  protected:
    explicit LiengLayout(int myPosition = 1, int seated = 6) : TableFixture(myPosition, seated) {
        // A long star count, which the top seat must leave clear.
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
    }
    // Each seat's panel with its marks, its cards, its bet box and its result badge as groups
    // of their own, so that none lies over another; its name and coin uncovered; the table's
    // buttons, the pots and the raise panel. The deal's flying cards may lie over the table.
    support::LayoutCheck table() {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        for (int p = 1; p <= 6; ++p) {
            auto panel = this->panel(p);
            if (!panel) continue;
            const std::string name = "seat " + std::to_string(panel->IndexStartFromMe);
            check.piece(name, panel->main_movie, "panel");
            // The turn clock rings the whole panel (its box, not its drawing, lies over them),
            // the host's coin change is drawn over the coin for a moment, an open dialog lies
            // over the table.
            const auto& body = *panel->main_movie;
            const bool over = panel->clockRunning() || dialogOpen || body.thang_mc->visible() ||
                              body.thua_mc->visible();
            for (const auto& [text, what] :
                 {std::pair{body.txtNickName, "nickname"}, std::pair{body.txtCoin, "coin"}})
                if (over)
                    check.piece(name, text, what);
                else
                    check.uncovered(name, text, what);
            if (!over) hosttest::addPanelMarks(check, name, *panel);
            if (shows(panel->tooltipChat_mc)) check.piece(name, panel->tooltipChat_mc, "bubble");
            auto seat = this->seat(p);
            if (!seat) continue;
            for (int i = 0; i < seat->numChildren(); ++i) {
                auto child = seat->getChildAt(i);
                if (!shows(child)) continue;
                if (child == seat->ownerCards_mc || child->name() == "winFrame")
                    check.piece(name + " cards", child, child->name());
                else if (child == seat->coinBox)
                    check.piece(name + " bets", child, "bets");
                else if (seat->hasResultEffect() && child == seat->Result_effect())
                    check.piece(name + " badge", child, "result");
                else if (seat->hasEffectWin() && child == seat->effectWin())
                    check.piece(name + " badge", child, "win");
                else
                    check.piece(name, child);
            }
        }
        for (int p = 1; p <= 6; ++p)
            if (auto b = game->table().positionButton(p); shows(b)) check.piece(b->name(), b);
        auto& w = widgets();
        for (const auto& b :
             {w.dealCards_btn(), w.ketQuanVanTruoc_btn(), w.btnShowHand(), w.chuyenTienBtn()})
            if (shows(b)) check.piece(b->name(), b);
        for (int n = 1; n <= lieng::DisplayController::POTS; ++n)
            if (auto& pile = w.getGroupPhinh(n); shows(&pile))
                check.piece("pots", static_cast<const runtime::DisplayObject*>(&pile));
        if (shows(w.groupPhinhWinner())) check.piece("winner pile", w.groupPhinhWinner());
        auto& box = boxTo();
        if (shows(&box)) {
            for (const auto& b : {std::static_pointer_cast<runtime::DisplayObject>(box.To_bt),
                                  std::static_pointer_cast<runtime::DisplayObject>(box.Theo_bt),
                                  std::static_pointer_cast<runtime::DisplayObject>(box.KhongTo_bt),
                                  std::static_pointer_cast<runtime::DisplayObject>(box.UpBo_bt)})
                if (shows(b)) check.piece("raise panel", b);
            check.piece("raise panel", box.BackGround_mc, "chip column");
            for (const auto& [name, chip] : box.chips)
                if (shows(chip)) check.piece("raise panel", chip, name);
        }
        return check;
    }
    void ownTurn(int nac) {
        pm({{"cmd", 4},
            {"pn", 2},
            {"rac", 3000},
            {"np", 3},
            {"nac", 91},
            {"cfl", 3000},
            {"rob", 3}});
        pm({{"cmd", 2}, {"pn", 3}, {"cc", 3000}, {"np", 4}, {"nac", 91}, {"ccn", 3000}});
        pm({{"cmd", 2}, {"pn", 4}, {"cc", 3000}, {"np", 5}, {"nac", 91}, {"ccn", 3000}});
        pm({{"cmd", 6}, {"pn", 5}, {"np", 6}, {"nac", 91}});
        pm({{"cmd", 6}, {"pn", 6}, {"np", 1}, {"nac", nac}});
        loop.advance(1200);
    }
    void showdown() {
        startAndDeal();
        ownTurn(91);
        pm({{"cmd", 23},
            {"gdt", json::array({{{"gci", 0}, {"c", 6000}, {"lpn", {1, 2, 3, 5, 6}}},
                                 {{"gci", 1}, {"c", 3000}, {"lpn", {2, 3}}}})}});
        loop.advance(1500);
        pm({{"cmd", 30},
            {"lpn", "1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6"},
            {"lc", "48,44,40,0,1,2,12,16,20,5,9,13,24,28,33,6,10,14"},
            {"ubh", false},
            {"lt", true}});
        const json rd = {"1001,-1000,0,0,0,an",    "1002,6000,0,0,0,u1002",
                         "1003,-4000,0,0,0,u1003", "1004,-1000,0,0,0,u1004",
                         "1005,-1000,0,0,0,u1005", "1006,-1000,0,0,0,u1006"};
        const std::string rmi =
            "1001,1,19000,1,48^44^40,7|1002,2,26000,5,0^1^2,0|1003,3,16000,1,12^16^20,8|"
            "1004,4,19000,1,5^9^13,0|1005,5,19000,6,24^28^33,4|1006,6,19000,6,6^10^14,6#1002#0#"
            "6000_3000${\"pn\":2,\"dgw\":[{\"gci\":0,\"c\":6000},{\"gci\":1,\"c\":3000}]}";
        result = host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
        // Every hand turned over over the pots, then the winner's pots in flight.
        loop.advance(10 + 4 * 1000 + 500);
        if (revealed) revealed();
        loop.advance(500 + 1000 + 1000);
    }
    // The state's check with its texts and buttons, and its picture.
    void expectSound(support::LayoutCheck& check, const std::string& picture) {
        for (int p = 1; p <= 6; ++p) {
            if (auto s = seat(p)) check.textsFit(s.get());
            if (auto panel = this->panel(p)) check.textsFit(panel.get());
        }
        check.textsFit(&boxTo());
        check.knownButtons().expectSound(picture);
    }
    void expectSound(const std::string& picture) {
        auto check = table();
        expectSound(check, picture);
    }
    // The top-up dialog a seat without a stack is offered first, closed: the table under it.
    void closeTopUp() {
        ASSERT_TRUE(game->table().bets.hasDonTay());
        auto& dialog = game->table().bets.showDonTay();
        click(*dialog.closeButton);
        loop.advance(500);
        ASSERT_FALSE(dialog.visible());
    }
    std::function<void()> revealed;
    std::string result;
    bool dialogOpen = false;
};

TEST_F(LiengLayout, AtTheDeal) {
    pm(start());
    loop.advance(100 * 7 + 800);
    pm(deal());
    loop.advance(700);
    expectSound("lieng-layout-deal");
    loop.advance(2300);
    expectSound("lieng-layout-dealt");
}

// The own turn in both states of the raise panel (check or raise with the chips, call or fold)
// and another's turn between them.
TEST_F(LiengLayout, InPlayWithTheRaisePanel) {
    startAndDeal();
    ownTurn(90);
    ASSERT_TRUE(boxTo().To_bt->visible());
    expectSound("lieng-layout-may-open");
    pm({{"cmd", 5}, {"pn", 1}, {"np", 2}, {"nac", 91}});
    loop.advance(1200);
    expectSound("lieng-layout-others-turn");
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 3000}, {"np", 1}, {"nac", 91}, {"cfl", 3000}, {"rob", 3}});
    loop.advance(1200);
    ASSERT_TRUE(boxTo().Theo_bt->visible());
    expectSound("lieng-layout-owes");
}

TEST_F(LiengLayout, AtTheShowdown) {
    revealed = [&] { expectSound("lieng-layout-showdown-reveal"); };
    showdown();
    expectSound("lieng-layout-showdown");
}

TEST_F(LiengLayout, AtTheEndWithTheResultOpen) {
    showdown();
    ASSERT_FALSE(result.empty());
    auto dialog = host->globalComponents->compoMatchResult();
    dialog->ResultData = result;
    dialog->ParseDataMatchResult();
    click(*widgets().ketQuanVanTruoc_btn());
    loop.advance(1500);
    dialogOpen = true;
    auto check = table();
    dialogOpen = false;
    hosttest::addMatchResult(check, *host);
    // Every player's row, with its name, hand and coin, shows whole without a scroll.
    const auto& rows = *dialog->mainMovie->listContent();
    ASSERT_EQ(rows.numChildren(), 6);
    for (int i = 0; i < rows.numChildren(); ++i) {
        const auto& row = static_cast<const runtime::Sprite&>(*rows.getChildAt(i));
        // Its backdrop, which holds its name, hand and coin, ends within the list's window.
        runtime::Rectangle backdrop;
        row.graphics().addBounds(runtime::Matrix{}, backdrop);
        EXPECT_LE(row.y() + backdrop.y + backdrop.height, host::MatchResult::LIST_HEIGHT)
            << "row " << i + 1 << " lies below the list's window";
    }
    expectSound(check, "lieng-layout-end");
}

// Before the first deal, and the next deal after the result was read and closed.
TEST_F(LiengLayout, BeforeTheDealAndTheNextDeal) {
    loop.advance(1500);
    closeTopUp();
    expectSound("lieng-layout-before-deal");
    showdown();
    auto dialog = host->globalComponents->compoMatchResult();
    dialog->ResultData = result;
    dialog->ParseDataMatchResult();
    click(*widgets().ketQuanVanTruoc_btn());
    loop.advance(1500);
    dialog->Hide();
    loop.advance(3000);
    startAndDeal();
    expectSound("lieng-layout-next-deal");
}

// Two at the table, the other places free seats.
class LiengTwoSeatLayout : public LiengLayout {
  protected:
    LiengTwoSeatLayout() : LiengLayout(1, 2) {}
};

TEST_F(LiengTwoSeatLayout, BeforeTheDealAtItAndInPlay) {
    loop.advance(1500);
    closeTopUp();
    expectSound("lieng-layout-two-before-deal");
    pm(start(2));
    loop.advance(100 * 3 + 800);
    pm(deal(2));
    loop.advance(700);
    expectSound("lieng-layout-two-deal");
    loop.advance(2300);
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 3000}, {"np", 1}, {"nac", 91}, {"cfl", 3000}, {"rob", 3}});
    loop.advance(1200);
    ASSERT_TRUE(boxTo().Theo_bt->visible());
    expectSound("lieng-layout-two-owes");
}

// A viewer at a board with one player seated: the free seats' sit buttons round the table.
class LiengViewerLayout : public LiengLayout {
  protected:
    LiengViewerLayout() : LiengLayout(-1, 2) {}
};

TEST_F(LiengViewerLayout, BeforeTheMatch) {
    loop.advance(1500);
    ASSERT_TRUE(game->table().positionButton(3)->visible());
    expectSound("lieng-layout-viewer");
}

// A viewer of a match of three: every hand a row of backs at its seat, the turn at one of them.
class LiengViewerInPlayLayout : public LiengLayout {
  protected:
    LiengViewerInPlayLayout() : LiengLayout(-1, 4) {}
};

TEST_F(LiengViewerInPlayLayout, TheRunningMatch) {
    loop.advance(1500);
    json upi = players(3);
    for (auto& p : upi)
        p["uid"] = 1001 + p["pn"].get<int>();
    pm({{"cmd", 0}, {"dp", 1}, {"upi", upi}, {"c", 1000}});
    loop.advance(100 * 4 + 800);
    json d = deal(3);
    d["lc"][0] = json::array({52, 52, 52});
    pm(d);
    loop.advance(3000);
    expectSound("lieng-layout-viewer-play");
}

// The top-up dialog covers the table: its chips, confirm and close are reached by a press.
TEST_F(LiengLayout, TheTopUpDialog) {
    ASSERT_TRUE(game->table().bets.hasDonTay());
    auto& dialog = game->table().bets.showDonTay();
    ASSERT_TRUE(dialog.visible());
    support::LayoutCheck check(*stage);
    check.control(dialog.btDonOK, "confirm").control(dialog.closeButton, "close");
    for (const char* chip : {"ph1", "ph5", "ph10", "phMax"})
        check.control(dialog.dialog->getChildByName(chip), chip);
    check.expectSound("lieng-layout-top-up");
}

}  // namespace
