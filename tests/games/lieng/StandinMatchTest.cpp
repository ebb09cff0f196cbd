// Liêng matches against computer players on the game-server stand-in, played through the host
// and the module as a player does (the top-up dialog, then the raise panel on each own turn),
// with the connection dropped after the k-th server message for a spread of k: after each
// resume the table is the server's, and the match goes on to its result.
#include <gtest/gtest.h>

#include "LiengFixture.h"
#include "games/lieng/view/BoxCards.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/popups/CompoNotify.h"
#include "sorv/entities/Room.h"
#include "standin/GameStandinFixture.h"

namespace {

using namespace liengtest;
using sorv::SorvServerEvent;
using standintest::kTester;

// The connection closes after the k-th server message after the start. Later drops miss the
// end of the match (the computer players play on meanwhile): it comes with the resume.
struct Drop {
    int k;
    bool matchRunsAtResume;
};
void PrintTo(const Drop& drop, std::ostream* out) {
    *out << "k=" << drop.k;
}

class LiengOnTheStandin : public ModuleFixture, public ::testing::WithParamInterface<Drop> {
  protected:
    LiengOnTheStandin() {
        runtime::Settings::current().set("socket.payloadKey", standintest::kKey);
        auto o = standintest::GameStandinFixture::options();
        o.gameId = 200;
        server = std::make_unique<standin::GameStandin>(o);
        auto& client = sorv::SorvClient::getInstance();
        listeners += client.addEventListener(SorvServerEvent::RECEIVE_SERVER_DATA,
                                             [this](runtime::Event&) { ++frames; });
        listeners += client.addEventListener<SorvServerEvent>(
            SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](SorvServerEvent& e) {
                if (e.data.command.command == "recodt") ++resumes;
                if (e.data.command.command == "em") ++ends;
            });
    }
    ~LiengOnTheStandin() override {
        listeners.removeAll();
        server.reset();
    }

    sorv::RoomPtr joined() const { return host->global->joinedRoom(); }
    json state() const { return server->matchState(boardId); }
    bool playing() const { return server->board(boardId)->playing; }

    void sync() {
        ASSERT_TRUE(loop.runUntil([&] { return frames >= server->framesSentTo(kTester); }, 5000));
    }

    // Logged in as the shell hands over, on a board of its own: the top-up dialog that opens
    // for the own seat is confirmed with ten bets, then the owner starts.
    void startMatch() {
        host->setWebConfig({{"userId", kTester},
                            {"email", "tester@example.com"},
                            {"pass", "srv-pass"},
                            {"gameId", 200},
                            {"serverAndPort", server->socketKey()}});
        loop.advance(500);
        ASSERT_TRUE(loop.runUntil([&] {
            return joined() && !joined()->IsGame() && !host->lobbyScreen->listBoard->isLoading();
        }));
        host->controller->createRoom(1000, 20, "", 6);
        ASSERT_TRUE(loop.runUntil([&] { return joined() && joined()->IsGame() && host->isGame(); }));
        boardId = static_cast<int64_t>(joined()->getId());
        ASSERT_TRUE(loop.runUntil([&] { return game->hasDonTay() && game->showDonTay().visible(); }));
        agreeToTheNotice();  // the board's settings, over the dialog
        auto& dialog = game->showDonTay();
        dialog.pressChip("ph10");
        click(*dialog.btDonOK);
        ASSERT_TRUE(loop.runUntil([&] {
            auto own = game->getCompoUserInfoPlayByUserId(kTester);
            return own && own->Coin() == 10000;
        }));
        host->controller->requestStartGame(
            {{"bc", 1000}, {"to", 20}, {"rules", ""}, {"isolo", false}, {"isGopGa", false}});
        ASSERT_TRUE(loop.runUntil([&] { return playing(); }));
    }

    void agreeToTheNotice() {
        const auto& notice = host->globalComponents->_compoNotify();
        if (notice && notice->visible())
            if (auto agree = notice->mainMovie->getChildByName("btnAgree")) {
                click(*agree);
            }
    }

    bool myTurn() {
        return game->MPlayerNo > 0 && boxTo().isShow() && !game->isDealling &&
               state()["toAct"] == game->MPlayerNo;
    }

