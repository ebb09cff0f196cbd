// Chắn matches against computer players on the game-server stand-in, played through the host and
// the module as a player does (a hand card selected, then the button the turn shows; the draw
// pile), with the table compared with the server's after each own move and at the next deal,
// and the connection dropped after the k-th server message for a spread of k over the whole
// match: the resume's snapshot and the table the module rebuilt from it are the server's, and
// the match goes on to its end and the next deal.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/BoxCardsOwner.h"
#include "standin/GameStandinFixture.h"
#include "support/StandinMatch.h"

namespace {

using namespace chantest;
using standintest::kTester;
using R = danhchan::DanhChanRule;

// Where the resume of a drop after the k-th server message lands in the scripted match (its
// deal is seeded; 60 messages from the pile choice to the result, play ending with the 49th
// and the ù, the declaration and the pile following at once, the computer winner declaring
// 2.7 s later): in play, in the declaration, in the result of an end the drop missed (it comes
// with the resume), or in the result of one it had seen.
enum class At { Play, Declaration, MissedEnd, SeenEnd };
struct Drop {
    int k;
    At at;
};
void PrintTo(const Drop& drop, std::ostream* out) {
    *out << "k=" << drop.k;
}

std::vector<int> sorted(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}
std::vector<int> flat(const json& groups) {
    std::vector<int> out;
    for (const auto& g : groups)
        for (const auto& c : g) out.push_back(c.get<int>());
    return sorted(out);
}

class ChanOnTheStandin : public support::StandinMatch<ModuleFixture>,
                         public ::testing::WithParamInterface<Drop> {
  protected:
    // Without bỏ ù the server declares the win; the winner's 60 s declaration runs out when
    // the own hand wins.
    ChanOnTheStandin() : StandinMatch({.gameId = 250, .rules = "", .seats = 4, .steps = 6000, .settle = 500}) {
        listeners += sorv::SorvClient::getInstance().addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](sorv::SorvServerEvent& e) {
                if (e.data.command.command != "recodt") return;
                // The server's match as it stood when it sent the snapshot.
                snapshot = e.data.command.content;
                atSnapshot = state();
            });
    }

    danhchan::ActionButtonsController& bar() { return *table().actionButtonsBaiXoe(); }

    bool myTurn() override {
        const json s = state();
        return s["running"] == true && s["phase"] == "playing" && play().MPlayerNo > 0 &&
               s["turn"] == play().MPlayerNo && play().mainBoard.currentPlayer == play().MPlayerNo &&
               play().CardOwner && !play().CardOwner->Cards.empty() && !table().huChiaBaiIfAny();
    }

    // Tapped when shown; whether it was.
    template <class Button>
    bool tap(const std::shared_ptr<Button>& b) {
        if (!b || !b->visible() || !b->mouseEnabled()) return false;
        pointer.tap(*b);
        return true;
    }
    bool selectAndTap(int card, const std::shared_ptr<runtime::SimpleButton>& b) {
        auto sprite = play().CardOwner->GetCard(card);
        if (!sprite) return false;
        play().CardOwner->SelectCard(sprite);
        if (tap(b)) return true;
        play().CardOwner->UnSelectCard();
        return false;
    }

    // Chíu when offered; an eat with the first hand card the table lets eat; else a draw or a
    // pass; a discard (or give-back) of the first card the table lets go.
    void act() override {
        const json s = state();
        const int action = s["action"];
        const int inPlay = s["card"];
        const size_t sent = server->commandsFrom(kTester).size();
        const auto hand = play().CardOwner->Cards;
        auto& b = *bar().baiXoeButtons;
        bool done = false;
        if (action == 94 || action == 88 || action == 89) done = tap(b.btnChiu);
        if (!done && (action == 90 || action == 92 || action == 88 || action == 89)) {
            for (int card : hand)
                if (!done && (R::isChan(card, inPlay) || R::isCa(card, inPlay)))
                    done = selectAndTap(card, b.btnAn);
            if (!done) done = tap(b.btnDuoi) || tap(table().BocNoc_mc()->bocNoc_btn);
        }
        if (!done && (action == 2 || action == 6))
            for (int card : hand)
                if (!done) done = selectAndTap(card, action == 2 ? b.btnDanh : b.btnTraCua);
        ++turns;
        if (!done) {
            // Nothing the table lets go: the clock runs out and the server plays the turn.
            loop.advance(1000);
            return;
        }
        ++moves;
        loop.runUntil([&] {
            return server->commandsFrom(kTester).size() > sent || !server->online(kTester);
        });
        sync();
        loop.advance(1500);  // the flights land and the lanes show
        // What was missed while the connection was down is the resume's to rebuild.
        if (drops == 0 && server->online(kTester)) expectTheTable();
    }

    // After a resume: the snapshot, then the table the module rebuilt from it once its fans
    // have opened and what came after it has landed.
    void expectTheServersTable() override {
        expectTheSnapshot();
        if (snapshot.is_null() || atSnapshot["running"] != true || atSnapshot["phase"] != "playing")
            return;
        sync();
        loop.advance(1500);
        const int before = checks;
        expectTheTable(&snapshot);
        rebuilt += checks - before;
    }

    // The resume's snapshot against the server's match: the own hand, every seat's hand size,
    // lane and eaten groups, the pile, the turn and the card in play.
    void expectTheSnapshot() {
        const json& s = atSnapshot;
        if (snapshot.is_null() || s["running"] != true) return;
        ++checks;
        const bool playing = s["phase"] == "playing";
        EXPECT_EQ(snapshot["np"], playing ? s["turn"] : json(0));
        EXPECT_EQ(snapshot["na"], playing ? s["action"] : json(0));
        EXPECT_EQ(snapshot["c"], playing ? s["card"] : json(-1));
        EXPECT_EQ(snapshot["rct"], s["pile"].size());
        ASSERT_EQ(snapshot["mt"].size(), s["players"].size());
        for (size_t i = 0; i < s["players"].size(); ++i) {
            const json& p = s["players"][i];
            const json& r = snapshot["mt"][i];
            EXPECT_EQ(r["uid"], p["uid"]);
            EXPECT_EQ(r["pn"], p["pn"]);
            EXPECT_EQ(r["sc"], p["hand"].size());
            EXPECT_EQ(r["bct"], p["lane"]);
            EXPECT_EQ(r["ccl"], p["eaten"]);
            if (p["uid"] == kTester) {
                EXPECT_EQ(snapshot["lc"], p["hand"]);
            }
        }
    }

    // The next match, started by the owner once the board has rested: its deal builds the
    // table afresh, the server's.
    void expectTheNextDealToBeTheServers() {
        loop.advance(8000);
        ASSERT_FALSE(playing());
        host->controller->requestStartGame(
            {{"bc", 1000}, {"to", 20}, {"rules", setup.rules}, {"isolo", false}, {"isGopGa", false}});
        for (int i = 0; i < 100 && !(playing() && state()["phase"] == "playing"); ++i) loop.advance(200);
        ASSERT_EQ(state()["phase"], "playing");
        sync();
        loop.advance(2000);
        const size_t before = checks;
        expectTheTable();
        EXPECT_GT(checks, before);
    }

    // The module's table against the server's match: seats by player number and position with
    // their coins, the own hand, every lane and eaten row, the pile, the turn and its clock;
    // after a resume also the fans of backs, which show the hands of its snapshot (the deal's
    // fans keep their twenty through the match).
    void expectTheTable(const json* resumedFrom = nullptr) {
        const json s = state();
        if (s["running"] != true || s["phase"] != "playing") return;
        ++checks;
        EXPECT_EQ(play().mainBoard.currentPlayer, s["turn"].get<int>());
        // The clock runs on the turn's seat (a chíu offer to another runs none).
        if (auto onTurn = play().getCompoUserInfoPlayByPlayerNo(s["turn"]); onTurn && s["action"] != 94) {
            EXPECT_TRUE(onTurn->clockRunning());
        }
        EXPECT_EQ(table().BocNoc_mc()->numRemainCard(), static_cast<int>(s["pile"].size()));
        for (size_t i = 0; i < s["players"].size(); ++i) {
            const json& p = s["players"][i];
            const int pn = p["pn"];
            const auto record = play().mainBoard.getUserByPlayerNo(pn);
            ASSERT_NE(record, nullptr) << pn;
            EXPECT_EQ(record->userId, p["uid"].get<double>()) << pn;
            EXPECT_EQ(record->position, p["pos"].get<int>()) << pn;
            auto seatPanel = panel(p["pos"]);
            ASSERT_NE(seatPanel, nullptr) << pn;
            EXPECT_EQ(seatPanel->UserId.get(), p["uid"].get<double>()) << pn;
            EXPECT_EQ(seatPanel->NoPlayer(), pn);
            EXPECT_EQ(seatPanel->Coin(), server->coin(p["uid"].get<int64_t>())) << pn;
            auto seat = play().getUserSeatByNoPlayer(pn);
            ASSERT_NE(seat, nullptr) << pn;
            if (resumedFrom && pn != play().MPlayerNo) {
                EXPECT_EQ(seat->boxCardXoe->backCount(), (*resumedFrom)["mt"][i]["sc"]) << pn;
            }
            EXPECT_EQ(sorted(seat->boxCuaChi->Cards), sorted(p["lane"].get<std::vector<int>>())) << pn;
            EXPECT_EQ(sorted(seat->boxCardWin->Cards), flat(p["eaten"])) << pn;
            if (pn == play().MPlayerNo) {
                ASSERT_TRUE(play().CardOwner);
                EXPECT_EQ(sorted(play().CardOwner->Cards), sorted(p["hand"].get<std::vector<int>>()));
            }
        }
    }

    // A drop that came with the end: the client is back while the result shows.
    void resumeAfterTheEnd() {
        ASSERT_TRUE(loop.runUntil([&] { return !server->online(kTester); }, 2000));
        resume(true);
    }

    int turns = 0, moves = 0, rebuilt = 0;
    json snapshot, atSnapshot;
};

