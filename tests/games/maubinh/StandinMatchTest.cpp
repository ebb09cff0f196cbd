// Mậu binh matches against computer players on the game-server stand-in, played through the
// host and the module as a player does: a whole match with a sort, a chi swap and a submit,
// and the same match with the connection dropped after the k-th server message for a spread of
// k: after each resume the table is the server's, and the match goes on to its result.
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchFixture.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "host/board/CompoMatchResult.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/popups/CompoNotify.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"
#include "standin/GameStandinFixture.h"

namespace {

using namespace binhtest;
using binh::Cards;
using sorv::SorvServerEvent;
using standintest::kTester;

Cards sorted(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

class StandinMatch : public ModuleFixture {
  protected:
    StandinMatch() {
        runtime::Settings::current().set("socket.payloadKey", standintest::kKey);
        auto options = standintest::GameStandinFixture::options();
        options.gameId = 34;
        options.computerDelayMs = 20000;  // the arranging lasts: resumes land in it
        server = std::make_unique<standin::GameStandin>(options);
        auto& client = sorv::SorvClient::getInstance();
        listeners += client.addEventListener(SorvServerEvent::RECEIVE_SERVER_DATA,
                                             [this](runtime::Event&) { ++frames; });
        listeners += client.addEventListener<SorvServerEvent>(
            SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](SorvServerEvent& e) {
                const auto& c = e.data.command;
                if (c.command == "recodt") ++resumes;
                // The end of the match: its message, or a resume's snapshot of the ended match.
                if (c.command == "em" || (c.command == "recodt" && c.content.value("Status", "") == "ENDED"))
                    ++ends;
            });
        host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(true);
    }
    ~StandinMatch() override {
        listeners.removeAll();
        server.reset();
    }

    sorv::RoomPtr joined() const { return host->global->joinedRoom(); }
    json state() const { return server->matchState(boardId); }
    json me() const {
        const json s = state();
        for (const auto& p : s["players"])
            if (p["uid"] == kTester) return p;
        return json();
    }

    // Logged in as the shell hands over, on a board of its own with 30 s to arrange, the match
    // started by the owner and dealt.
    void startMatch() {
        host->setWebConfig({{"userId", kTester},
                            {"email", "tester@example.com"},
                            {"pass", "srv-pass"},
                            {"gameId", 34},
                            {"serverAndPort", server->socketKey()}});
        loop.advance(500);
        ASSERT_TRUE(loop.runUntil([&] {
            return joined() && !joined()->IsGame() && !host->lobbyScreen->listBoard->isLoading();
        }));
        host->controller->createRoom(1000, 30, "", 4);
        ASSERT_TRUE(loop.runUntil([&] { return joined() && joined()->IsGame() && host->isGame(); }));
        boardId = static_cast<int64_t>(joined()->getId());
        host->controller->requestStartGame(
            {{"bc", 1000}, {"to", 30}, {"rules", ""}, {"isolo", false}, {"isGopGa", false}});
        ASSERT_TRUE(loop.runUntil([&] { return server->board(boardId)->playing; }));
    }

    void sync() {
        ASSERT_TRUE(loop.runUntil([&] { return frames >= server->framesSentTo(kTester); }, 5000))
            << frames << " of " << server->framesSentTo(kTester);
    }
    void press(const std::shared_ptr<runtime::MovieClip>& button) {
        ASSERT_TRUE(button->visible()) << button->name();
        pointer.tap(*button);
        loop.advance(600);
        sync();
    }
    bool arranging() {
        return gui().CardOwner && game->binhXong_btn()->visible() && state()["stage"] == "arranging";
    }

    // The player's arranging: a sort, the hand laid as the search would, the chi swap twice
    // (each reported) and the submit.
    void arrange() {
        // The board's settings, shown over the table at the first deal, agreed to first.
        const auto& notice = host->globalComponents->_compoNotify();
        if (notice && notice->visible()) {
            auto agree = notice->mainMovie->getChildByName("btnAgree");
            ASSERT_TRUE(agree && agree->visible());
            pointer.tap(*agree);
            ASSERT_FALSE(notice->visible());
        }
        press(game->sapXep_btn());
        const auto best = binh::ArrangementSearch(gui().CardOwner->Cards).best();
        gui().CardOwner->Cards = Cards(best.begin(), best.end());
        gui().CardOwner->Defragment();
        press(game->doiChi_btn());
        press(game->doiChi_btn());
        EXPECT_EQ(me()["arrangement"].get<Cards>(), Cards(best.begin(), best.end()));
        press(game->binhXong_btn());
        submitted = true;
    }

    // The client reconnects after its retry delay and the session is resumed.
    void resume() {
        const size_t before = resumes, endsBefore = ends;
        // After the end the resume brings nothing of the match.
        const auto resumed = [&] {
            return server->online(kTester) && (resumes > before || ends > endsBefore || endsBefore > 0);
        };
        loop.advance(2900);
        for (int i = 0; i < 50 && !resumed(); ++i) {
            loop.advance(10);
            loop.runUntil(resumed, 50);
        }
        ASSERT_TRUE(resumed());
        sync();
        ++drops;
    }

    // The module's table against the server's match: the hand, submitted or not, the
    // countdown, the seats' coins.
    void expectTheServersTable() {
        const json s = state();
        if (s["playing"] != true || s["stage"] != "arranging") return;
        ++checks;
        const json mine = me();
        auto& g = gui();
        EXPECT_EQ(g.MPlayerNo, mine["pn"]);
        ASSERT_NE(g.CardOwner, nullptr);
        EXPECT_EQ(sorted(g.CardOwner->Cards), sorted(mine["hand"].get<Cards>()));
        if (mine["submitted"] == true) {
            EXPECT_FALSE(game->binhXong_btn()->visible());
        } else {
            EXPECT_TRUE(game->binhXong_btn()->visible());
            EXPECT_EQ(g.CardOwner->Cards, mine["arrangement"].get<Cards>());
            const double left = s["remainMs"].get<double>() / 1000;
            auto t = game->mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer");
            ASSERT_NE(t, nullptr);
            EXPECT_NEAR(std::stod(t->text()), left, 1.5) << t->text();
        }
        for (const auto& p : s["players"]) {
            auto seatPanel = panel(p["pos"]);
            ASSERT_NE(seatPanel, nullptr);
            EXPECT_EQ(seatPanel->Coin(), server->coin(p["uid"].get<int64_t>()));
        }
    }

    void playToTheEnd() {
        for (int step = 0; step < 3000 && (ends == 0 || !server->online(kTester)) && !HasFatalFailure(); ++step) {
            if (!server->online(kTester)) {
                resume();
                expectTheServersTable();
                continue;
            }
            sync();
            if (!submitted && arranging()) {
                arrange();
                continue;
            }
            loop.advance(100);
        }
        // The reveal runs to its end on the client.
        loop.advance(20000);
    }

    std::unique_ptr<standin::GameStandin> server;
    runtime::ListenerGroup listeners;
    int64_t boardId = 0;
    size_t frames = 0, resumes = 0, ends = 0;
    int drops = 0, checks = 0;
    bool submitted = false;
};

TEST_F(StandinMatch, AWholeMatchAgainstComputersToItsResult) {
    startMatch();
    const double before = server->coin(kTester);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_TRUE(submitted);
    EXPECT_FALSE(server->board(boardId)->playing);
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_TRUE(game->ketQua_btn()->visible());
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->ResultData.empty());
    const auto self = sorv::SorvClient::getInstance().getME();
    EXPECT_EQ(panel(self->getPlayerId())->Coin(), server->coin(kTester));
    EXPECT_NE(server->coin(kTester), before);
}

