/*
 * Carries out the session state's requests on whatever screens, dialogs and controller the entry
 * object holds at that moment. Each method fetches that object afresh through loader(), the seat
 * methods by way of seatPanel(), and stores no pointer between calls, so a changed screen is
 * picked up by the next call. Without an entry object, actions do nothing and queries answer null,
 * 0, false or an empty string.
 */
#include "host/root/ScreenViews.h"

#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoCountDown.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/connection/GameLoaderController.h"
#include "host/jackpot/Jackpot.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/LobbyScreen.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/social/CompoChat.h"
#include "kit/widgets/CheckBox.h"

namespace host {

namespace {

// Through the entry object of the moment: while it tears down, what it has let go of is null.
GameLoader* loader() {
    return GameLoader::getInstance();
}

// The cast gives null for a child of another type just as for a missing one, so callers need a
// single test.
std::shared_ptr<CompoUserInfoPlay> seatPanel(const std::string& name) {
    auto* l = loader();
    if (!l || !l->gameScreen) return nullptr;
    return std::dynamic_pointer_cast<CompoUserInfoPlay>(l->gameScreen->getChildObjectbyName(name));
}

}  // namespace

void ScreenViews::hideForNewDeal() {
    auto* l = loader();
    if (!l || !l->globalComponents) return;
    const auto& dialog = l->globalComponents->_compoSetting();
    // A settings dialog that shows its close button stays open through the new deal; one without
    // it is taken down here.
    if (dialog && dialog->visible() && !dialog->isShowCloseButton()) dialog->Hide();
    // The last match's result gives way to the new deal, so the player's turn is not run down
    // under it; the result button shows it again.
    const auto& result = l->globalComponents->_compoMatchResult();
    if (result && result->visible()) result->Hide();
}

IGame* ScreenViews::game() const {
    auto* l = loader();
    return l && l->gameScreen ? l->gameScreen->game() : nullptr;
}

int32_t ScreenViews::playersOnScreen() const {
    auto* l = loader();
    return l && l->gameScreen ? l->gameScreen->getTotalPlayer() : 0;
}

void ScreenViews::showMyInfo() {
    auto* l = loader();
    if (!l) return;
    // At a table the player's own seat panel is refreshed by user id; in the lobby it is the coin
    // figure in the bottom bar that changes.
    if (l->isGame()) {
        l->gameScreen->updateCompoUserInfoPlay(l->global->MyInfo().userId());
    } else if (l->isLobby()) {
        l->lobbyScreen->compoBottomControlBar->setCoin(l->global->MyInfo().coin());
    }
}

void ScreenViews::setSeatAvatar(const std::string& panel, double userId,
                                const std::string& avatarPath) {
    auto seat = seatPanel(panel);
    // The id must still match the panel's occupant, so a picture meant for one player is not put
    // on a seat that now belongs to another.
    if (seat && seat->UserId == userId) seat->setAvatar(avatarPath);
}

void ScreenViews::showSeatEmotion(const std::string& panel, const std::string& largeEmotionPath,
                                  int milliseconds, const std::string& emotion) {
    if (auto seat = seatPanel(panel)) {
        // Path and duration are stored first so that they are in place when ShowFunnyEmotion runs.
        seat->largeEmotionPath = largeEmotionPath;
        seat->emotionTime = milliseconds;
        seat->ShowFunnyEmotion(emotion);
    }
}

void ScreenViews::sendPlayTime(int32_t seconds) {
    if (auto* l = loader(); l && l->controller) l->controller->sendUpdatePlayTime(seconds);
}

std::string ScreenViews::defaultRule() const {
    auto* l = loader();
    const auto dialog = l && l->globalComponents ? l->globalComponents->_compoSetting() : nullptr;
    // A missing dialog yields an empty string, which the caller cannot tell from an empty rule.
    return dialog ? dialog->GetDefaultRule() : "";
}

bool ScreenViews::hasRulesPanel() const {
    auto* l = loader();
    return l && l->globalComponents && l->globalComponents->_compoSetting() &&
           l->globalComponents->_compoSetting()->luat();
}

void ScreenViews::offerSettings(double betCoin, const std::string& rules, bool show) {
    auto* l = loader();
    if (!l || !l->globalComponents) return;
    auto dialog = l->globalComponents->compoSetting();
    dialog->setBetCoin(betCoin);
    dialog->SetRule(rules);
    // Stake, rules and buttons are set even when show is false, so the hidden dialog already holds
    // the new values.
    dialog->enableButtons(true);
    if (show) {
        dialog->Show(true);
    } else {
        dialog->Hide();
    }
}

void ScreenViews::hideBoardDialogs() {
    auto* l = loader();
    if (!l) return;
    auto& components = *l->globalComponents;
    if (const auto& dialog = components._compoBETDialog()) dialog->Hide();
    if (const auto& countdown = components._compoCountDown()) countdown->Hide();
    l->gameScreen->jackPot()->hide();
}

void ScreenViews::showLobbyLoading() {
    auto* l = loader();
    if (!l) return;
    l->lobbyScreen->destroy();
    // The loading display is requested after destroy(), so it acts on the list as that call leaves
    // it.
    l->lobbyScreen->listBoard->showLoading();
    // The check box is cleared only if the bet dialog is there.
    if (const auto& dialog = l->globalComponents->_compoBETDialog())
        dialog->controls().chk_gopGa->setSelected(false);
}

void ScreenViews::systemNotice(const std::string& text) {
    if (auto* l = loader()) l->globalComponents->compoChat()->appendSystemNotice(text);
}

}  // namespace host
