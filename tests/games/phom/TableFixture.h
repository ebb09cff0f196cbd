#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PhomCards.h"
#include "games/phom/match/U9LaBoard.h"
#include "games/phom/match/U9LaPlay.h"
#include "games/phom/module/U9La.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/connection/GameLoaderController.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "runtime/display/SimpleButton.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/ServerTable.h"

namespace phomtest {

using nlohmann::json;

// The game's configuration texts the module reads.
inline json gameConfig() {
    return {{"AnK", "Ăn cây K"}, {"AnGa", "Ăn gà"},    {"AnChot", "Ăn chốt"},
            {"Diem", "Điểm"},    {"TimeDealCard", 10}, {"name", "Phỏm"}};
}

// The Phỏm module installed in the game host on a headless stage of a given size.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    explicit ModuleFixture(int width = 1280, int height = 720) : HostFixture(width, height) {
        EXPECT_TRUE(loadSharedAtlases());
        host->global->gameID = 41;
        shell::DynamicAssetsManager::loadResourceByGameID("41");
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        game = std::make_shared<u::U9La>(host->gameServices());
        host->createResources(game, hosttest::hostSettings(), gameConfig());
    }

    u::U9LaBoard& state() { return game->match().mainBoard; }
    u::U9LaTable& table() { return game->table(); }
    u::DisplayController& controls() { return game->table().displayController(); }
    std::shared_ptr<host::CompoUserInfoPlay> panel(int position) {
        return std::dynamic_pointer_cast<host::CompoUserInfoPlay>(game->table().panelAt(position));
    }
    std::shared_ptr<u::UserSeat_mc> seat(int position) {
        auto p = panel(position);
        return p ? u::GetterFunctionsHandler::seatOf(*p) : nullptr;
    }
    // The last line of a seat's chat balloon.
    std::string chat(int position) { return support::lastChatLine(panel(position).get()); }
    // The card ids a row's container shows, bottom first.
    static u::Cards shown(const runtime::DisplayObjectContainer& box) {
        u::Cards out;
        for (int i = 0; i < box.numChildren(); ++i) {
            const auto& n = box.getChildAt(i)->name();
            if (n.rfind("card_", 0) == 0) out.push_back(std::stoi(n.substr(5)));
        }
        return out;
    }

    std::shared_ptr<u::U9La> game;
    hosttest::Pointer pointer{*stage};
};

// The module at a four-seat board (the local user at myPosition, -1: a viewer) and a loopback
// game server: its "pm" messages reach the game through the host's game screen, the game's
// moves reach it as frames.
class TableFixture : public support::ServerTable<ModuleFixture> {
  protected:
    explicit TableFixture(int myPosition = 1, int seated = 4, int width = 1280, int height = 720)
        : ServerTable(width, height) {
        host->global->gameID = 41;
        host->global->maxPlayer = 4;
        host->global->betTime = 20;
        host->global->betCoin = 1000;
        host->global->myUserId = ME;
        host->goToGameScreen();
        if (!game->initialised()) game->initialise();
        seatBoard(myPosition, seated);
        connectServer("u-session");
    }

    // The local user at myPosition and others filling seats up to `seated` users in all.
    void seatBoard(int myPosition, int seated, json roomVars = {{"bc", 1000}, {"ttp", 4}}) {
        room = board(7, "Ban 7", roomVars, ME);
        enter(room, ME, myPosition, {{"c", 50000}, {"nn", "an"}}, true);
        int next = 1, count = myPosition > 0 ? 1 : 0;
        for (double id : {1002.0, 1003.0, 1004.0, 1005.0}) {
            if (count >= seated) break;
            while (next == myPosition)
                ++next;
            enter(room, id, next++, {{"c", 40000}, {"nn", "u" + std::to_string(int(id))}});
            ++count;
        }
        host->gameScreen->updatePosition(room, false);
    }

    // The server's eat ("cmd" 3) by player pn; the counts as the server sends them.
    struct Eat {
        int pn;
        json ph;
        int psk;
        json ag = 1, ak = 0, akv = 0;
        bool ich = false;
    };
    void eat(const Eat& e) {
        pm({{"cmd", 3},
            {"pn", e.pn},
            {"na", 2},
            {"ph", e.ph},
            {"sta", e.pn},
            {"psk", e.psk},
            {"ag", e.ag},
            {"ak", e.ak},
            {"akv", e.akv},
            {"ich", e.ich}});
    }

    // Player entries: player number k at seat k, users firstUser + k - 1.
    static json players(int n = 4, int firstUser = 1001) {
        json upi = json::array();
        for (int pn = 1; pn <= n; ++pn)
            upi.push_back({{"uid", firstUser + pn - 1},
                           {"pn", pn},
                           {"pos", pn},
                           {"ul", false},
                           {"idowned", false}});
        return upi;
    }

    // Four players, users 1002 to 1005 at seats 1 to 4; player 2 laid a meld down and everyone
    // discarded; 3 holds the star.
    static json runningMatch() {
        json upi = json::array();
        for (int pn = 1; pn <= 4; ++pn) {
            json e = {{"uid", 1001 + pn}, {"pn", pn}, {"pos", pn}, {"ul", false},
                      {"idowned", pn == 2}, {"cr", json(std::vector<int>(pn == 2 ? 6 : 9, 52))},
                      {"csd", cards(pn == 1 ? "2S 9D" : pn == 2 ? "KC" : pn == 3 ? "4D 5C" : "JS")}};
            if (pn == 2) e["pl"] = {{{"ph", 3}, {"lc", cards("8S 8C 8D")}, {"ac", card("8D")}}};
            upi.push_back(e);
        }
        return {{"upi", upi}, {"rct", 17}, {"nch", 3}, {"ri", 1}};
    }
};

}  // namespace phomtest
