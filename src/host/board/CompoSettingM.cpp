/*
 * Runs the board settings dialog: it takes bet, turn time and rule choices from the controls and
 * sends them as one bubbling event. Bet changes are stored at once, while a chosen turn time
 * counts only when onSetup accepts it, and Hide puts the old one back. The game's rules panel is
 * an outside display object reached through luat(), so each use has to allow for its absence.
 * Control locks come from enableButtons, enableBetCoin and applyGopGaRule, which write to the same
 * controls, so their order decides the result.
 */
#include "host/board/CompoSettingM.h"

#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/ICompoLuat.h"
#include "host/api/StringUtils.h"
#include "host/board/BetDialogs.h"
#include "host/board/MyCompoBox.h"
#include "host/board/Setting_mc.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/RoomInfo.h"
#include "kit/events/SettingEvent.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

using G = GlobalConstants;

// Null as long as there is no loader, so callers check it before use.
Global* global() {
    auto* l = GameLoader::getInstance();
    return l ? l->global.get() : nullptr;
}

bool inLobby() {
    auto* l = GameLoader::getInstance();
    // No loader counts as being in the lobby.
    return !l || l->isLobby();
}

}  // namespace

CompoSettingM::CompoSettingM() : mainMovie(std::make_shared<Setting_mc>()) {
    addChild(mainMovie);
    setVisible(false);
    auto& resource = *mainMovie->settingResource;
    // One listener serves all the buttons and chips of the resource; onResourceClick tells them
    // apart by name.
    addWeakEventListener(resource, runtime::MouseEvent::CLICK,
                         [this](runtime::Event& e) { onResourceClick(e); });
    addWeakEventListener(*mainMovie, kit::RadioButton::EVENT_CHANGE,
                         [this](runtime::Event&) { onUnitChanged(); });
    addWeakEventListener(*mainMovie->txtBetCoin, runtime::Event::CHANGE,
                         [this](runtime::Event&) { onBetTyped(); });
    mainMovie->txtBetCoin->setMaxChars(betdialogs::kBetFieldChars);
    setBetCoin(0);
}

CompoSettingM::~CompoSettingM() = default;

// --- the rules panel ---

ICompoLuat* CompoSettingM::luat() const {
    // Null both when no panel is set and when the panel does not implement ICompoLuat.
    return dynamic_cast<ICompoLuat*>(compoLuatGame_.get());
}

void CompoSettingM::setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel) {
    // The old panel is looked up by the name attachPanel gave it, so it is removed only if it is
    // still a child here.
    if (auto old = mainMovie->getChildByName("compoLuatGame")) mainMovie->removeChild(old);
    compoLuatGame_ = std::move(panel);
    attachPanel();
}

void CompoSettingM::attachPanel() {
    if (!compoLuatGame_) return;
    compoLuatGame_->setName("compoLuatGame");
    mainMovie->addChild(compoLuatGame_);
}

void CompoSettingM::SetRule(const std::string& rules) {
    if (auto* l = luat()) l->setRule(rules);
}

std::string CompoSettingM::GetRules() const {
    auto* l = luat();
    return l ? l->Rule() : "";
}

std::string CompoSettingM::GetRuleString(const std::string& rules) const {
    auto* l = luat();
    return l ? l->getInviteString(rules) : "";
}

std::string CompoSettingM::GetDefaultRule() const {
    auto* l = luat();
    return l ? l->defaultRule() : "";
}

// --- values ---

void CompoSettingM::setTimeOut(const std::string& list) {
    timeOut_ = list;
    bindList(*mainMovie->cboTimeOut, list);
}

void CompoSettingM::bindList(MyCompoBox& list, const std::string& pairs) {
    list.bind(pairs);
    list.setSelectedIndex(list.indexOfValue(betTime_));
}

