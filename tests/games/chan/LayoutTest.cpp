// What a player sees and touches at the Chắn table, in each state of a match (pictures:
// test-output/chan-layout-state-*.png): the action buttons inside the stage, clear of each other
// and of the host's back button, header and menu button, their names whole; each seat's
// declaring mark clear of every panel and of the own hand.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/ActionButtonsController.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "support/LayoutCheck.h"

namespace {

using support::shows;

using namespace chantest;

const std::vector<int> HAND = [] {
    std::vector<int> hand;
    for (int i = 0; i < 20; ++i) hand.push_back(i * 5);
    return hand;
}();

class LayoutTest : public TableFixture {
  protected:
    explicit LayoutTest(int myPosition = 1) : TableFixture(myPosition) {
        host->gameScreen->updateMatchId("Default_2", 100200001, true);
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
    }
    // The action buttons that show and the host's pieces around them, apart; each seat's
    // declaring mark clear of every panel.
    support::LayoutCheck sound() {
        support::LayoutCheck check(*stage);
        auto& screen = *host->gameScreen;
        check.piece("back", screen.backButton()).piece("header", screen.compoHeaderBarInGame());
        check.piece("menu", screen.compoBottomBarInGame()->button("btnExpand"));
        auto& bar = table().actionButtonsBaiXoe();
        if (bar->visible())
            for (int k = 0; k < bar->baiXoeButtons->numChildren(); ++k)
                if (auto b = bar->baiXoeButtons->getChildAt(k); shows(b.get())) {
                    check.piece(b->name(), b);
                    check.textsFit(b.get());
                }

        for (int p = 1; p <= 4; ++p) {
            auto info = std::dynamic_pointer_cast<host::CompoUserInfoPlay>(panel(p));
            if (!info) continue;
            const std::string group = "seat " + std::to_string(info->IndexStartFromMe);
            check.piece(group, info->main_movie, "panel");
            if (auto rows = seat(p); rows && shows(rows->effectDangXuongCuoc.get()))
                check.piece(group + " declaring", rows->effectDangXuongCuoc);
        }
        return check;
    }
    void deal() {
        room->setVariables(vars({{"rules", "1,2,6,3,"}, {"rti", 3}}));
        json upi = json::array();
        for (int p = 1; p <= 4; ++p) upi.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
        send({{"cmd", 0}, {"lc", HAND}, {"upi", upi}, {"dpn", 2}, {"pgf", 1}, {"gc", 12000}, {"cfp", 13}});
        loop.advance(3000);
    }
    void firstTurn() {
        deal();
        send({{"cmd", 97}, {"chg", 4}, {"cfp", 13}, {"pgf", 1}, {"na", 92}});
        loop.advance(2500);
    }
    // Every seat's lane and eaten row as full as a match makes them.
    void fillRows(int lane = 6, int eaten = 5) {
        int next = 1;
        for (int p = 1; p <= 4; ++p) {
            auto& s = *seat(p);
            const int index = panel(p)->IndexStartFromMe;
            for (int k = 0; k < lane; ++k) s.boxCuaChi->AddCardCuaChi(next++ * 3 % 100, 0, k == 2, index);
            for (int g = 0; g < eaten; ++g)
                s.boxCardWin->AddCardWin({(next + g * 7) % 100, (next + g * 7 + 1) % 100}, 0, nullptr,
                                         index);
            s.boxCardWin->showAllCardWin();
        }
        loop.advance(100);
    }
};

struct State {
    const char* name;
    std::function<void()> reach;
};

// Each state a player meets, the own turn with each set of buttons that shows together.
TEST_F(LayoutTest, EachStateKeepsTheButtonsAndTheDeclaringMarksSound) {
    const std::vector<State> states = {
        {"waiting", [] {}},
        {"deal", [this] { deal(); }},
        {"own-turn-92",
         [this] {
             firstTurn();
             fillRows();
             play().processNextAction(1, 92);
             play().CardOwner->SelectCard(play().CardOwner->GetCard(HAND[5]));
         }},
        {"own-turn-89", [this] { play().processNextAction(1, 89); }},
        {"own-turn-88", [this] { play().processNextAction(1, 88); }},
        {"own-turn-94", [this] { play().processNextAction(1, 94); }},
        {"other-turn", [this] { play().processNextAction(3, 92); }},
        {"others-declaring",
         [this] {
             for (int p = 2; p <= 4; ++p) {
                 seat(p)->ShowEffectDangChoXuongCuoc();
                 // Nor does the own fan, drawn above the other seats, lie over it.
                 const auto mark = support::LayoutCheck::shownBox(*seat(p)->effectDangXuongCuoc);
                 for (int id : play().CardOwner->Cards) {
                     const auto card = support::LayoutCheck::shownBox(*play().CardOwner->GetCard(id));
                     EXPECT_FALSE(mark.intersects(card)) << "seat " << p << " card_" << id;
                 }
             }
         }},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        state.reach();
        sound().expectSound(std::string("chan-layout-state-") + state.name);
    }
}

}  // namespace
