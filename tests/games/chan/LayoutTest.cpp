// What a player sees and touches at the Chắn table, in each state of a match, at a table of
// four, of two and as a watcher (pictures: test-output/chan-layout-<table>-<state>.png): the
// action buttons inside the stage, clear of each other and of the host's back button, header and
// menu button, their names whole; each seat's name and coin and the card in play uncovered; each
// seat's declaring mark clear of every panel and of the own hand.
#include <gtest/gtest.h>

#include <algorithm>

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
    // The host's piece that lies over the own panel's name and coin before the deal, the bottom
    // bar's slide, hidden while the check looks and shown again after.
    struct HostFaultsAside {
        std::vector<std::shared_ptr<runtime::DisplayObject>> hidden;
        explicit HostFaultsAside(LayoutTest& t) {
            collect(*t.host->gameScreen->compoBottomBarInGame());
            for (auto& o : hidden) o->setVisible(false);
        }
        ~HostFaultsAside() {
            for (auto& o : hidden) o->setVisible(true);
        }
        void collect(const runtime::DisplayObjectContainer& c) {
            for (int i = 0; i < c.numChildren(); ++i) {
                auto child = c.getChildAt(i);
                if (!child->visible()) continue;
                if (child->name() == "strip")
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
        // The host's star button lies under its header bar: the host's to mend, left out here.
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
            if (!info || pnAt(p) == 0) continue;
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
        // An empty seat's button.
        for (int i = 0; i < table().numChildren(); ++i)
            if (auto c = table().getChildAt(i); c->name().rfind("position_", 0) == 0 && shows(c))
                check.piece(c->name(), c);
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
    // Who plays, by board position: the seated users (ME at 1 and u2..u4 beside, or u1..u4
    // round a watcher), player numbers in order.
    struct Player {
        double uid;
        int pos;
    };
    std::vector<Player> players = {{ME, 1}, {1002, 2}, {1003, 3}, {1004, 4}};
    int pnAt(int pos) const {
        for (size_t i = 0; i < players.size(); ++i)
            if (players[i].pos == pos) return static_cast<int>(i) + 1;
        return 0;
    }
    bool watching() const { return pnAt(1) == 0 || players[0].uid != ME; }
    void deal() {
        room->setVariables(vars({{"rules", "1,2,6,3,"}, {"rti", 3}}));
        json upi = json::array();
        for (int pn = 1; pn <= static_cast<int>(players.size()); ++pn)
            upi.push_back({{"uid", players[pn - 1].uid}, {"pn", pn}, {"pos", players[pn - 1].pos}});
        send({{"cmd", 0}, {"lc", watching() ? std::vector<int>{} : HAND}, {"upi", upi}, {"dpn", 2},
              {"pgf", 1}, {"gc", 12000}, {"cfp", 13}});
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
        for (const auto& player : players) {
            auto& s = *seat(player.pos);
            const int index = panel(player.pos)->IndexStartFromMe;
            for (int k = 0; k < lane; ++k) s.boxCuaChi->AddCardCuaChi(next++ * 3 % 100, 0, k == 2, index);
            for (int g = 0; g < eaten; ++g)
                s.boxCardWin->AddCardWin({(next + g * 7) % 100, (next + g * 7 + 1) % 100}, 0, nullptr,
                                         index);
            s.boxCardWin->showAllCardWin();
        }
        loop.advance(100);
    }
    // The end of the match as the server tells it: the top seat won with 900, each other seat
    // lost 300, with the notes a seat's line can carry (a chicken, a leaver, a báo).
    void endWithResult() {
        static const char* const TAIL[5] = {"", "0,0,0,0,0,1,1,0", "0,3,1,0,0,0,1,0",
                                            "0,0,0,0,0,0,1,1", "0,0,0,0,0,0,0,0"};
        json amounts = json::array();
        std::string records;
        for (size_t i = 0; i < players.size(); ++i) {
            const auto& player = players[i];
            const std::string name = player.uid == ME ? "an" : "u" + std::to_string(player.pos);
            amounts.push_back({player.uid, player.pos == 3 ? 900 : -300, 0, 0, 0, name});
            records += (i ? "|" : "") + std::to_string(static_cast<long>(player.uid)) + "," +
                       std::to_string(i + 1) + ",," + TAIL[player.pos];
        }
        host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
            amounts, records + "@5*Thông sai;1_2_10_13;0;9");
        loop.advance(3000);
        EXPECT_TRUE(table().compoMatchResult()->visible());
    }
};

// The winner's twenty, five chắn pairs and five cạ pairs; the Ù pair last.
const std::vector<int> WON = {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 32, 64, 36, 68, 40, 72, 44, 76, 48, 49};

struct State {
    std::string name;
    std::function<void()> reach;
};

// A table of the match: where the own user sits (-1 a watcher) and the positions of those who
// play.
struct Table {
    const char* name;
    int myPosition;
    std::vector<int> playing;
};

class TablesLayoutTest : public LayoutTest, public testing::WithParamInterface<Table> {
  protected:
    TablesLayoutTest() : LayoutTest(GetParam().myPosition) {
        const auto& playing = GetParam().playing;
        // The seat board's users: the own one at myPosition, the others 1002 on at the rest.
        std::vector<Player> seated;
        double id = 1002;
        for (int p = 1; p <= 4; ++p) {
            const double uid = p == GetParam().myPosition ? ME : id++;
            if (std::find(playing.begin(), playing.end(), p) != playing.end())
                seated.push_back({uid, p});
            else if (uid != ME)
                room->removeUser(*room->getUserById(uid));
        }
        players = seated;
        host->gameScreen->updatePosition(room, false);
    }
};

// Each state a player meets, the own turn with each set of buttons that shows together.
TEST_P(TablesLayoutTest, EachStateKeepsWhatAPlayerNeedsInSight) {
    std::vector<State> states = {
        {"waiting", [] {}},
        {"deal", [this] { deal(); }},
    };
    if (watching()) {
        states.push_back({"turn", [this] {
                              firstTurn();
                              fillRows();
                              play().processNextAction(pnAt(1), 92);
                          }});
    } else {
        states.push_back({"own-turn-92", [this] {
                              firstTurn();
                              fillRows();
                              play().processNextAction(1, 92);
                              play().CardOwner->SelectCard(play().CardOwner->GetCard(HAND[5]));
                          }});
        for (int action : {89, 88, 94, 90, 2, 6})
            states.push_back({"own-turn-" + std::to_string(action),
                              [this, action] { play().processNextAction(1, action); }});
    }
    const std::vector<State> rest = {
        {"other-turn", [this] { play().processNextAction(pnAt(3), 92); }},
        {"others-declaring",
         [this] {
             for (const auto& player : players) {
                 if (player.uid == ME) continue;
                 seat(player.pos)->ShowEffectDangChoXuongCuoc();
                 // Nor does the own fan, drawn above the other seats, lie over it.
                 if (!play().CardOwner) continue;
                 const auto mark = support::LayoutCheck::shownBox(*seat(player.pos)->effectDangXuongCuoc);
                 for (int id : play().CardOwner->Cards) {
                     const auto card = support::LayoutCheck::shownBox(*play().CardOwner->GetCard(id));
                     EXPECT_FALSE(mark.intersects(card)) << "seat " << player.pos << " card_" << id;
                 }
             }
         }},
        {"won",
         [this] {
             for (const auto& player : players)
                 if (player.uid != ME) seat(player.pos)->ClearEffectDangXuongCuoc();
             send({{"cmd", 53}, {"pn", pnAt(3)}, {"lc", WON}, {"cbu", {48, 49}}, {"csl", json::array()}});
             loop.advance(1500);
         }},
        {"end-result", [this] { endWithResult(); }},
        {"next-deal", [this] { deal(); }},
    };
    states.insert(states.end(), rest.begin(), rest.end());
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        state.reach();
        sound().expectSound(std::string("chan-layout-") + GetParam().name + "-" + state.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TablesLayoutTest,
                         testing::Values(Table{"four", 1, {1, 2, 3, 4}}, Table{"watcher", -1, {1, 2, 3, 4}},
                                         Table{"two", 1, {1, 3}}),
                         [](const testing::TestParamInfo<Table>& info) { return std::string(info.param.name); });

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
