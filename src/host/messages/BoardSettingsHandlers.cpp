/*
 * Applies the server's changes to board settings. Each handler with work to do gets the GameLoader
 * from featureLoader() and does nothing without one, then reads the JSON fields loosely, so
 * numbers may also arrive as text. Several handlers then choose by isLobby(): at a board the
 * change goes to the settings dialog and the game screen, in the lobby to the board list, keyed by
 * the id's text. Screens may be absent and are tested before use.
 */
#include "host/messages/BoardSettingsHandlers.h"

#include <cmath>
#include <string>

#include "host/api/ICompoLuat.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/LobbyScreen.h"
#include "host/messages/FeatureLoader.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/RoomInfo.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "shell/IShellServices.h"

namespace host {

using namespace runtime::wire;

namespace {

// Board ids as the lists key them: the id's decimal text.
std::string boardIdText(const nlohmann::json& content) {
    return looseText(content, "rid").value_or("");
}

}  // namespace

void UpdateBetCoinAndTimeOutHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    auto& g = *l->global;
    const double bet = looseNumber(content, "bc");
    const int32_t time = looseInt32(content, "to");
    const std::string rules = looseText(content, "rules").value_or("");
    const std::string id = boardIdText(content);
    const bool solo = looseTruth(content, "isolo");
    const bool gopGa = looseTruth(content, "isGopGa");
    if (!l->isLobby()) {
        auto setting = l->globalComponents->compoSetting();
        setting->setBetCoin(bet);
        setting->setBetTime(time);
        if (setting->luat()) {
            setting->setIsSolo(solo);
            // The game is told with an empty object, not the new value, so the setting must
            // already hold the solo flag when this call is made.
            if (l->gameScreen)
                l->gameScreen->handleUnknownObject("isolo", nlohmann::json::object());
        }
        setting->setIsGopGa(gopGa);
        // The lobby's list is kept up to date even while the player sits at a board.
        if (l->lobbyScreen && l->lobbyScreen->listBoard)
            l->lobbyScreen->listBoard->updateGopGa(id, gopGa);
        return;
    }
    if (!l->lobbyScreen) return;
    if (!g.isGameTaiXiu()) l->lobbyScreen->updateBetCoin(id, bet);
    if (g.isGamePoker() || g.isGameTLMN() || g.isGameDanhChan250() || g.isGameXiTo())
        l->lobbyScreen->updateRule(id, rules);
    auto create = l->globalComponents->compoBETDialog();
    if (auto* luat = create->luat()) {
        l->lobbyScreen->updateBoardData(id);
        luat->setIsSolo(solo);
    }
}

void LockBoardHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    auto& g = *l->global;
    if (g.isGameTaiXiu() || g.isGameBar() || g.isGameKeno() || g.isGameQuaySo()) return;
    const auto* value = at(content, "lb");
    // Loose equality with "1": the number 1 or the text "1".
    const bool locked = value && ((value->is_number() && value->get<double>() == 1) ||
                                  (value->is_string() && value->get<std::string>() == "1"));
    if (!l->isLobby()) {
        if (!l->gameScreen) return;
        g.isLocked = locked;
        auto indicator = l->gameScreen->OKhoa();
        if (locked) indicator->setVisible(true);
        // Frames count from 1, so value 0 shows frame 1 and value 1 shows frame 2. Adding 1.0
        // makes the sum a double: 2147483647 becomes 2147483648 without integer overflow and is
        // then clamped. An unlock changes the frame but leaves the indicator's visibility as it
        // was.
        indicator->gotoAndStop(clampedInt32(1.0 + looseInt32(value)));
        l->gameScreen->setLockBoard(g.isLocked);
        return;
    }
    if (l->lobbyScreen) l->lobbyScreen->updateLockBoard(boardIdText(content), locked);
}

void StatusBoardHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    auto& g = *l->global;
    const double id = looseNumber(content, "rid");
    // The message gives only the id; the status text is read from the room already held in Global.
    // An id that is not a number skips the lookup, and an unknown room ends the handling.
    const auto room = std::isnan(id) ? nullptr : g.getRoom(id);
    if (!room) return;
    // The status travels percent-encoded; a sequence that is not one stays as it is.
    const std::string status = RoomInfo(room).boardStatus().value_or("");
    // Without a shell there is nothing to decode with, so the encoded text is kept as it came.
    g.boardStatus = l->shell() ? l->shell()->unescape(status) : status;
    if (!l->isLobby()) {
        l->globalComponents->compoSetting()->setStatus(g.boardStatus);
    } else if (l->lobbyScreen) {
        l->lobbyScreen->updateBoardStatus(boardIdText(content), g.boardStatus);
    }
}

void PasswordBoardHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l || !l->lobbyScreen) return;
    l->lobbyScreen->updatePasswordBoardStatus(boardIdText(content), looseInt32(content, "rd") == 1);
}

void MaxBetHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    auto& g = *l->global;
    // Reads the field as text first and then as a number. A missing field gives NaN instead of
    // zero, so it cannot pass for a limit of 0.
    auto real = [&](const char* key) {
        const auto text = looseText(content, key);
        if (!text) return NaN;
        const nlohmann::json asText = *text;
        return looseNumber(&asText);
    };
    // Must run before the dialogs are filled, as both may take their limit from getMaxBet().
    g.updateMaxBet(real("mxi"), real("mmi"));
    l->globalComponents->compoBETDialog()->setMaxBet(g.getMaxBet());
    // In this one game the settings dialog is capped by the player's own coins; the bet dialog
    // still gets the general limit.
    l->globalComponents->compoSetting()->setMaxBet(g.isGameTaiXiu() ? g.MyInfo().coin()
                                                                    : g.getMaxBet());
}

void UpdateMaxPlayerHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    l->global->maxPlayer = looseInt32(content, "map");
    l->global->minPlayer = looseInt32(content, "mip");
}

void UpdateCustomMaxPlayerHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l || l->isLobby() || !l->gameScreen) return;
    if (!l->global->isGamePoker() && !l->global->isGameLieng()) return;
    // The whole message is handed on under the name cmp, and the game itself reads the fields.
    l->gameScreen->handleUnknownObject("cmp", content);
}

void UpdateRoomDataHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (l && l->lobbyScreen) l->lobbyScreen->updateBoardData(boardIdText(content));
}

void GetDefaultBoardMaxTay::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    // The new list replaces the old one: a message without the array leaves it empty, and entries
    // that do not read as numbers are skipped.
    l->listDefaultBoardMaxTay.clear();
    for (const auto& id : arrayOrEmpty(content, "ldr")) {
        const double v = looseNumber(&id);
        if (!std::isnan(v)) l->listDefaultBoardMaxTay.push_back(v);
    }
}

void OpenSettingsHandler::handleMessage(const nlohmann::json&) {
    auto* l = featureLoader();
    if (!l) return;
    l->global->ShowCompoSettingForRoomowner();
    l->globalComponents->compoSetting()->isOpenSettingAfterMatch = false;
}

void GetLockBoardHandler::handleMessage(const nlohmann::json&) {}

}  // namespace host
