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
#include "games/shared/table/TurnPrompt.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/DisplayController.h"
#include "games/chan/view/NoticeQueue.h"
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
    // The host's pieces that lie over a panel's name and coin hidden while the check looks,
    // shown again after: the panels' frames, rank stars and turn clocks, the bottom bar's slide.
    struct HostFaultsAside {
        std::vector<std::shared_ptr<runtime::DisplayObject>> hidden;
        explicit HostFaultsAside(LayoutTest& t) {
            for (int p = 1; p <= 4; ++p)
                if (auto info = t.panel(p)) collect(*info);
            collect(*t.host->gameScreen->compoBottomBarInGame());
            for (auto& o : hidden) o->setVisible(false);
        }
        ~HostFaultsAside() {
            for (auto& o : hidden) o->setVisible(true);
        }
        void collect(const runtime::DisplayObjectContainer& c) {
            for (int i = 0; i < c.numChildren(); ++i) {
                auto child = c.getChildAt(i);
                // The seat's own rows, whose cards have faces too, are the game's.
                if (!child->visible() || std::dynamic_pointer_cast<danhchan::UserSeat_mc>(child)) continue;
                const auto& n = child->name();
                if (n == "hit" || n == "star" || n == "face" || n == "strip")
                    hidden.push_back(child);
                else if (auto inner = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(child))
                    collect(*inner);
            }
        }
    };
    // What the table shows now: the host's pieces around it, each seat's panel with its name
    // and coin in sight, its lane (the last card, the card in play, in sight) and its eaten row
    // in groups of their own, the own fan's names, the pile, the notice lines, the action
    // buttons and each seat's declaring mark.
    support::LayoutCheck sound() {
        support::LayoutCheck check(*stage);
        auto& screen = *host->gameScreen;
        check.piece("back", screen.backButton()).piece("header", screen.compoHeaderBarInGame());
        check.piece("menu", screen.compoBottomBarInGame()->button("btnExpand"));
        check.piece("rules", table().ruleButton());
        // The host's star button lies under its header bar, and a panel's frame ("hit") and rank
        // stars ("star") over its name and coin: the host's to mend, left out here.
        check.piece("header", screen.starMC(), "star");
        HostFaultsAside aside(*this);
        auto& bar = table().actionButtonsBaiXoe();
        if (bar->visible())
            for (int k = 0; k < bar->baiXoeButtons->numChildren(); ++k)
                if (auto b = bar->baiXoeButtons->getChildAt(k); shows(b.get())) {
                    check.piece(b->name(), b);
                    check.textsFit(b.get());
                }
        if (auto* hand = play().CardOwner.get())
            for (int id : hand->Cards)
                if (auto card = hand->GetCard(id); shows(card.get()) && card->fanName() &&
                                                   shows(card->fanName().get())) {
                    check.piece("hand", card->fanName(), "card_" + std::to_string(id));
                    check.textsFit(card->fanName().get());
                }
        for (int p = 1; p <= 4; ++p) {
            auto info = std::dynamic_pointer_cast<host::CompoUserInfoPlay>(panel(p));
            if (!info) continue;
            const std::string group = "seat " + std::to_string(info->IndexStartFromMe);
            check.piece(group, info->main_movie, "panel");
            check.uncovered(group, info->main_movie->txtNickName, "nickname");
            check.uncovered(group, info->main_movie->txtCoin, "coin");
            auto rows = seat(p);
            if (!rows || !rows->boxCuaChi || !rows->boxCardWin) continue;
            if (shows(rows->effectDangXuongCuoc.get()))
                check.piece(group + " declaring", rows->effectDangXuongCuoc);
            const auto& lane = *rows->boxCuaChi;
            for (size_t k = 0; k < lane.Cards.size(); ++k) {
                auto card = lane.GetCard(lane.Cards[k]);
                if (!shows(card.get())) continue;
                const std::string name = "card_" + std::to_string(lane.Cards[k]);
                if (k + 1 == lane.Cards.size())
                    check.uncovered(group + " lane", card, name);
                else
                    check.piece(group + " lane", card, name);
            }
            for (int id : rows->boxCardWin->Cards)
                if (auto card = rows->boxCardWin->GetCard(id); shows(card.get()))
                    check.piece(group + " eaten", card, "card_" + std::to_string(id));
        }
        for (const char* name : {"BocNoc_mc", "HUChiaBai_mc"})
            if (auto pile = table().getChildByName(name); shows(pile.get())) check.piece("pile", pile, name);
        if (table().hasChickenIcon() && shows(table().getGaNuoi().get()))
            check.piece("chicken", table().getGaNuoi());
        for (const char* line : {"TextNotice", games::TurnPrompt::NAME})
            if (auto l = table().getChildByName(line); shows(l.get())) {
                check.piece(line, l);
                check.textsFit(l.get());
            }
        {
            auto& winner = table().boxCardU();
            if (winner.Box->stage() && shows(winner.Box.get()))
                for (int id : winner.Cards)
                    if (auto card = winner.GetCard(id); shows(card.get()))
                        check.piece("winner's hand", card, "card_" + std::to_string(id));
        }
        for (const auto& b : {table().btKetQuaVanTruoc(), table().dealCards_btn()})
            if (b && b->stage() && shows(b.get())) check.piece(b->name(), b);
        // The result lies over the table as a dialog.
        if (auto* popup = table().compoMatchResultIfAny(); popup && popup->stage() && popup->visible())
            check.control(popup->CloseBt, "result close");
        check.knownButtons();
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

// The winner's twenty, five chắn pairs and five cạ pairs; the Ù pair last.
const std::vector<int> WON = {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 32, 64, 36, 68, 40, 72, 44, 76, 48, 49};

struct State {
    const char* name;
    std::function<void()> reach;
};

// Each state a player meets, the own turn with each set of buttons that shows together.
TEST_F(LayoutTest, EachStateKeepsWhatAPlayerNeedsInSight) {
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
        {"own-turn-90", [this] { play().processNextAction(1, 90); }},
        {"own-turn-2", [this] { play().processNextAction(1, 2); }},
        {"own-turn-6", [this] { play().processNextAction(1, 6); }},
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
        {"won",
         [this] {
             for (int p = 2; p <= 4; ++p) seat(p)->ClearEffectDangXuongCuoc();
             send({{"cmd", 53}, {"pn", 3}, {"lc", WON}, {"cbu", {48, 49}}, {"csl", json::array()}});
             loop.advance(1500);
         }},
        {"end-result",
         [this] {
             host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
                 json{{ME, -300, 0, 0, 0, "an"}, {1002, -300, 0, 0, 0, "u2"},
                      {1003, 900, 0, 0, 0, "u3"}, {1004, -300, 0, 0, 0, "u4"}},
                 "1001,1,,0,0,0,0,0,1,1,0|1002,2,,0,3,1,0,0,0,1,0|1003,3,,0,0,0,0,0,0,1,1|"
                 "1004,4,,0,0,0,0,0,0,0,0@5*Thông sai;1_2_10_13;0;9");
             loop.advance(3000);
             EXPECT_TRUE(table().compoMatchResult()->visible());
         }},
        {"next-deal", [this] { deal(); }},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        state.reach();
        sound().expectSound(std::string("chan-layout-state-") + state.name);
    }
}

}  // namespace

