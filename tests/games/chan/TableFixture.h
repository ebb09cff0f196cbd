#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/chan/module/DanhChan.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/view/BoxCard.h"
#include "games/chan/view/BoxCardsOwner.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/api/SeatPanel.h"
#include "host/connection/GameLoaderController.h"
#include "runtime/display/SimpleButton.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/LayoutCheck.h"
#include "support/ServerTable.h"

namespace chantest {

using nlohmann::json;

// The configuration texts the module reads.
inline json gameConfig() {
    return {{"{CanChiu}", "Bạn có thể chíu"},
            {"{CantEat}", "Không được ăn quân này"},
            {"{DoiCho}", "Không được ăn cạ"},
            {"{CantDown}", "Không được đánh quân này"},
            {"{HasChan}", "Quân này có chắn"},
            {"{HasCa}", "Quân này có cạ"},
            {"ChickenGrown", 10}};
}

// The Chắn module installed in the game host on a headless stage.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    using Maker = std::function<std::shared_ptr<danhchan::DanhChan>(const host::GameServices&)>;

    explicit ModuleFixture(int width = 1280, int height = 720, const Maker& make = nullptr)
        : HostFixture(width, height) {
        EXPECT_TRUE(loadSharedAtlases());
        host->global->gameID = 250;
        shell::DynamicAssetsManager::loadResourceByGameID("250");
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        game = make ? make(host->gameServices())
                    : std::make_shared<danhchan::DanhChan>(host->gameServices());
        host->createResources(game, hosttest::hostSettings(), gameConfig());
    }

    // The game's table and its match.
    danhchan::DisplayController& table() { return game->table(); }
    danhchan::DanhChanPlay& play() { return game->match(); }
    std::shared_ptr<host::SeatPanel> panel(int position) { return table().panelAt(position); }
    std::shared_ptr<danhchan::UserSeat_mc> seat(int position) {
        auto p = panel(position);
        return p ? danhchan::DisplayController::getUserSeatFromCompoUserInfoPlay(*p) : nullptr;
    }

    // Where each card in flight lies (by id) on the last frame before the flights end.
    std::map<int, runtime::Rectangle> flightEnds() {
        std::map<int, runtime::Rectangle> last;
        const auto& layer = *table().effectLayer();
        for (int frame = 0; frame < 200 && layer.numChildren() > 0; ++frame) {
            for (int i = 0; i < layer.numChildren(); ++i)
                if (auto card =
                        std::dynamic_pointer_cast<danhchan::CardHaveTimer>(layer.getChildAt(i)))
                    last[card->cardId()] = support::LayoutCheck::shownBox(*card);
            loop.advance(16);
        }
        return last;
    }
    // The flight ended where the row card it became shows, at that card's size.
    static void expectLandedOn(const runtime::Rectangle& flight,
                               const runtime::DisplayObject* rowCard) {
        ASSERT_TRUE(rowCard);
        const auto landed = support::LayoutCheck::shownBox(*rowCard);
        EXPECT_NEAR(flight.x, landed.x, 6);
        EXPECT_NEAR(flight.y, landed.y, 6);
        EXPECT_NEAR(flight.width, landed.width, 0.1 * landed.width);
        EXPECT_NEAR(flight.height, landed.height, 0.1 * landed.height);
    }

    std::shared_ptr<danhchan::DanhChan> game;
    hosttest::Pointer pointer{*stage};
};

// The module at a four-seat board (the own user at myPosition, -1 for a viewer), with a
// loopback game server behind the socket client: its "pm" messages reach the game through the
// host's game screen, the game's requests reach it as frames.
class TableFixture : public support::ServerTable<ModuleFixture> {
  protected:
    explicit TableFixture(int myPosition = 1, int width = 1280, int height = 720,
                          const Maker& make = nullptr)
        : ServerTable(width, height, make) {
        host->global->gameID = 250;
        host->global->betTime = 20;
        host->global->betCoin = 1000;
        host->goToGameScreen();
        game->initialise();
        seatBoard(myPosition);
        connectServer("chan-session");
    }

    // The own user at myPosition and others at the given positions (every other one when
    // none is given; {0} for nobody).
    void seatBoard(int myPosition, std::vector<int> others = {},
                   json roomVars = {{"bc", 1000}, {"ttp", 4}, {"rti", 1}}, double owner = ME) {
        room = board(7, "Ban 7", roomVars, owner);
        enter(room, ME, myPosition, {{"c", 50000}, {"nn", "an"}}, true);
        if (others.empty())
            for (int p = 1; p <= 4; ++p)
                if (p != myPosition) others.push_back(p);
        double id = 1002;
        for (int p : others)
            if (p > 0) enter(room, id++, p, {{"c", 40000}, {"nn", "u" + std::to_string(p)}});
        host->global->maxPlayer = 9;  // as before the server's max-player message
        host->gameScreen->updatePosition(room, false);
    }

    // One message from the server, handled before the call returns.
    void send(const json& content, const std::string& command = "pm") { pm(content, command); }

    // The players of a match by board position: {uid, pn, pos}.
    void playMatchOf(const std::vector<std::array<double, 3>>& players) {
        std::vector<danhchan::PlayerInfo> list;
        for (const auto& p : players)
            list.push_back({p[0], static_cast<int>(p[1]), static_cast<int>(p[2])});
        if (auto mine =
                play().mainBoard.updatePlayerInfo(list, danhchan::JoinedRoom(room), &play(), ME))
            play().MPlayerNo = *mine;
    }

    // A match of the four seated users (player n at position n) on a board of these rules and
    // room type, with the seats' rows and an own hand of the given cards.
    void fourPlayerMatch(const std::string& rules, int roomType, const std::vector<int>& hand) {
        room->setVariables(vars({{"rules", rules}, {"rti", roomType}}));
        play().clearForStartMatch();
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        play().initBoxCards();
        play().initBoxCardOwner();
        play().CardOwner->AddCards(hand);
        play().CardOwner->Defragment();
        host->global->setIsPlaying(true);
    }

    // The game's requests that reached the server so far ("p" of each "g"), after letting the
    // socket deliver them.
    std::vector<json> moves() {
        loop.runUntil([] { return false; }, 50);
        return ServerTable::moves();
    }
};

}  // namespace chantest