void CompoSettingM::setBetTime(int32_t seconds) {
    betTime_ = seconds;
    // The time is stored even if the list has no such entry; the selection then stays where it
    // was.
    const int index = betdialogs::lastIndexOfValueText(timeOut_, std::to_string(seconds));
    if (index >= 0) mainMovie->cboTimeOut->setSelectedIndex(index);
}

void CompoSettingM::setBetCoin(double bet) {
    betCoin_ = bet;
    mainMovie->txtBetCoin->setText(betdialogs::coinText(bet));
}

void CompoSettingM::setMaxBet(double bet) {
    // The limit is kept in whole thousands: 12,500 becomes 12,000.
    maxBet_ = betdialogs::floorTo1000(bet);
}

void CompoSettingM::setIsSolo(bool solo) {
    isSolo_ = solo;
    if (auto* l = luat()) l->setIsSolo(solo);
}

bool CompoSettingM::isGopGa() const {
    return mainMovie->chk_gopGa->selected();
}

void CompoSettingM::setIsGopGa(bool on) {
    mainMovie->chk_gopGa->setSelected(on);
    // Switching the option on also locks its box, and applyGopGaRule takes a ticked or locked box
    // as the sign to lock the bet too.
    mainMovie->chk_gopGa->setEnabled(!on);
}

// --- bet entry ---

void CompoSettingM::changeBet(double bet) {
    setBetCoin(bet);
}

void CompoSettingM::onResourceClick(runtime::Event& event) {
    if (playSoundClick) playSoundClick();
    const std::string name = betdialogs::clickedName(event, *mainMovie->settingResource);
    // Bet changes are tried first. Only a press that yields no new bet is compared with the setup
    // and close buttons.
    if (const auto bet = betdialogs::betAfterPress(name, betCoin_, currUnit, minBet_, maxBet_)) {
        changeBet(*bet);
    } else if (name == "btnSetup") {
        onSetup();
    } else if (name == "btn_Close") {
        Hide();
    }
}

void CompoSettingM::onUnitChanged() {
    if (playSoundClick) playSoundClick();
    currUnit = mainMovie->radioNghinGold->selected() ? NGHIN : TRIEU;
}

void CompoSettingM::onBetTyped() {
    auto& field = *mainMovie->txtBetCoin;
    // Typing is capped at the maximum but not raised to the minimum, so a 6 on the way to 6000 is
    // left alone; onSetup checks the lower limit. setMaxBet must have run before, as the initial
    // limit of 0 would cap every entry at 0.
    changeBet(std::min(betdialogs::typedBet(field.text()), maxBet_));
    // changeBet rewrites the whole text, so the caret is put back at the end for the next digit.
    const int end = static_cast<int>(field.length());
    field.setSelection(end, end);
}

void CompoSettingM::showError(const std::string& text) {
    auto error = mainMovie->settingResource->getChildByName<runtime::TextField>("Error_txt");
    error->setHtmlText("<b>" + text + "</b>");
    error->setVisible(true);
}

void CompoSettingM::onSetup() {
    auto& times = *mainMovie->cboTimeOut;
    // Without a selected turn time there is nothing valid to send, and the dialog stays open.
    if (times.selectedIndex() < 0) return;
    // A bet that fails a check is corrected in the field and explained, but not sent; the player
    // has to press again. With a minimum of 5000, an entry of 3000 turns into 5000.
    if (betCoin_ < minBet_) {
        changeBet(minBet_);
        showError(betdialogs::minBetMessage(minBet_));
        return;
    }
    // A bet of 12,500 is shown as 12,000 with the message, and the dialog stays open.
    if (std::fmod(betCoin_, 1000) != 0) {
        showError(betdialogs::kMultipleMessage);
        changeBet(betdialogs::floorTo1000(betCoin_));
        return;
    }
    // This must come before Hide, which compares the list with betTime_ and would otherwise select
    // the previous time again.
    betTime_ = times.selectedValue();
    nlohmann::json data = {{"BetCoin", runtime::wire::fromNumber(betCoin_)},
                           {"BetTime", betTime_},
                           {"Rules", GetRules()},
                           {"Status", status_},
                           {"Password", boardPassWord_}};
    auto* g = global();
    // Only Poker reports a seat count: a default room sends its fixed number, any other room the
    // one picked in the list.
    if (g && g->isGamePoker())
        data["maxPlayer"] =
            g->isRoomDefault() ? g->maxPlayer : mainMovie->cboMaxPlayer->selectedValue();
    auto* l = luat();
    // Solo is read from the panel, where the player may have changed it; isSolo_ holds just what
    // setIsSolo was last given.
    data["Solo"] = l ? l->isSolo() : false;
    data["GopGa"] = isGopGa();
    kit::SettingEvent event(kit::SettingEvent::SETUP, std::move(data), true);
    dispatchEvent(event);
    Hide();
}