TEST_F(ChanOnTheStandin, AMatchIsPlayedToItsResultWithTheTableTheServers) {
    startMatch();
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_GT(moves, 0);
    EXPECT_GT(checks, 0);
    expectTheNextDealToBeTheServers();
}

TEST_P(ChanOnTheStandin, AfterADropTheTableIsTheServersAndTheMatchGoesOnToTheNextDeal) {
    startMatch();
    const Drop drop = GetParam();
    server->dropAfter(kTester, drop.k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    if (drop.at == At::SeenEnd) {
        ASSERT_NO_FATAL_FAILURE(resumeAfterTheEnd());
    }
    EXPECT_EQ(drops, 1);
    const bool running = drop.at == At::Play || drop.at == At::Declaration;
    EXPECT_EQ(resumes, running ? 1u : 0u);
    if (running) {
        EXPECT_EQ(atSnapshot["phase"], drop.at == At::Play ? "playing" : "declaring");
    }
    EXPECT_EQ(rebuilt, drop.at == At::Play ? 1 : 0);
    expectTheNextDealToBeTheServers();
}

INSTANTIATE_TEST_SUITE_P(
    Spread, ChanOnTheStandin,
    ::testing::Values(Drop{1, At::Play}, Drop{3, At::Play}, Drop{10, At::Play}, Drop{20, At::Play},
                      Drop{25, At::Play}, Drop{30, At::Play}, Drop{40, At::Play}, Drop{45, At::Play},
                      Drop{47, At::Play}, Drop{48, At::Declaration}, Drop{49, At::MissedEnd},
                      Drop{50, At::MissedEnd}, Drop{51, At::MissedEnd}, Drop{52, At::MissedEnd},
                      Drop{55, At::MissedEnd}, Drop{59, At::SeenEnd}, Drop{60, At::SeenEnd}));

}  // namespace
