/*
 * Applies lobby, level and tournament messages to the state reached through the feature loader.
 * The handlers that do work fetch the loader anew for every message and return without effect when
 * there is none. Values pass through the loose wire readers and land in the lobby's room rows, in
 * the fields of global, or in the shared countdown, notice and user list of globalComponents. The
 * handlers at the end have empty bodies, so their messages change nothing.
 */
#include "host/messages/LobbyListHandlers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/social/CompoPUBInGame.h"
#include "host/social/UserData.h"
#include "host/connection/GameLoaderController.h"
#include "host/messages/FeatureLoader.h"
#include "host/board/CompoCountDown.h"
#include "host/session/GlobalComponents.h"
#include "host/lobby/LobbyScreen.h"
#include "host/session/GameLevelTable.h"
#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/net/WireValue.h"

namespace host {

using namespace runtime::wire;

namespace {

// Whole milliseconds, none below 0.
int64_t remaining(const nlohmann::json& content) {
    // A late message with "rm" at -250 gives 0, so the countdown is not handed a negative time.
    return std::max<int64_t>(0, int64FromAny(content, "rm"));
}

}  // namespace

void UpdateTotalUserInAGroupHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l || !l->isLobby() || !l->lobbyScreen) return;
    auto& rows = l->lobbyScreen->listGroupRoom;
    // Counts can only be merged into a list that is already there; until the rows are an array the
    // message is dropped.
    if (!rows.is_array()) return;
    for (const auto& count : arrayOrEmpty(content, "utu")) {
        const int32_t id = looseInt32(count, "rid");
        // No break on a match: rows sharing an id all get the count, and an id without a row is
        // ignored. With rid 7 and num 12, the row [7, "x", 3] becomes [7, "x", 12].
        for (auto& row : rows)
            if (row.is_array() && row.size() > 2 && looseInt32(&row[0]) == id)
                row[2] = looseInt32(count, "num");
    }
}

void GetUserLevelTableHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    // Filled aside and moved in whole, so a new message replaces the old levels instead of adding
    // to them.
    GameLevelTable table;
    for (const auto& pair : arrayOrEmpty(content, "ult")) {
        if (!pair.is_array()) continue;
        table.AddNextExp(looseInt32(&element(pair, 0)), looseNumber(&element(pair, 1)));
    }
    l->global->levelListInfo = std::move(table);
}

void TournamentInfoHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    auto& g = *l->global;
    g.tourId = looseInt32(content, "tid");
    g.betTime = looseInt32(content, "to");
    g.betCoin = looseNumber(content, "bc");
    g.rules = looseText(content, "rules").value_or("");
    g.isCanChat = looseTruth(content, "icc");
    auto countDown = l->globalComponents->compoCountDown();
    countDown->setTimeText(remaining(content));
    // With an appScaleSize of 0.5 the lobby countdown gets 1.65 and the one elsewhere 0.65.
    const double scale = (l->isLobby() ? 3.3 : 1.3) * l->appScaleSize;
    countDown->setScaleX(scale);
    countDown->setScaleY(scale);
    if (l->isLobby()) {
        countDown->setX(l->getScaleHorizontal(420));
        countDown->setY(l->getScaleVertical(260));
    } else {
        countDown->setX(l->getScaleHorizontal(550));
        countDown->setY(l->getScaleVertical(60));
    }
    countDown->setVisible(true);
}

void ResetTimeInLobbyHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    const double ms = looseNumber(content, "rm");
    // Checked on the raw number because remaining() would turn a negative time into 0. A missing
    // or negative "rm" leaves the countdown untouched.
    if (std::isnan(ms) || ms < 0) return;
    auto countDown = l->globalComponents->compoCountDown();
    // The new time is taken over in the lobby only; on the game screen the countdown is shown with
    // the time it already has.
    if (l->isLobby()) countDown->setTimeText(remaining(content));
    if (l->isLobby() || l->isGame()) countDown->setVisible(true);
}

void WarningUserLeaveOrTimeOut::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    l->globalComponents->compoNotify()->Show(
        "Bạn đã thoát " + std::to_string(looseInt32(content, "ULOP")) + " lần, timeout " +
        std::to_string(looseInt32(content, "to")) + " lần");
}

void TournamentBlockFunctionHandler::handleMessage(const nlohmann::json&) {
    if (auto* l = featureLoader())
        l->globalComponents->compoNotify()->Show("Tính năng không áp dụng trong giải đấu!");
}

void LobbyUsersHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    // Kept as records: a nickname holding a delimiter cannot shift the other fields.
    std::vector<UserData> users;
    for (const auto& row : arrayOrEmpty(content, "uifl")) {
        if (!row.is_array()) continue;
        // Rows are read by position: 0 is the id, 1 the nickname, 3 the coin. A coin that can't be
        // read is formatted from "0".
        UserData u;
        u.userId = int64FromAny(row, 0);
        u.nickName = looseText(&element(row, 1)).value_or("");
        u.coin = "G " + kit::Format::Coin(looseText(&element(row, 3)).value_or("0"));
        users.push_back(std::move(u));
    }
    auto list = l->globalComponents->compoPUBInGame();
    // An open list is hidden before it is shown again with the new users.
    if (list->visible()) list->Hide();
    l->playSoundClick();
    list->Show(std::move(users), l->global->ListFriendID);
}

void PersonalInfoHandler::handleMessage(const nlohmann::json&) {
    auto* l = featureLoader();
    if (!l) return;
    // NaN means the own id is not known yet, so no assets are requested; the refresh below runs
    // either way.
    if (l->controller && !std::isnan(l->global->myUserId))
        l->controller->SendGetPersonalAssets(l->global->myUserId);
    l->global->refreshMyInfo();
}

void UpdateCoinAndExpForAssociationHandler::handleMessage(const nlohmann::json&) {}
void UploadAvatarHandler::handleMessage(const nlohmann::json&) {}
void AdminActionHandler::handleMessage(const nlohmann::json&) {}
void GetListTopCaoThuHandler::handleMessage(const nlohmann::json&) {}
void GetAllInfoUserHandler::handleMessage(const nlohmann::json&) {}
void CapturePhotoHandler::handleMessage(const nlohmann::json&) {}
void ResponseCheckConnectionStrengthHandler::handleMessage(const nlohmann::json&) {}

}  // namespace host
