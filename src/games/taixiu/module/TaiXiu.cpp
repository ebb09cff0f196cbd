#include "games/taixiu/module/TaiXiu.h"

#include <cmath>

#include "games/taixiu/protocol/TaiXiuCommand.h"
#include "games/taixiu/protocol/TaiXiuWireReader.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "host/api/IGameHost.h"
#include "runtime/core/Log.h"

namespace taixiu {

namespace {

TaiXiu*& instance() {
    static TaiXiu* self = nullptr;
    return self;
}

host::IGameHost* hostOf() {
    return host::IGameHost::getInstance();
}

}  // namespace

TaiXiu::TaiXiu(const host::GameServices& services) : TaiXiuTable(services) {
    setName("TaiXiu");
    defineOperation("updateChatInGame", [this](std::string nick, std::string text, double userId,
                                               std::string serverTime) {
        updateChatInGame(nick, text, userId, serverTime);
    });
}

TaiXiu::~TaiXiu() {
    if (instance() == this) instance() = nullptr;
}

TaiXiu* TaiXiu::getInstance() {
    return instance();
}

void TaiXiu::stageChanged(bool onStage) {
    if (onStage) build();
}

void TaiXiu::build() {
    if (guiProcess) return;
    instance() = this;
    guiProcess = std::make_unique<GUIProcess>(*this);
    buildTable();
    betGroup->onTap = [this](const std::string& name) { guiProcess->boardTapped(name); };
}

void TaiXiu::tableBuilt() {
    // The online count, the history button (shown) and, above the board, the effect and chips.
    guiProcess->recountOnline();
    guiProcess->lichSuCuoc_btn().setVisible(true);
    if (auto* chat = guiProcess->compoShortChat()) chat->Show();
}

void TaiXiu::playMove(const nlohmann::json& content) {
    if (!guiProcess) return;
    const auto cmd = TaiXiuWireReader::command(content);
    if (!cmd) return;
    switch (*cmd) {
        case TaiXiuCommand::START_GAME:
            guiProcess->startGame(TaiXiuWireReader::startGame(content));
            break;
        case TaiXiuCommand::WAITING_BET_TIME_OUT:
            runtime::log::debug("WAITING_BET_TIME_OUT: " + content.dump());
            guiProcess->processResult(TaiXiuWireReader::waitingBetTimeOut(content));
            break;
        case TaiXiuCommand::GET_LIST_CUOC:
            guiProcess->processGetListBet(TaiXiuWireReader::listCuoc(content));
            break;
        case TaiXiuCommand::DAT_CUOC:
            guiProcess->processReceiveDatCuoc(TaiXiuWireReader::datCuoc(content));
            break;
        case TaiXiuCommand::CANCEL_GAME:
            guiProcess->cancelGame();
            break;
        case TaiXiuCommand::LIST_5_RECENT_RESULT:
            guiProcess->processHistoryResult(TaiXiuWireReader::listRecentResult(content));
            break;
        case TaiXiuCommand::LIST_USER_IN_ROOM:
            guiProcess->processListUserInRoom(TaiXiuWireReader::listUserInRoom(content));
            break;
        case TaiXiuCommand::BUY_ITEM:
            refreshAllInfo();
            break;
        default:
            break;
    }
}

std::shared_ptr<runtime::DisplayObject> TaiXiu::getChildObjectbyName(const std::string& name) {
    for (int i = 0; i < numChildren(); ++i) {
        auto child = getChildAt(i);
        if (child->name() == name) return child;
    }
    return nullptr;
}

void TaiXiu::updatePosition(const std::vector<sorv::UserPtr>&, bool) {
    if (!soundHandler) return;
    soundHandler->playBackgroundMusic();
    soundHandler->playMusicJoinRoom();
}

std::string TaiXiu::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json&,
                                                                  const std::string& moreInfo) {
    if (moreInfo.empty() || !guiProcess) return "";
    const auto result = ResultTexts::readMatchResult(moreInfo);
    if (result.status != TextStatus::OK) {
        runtime::log::warn("taixiu: an end-of-match text that is no result is left out");
        return "";
    }
    betGroup->listCuocIdOfDice.clear();
    for (int id : result.cuocIds)
        betGroup->listCuocIdOfDice.push_back(std::to_string(id));
    guiProcess->listDiemOfDices.clear();
    if (result.faces) {
        guiProcess->faces = result.faces;
        for (int f : *result.faces)
            guiProcess->listDiemOfDices.push_back(std::to_string(f));
    }
    const auto me = myUserId();
    const auto own = history.endOfMatch(result, me);
    if (own.hasRecord) {
        hieuUngThangThua->setCoinWinLose(own.winDisplay);
        soundHandler->coinWin = own.coinWin;
        for (const auto& [id, amount] : own.winStakes)
            betGroup->listCuocIdWinWithBetCoin[id] = amount;
    }
    return "";
}

