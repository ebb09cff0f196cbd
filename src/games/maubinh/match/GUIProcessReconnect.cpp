// The match rebuilt from the server's snapshot after a reconnect.
#include <cmath>
#include <cstdlib>

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "host/api/IGameHost.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/entities/Room.h"
#include "sorv/managers/RoomManager.h"

namespace binh {

namespace {
void trace(const std::string& line) {
    sorv::SF::showLog(line);
    runtime::log::debug(line);
}

// A leading whole number of a text or a number; nullopt when there is none.
std::optional<int64_t> leadingInt(const nlohmann::json* v) {
    if (!v) return std::nullopt;
    if (v->is_number()) {
        const double d = v->get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return static_cast<int64_t>(std::trunc(d));
    }
    if (!v->is_string()) return std::nullopt;
    const auto& s = v->get_ref<const std::string&>();
    char* end = nullptr;
    const long long n = std::strtoll(s.c_str(), &end, 10);
    if (end == s.c_str()) return std::nullopt;
    return n;
}

double leadingReal(const nlohmann::json* v) {
    if (!v) return runtime::wire::NaN;
    if (v->is_number()) return v->get<double>();
    if (!v->is_string()) return runtime::wire::NaN;
    const auto& s = v->get_ref<const std::string&>();
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? runtime::wire::NaN : d;
}
}  // namespace

void GUIProcess::processGameDataForReconnect(const nlohmann::json& data) {
    if (!data.is_object()) return;
    const std::string status = runtime::wire::textOnly(data, "Status");
    if (status == "NOT_BOARD" || status == "DEALING" || status == "WAITTING_BINH" ||
        status == "CALCULATING_RESULT")
        reconnectBeforeEndGame(data, false);
    else if (status == "ENDED")
        reconnectAfterEndGame(data);
}

void GUIProcess::reconnectBeforeEndGame(const nlohmann::json& snapshot, bool finished) {
    const int kind = static_cast<int>(leadingInt(runtime::wire::at(snapshot, "MauBinhType")).value_or(0));
    const auto ready = leadingInt(runtime::wire::at(snapshot, "IsReady"));
    const double remain = leadingReal(runtime::wire::at(snapshot, "RemainTime"));
    const auto roomId = leadingInt(runtime::wire::at(snapshot, "RoomID"));
    sorv::RoomPtr room;
    if (roomId)
        if (auto manager = sorv::SorvClient::getInstance().getRoomManager()) room = manager->getRoomById(static_cast<double>(*roomId));
    auto* s = gameMovie.session();
    if (!room && s) {
        // A room id the socket client does not know: the board we are at.
        room = s->joinedRoom();
    }
    if (room) gameMovie.layoutSeats(room->getPlayerList());
    if (ready && *ready == 0) {
        isReconnectAgain = true;
        remainTimeoutGame = std::isfinite(remain) ? static_cast<int>(std::trunc(remain / 1000)) : 0;
        receiveDealCardReconnect(snapshot, kind, finished);
    }
}

void GUIProcess::reconnectAfterEndGame(const nlohmann::json& snapshot) {
    trace("------------>reconnectAfterEndGame");
    reconnectBeforeEndGame(snapshot, true);
    if (const auto* result = runtime::wire::at(snapshot, "DataResult"))
        processDataEndMatchReconnect(*result);
    const auto* comparison = runtime::wire::at(snapshot, "ResultMatch");
    if (!comparison || !comparison->is_object()) {
        // Nothing to reveal: the match ends at once.
        trace("binh: an ended match without its comparison");
        endStep();
        return;
    }
    receiveViewAllReconnect(*comparison);
}

void GUIProcess::receiveDealCardReconnect(const nlohmann::json& snapshot, int kind, bool finished) {
    const auto* playerList = runtime::wire::at(snapshot, "PlayerList");
    const auto list = playerList ? readPlayerList(runtime::wire::member(*playerList, BXXJSONKeys::MATCH_DATA))
                                 : std::nullopt;
    if (!list) {
        trace("binh: a snapshot without its players; only the seats are laid out");
        return;
    }
    const double me = gameMovie.myId();
    const bool plays = std::any_of(list->begin(), list->end(),
                                   [me](const PlayerInfo& p) { return p.userId == me; });
    const auto* myCards = runtime::wire::at(snapshot, "MyCards");
    if (plays && (!myCards || !myCards->is_array())) {
        trace("binh: a snapshot without the own cards; only the seats are laid out");
        return;
    }
    newMatchOnHost();
    clearUI();
    auto* s = gameMovie.session();
    if (s) s->setIsPlaying(true);
    mainBoard.updatePlayerInfo(list, gameMovie);
    kindMauBinh = kind;
    gameMovie.initBoxCards(false);
    Cards hand = myCards ? readCardIds(*myCards) : Cards{};
    if (MPlayerNo > 0 && kindMauBinh == 0) {
        XapXamRule::XepGiam(hand);
        IsSorted = false;
    }
    setUpHand(hand);
    finishedRedeal_ = finished;
    startDeal(false);
    finishedRedeal_ = false;
    if (s) {
        kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY, nlohmann::json());
        s->dispatchEvent(started);
    }
    if (auto label = gameMovie.mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer"))
        label->setText("");
    gameMovie.hideMaskOnArrange();
}

void GUIProcess::processDataEndMatchReconnect(const nlohmann::json& result) {
    auto* s = gameMovie.session();
    if (!s || s->isLobby() || !result.is_object()) return;
    const bool success = runtime::wire::truthy(result, "suc");
    const double dealer = runtime::wire::numberOrNaN(result, "du");
    s->setDealerId(dealer);
    s->stopTimerToUpdateTimePlay();
    if (success) {
        updateInterfaceWhenEndMatchAndGetResultString(runtime::wire::member(result, "rd"),
                                                      runtime::wire::textOnly(result, "rmi"));
        return;
    }
    s->setIsPlaying(false);
    s->updateDealerUser(dealer);
    s->showNotify(s->endMatchErrorMessage());
}

void GUIProcess::receiveViewAllReconnect(const nlohmann::json& comparison) {
    applyViewAll(comparison, true);
    processGuiReconnectEndGame();
    tidyOwnSeatAfterViewAll();
}

void GUIProcess::processGuiReconnectEndGame() {
    for (int i = 0; i < 7; ++i)
        if (runStep() != Step::Chi) break;
}

}  // namespace binh
