/*
 * Runs a dialog in which the player sets a bet, a turn time and the game's rules, and sends them
 * off as one event. Chips, typing and corrections all end in changeBet, which keeps the stored bet
 * and the field's text in step. Show prepares the controls for the current game, onCreate checks
 * the input and dispatches the event, and Hide drops a time choice that was not confirmed. The
 * rules panel is handed in from outside and can be moved to another parent, so the code checks
 * where it is before using it.
 */
#include "host/board/CompoBetDialogM.h"

#include <algorithm>
#include <cmath>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/api/ICompoLuat.h"
#include "host/board/MyCompoBox.h"
#include "host/board/Setting_mc.h"
#include "kit/events/MenuInviteEvent.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

// Null while there is no loader; Show and onCreate then treat the game as not being Poker.
Global* global() {
    auto* l = GameLoader::getInstance();
    return l ? l->global.get() : nullptr;
}

}  // namespace

CompoBetDialogM::CompoBetDialogM() : mainMovie(runtime::ClipLibrary::create("BETDialog_mc")) {
    mainMovie->setName("BETDialog_mc");
    addChild(mainMovie);
    controls_ = betdialogs::makeControls(*mainMovie, 985, 620);
    setVisible(false);
    addWeakEventListener(*mainMovie, runtime::MouseEvent::CLICK,
                         [this](runtime::Event& e) { onClick(e); });
    // Added after makeControls has selected the thousand radio, so that first selection doesn't
    // come through here; currUnit already starts at the matching NGHIN.
    addWeakEventListener(*mainMovie, kit::RadioButton::EVENT_CHANGE,
                         [this](runtime::Event&) { onUnitChanged(); });
    auto field = mainMovie->getChildByName<runtime::TextField>("coin_txt");
    field->setMaxChars(betdialogs::kBetFieldChars);
    addWeakEventListener(*field, runtime::Event::CHANGE, [this](runtime::Event&) { onBetTyped(); });
    changeBet(0);
    mainMovie->getChildByName<runtime::TextField>("Error_txt")->setHtmlText("");
    scaleChanged();
}

CompoBetDialogM::~CompoBetDialogM() = default;

// --- the rules panel ---

ICompoLuat* CompoBetDialogM::luat() const {
    // Null both when no panel is set and when the panel doesn't implement the interface, so
    // SetRule then does nothing and the getters return "".
    return dynamic_cast<ICompoLuat*>(compoLuatGame_.get());
}

void CompoBetDialogM::setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel) {
    // The old panel is looked up by name under this dialog, so one that has moved to another
    // parent is left there.
    if (auto old = mainMovie->getChildByName("compoLuatGame")) mainMovie->removeChild(old);
    compoLuatGame_ = std::move(panel);
    attachPanel();
}

void CompoBetDialogM::attachPanel() {
    if (!compoLuatGame_) return;
    compoLuatGame_->setX(53);
    compoLuatGame_->setY(266);
    // The name is what setCompoLuatGame and onCreate search for, so it must stay the same in all
    // three places.
    compoLuatGame_->setName("compoLuatGame");
    mainMovie->addChild(compoLuatGame_);
}

void CompoBetDialogM::SetRule(const std::string& rules) {
    if (auto* l = luat()) l->setRule(rules);
}

std::string CompoBetDialogM::GetRuleString(const std::string& rules) const {
    auto* l = luat();
    return l ? l->getInviteString(rules) : "";
}

std::string CompoBetDialogM::GetDefaultRule() const {
    auto* l = luat();
    return l ? l->defaultRule() : "";
}

// --- lists and values ---

void CompoBetDialogM::BindDataCombo(MyCompoBox& list, const std::string& text) {
    list.bind(text);
    if (list.length() > 0) list.setSelectedIndex(0);
}