void TaiXiu::userLeaveGame(double userId, int32_t) {
    if (!guiProcess) return;
    if (std::isfinite(userId) && static_cast<int64_t>(userId) == guiProcess->ownerId)
        isNhaCaiLeave = true;
    guiProcess->recountOnline(1);
}

void TaiXiu::processGameDataForViewer(const nlohmann::json& content) {
    if (!guiProcess) return;
    const auto gd = TaiXiuWireReader::gameData(content);
    auto* h = hostOf();
    if (h) h->setIsPlaying(true);
    const int n = gd.waitingBetTime + 1;
    guiProcess->ownerId = gd.ownerId;
    guiProcess->timerWaitingBetConfig = n;
    guiProcess->initTimers(n);
    isNhaCaiLeave = gd.isNhaCaiLeave;
    currentGirlShakeDice = 1;
    const auto me = myUserId();
    if (gd.userId == me) {
        refreshAllInfo();
        setTienDaDat(gd.alreadyBet == gd.alreadyBet ? gd.alreadyBet : 0);
    }
    for (const auto& user : gd.users)
        for (const auto& bet : user.bets) {
            if (!(bet.betCoin == bet.betCoin)) continue;
            betGroup->addTotal(bet.cuocId, bet.betCoin);
            if (user.userId == me) betGroup->turnOnHighLight(bet.cuocId);
            phinhAnimation->addBetCoin(bet.cuocId, bet.betCoin);
        }
    betGroup->setEnableBetGroup(true);
}

void TaiXiu::addUserSit(double) {
    if (guiProcess) guiProcess->recountOnline();
}

void TaiXiu::clearUI() {
    history.clear();
    if (guiProcess) {
        if (guiProcess->hasHistoryPanel()) guiProcess->compoHistoryBet().hide();
        if (guiProcess->hasUserList()) guiProcess->compoListUserInBoard().hide();
        if (guiProcess->hasPopupCuoc()) guiProcess->popupCuoc().hide();
        guiProcess->clearUI();
        if (auto* chat = guiProcess->compoShortChat()) chat->clearContent();
    }
    setTienDaDat(0);
}

bool TaiXiu::isPlaying(double) {
    auto* h = hostOf();
    return h && h->isPlaying();
}

void TaiXiu::updateBoardOwner(double, double) {
    auto* h = hostOf();
    if (!guiProcess || !h || h->isPlaying() || h->isRoomDefault()) return;
    guiProcess->handleChangeOwner();
    changeOwnerLayout();
}

void TaiXiu::updateChatInGame(const std::string& nick, const std::string& text, double userId,
                              const std::string& serverTime) {
    if (!guiProcess) return;
    auto* chat = guiProcess->compoShortChat();
    if (!chat) return;
    const int64_t id = std::isfinite(userId) ? static_cast<int64_t>(userId) : 0;
    chat->appendChat(nick, text, id, nick, serverTime);
}

}  // namespace taixiu
