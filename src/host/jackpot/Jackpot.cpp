/*
 * Keeps a pot figure on screen that glides to each new amount: setCoin tweens the sprite's own
 * score property and every update redraws the text. The kinds arrive as one text in
 * listRateJackpot, which show parses into listTypeJackPot and hands to the shared popup; hide
 * empties both. A tap on the counter only asks the server to change the player's part in the
 * jackpot, and the picture follows when processActiveJackpot runs. Session state is read through
 * the GameLoader singleton.
 */
#include "host/jackpot/Jackpot.h"

#include <cmath>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/ServerRequests.h"
#include "host/jackpot/CompoHistoryJackpot.h"
#include "host/session/GlobalComponents.h"
#include "host/jackpot/ScrollingMessage.h"
#include "host/api/StringUtils.h"
#include "kit/format/Format.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

// Null when either the loader or its global state is absent, so callers test one pointer before
// they read l->global. requests() is not covered and is tested on its own.
GameLoader* loader() {
    auto* l = GameLoader::getInstance();
    return l && l->global ? l : nullptr;
}

}  // namespace

Jackpot::Jackpot() {
    setName("jackPot");
    jackpot_mc = runtime::ClipLibrary::create("Jackpot_mc");
    jackpot_mc->setName("jackpot_mc");
    jackpot_mc->setButtonMode(true);
    addChild(jackpot_mc);

    jackpotCoin_txt = std::make_shared<runtime::TextField>();
    jackpotCoin_txt->setName("jackpotCoin_txt");
    jackpotCoin_txt->setDefaultTextFormat({.font = "Arial",
                                           .size = 22,
                                           .color = 0xFFD54F,
                                           .bold = true,
                                           .align = runtime::TextFormatAlign::Center});
    jackpotCoin_txt->setSelectable(false);
    jackpotCoin_txt->setMouseEnabled(false);
    jackpotCoin_txt->setX(50);
    jackpotCoin_txt->setY(8);
    jackpotCoin_txt->setWidth(166);
    jackpotCoin_txt->setHeight(33);
    addChild(jackpotCoin_txt);
    showScore();

    btn_QuestionJackpot = runtime::ClipLibrary::create("ButtonQuestion");
    btn_QuestionJackpot->setName("btn_QuestionJackpot");
    // Half the button hangs over the panel's edge: with a panel 200 wide and a button 40 wide, x
    // is 180 and the button reaches 220.
    btn_QuestionJackpot->setX(jackpot_mc->width() - btn_QuestionJackpot->width() / 2);
    btn_QuestionJackpot->setY(-btn_QuestionJackpot->height() / 2);
    addChild(btn_QuestionJackpot);

    ticker = std::make_shared<ScrollingMessage>();
    ticker->setName("ticker");
    ticker->setX(750);
    ticker->setY(33);
    addChild(ticker);

    addWeakEventListener(*jackpot_mc, runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) { onTapCounter(); });
    addWeakEventListener(*btn_QuestionJackpot, runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) { onTapQuestion(); });
    // Hidden until show is called, but the status picture is already set here if the session is in
    // a jackpot game.
    setVisible(false);
    processActiveJackpot();
}

Jackpot::~Jackpot() {
    // The tween's callbacks hold a plain pointer to this object, so it must not outlive it.
    if (counter_) counter_->kill();
}

bool Jackpot::gameHasJackpot(int gameId) {
    switch (gameId) {
        case 42:
        case 40:
        case 251:
        case 41:
        case 201:
        case 34:
            return true;
        default:
            return false;
    }
}

void Jackpot::show() {
    auto* l = loader();
    const int gameId = l ? l->global->gameID : 0;
    // The kinds are parsed only while the parsed list is empty, so repeated shows neither parse
    // again nor add duplicates.
    if (!listRateJackpot.empty() && listTypeJackPot.empty() && gameHasJackpot(gameId)) {
        for (const auto& entry : StringUtils::split(listRateJackpot, ';')) {
            const auto parts = StringUtils::split(entry, ':');
            // "A:50;B" gives {"A", "50"} and {"B", ""}: a kind without a percentage is kept with
            // an empty one.
            listTypeJackPot.push_back({parts[0], parts.size() > 1 ? parts[1] : ""});
        }
        if (l) l->globalComponents->compoHistoryJackpot()->setTypeListJackpot(listTypeJackPot);
    }
    setVisible(true);
    // Of the games accepted by gameHasJackpot, 42, 41 and 34 keep the help button and the other
    // three do without it.
    btn_QuestionJackpot->setVisible(!(gameId == 40 || gameId == 251 || gameId == 201));
}

