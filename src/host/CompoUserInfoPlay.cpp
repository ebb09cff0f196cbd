/*
 * Draws the seat box with a name and a coin line, and keeps the rest of the panel's state in
 * fields that its getters read back. Name and avatar pass through the global hiding flag when they
 * are set, and coin and currency share one redraw. Chat, emotions and the clock are only recorded
 * here.
 */
#include "host/CompoUserInfoPlay.h"

#include <cmath>

#include "host/GameLoader.h"
#include "host/Global.h"
#include "host/utils/Widgets.h"
#include "kit/VTolaUtilities/Format.h"

namespace host {

CompoUserInfoPlay::CompoUserInfoPlay() {
    widgets::box(*this, 0, 0, 160, 90, 0x1B2A49, 0.85, 18);
    nick_ = widgets::text("", 20, 0xFFFFFF, true, 150, runtime::TextFormatAlign::Center);
    nick_->setX(5);
    nick_->setY(10);
    addChild(nick_);
    coinText_ = widgets::text("", 18, 0xFFD54F, false, 150, runtime::TextFormatAlign::Center);
    coinText_->setX(5);
    coinText_->setY(50);
    addChild(coinText_);
}

CompoUserInfoPlay::~CompoUserInfoPlay() = default;

void CompoUserInfoPlay::setAvatar(const std::string& address) {
    auto* loader = GameLoader::getInstance();
    // The flag is read at this call only, so a later change shows after the next one. While it is
    // on, the given address is dropped.
    if (loader && loader->global && loader->global->isVongGiauMat()) {
        avatar_ = loader->global->avatarPath() + loader->global->defaultAvatar();
        return;
    }
    avatar_ = address;
}

void CompoUserInfoPlay::setNickName(const std::string& nick) {
    // The real name is kept even when hidden: NickName() returns it while the text shows the
    // default.
    nickName_ = nick;
    auto* loader = GameLoader::getInstance();
    const bool hidden = loader && loader->global && loader->global->isVongGiauMat();
    nick_->setText(hidden ? Global::defaultNickName : nick);
}

void CompoUserInfoPlay::setCoin(double coin) {
    coin_ = coin;
    showCoin();
}

void CompoUserInfoPlay::setCurrency(const std::string& currency) {
    currency_ = currency;
    showCoin();
}

void CompoUserInfoPlay::showCoin() {
    // NaN, the initial value, blanks the whole line, currency included; 0 is still printed.
    coinText_->setText(std::isnan(coin_) ? ""
                                         : kit::Format::MobileCoinFormat(coin_) + " " + currency_);
}

void CompoUserInfoPlay::AppendChat(const std::string& text, int) {
    lastChat_ = text;
}

void CompoUserInfoPlay::showEffectCoin(double amount, const std::string& note) {
    const std::string sign = amount >= 0 ? "+" : "";
    // Replaces the last chat text. The cast drops the fraction: 12.9 is formatted as 12.
    lastChat_ = sign + kit::Format::Coin(static_cast<int64_t>(amount)) + note;
}

void CompoUserInfoPlay::ShowFunnyEmotion(const std::string& name) {
    lastEmotion_ = name;
}

void CompoUserInfoPlay::addAssets(const std::string&) {}

void CompoUserInfoPlay::setItemBetPath(const std::string& path) {
    itemBetPath_ = path;
}

void CompoUserInfoPlay::setNoPlayer(int32_t playerNo) {
    noPlayer_ = playerNo;
    setAlpha(playerNo > 0 ? 1 : 0.5);
}

void CompoUserInfoPlay::StartClock(int32_t timeCount, bool) {
    clockRunning_ = true;
    clockShown_ = true;
    clockTimeCount_ = timeCount;
}

void CompoUserInfoPlay::StopClock() {
    clockRunning_ = false;
}

}  // namespace host
