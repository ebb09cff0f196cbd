#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/module/BinhXapXam.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/api/SeatPanel.h"
#include "host/connection/GameLoaderController.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/storage/LocalStorage.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/ServerTable.h"

namespace binhtest {

using nlohmann::json;

// The game's configuration texts the module reads.
inline json gameConfig() {
    return {{"TimeStartNewMatch", 3000},
            {"{ButtonText_SANHRONG}", "Sảnh rồng"},
            {"{ButtonText_SANH13}", "Sảnh 13"},
            {"{ButtonText_6DOI}", "Lục phé bôn"},
            {"{ButtonText_BACHITHUNG}", "3 thùng"},
            {"{ButtonText_BACHISANH}", "3 sảnh"},
            {"{ButtonText_12DO1DEN}", "12 đỏ"},
            {"{ButtonText_12DEN1DO}", "12 đen"},
            {"{ButtonText_13DO}", "13 đỏ"},
            {"{ButtonText_13DEN}", "13 đen"},
            {"{WinWhite_6DOI}", "Thắng trắng lục phé bôn"},
            {"An", "Ăn"},
            {"Thua", "Thua"},
            {"Chi", "chi"},
            {"SapHam", "Sập hầm"},
            {"Ach", "Ách"},
            {"{CHIAN}", "Ăn [CHI] chi"},
            {"{CHITHUA}", "Thua [CHI] chi"}};
}

// The Mậu binh module installed in the game host on a headless stage.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    // modern: the store holds the modern way of arranging before the module starts.
    explicit ModuleFixture(int width = 1280, int height = 720, bool modern = false)
        : HostFixture(width, height) {
        if (modern) runtime::SharedObject::getLocal("InterfaceStyle").set("BinhType", false);
        EXPECT_TRUE(loadSharedAtlases());
        host->global->gameID = 34;
        shell::DynamicAssetsManager::loadResourceByGameID("34");
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        module = std::make_shared<binh::BinhXapXam>(host->gameServices());
        game = module->table();
        host->createResources(module, hosttest::hostSettings(), gameConfig());
    }

    binh::GUIProcess& gui() { return *module->guiProcess(); }
    std::shared_ptr<host::SeatPanel> panel(int position) { return game->panelAt(position); }
    std::shared_ptr<binh::UserSeat_mc> seat(int position) {
        auto p = panel(position);
        return p ? binh::BinhTable::seatOf(*p) : nullptr;
    }

    // The main object, and the table it shows.
    std::shared_ptr<binh::BinhXapXam> module;
    std::shared_ptr<binh::BinhTable> game;
    hosttest::Pointer pointer{*stage};
};

// The module at a four-seat board (the own user at myPosition, -1 for a viewer), and a
// loopback game server behind the socket client: its "pm" messages reach the game through the
// host's game screen, the game's moves reach it as frames.
class TableFixture : public support::ServerTable<ModuleFixture> {
  protected:
    explicit TableFixture(int myPosition = 1, int width = 1280, int height = 720,
                          bool modern = false)
        : ServerTable(width, height, modern) {
        host->global->gameID = 34;
        host->global->maxPlayer = 4;
        host->global->betTime = 30;
        host->global->betCoin = 1000;
        host->goToGameScreen();
        if (!module->initialised()) module->initialise();
        seatBoard(myPosition);
        connectServer("binh-session");
        host->global->socketKey = server.socketKey();
    }

    // The own user at myPosition and others at the given positions.
    void seatBoard(int myPosition, std::vector<int> others = {},
                   json roomVars = {{"bc", 1000}, {"ttp", 4}}, double owner = ME) {
        room = board(7, "Ban 7", roomVars, owner);
        enter(room, ME, myPosition, {{"c", 50000}, {"nn", "an"}}, true);
        if (others.empty())
            for (int p = 1; p <= 4; ++p)
                if (p != myPosition) others.push_back(p);
        double id = 1002;
        for (int p : others)
            enter(room, id++, p, {{"c", 40000}, {"nn", "u" + std::to_string(p)}});
        host->gameScreen->updatePosition(room, false);
    }
};

}  // namespace binhtest