void Jackpot::hide() {
    setVisible(false);
    if (auto* l = loader()) l->globalComponents->compoHistoryJackpot()->hide();
    // Both must go together: an empty rate text makes the next help tap request the rates again,
    // and an empty kind list lets the next show parse them.
    listRateJackpot.clear();
    listTypeJackPot.clear();
}

void Jackpot::setCoin(double coin) {
    // The running count is stopped first, or two tweens would write score at once. The new one
    // starts from the score reached so far, so the figure does not jump.
    if (counter_) counter_->kill();
    runtime::TweenOptions options;
    options.ease = runtime::ease::linear;
    options.onUpdate = [this] { showScore(); };
    options.onComplete = [this] { showScore(); };
    counter_ =
        runtime::Tween::to(*this, COUNTER_SECONDS, {{"score", coin / 1000}}, std::move(options));
}

bool Jackpot::tweenGet(std::string_view property, double& value) const {
    // The tween reads and writes by property name. Only "score" is answered here; other names go
    // to the base class so that they keep working.
    if (property != "score") return VTSprite::tweenGet(property, value);
    value = score;
    return true;
}

void Jackpot::tweenSet(std::string_view property, double value) {
    if (property != "score") return VTSprite::tweenSet(property, value);
    // Stores the number only; the text is redrawn by the tween's update callback.
    score = value;
}

void Jackpot::showScore() {
    // Whole thousands while it moves; halves go up.
    jackpotCoin_txt->setText(kit::Format::MobileCoinFormat(std::floor(score + 0.5) * 1000));
}

void Jackpot::showMessage(const std::string& text) {
    ticker->showMessage(text);
}

bool Jackpot::showHistoryJackpot() {
    if (auto* l = loader()) {
        const auto& g = *l->global;
        // The match id is passed only during play, so that the running match's record is left out
        // of the winners; otherwise -1 is passed.
        l->globalComponents->compoHistoryJackpot()->show(listHistoryJackpot, g.gameID,
                                                         g.isPlaying() ? g.matchId : -1);
    }
    // The result is false on every path, so it tells nothing about whether the popup opened.
    return false;
}

void Jackpot::processActiveJackpot() {
    auto* l = loader();
    if (!l || !gameHasJackpot(l->global->gameID)) return;
    const bool active = l->global->MyInfo().isActiveJackPot();
    // Frame 1 of the status clip stands for taking part, frame 2 for not. The popup's buttons are
    // set from the same flag so that the two agree.
    jackpot_mc->getChildByName<runtime::MovieClip>("status")->gotoAndStop(active ? 1 : 2);
    l->globalComponents->compoHistoryJackpot()->setStatusActiveJackpot(active);
}

void Jackpot::onTapCounter() {
    auto* l = loader();
    // A player whose position is below 1 cannot change the status, and the tap is dropped without
    // a sound.
    if (!l || l->global->MyInfo().position() < 1) return;
    l->playSoundClick();
    if (l->requests())
        l->requests()->sendUpdateActiveJackpot(!l->global->MyInfo().isActiveJackPot());
}

void Jackpot::onTapQuestion() {
    auto* l = loader();
    if (!l) return;
    l->playSoundClick();
    auto popup = l->globalComponents->compoHistoryJackpot();
    if (popup->visible()) {
        popup->hide();
    } else {
        // The popup opens at once with the records already held, and newer ones are requested
        // afterwards.
        showHistoryJackpot();
        if (l->requests()) l->requests()->sendGetHistoryJackpot();
    }
    // Asked on closing as well as on opening, for as long as no rates have arrived.
    if (listRateJackpot.empty() && l->requests()) l->requests()->sendGetRateJackpot();
}

}  // namespace host