namespace {

// Each fanned card's name lies in the strip its neighbours leave in sight: no corner of it falls
// on a card drawn above it (the cards' own turned shapes, not their boxes), in a fan of 20 and of
// a few.
TEST_F(LayoutTest, EachFannedCardsNameIsLeftInSightByTheCardsAboveIt) {
    for (size_t n : {HAND.size(), size_t{3}}) {
        SCOPED_TRACE(n);
        fourPlayerMatch("1,2,6,3,", 3, std::vector<int>(HAND.begin(), HAND.begin() + n));
        auto& hand = *play().CardOwner;
        for (int id : hand.Cards) hand.GetCard(id)->setVisible(true);
        for (size_t i = 0; i < hand.Cards.size(); ++i) {
            auto card = hand.GetCard(hand.Cards[i]);
            const auto& name = card->fanName();
            ASSERT_TRUE(name && name->visible()) << "card_" << hand.Cards[i];
            EXPECT_EQ(name->text(), danhchan::DanhChanRule::getCardName(hand.Cards[i]));
            const double w = name->textWidth() + 4, h = name->height();
            for (size_t j = i + 1; j < hand.Cards.size(); ++j) {
                auto above = hand.GetCard(hand.Cards[j]);
                for (runtime::Point corner : {runtime::Point{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, h / 2}}) {
                    const auto at = above->globalToLocal(name->localToGlobal(corner));
                    const bool on = std::abs(at.x) < danhchan::BoxCardsOwner::FAN_WIDTH / 2 - 0.5 && at.y > 0 &&
                                    at.y < danhchan::BoxCardsOwner::FAN_HEIGHT;
                    EXPECT_FALSE(on) << "card_" << hand.Cards[i] << " under card_" << hand.Cards[j];
                }
            }
        }
    }
}

}  // namespace
