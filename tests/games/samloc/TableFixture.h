#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SamLocTestCards.h"
#include "games/samloc/match/SamLocController.h"
#include "games/samloc/module/SamLoc.h"
#include "games/samloc/view/DisplayController.h"
#include "games/samloc/view/SamLocBoard.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/samloc/view/UserSeat_mc.h"
#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/connection/GameLoaderController.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "runtime/display/SimpleButton.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/ServerTable.h"

namespace samloctest {

using nlohmann::json;

// The game's configuration texts, as the packaged text has them.
inline json gameConfig() {
    return {{"{Thang}", "Thắng"},
            {"{LA}", "lá"},
            {"{Cong}", "Cóng"},
            {"{Thoat}", "Thoát"},
            {"{resultANTRANG}", "Ăn trắng"},
            {"{resultTHOIHAI}", "Thối heo "},
            {"{resultTHOITUQUI}", "Thối tứ quý "},
            {"{resultCHATHAI}", "Chặt heo "},
            {"{resultCHATTUQUI}", "Chặt tứ quý "},
            {"{resultDENBAO}", "Đền báo"},
            {"{resultDENSAM}", "Đền sâm"},
            {"{resultDENTRANG}", "Đền trắng"},
            {"{SamThanhCong}", "Sâm thành công"},
            {"{SamThatBai}", "Sâm thất bại"},
            {"{ChanSam}", "Chặn sâm"},
            {"{NoSelected}", "Chưa chọn bài"},
            {"{InvalidSelected}", "Bài không hợp lệ"},
            {"{Cancel}", "Bỏ lượt"},
            {"{TuQuy}", "Tứ quý!"}};
}

// An end-of-match record of player pn (user 1000 + pn at seat pn) with the fields given by
// number.
inline std::string record(int pn, std::map<int, std::string> f) {
    f.emplace(6, std::to_string(pn));
    f.emplace(13, std::to_string(pn));
    std::string out = std::to_string(1000 + pn) + ",u" + std::to_string(1000 + pn);
    for (int i = 2; i <= 14; ++i)
        out += "," + (f.count(i) ? f[i] : (i == 14 ? "false" : i == 2 ? "" : "0"));
    return out;
}

// The Sâm lốc module installed in the game host on a headless stage, with the shared atlases and
// the game's own.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    ModuleFixture() {
        EXPECT_TRUE(loadSharedAtlases());
        shell::DynamicAssetsManager::loadResourceByGameID("201");
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        game = std::make_shared<samloc::SamLoc>(host->gameServices());
        host->createResources(game, hosttest::hostSettings(), gameConfig());
        table().random().seed(7);
    }

    samloc::SamLocTable& table() { return game->table(); }
    samloc::SamLocController& match() { return game->match(); }
    samloc::DisplayController& controls() { return table().displayController; }
    games::TurnPrompt& prompt() { return *controls().turnPrompt(); }
    // The play button shows and takes a press.
    bool playOffered() {
        const auto& play = controls().play_btn();
        return play->visible() && play->enabled();
    }
    std::shared_ptr<host::CompoUserInfoPlay> panel(int position) {
        return std::dynamic_pointer_cast<host::CompoUserInfoPlay>(table().panelAt(position));
    }
    std::shared_ptr<samloc::UserSeat_mc> seat(int position) {
        auto p = panel(position);
        return p ? samloc::SamLocTable::seatOf(*p) : nullptr;
    }
    samloc::SamLocHand& hand() { return *table().getBoxCardOwner(); }
    samloc::SamLocBoardState& mainBoard() { return match().mainBoard; }
    samloc::SamLocBoard& tableCards() { return table().tableCards(); }
    bool onTable(int id) {
        return table().getChildByName("card_" + std::to_string(id)) != nullptr;
    }
    // The last line of a seat's chat balloon.
    std::string chat(int position) { return support::lastChatLine(panel(position).get()); }
    // Inside the part of a hand card its right neighbour leaves uncovered.
    runtime::Point on(int id) {
        const auto b = hand().getCardMC(id)->getBounds(nullptr);
        return {b.x + 20, b.y + 60};
    }
    double y(int id) { return hand().getCardMC(id)->y(); }
    void click(const runtime::DisplayObject& object) { pointer.tap(object); }

    std::shared_ptr<samloc::SamLoc> game;
    hosttest::Pointer pointer{*stage};
};