void CompoBetDialogM::GoValueCombo(MyCompoBox& list, int32_t value) {
    // A value that isn't in the list leaves the selection as it was.
    const int index = list.indexOfValue(value);
    if (index < 0) return;
    const bool enabled = list.enabled();
    // The list is enabled only for the selection and then gets its former state back.
    list.setEnabled(true);
    list.setSelectedIndex(index);
    list.setEnabled(enabled);
}

void CompoBetDialogM::reset() {
    // Only the widget is emptied; TimeOut() still returns the last text.
    controls_.cboTimeOut->removeAll();
}

void CompoBetDialogM::setTimeOut(const std::string& list) {
    timeOut_ = list;
    BindDataCombo(*controls_.cboTimeOut, list);
}

void CompoBetDialogM::setMaxBet(double bet) {
    // Rounded down so that a bet capped at the maximum is still a multiple of 1000 and passes the
    // check in onCreate: 1500999 becomes 1500000.
    maxBet_ = betdialogs::floorTo1000(bet);
}

void CompoBetDialogM::setDefaultBetCoin(double value) {
    changeBet(value);
}

void CompoBetDialogM::scaleChanged() {
    auto& times = *controls_.cboTimeOut;
    times.setDropdownWidth(377 * scaleX());
    times.setRowHeight(60 * scaleY());
    times.positionScale = scaleY();
    // The text follows the smaller scale so that it fits both ways: at 0.5 by 0.8 the width is
    // 188.5, the row height 48 and the text size 21.
    times.setDropdownTextFormat({.size = 42 * std::min(scaleX(), scaleY())});
    controls_.cboMaxPlayer->setDropdownWidth(270 * scaleX());
}

// --- bet entry ---

void CompoBetDialogM::changeBet(double bet) {
    bet_ = bet;
    mainMovie->getChildByName<runtime::TextField>("coin_txt")->setText(betdialogs::coinText(bet));
}

void CompoBetDialogM::onClick(runtime::Event& event) {
    if (playSoundClick) playSoundClick();
    const std::string name = betdialogs::clickedName(event, *mainMovie);
    // An empty result means the name is not a bet button, so only then are the create and cancel
    // buttons tried. A bet of 0 from the clear button still counts as a result.
    if (const auto bet = betdialogs::betAfterPress(name, bet_, currUnit, minBet_, maxBet_)) {
        changeBet(*bet);
    } else if (name == "Create_btn") {
        onCreate();
    } else if (name == "Cancel_btn") {
        Hide();
    }
}

void CompoBetDialogM::onUnitChanged() {
    currUnit = controls_.radioNghinGold->selected() ? NGHIN : TRIEU;
}

void CompoBetDialogM::onBetTyped() {
    auto field = mainMovie->getChildByName<runtime::TextField>("coin_txt");
    // The field is rewritten on each change: "1500" turns into "1.500", and 5000000 with a maximum
    // of 2000000 turns into "2.000.000".
    changeBet(std::min(betdialogs::typedBet(field->text()), maxBet_));
    // The rewrite can add or remove separators, so the caret is put back at the end of the new
    // text.
    const int end = static_cast<int>(field->length());
    field->setSelection(end, end);
}

void CompoBetDialogM::showError(const std::string& text) {
    auto error = mainMovie->getChildByName<runtime::TextField>("Error_txt");
    error->setHtmlText("<b>" + text + "</b>");
    // Hide makes the field invisible, so it must be shown again with each message.
    error->setVisible(true);
}

