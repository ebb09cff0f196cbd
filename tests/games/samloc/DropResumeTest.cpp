// One Sâm lốc match against computer players on the game-server stand-in, played through the
// host and the module as a player does (the sâm question declined, the lowest single that beats
// played, else a pass), with the connection dropped after the k-th server message for a spread
// of k over the match: after each resume the table is the server's, and the match goes on to its
// result.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/samloc/rules/SamLocRule.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "host/board/CompoMatchResult.h"
#include "host/lobby/ListBoardNew.h"
#include "host/session/GlobalComponents.h"
#include "kit/popups/CompoNotify.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"
#include "standin/GameStandinFixture.h"

namespace {

using namespace samloctest;
using samloc::CardList;
using sorv::SorvServerEvent;
using standintest::kTester;

CardList sorted(CardList cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

struct Drop {
    int k;
};
void PrintTo(const Drop& drop, std::ostream* out) {
    *out << "k=" << drop.k;
}

class SamLocDropResume : public ModuleFixture, public ::testing::WithParamInterface<Drop> {
  protected:
    SamLocDropResume() {
        runtime::Settings::current().set("socket.payloadKey", standintest::kKey);
        auto options = standintest::GameStandinFixture::options();
        options.gameId = 201;
        server = std::make_unique<standin::GameStandin>(options);
        auto& client = sorv::SorvClient::getInstance();
        listeners += client.addEventListener(SorvServerEvent::RECEIVE_SERVER_DATA,
                                             [this](runtime::Event&) { ++frames; });
        listeners += client.addEventListener<SorvServerEvent>(
            SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](SorvServerEvent& e) {
                if (e.data.command.command == "recodt") ++resumes;
                if (e.data.command.command == "em") ++ends;
            });
    }
    ~SamLocDropResume() override {
        listeners.removeAll();
        server.reset();
    }

    sorv::RoomPtr joined() const { return host->global->joinedRoom(); }
    bool playing() const { return server->board(boardId)->playing; }
    json state() const { return server->matchState(boardId); }

    void startMatch() {
        host->setWebConfig({{"userId", kTester},
                            {"email", "tester@example.com"},
                            {"pass", "srv-pass"},
                            {"gameId", 201},
                            {"serverAndPort", server->socketKey()}});
        loop.advance(500);
        ASSERT_TRUE(loop.runUntil([&] {
            return joined() && !joined()->IsGame() && !host->lobbyScreen->listBoard->isLoading();
        }));
        host->controller->createRoom(1000, 20, "", 4);
        ASSERT_TRUE(
            loop.runUntil([&] { return joined() && joined()->IsGame() && host->isGame(); }));
        boardId = static_cast<int64_t>(joined()->getId());
        host->controller->requestStartGame(
            {{"bc", 1000}, {"to", 20}, {"rules", ""}, {"isolo", false}, {"isGopGa", false}});
        ASSERT_TRUE(loop.runUntil([&] { return playing(); }));
    }

    void sync() {
        ASSERT_TRUE(loop.runUntil([&] { return frames >= server->framesSentTo(kTester); }, 5000))
            << frames << " of " << server->framesSentTo(kTester);
    }

    bool myTurn() {
        const json s = state();
        return game->MPlayerNo > 0 && game->getBoxCardOwner() &&
               mainBoard().currentPlayer == game->MPlayerNo && !game->dealShowing() &&
               s["samOpen"] == false && s["turn"] == game->MPlayerNo;
    }

    // The notice over the table agreed to, the sâm question declined.
    void answerDialogs() {
        const auto& notice = host->globalComponents->_compoNotify();
        if (notice && notice->visible())
            if (auto agree = notice->mainMovie->getChildByName("btnAgree");
                agree && agree->visible())
                click(*agree);
        auto& sam = *game->compoBaoSam();
        if (sam.visible() && sam.boQua_btn() && sam.boQua_btn()->visible()) click(*sam.boQua_btn());
    }

    // The lowest single that beats the table (any single on a free round), else a pass.
    void act() {
        CardList hand = sorted(this->hand().cards());
        const CardList table = mainBoard().currentCards;
        int best = -1;
        for (int id : hand) {
            CardList t = table, p = {id};
            if (table.empty() || samloc::SamLocRule::checkToDown(t, p)) {
                best = id;
                break;
            }
        }
        const size_t sent = server->commandsFrom(kTester).size();
        if (best < 0) {
            ASSERT_TRUE(game->pass_btn()->visible());
            click(*game->pass_btn());
        } else {
            pointer.tap(on(best));
            ASSERT_EQ(this->hand().selectedCards, CardList{best});
            ASSERT_TRUE(game->play_btn()->visible());
            click(*game->play_btn());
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
        ++drops;
    }

    // The module's table against the server's match: own hand, play in force, turn, seats and
    // coins; the other players' rows show no count.
    void expectTheServersTable() {
        const json s = state();
        if (s["playing"] != true) return;
        ++checks;
        if (s["samOpen"] == true) return;  // no turn yet: the sâm question runs
        EXPECT_EQ(mainBoard().currentPlayer, s["turn"]);
        EXPECT_EQ(sorted(mainBoard().currentCards), sorted(s["table"].get<CardList>()));
        for (const auto& p : s["players"]) {
            const double uid = p["uid"];
            const int pos = p["pos"];
            const auto user = mainBoard().getUserByPlayerNo(p["pn"]);
            ASSERT_NE(user, nullptr) << uid;
            EXPECT_EQ(user->userId, uid);
            auto seatPanel = panel(pos);
            ASSERT_NE(seatPanel, nullptr) << pos;
            EXPECT_EQ(seatPanel->UserId.get(), uid);
            EXPECT_EQ(seatPanel->Coin(), server->coin(static_cast<int64_t>(uid))) << uid;
            if (uid == kTester) {
                EXPECT_EQ(game->MPlayerNo, p["pn"]);
                EXPECT_EQ(sorted(hand().cards()), sorted(p["hand"].get<CardList>()));
            } else if (auto s2 = seat(pos)) {
                EXPECT_FALSE(s2->numCardOnBox()->visible()) << uid;
            }
        }
    }

    void playToTheEnd() {
        for (int step = 0; step < 5000 && ends == 0 && !HasFatalFailure(); ++step) {
            if (!server->online(kTester)) {
                resume();
                expectTheServersTable();
                continue;
            }
            sync();
            answerDialogs();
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
    int drops = 0, checks = 0;
};

TEST_P(SamLocDropResume, AfterTheResumeTheTableIsTheServersAndTheMatchEndsWithItsResult) {
    startMatch();
    server->dropAfter(kTester, GetParam().k);
    playToTheEnd();
    ASSERT_EQ(ends, 1u);
    EXPECT_FALSE(playing());
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->ResultData.empty());
    const auto me = sorv::SorvClient::getInstance().getME();
    EXPECT_EQ(*me->getVariable("c"), server->coin(kTester));
}

INSTANTIATE_TEST_SUITE_P(Spread, SamLocDropResume,
                         ::testing::Values(Drop{1}, Drop{2}, Drop{4}, Drop{8}, Drop{15}, Drop{25},
                                           Drop{40}, Drop{60}, Drop{75}));

}  // namespace