// The module at a four-seat board behind a loopback game server: the server's "pm" messages
// reach the game through the host's game screen, the game's requests reach the server.
class TableFixture : public support::ServerTable<ModuleFixture> {
  protected:
    explicit TableFixture(int myPosition = 1, int seats = 4) {
        host->global->gameID = 201;
        host->global->maxPlayer = seats;
        host->global->betTime = 20;
        host->global->betCoin = 1000;
        host->goToGameScreen();
        if (!game->initialised()) game->initialise();
        seatBoard(myPosition, seats);
        connectServer("samloc-session");
    }

    // The own user at myPosition (-1: a viewer) and the others filling the rest.
    void seatBoard(int myPosition, int seats = 4, json roomVars = {{"bc", 1000}, {"ttp", 4}}) {
        room = board(7, "Ban 7", roomVars, ME);
        enter(room, ME, myPosition, {{"c", 50000}, {"nn", "an"}}, true);
        int next = 1;
        for (double id = 1002; id < 1001 + seats; ++id) {
            while (next == myPosition)
                ++next;
            if (next > seats) break;
            enter(room, id, next++, {{"c", 40000}});
        }
        host->gameScreen->updatePosition(room, false);
    }

    // The board's seated users, player number by seat, the first n of them.
    std::vector<samloc::PlayerEntry> players(int n = 4) {
        std::vector<samloc::PlayerEntry> list;
        for (int pos = 1; pos <= 4 && static_cast<int>(list.size()) < n; ++pos)
            for (const auto& u : room->getUserList())
                if (u->getPlayerId() == pos)
                    list.push_back({u->getId(), static_cast<int>(list.size()) + 1, pos, 0});
        return list;
    }
    // A match set on the table without its deal: the players, the rows, the own hand in the
    // order given, shown and laid out, and whose turn it is.
    void inMatch(const samloc::CardList& myCards, int turn = 1, int n = 4) {
        inMatch(myCards, turn, players(n));
    }
    void inMatch(const samloc::CardList& myCards, int turn,
                 const std::vector<samloc::PlayerEntry>& list) {
        const int n = static_cast<int>(list.size());
        host->global->setIsPlaying(true);
        match().updatePlayerInfo(list);
        match().startMatchTime = "1700000000123";
        match().initBoxCards(false);
        for (int pn = 1; pn <= n; ++pn) {
            auto s = table().getUserSeatByPlayerNo(pn);
            if (!s) continue;
            if (pn == table().MPlayerNo) {
                hand().AddCards(myCards);
                hand().showAll();
                mainBoard().getUserByPlayerNo(pn)->cardList = myCards;
            } else {
                s->getBoxCards()->AddCards(samloc::CardList(10, 53));
                mainBoard().getUserByPlayerNo(pn)->cardList = samloc::CardList(10, 53);
            }
        }
        mainBoard().currentPlayer = turn;
    }

    // The wire form of the board's players.
    json upi(int n = 4) {
        json list = json::array();
        for (const auto& e : players(n))
            list.push_back({{"uid", e.uid}, {"pn", e.pn}, {"pos", e.pos}});
        return list;
    }
    json deal(const samloc::CardList& hand, int first = 1, int stm = 1, bool aw = false,
              int n = 4) {
        return {{"cmd", 0}, {"upi", upi(n)},         {"lc", hand}, {"pgf", first}, {"stm", stm},
                {"aw", aw}, {"st", "1700000000123"}, {"dto", 20}};
    }
    // A deal played to the end of its animation.
    void dealt(const samloc::CardList& hand, int first = 1, int n = 4) {
        pm(deal(hand, first, 1, false, n));
        loop.advance(2000);
    }
    void turn(int pn, bool endRound = false, bool inRound = true) {
        pm({{"cmd", 10}, {"pn", pn}, {"ier", endRound}, {"iir", inRound}});
    }
};

}  // namespace samloctest