// The computers are in before the person: after "Binh xong" the take-back is offered until the
// comparison, and taken it reopens the arranging until the hand is submitted again.
TEST_F(StandinMatch, APersonLastInMayTakeTheHandBackBeforeTheReveal) {
    auto options = standintest::GameStandinFixture::options();
    options.gameId = 34;
    options.computerDelayMs = 100;
    server = std::make_unique<standin::GameStandin>(options);
    startMatch();
    const auto othersIn = [&] {
        int n = 0;
        const json s = state();
        for (const auto& p : s["players"]) n += p["submitted"] == true ? 1 : 0;
        return n == 3;
    };
    for (int i = 0; i < 100 && !(arranging() && othersIn()) && !HasFatalFailure(); ++i) {
        loop.advance(100);
        sync();
    }
    ASSERT_TRUE(arranging() && othersIn());
    arrange();
    ASSERT_EQ(me()["submitted"], true);
    EXPECT_TRUE(game->doiBai_btn()->visible());
    press(game->doiBai_btn());
    EXPECT_EQ(me()["submitted"], false);
    EXPECT_TRUE(game->binhXong_btn()->visible());
    EXPECT_FALSE(game->doiBai_btn()->visible());
    loop.advance(3000);
    sync();
    EXPECT_EQ(state()["stage"], "arranging");
    EXPECT_EQ(ends, 0u);
    press(game->binhXong_btn());
    EXPECT_EQ(me()["submitted"], true);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_TRUE(game->ketQua_btn()->visible());
}

class DropResume : public StandinMatch, public ::testing::WithParamInterface<int> {};

TEST_P(DropResume, AfterTheResumeTheTableIsTheServersAndTheMatchEndsWithItsResult) {
    startMatch();
    server->dropAfter(kTester, GetParam());
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_FALSE(server->board(boardId)->playing);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(host->global->isPlaying());
    const auto self = sorv::SorvClient::getInstance().getME();
    EXPECT_EQ(*self->getVariable("c"), server->coin(kTester));
    EXPECT_EQ(panel(self->getPlayerId())->Coin(), server->coin(kTester));
}

INSTANTIATE_TEST_SUITE_P(Spread, DropResume, ::testing::Range(1, 11));

}  // namespace