// --- showing ---

void CompoSettingM::Show(bool isWithCloseButton) {
    open(isWithCloseButton, false);
}

void CompoSettingM::ShowForNextMatch(bool isWithCloseButton) {
    open(isWithCloseButton, true);
}

// Opening for the next match leaves the error text, the seat list and the place of the shared-pot
// box as they were; the locks are worked out again in both cases.
void CompoSettingM::open(bool isWithCloseButton, bool forNextMatch) {
    setVisible(true);
    auto& resource = *mainMovie->settingResource;
    if (!forNextMatch) resource.getChildByName<runtime::TextField>("Error_txt")->setHtmlText("");
    closeShown_ = isWithCloseButton;
    resource.getChildByName("btn_Close")->setVisible(isWithCloseButton);
    // The panel may have been moved to another parent in the meantime, so it is fetched back.
    if (compoLuatGame_ && compoLuatGame_->parent() != mainMovie.get()) attachPanel();
    alignPanelForGame();
    auto* g = global();
    if (!forNextMatch && g) {
        const auto room = g->joinedRoom();
        updateCustomMaxPlayer(g->getNumPlayer(room), RoomInfo(room).getCustomMaxPlayer());
    }
    if (!forNextMatch) placeGopGa();
    applyGopGaRule();
    mainMovie->updateStateOfControl();
}

void CompoSettingM::alignPanelForGame() {
    auto* l = luat();
    auto* g = global();
    if (!l || !g) return;
    // The listed games get their panel made visible; for the others its visibility is not touched.
    switch (g->gameID) {
        case G::TienlenMNGameId:
        case G::TienlenMNGame41Id:
        case G::U9LaGameId:
        case G::XiToGameId:
            compoLuatGame_->setVisible(true);
            break;
        default:
            break;
    }
    if (!inLobby() && g->isRoomDefault())
        l->hideOptionSolo();
    else
        l->showOptionSolo();
}

void CompoSettingM::placeGopGa() {
    auto& box = *mainMovie->chk_gopGa;
    box.setX(53);
    // The box stands 10 below the panel: a panel at y 100 with height 150 puts it at 260. Without
    // a panel it goes to 266.
    box.setY(compoLuatGame_ ? compoLuatGame_->y() + compoLuatGame_->height() + 10 : 266);
}

void CompoSettingM::applyGopGaRule() {
    auto* g = global();
    auto& box = *mainMovie->chk_gopGa;
    if (!g || !betdialogs::offersGopGa(g->gameID) || g->isB()) {
        box.setVisible(false);
        return;
    }
    box.setVisible(true);
    // An unticked, enabled box leaves everything open. A ticked or disabled one locks itself and
    // the bet. Nothing in this method unlocks them again; that takes enableButtons and
    // enableBetCoin.
    if (!box.selected() && box.enabled()) return;
    box.setEnabled(false);
    enableBetCoin(false);
    if (RoomInfo(g->joinedRoom()).isSetupFirstTime())
        if (auto* l = luat()) l->showEnable(false);
}