    // A check when nothing is owed (a raise of one bet in every third such turn), else a call.
    void act() {
        agreeToTheNotice();
        const size_t sent = server->commandsFrom(kTester).size();
        ++turns;
        if (boxTo().model.isShowTo) {
            if (turns % 3 == 0) {
                boxTo().pressChip("Mc10x");
                click(*boxTo().To_bt);
            } else {
                click(*boxTo().KhongTo_bt);
            }
        } else {
            click(*boxTo().Theo_bt);
        }
        loop.runUntil([&] {
            return server->commandsFrom(kTester).size() > sent || !server->online(kTester);
        });
    }

    void resume() {
        const size_t before = resumes, endsBefore = ends;
        const auto resumed = [&] {
            return server->online(kTester) && (resumes > before || ends > endsBefore);
        };
        loop.advance(2900);
        for (int i = 0; i < 50 && !resumed(); ++i) {
            loop.advance(10);
            loop.runUntil(resumed, 50);
        }
        ASSERT_TRUE(resumed());
        sync();
        loop.advance(1500);  // the chips of the rebuild land
        ++drops;
    }

    // The module's table against the server's match: records, own cards, folds, round bets,
    // pots, the turn and the stacks.
    void expectTheServersTable() {
        const json s = state();
        if (s["running"] != true) return;
        ++checks;
        const int toAct = s["toAct"];
        if (toAct) {
            EXPECT_EQ(game->mainBoard.currentPlayer, toAct);
        }
        double potSum = 0;
        for (const auto& p : s["players"]) {
            const int pn = p["pn"];
            const auto* record = game->mainBoard.getUserByPlayerNo(pn);
            ASSERT_NE(record, nullptr) << pn;
            EXPECT_EQ(record->userId, p["uid"].get<double>());
            EXPECT_EQ(record->isAvailable, p["folded"] != true) << pn;
            auto panel = game->getCompoUserInfoPlayByPlayerNo(pn);
            ASSERT_NE(panel, nullptr) << pn;
            EXPECT_EQ(panel->Coin(), p["stack"].get<double>()) << pn;
            auto seat = game->getUserSeatByPlayerNo(pn);
            ASSERT_NE(seat, nullptr);
            if (s["dealt"] == true) {
                EXPECT_EQ(seat->boxCoin(), p["roundBet"].get<double>()) << pn;
                if (pn == game->MPlayerNo) {
                    ASSERT_TRUE(seat->boxCard);
                    EXPECT_EQ(seat->boxCard->Cards, p["lc"].get<std::vector<int>>());
                } else if (p["folded"] == true) {
                    EXPECT_TRUE(seat->hasUpBo());
                }
            }
        }
        for (const auto& pot : s["pots"]) potSum += pot.get<double>();
        double shown = 0;
        for (int k = 1; k <= 5; ++k) shown += game->mainBoard.getCoinOfGroupCoin(k);
        for (const auto& p : s["players"]) shown += p["roundBet"].get<double>();
        EXPECT_EQ(shown, potSum);
    }

    void playToTheEnd() {
        for (int step = 0; step < 3000 && ends == 0 && !HasFatalFailure(); ++step) {
            if (!server->online(kTester)) {
                resume();
                expectTheServersTable();
                continue;
            }
            sync();
            if (myTurn()) {
                act();
                continue;
            }
            loop.advance(100);
        }
    }

    std::unique_ptr<standin::GameStandin> server;
    runtime::ListenerGroup listeners;
    int64_t boardId = 0;
    size_t frames = 0, resumes = 0, ends = 0;
    int drops = 0, checks = 0, turns = 0;
};

TEST_F(LiengOnTheStandin, AMatchIsPlayedToItsResultAndTheStacksAreTheServers) {
    startMatch();
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    // The showdown sets the own stack to the server's (the computer players who filled the
    // seats have left by then).
    loop.advance(8000);
    const json end = state();
    for (const auto& p : end["players"])
        if (p["uid"] == kTester) {
            auto own = game->getCompoUserInfoPlayByUserId(kTester);
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->Coin(), p["stack"].get<double>());
        }
    EXPECT_GT(turns, 0);
    EXPECT_FALSE(host->global->isPlaying());
}

TEST_P(LiengOnTheStandin, AfterTheResumeTheTableIsTheServersAndTheMatchEnds) {
    startMatch();
    const Drop drop = GetParam();
    server->dropAfter(kTester, drop.k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(resumes, drop.matchRunsAtResume ? 1u : 0u);
    EXPECT_EQ(checks, drop.matchRunsAtResume ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spread, LiengOnTheStandin, ::testing::Values(Drop{1, true}, Drop{2, true}, Drop{4, true},
                                                            Drop{8, false}, Drop{12, false}));

}  // namespace
