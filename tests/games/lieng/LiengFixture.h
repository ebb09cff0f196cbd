#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/module/Lieng.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/view/CompoChiaBai.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/SoundController.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/bettingview/LabelButton.h"
#include "games/shared/table/CardPool.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/connection/GameLoaderController.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/seat/UserInGame_mc.h"
#include "runtime/display/SimpleButton.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/ServerTable.h"

namespace liengtest {

using nlohmann::json;

// The count-down's channel as the tests drive it: played by name, ended by the test.
struct CountDowns {
    struct Channel : runtime::EventDispatcher {
        bool stopped = false;
    };
    // The table's sound player plays its count-down on these.
    void hook(lieng::SoundController* sound) {
        if (!sound) return;
        sound->channels.play = [this](const std::string& name) {
            names.push_back(name);
            last = std::make_shared<Channel>();
            return last;
        };
        sound->channels.stop = [](runtime::EventDispatcher& ch) {
            static_cast<Channel&>(ch).stopped = true;
        };
    }
    void end() {
        if (!last) return;
        runtime::Event e("soundComplete");
        last->dispatchEvent(e);
    }
    std::vector<std::string> names;
    std::shared_ptr<Channel> last;
};

// The Liêng module installed in the game host on a headless stage.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    ModuleFixture() {
        EXPECT_TRUE(loadSharedAtlases());
        shell::DynamicAssetsManager::loadResourceByGameID("200");
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        game = std::make_shared<lieng::Lieng>(host->gameServices());
        host->createResources(game, hosttest::hostSettings(), {{"gameId", 200}});
        countDowns.hook(game->table().soundController.get());
    }

    std::shared_ptr<host::CompoUserInfoPlay> panel(int position) {
        return std::dynamic_pointer_cast<host::CompoUserInfoPlay>(game->table().panelAt(position));
    }
    std::shared_ptr<lieng::UserSeat_mc> seat(int position) {
        return game->table().seatAt(position);
    }
    // The last line of a seat's chat balloon.
    std::string chat(int position) { return support::lastChatLine(panel(position).get()); }
    lieng::DisplayController& widgets() { return *game->table().displayController; }
    bettingview::BoxTo& boxTo() { return *game->table().bets.boxTo; }
    std::vector<int> sounds() { return game->table().soundController->framesPlayed; }
    void click(const runtime::DisplayObject& object) { pointer.tap(object); }
    // The top-up dialog the own panel opens, closed as the player would.
    void closeTopUp() {
        if (game->table().bets.hasDonTay() && game->table().bets.showDonTay().visible())
            click(*game->table().bets.showDonTay().closeButton);
    }

    std::shared_ptr<lieng::Lieng> game;
    hosttest::Pointer pointer{*stage};
    CountDowns countDowns;
};

// The module at a six-seat board, and a loopback game server behind the socket client: the
// server's "pm" messages reach the game through the host's game screen, the game's moves reach
// the server as frames.
class TableFixture : public support::ServerTable<ModuleFixture> {
  protected:
    explicit TableFixture(int myPosition = 1, int seated = 6) {
        host->global->gameID = 200;
        host->global->maxPlayer = 6;
        host->global->betTime = 20;
        host->global->betCoin = 1000;
        host->goToGameScreen();
        game->initialise();
        countDowns.hook(game->table().soundController.get());
        seatBoard(myPosition, seated);
        connectServer("lieng-session");
    }

    // seated users; the own one at myPosition (-1: a viewer) and the others filling seats in
    // order.
    void seatBoard(int myPosition, int seated, json roomVars = {{"bc", 1000}, {"ttp", 6}}) {
        room = board(7, "Ban 7", roomVars, ME);
        enter(room, ME, myPosition, {{"c", 500000}, {"nn", "an"}}, true);
        int next = 1;
        for (int i = 1; i < seated; ++i) {
            while (next == myPosition)
                ++next;
            enter(room, 1001 + i, next++, {{"c", 400000}, {"nn", "u" + std::to_string(1001 + i)}});
        }
        host->gameScreen->updatePosition(room, false);
    }

    // Players 1 to n at seats 1 to n with their stacks.
    static json players(int n = 6, double stack = 20000) {
        json upi = json::array();
        for (int pn = 1; pn <= n; ++pn)
            upi.push_back({{"uid", 1000 + pn},
                           {"pn", pn},
                           {"pos", pn},
                           {"c", stack},
                           {"cfl", 0},
                           {"pst", 0},
                           {"plv", 0}});
        return upi;
    }
    static json start(int n = 6, int dealer = 1, double ante = 1000) {
        return {{"cmd", 0}, {"dp", dealer}, {"upi", players(n)}, {"c", ante}};
    }
    // The deal: own cards for player 1 (the others backs), the first to act "cp".
    static json deal(int n = 6, std::vector<int> own = {48, 44, 40}, int fprc = 2, int cp = 2,
                     int nac = 90, int ty = 1, int p = 7) {
        json lc = json::array();
        for (int pn = 1; pn <= n; ++pn)
            lc.push_back(pn == 1 ? json(own) : json::array({52, 52, 52}));
        return {{"cmd", 1},  {"lc", lc}, {"fprc", fprc},
                {"cp", cp},  {"stm", 1}, {"st", "1700000000123"},
                {"ty", ty},  {"p", p},   {"nac", nac},
                {"dto", 20}, {"abc", 0}};
    }
    // The start and the deal played to the first turn.
    void startAndDeal(int n = 6) {
        pm(start(n));
        loop.advance(100 * (n + 1) + 800);
        pm(deal(n));
        loop.advance(3000);
    }
};

}  // namespace liengtest