void CompoSettingM::Hide() {
    setVisible(false);
    auto& times = *mainMovie->cboTimeOut;
    // Undoes a turn time that was picked but never set up. The bet has no such undo, because
    // changeBet stores it at once.
    if (times.selectedIndex() >= 0 && times.selectedValue() != betTime_) selectTime(betTime_);
}

void CompoSettingM::selectTime(int32_t seconds) {
    auto& times = *mainMovie->cboTimeOut;
    const int index = times.indexOfValue(seconds);
    if (index >= 0) times.setSelectedIndex(index);
}

void CompoSettingM::updateCustomMaxPlayer(int32_t, int32_t customMaxPlayer) {
    auto& list = *mainMovie->cboMaxPlayer;
    auto label = mainMovie->settingResource->getChildByName("maxPlayer_tf");
    // Both start hidden and come back only for the owner of a non-default Poker room, outside the
    // lobby.
    list.setVisible(false);
    label->setVisible(false);
    auto* g = global();
    if (inLobby() || !g || !g->isGamePoker() || g->isRoomDefault() || !g->MyInfo().isRoomOwner())
        return;
    list.setVisible(true);
    label->setVisible(true);
    bindList(list, Setting_mc::getMaxPlayerValue());
    // Only counts from 2 to 9 are selected; with another value the selection made by bindList
    // stands.
    if (customMaxPlayer >= 2 && customMaxPlayer <= 9)
        list.setSelectedIndex(list.indexOfValue(customMaxPlayer));
}

void CompoSettingM::enableButtons(bool on) {
    buttonsEnabled_ = on;
    mainMovie->settingResource->getChildByName("btnSetup")->setVisible(on);
    auto& field = *mainMovie->txtBetCoin;
    field.setType(on ? runtime::TextFieldType::Input : runtime::TextFieldType::Dynamic);
    field.setAlpha(on ? 1 : 0.6);
    mainMovie->cboTimeOut->setMouseEnabled(on);
    mainMovie->cboTimeOut->setAlpha(on ? 1 : 0.6);
    auto* l = luat();
    // The panel is switched before applyGopGaRule runs below, because that rule may turn it off
    // again.
    if (l) l->showEnable(on);
    if (on) {
        if (auto* g = global()) {
            const auto room = g->joinedRoom();
            updateCustomMaxPlayer(g->getNumPlayer(room), RoomInfo(room).getCustomMaxPlayer());
        }
    }
    if (l) l->setEnableOptionSolo(on);
    // The rule reads the box's enabled state, so this has to come first. With on false, a game
    // that offers the shared pot therefore gets its bet locked as well.
    mainMovie->chk_gopGa->setEnabled(on);
    applyGopGaRule();
}

void CompoSettingM::enableBetCoin(bool on) {
    betCoinEnabled_ = on;
    mainMovie->txtBetCoin->setType(on ? runtime::TextFieldType::Input
                                      : runtime::TextFieldType::Dynamic);
    // Chips and unit buttons follow the text field, so a locked bet cannot be changed by pressing
    // either.
    betdialogs::enableChips(*mainMovie->settingResource, on);
    for (const auto& radio : {mainMovie->radioNghinGold, mainMovie->radioTrieuGold}) {
        radio->setEnabled(on);
        radio->setAlpha(on ? 1 : 0.3);
    }
}

void CompoSettingM::scaleChanged() {
    auto& times = *mainMovie->cboTimeOut;
    auto& players = *mainMovie->cboMaxPlayer;
    // Widths and row heights are design sizes multiplied by the dialog's scale: at 0.5 the time
    // list is 188.5 wide with rows 30 high.
    times.setDropdownWidth(377 * scaleX());
    players.setDropdownWidth(270 * scaleX());
    times.setRowHeight(60 * scaleY());
    players.setRowHeight(60 * scaleY());
    times.positionScale = scaleY();
    players.positionScale = scaleY();
}

}  // namespace host