void CompoBetDialogM::onCreate() {
    if (UserId.empty() || UserId == "0") return;
    auto& times = *controls_.cboTimeOut;
    if (times.selectedIndex() < 0) return;
    // Stored before the bet is checked, so the chosen time outlives a refused bet and Hide has
    // nothing to take back.
    BetTime = times.selectedValue();
    // A refused bet is replaced by a corrected one and the dialog stays open, so the player sees
    // the new amount before pressing again.
    if (bet_ < minBet_) {
        showError(betdialogs::minBetMessage(minBet_));
        changeBet(minBet_);
        return;
    }
    // For 12500 the remainder is 500, so the bet is set to 12000 and nothing is sent.
    if (std::fmod(bet_, 1000) != 0) {
        showError(betdialogs::kMultipleMessage);
        changeBet(betdialogs::floorTo1000(bet_));
        return;
    }
    // Only the panel this dialog holds now counts; the settings dialog may have taken it.
    auto* held = dynamic_cast<ICompoLuat*>(mainMovie->getChildByName("compoLuatGame").get());
    nlohmann::json data = {
        {"UserId", UserId},   {"NickName", NickName}, {"BetCoin", runtime::wire::fromNumber(bet_)},
        {"TimeOut", BetTime}, {"Type", type_},        {"Rule", held ? held->Rule() : ""}};
    // The key is present only in Poker, so a receiver must not expect it for other games.
    if (auto* g = global(); g && g->isGamePoker())
        data["maxPlayer"] = controls_.cboMaxPlayer->selectedValue();
    data["Solo"] = held ? held->isSolo() : false;
    data["GopGa"] = controls_.chk_gopGa->selected();
    kit::MenuInviteEvent event(kit::MenuInviteEvent::INVITE_DIALOG, std::move(data), true);
    dispatchEvent(event);
    Hide();
}

// --- showing ---

void CompoBetDialogM::Show(int32_t type) {
    type_ = type;
    mainMovie->getChildByName<runtime::TextField>("lbTitle")->setText(type == 2 ? "TẠO BÀN CHƠI"
                                                                                : "MỜI CHƠI");
    // Takes the panel back if another parent holds it, and sets its position again.
    if (compoLuatGame_ && compoLuatGame_->parent() != mainMovie.get()) attachPanel();
    if (auto* l = luat()) {
        l->showEnable(true);
        compoLuatGame_->setVisible(true);
    }
    setVisible(true);
    // Brings back the last confirmed time. A BetTime that isn't in the list, such as the initial
    // 0, changes nothing.
    GoValueCombo(*controls_.cboTimeOut, BetTime);
    auto& players = *controls_.cboMaxPlayer;
    auto label = mainMovie->getChildByName("maxPlayer_tf");
    players.setVisible(false);
    label->setVisible(false);
    auto* g = global();
    if (g && g->isGamePoker()) {
        // The list is filled anew on each showing, so an earlier seat choice goes back to the
        // first entry.
        BindDataCombo(players, Setting_mc::getMaxPlayerValue());
        players.setVisible(true);
        label->setVisible(true);
    }
    auto& box = *controls_.chk_gopGa;
    if (!g || !betdialogs::offersGopGa(g->gameID)) {
        box.setVisible(false);
    } else if (g->isB()) {
        box.setVisible(false);
        box.setEnabled(false);
    } else {
        placeGopGa();
        box.setVisible(true);
        box.setEnabled(true);
        // The tick is set from the room on each showing, so the player's earlier tick isn't kept.
        box.setSelected(g->isRoomDefault());
    }
}

void CompoBetDialogM::placeGopGa() {
    auto& box = *controls_.chk_gopGa;
    box.setX(53);
    // Ten below the panel, so a panel at 266 with a height of 100 puts the box at 376. Without a
    // panel the box takes the panel's place. The panel must be attached before this, as that sets
    // its y.
    box.setY(compoLuatGame_ ? compoLuatGame_->y() + compoLuatGame_->height() + 10 : 266);
}

void CompoBetDialogM::Hide() {
    setVisible(false);
    mainMovie->getChildByName("Error_txt")->setVisible(false);
    auto& times = *controls_.cboTimeOut;
    // A time picked but not confirmed goes back to BetTime, so the next showing doesn't start from
    // an abandoned choice.
    if (times.selectedIndex() >= 0 && times.selectedValue() != BetTime)
        GoValueCombo(times, BetTime);
}

}  // namespace host
