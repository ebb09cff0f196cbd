#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CardNames.h"
#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/module/TienLenMN.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/TienLenTable.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/connection/GameLoaderController.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "runtime/display/SimpleButton.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/ServerTable.h"

namespace tlmntest {

using nlohmann::json;

// The game's configuration texts the module reads.
inline json gameConfig() {
    return {{"{Win}", "Về nhất"},
            {"{Cancel}", "Bỏ lượt"},
            {"{NoSelected}", "Chưa chọn bài"},
            {"{InvalidSelected}", "Bài không hợp lệ"},
            {"{BaDoiThong}", "Ba đôi thông"},
            {"{BonDoiThong}", "Bốn đôi thông"},
            {"{NamDoiThong}", "Năm đôi thông"},
            {"{TuQuy}", "Tứ quý"},
            {"{resultANTRANG}", "Ăn trắng"},
            {"{resultDENTRANG}", "Đền"},
            {"{resultTHUATRANG}", "Thua trắng"},
            {"{resultThang3Bich}", "Thắng 3 bích"},
            {"{resultThua3Bich}", "Thua 3 bích"},
            {"{resultANTRANG13LA}", "Trắng 13 lá"},
            {"{LA}", "lá"},
            {"{resultHAI}", "Heo "},
            {"{result3DOI}", "3 đôi "},
            {"{resultTUQUI}", "Tứ quý "},
            {"{result4DOI}", "4 đôi "}};
}

inline json fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) / "tests/games/tienlen/fixtures" /
                     name);
    return json::parse(in);
}

// The Tiến lên module installed in the game host on a headless stage, and what a test looks
// at and taps on its table.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    ModuleFixture() {
        EXPECT_TRUE(loadSharedAtlases());
        game = std::make_shared<tlmn::TienLenMN>(host->gameServices());
        host->createResources(game, hosttest::hostSettings(), gameConfig());
    }

    tlmn::GUIProcess& gui() { return *game->guiProcess(); }
    // The main object's view: the table the match draws on.
    tlmn::TienLenTable& table() { return game->table(); }
    tlmn::BoxCardsOwner& hand() { return *gui().CardOwner; }
    std::shared_ptr<host::CompoUserInfoPlay> panel(int position) {
        return std::dynamic_pointer_cast<host::CompoUserInfoPlay>(table().panelAt(position));
    }
    std::shared_ptr<tlmn::UserSeat_mc> seat(int position) {
        auto p = panel(position);
        return p ? tlmn::TienLenTable::seatOf(*p) : nullptr;
    }
    // The last line of a seat's chat balloon.
    std::string chat(int position) { return support::lastChatLine(panel(position).get()); }
    bool onTable(int id) { return table().getChildByName("card_" + std::to_string(id)) != nullptr; }
    tlmn::Cards tableIds() {
        tlmn::Cards out;
        for (int i = 0; i < table().numChildren(); ++i) {
            const auto& n = table().getChildAt(i)->name();
            if (n.rfind("card_", 0) == 0) out.push_back(std::stoi(n.substr(5)));
        }
        return out;
    }
    // A tap on a card of the own hand, through the stage, where the card shows.
    void tapCard(int id) {
        auto card = hand().getCardMC(id);
        ASSERT_NE(card, nullptr) << id;
        const auto b = card->getBounds(nullptr);
        for (double dy : {60.0, 20.0, 100.0})
            for (double dx : {20.0, 8.0}) {
                const runtime::Point p{b.x + dx, b.y + dy};
                const auto* target = stage->pointerTargetAt(p);
                if (target && (target == card.get() || card->contains(target))) {
                    pointer.tap(p);
                    return;
                }
            }
        FAIL() << "card " << id << " is covered";
    }
    void click(const runtime::DisplayObject& object) { pointer.tap(object); }

    std::shared_ptr<tlmn::TienLenMN> game;
    hosttest::Pointer pointer{*stage};
};

// The module at a four-seat board, and a loopback game server behind the socket client: the
// server's "pm" messages reach the game through the host's game screen, the game's moves reach
// the server as frames.
class TableFixture : public support::ServerTable<ModuleFixture> {
  protected:
    explicit TableFixture(int myPosition = 1) {
        host->global->gameID = 40;
        host->global->maxPlayer = 4;
        host->global->betTime = 20;
        host->global->betCoin = 1000;
        host->goToGameScreen();
        if (!game->initialised()) game->initialise();
        seatBoard(myPosition);
        connectServer("tlmn-session");
    }

    // Four users; the own one at myPosition (-1: a viewer) and the others filling the rest.
    void seatBoard(int myPosition, json roomVars = {{"bc", 1000}, {"ttp", 4}}) {
        room = board(7, "Ban 7", roomVars, ME);
        enter(room, ME, myPosition, {{"c", 50000}, {"nn", "an"}}, true);
        int next = 1;
        for (double id : {1002.0, 1003.0, 1004.0}) {
            while (next == myPosition)
                ++next;
            enter(room, id, next++, {{"c", 40000}});
        }
        host->gameScreen->updatePosition(room, false);
    }

    static json players(int n = 4) {
        json upi = json::array();
        for (int pn = 1; pn <= n; ++pn)
            upi.push_back({{"uid", 1000 + pn}, {"pn", pn}, {"pos", pn}});
        return upi;
    }
    json deal(const tlmn::Cards& hand, int leader = 1, int stm = 1, bool aw = false) {
        return {{"cmd", 0}, {"upi", players()}, {"lc", hand}, {"pgf", leader},
                {"cfp", 0}, {"stm", stm},       {"aw", aw},   {"st", "1700000000123"},
                {"dto", 20}};
    }
    // A deal played to its end (the animation lasts about 1.72 s).
    void dealt(const tlmn::Cards& hand, int leader = 1, int stm = 1) {
        pm(deal(hand, leader, stm));
        loop.advance(2500);
    }
    // Dealt with the right seat leading: a pair of 4s, a pair of 9s over it, a pass, and the
    // own seat on turn.
    void toOwnTurn(const tlmn::Cards& hand) {
        dealt(hand, 2);
        pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("4S 4H")}});
        pm({{"cmd", 10}, {"pn", 3}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
        pm({{"cmd", 2}, {"pn", 3}, {"lc", cards("9S 9H")}});
        pm({{"cmd", 10}, {"pn", 4}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
        pm({{"cmd", 3}, {"pn", 4}, {"ier", false}, {"np", 1}});
        pm({{"cmd", 10}, {"pn", 1}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3}}});
    }
};

}  // namespace tlmntest
