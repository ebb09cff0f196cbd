/*
 * Shows one invitation at a time and calls at most one of its two handlers, once. Show fills the
 * texts and starts waitTimer_; when that ticks, fadeTimer_ takes over and lowers the alpha until
 * Hide closes the dialog. An invitation that runs out this way calls neither handler. The flag
 * connected_ gates the buttons and both timers, and disconnect() clears it together with the
 * handlers.
 */
#include "host/social/CompoReceiveInviteJoinBoard.h"

#include "host/api/StringUtils.h"
#include "host/util/Widgets.h"
#include "runtime/core/Timer.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/PushButton.h"

namespace host {

namespace {
constexpr double FADE_PERIOD = 15;
constexpr double FADE_STEP = 0.07;
}  // namespace

CompoReceiveInviteJoinBoard::CompoReceiveInviteJoinBoard()
    : DialogBase(800, 420, "MỜI CHƠI", false) {
    loiMoiTxt = widgets::text("Mời bạn tham gia bàn chơi", 26, 0xFFFFFF, false, 760,
                              runtime::TextFormatAlign::Center);
    loiMoiTxt->setName("loiMoiTxt");
    loiMoiTxt->setX(20);
    loiMoiTxt->setY(80);
    addChild(loiMoiTxt);
    NicKNameTxt = widgets::text("", 30, 0xF5C542, true, 760, runtime::TextFormatAlign::Center);
    NicKNameTxt->setName("NicKNameTxt");
    NicKNameTxt->setX(20);
    NicKNameTxt->setY(120);
    addChild(NicKNameTxt);
    txt_Notify = widgets::text("", 24, 0xFFFFFF, false, 760, runtime::TextFormatAlign::Left, true);
    txt_Notify->setName("txt_Notify");
    txt_Notify->setX(20);
    txt_Notify->setY(170);
    addChild(txt_Notify);
    btnAgree = widgets::button("Đồng Ý", 200, 60, [this] { onAgree(); });
    btnAgree->setName("btnAgree");
    btnAgree->setX(170);
    btnAgree->setY(340);
    addChild(btnAgree);
    btnTuChoi = widgets::button("Từ chối", 200, 60, [this] { onRefuse(); });
    btnTuChoi->setName("btnTuChoi");
    btnTuChoi->setX(430);
    btnTuChoi->setY(340);
    addChild(btnTuChoi);
    auto close = widgets::button("Đóng", 110, 50, [this] { onRefuse(); });
    close->setName("btnClose");
    close->setX(800 - 126);
    close->setY(14);
    addChild(close);

    waitTimer_ = std::make_shared<runtime::Timer>(timeOut_, 0);
    fadeTimer_ = std::make_shared<runtime::Timer>(FADE_PERIOD, 0);
    timerListeners_ += waitTimer_->addEventListener(runtime::TimerEvent::TIMER, [this](auto&) {
        if (!connected_) return;
        waitTimer_->stop();
        fadeTimer_->reset();
        fadeTimer_->start();
    });
    timerListeners_ += fadeTimer_->addEventListener(runtime::TimerEvent::TIMER, [this](auto&) {
        if (!connected_) return;
        // From 1, alpha is about 0.02 after 14 ticks and passes zero on the 15th, so the fade
        // takes around 225 ms.
        setAlpha(alpha() - FADE_STEP);
        if (alpha() <= 0) {
            fadeTimer_->stop();
            Hide();
        }
    });
    setVisible(false);
}

CompoReceiveInviteJoinBoard::~CompoReceiveInviteJoinBoard() {
    // The tick listeners capture this, so the timers must not run on past the dialog.
    stopTimers();
}

void CompoReceiveInviteJoinBoard::Show(const std::string& Msg, Handler agreeHandler,
                                       Handler disagreeHandle) {
    const auto fields = StringUtils::split(Msg, '|');
    // A field the message lacks reads as empty, so a short message leaves texts blank instead of
    // reading past the end.
    auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    NicKNameTxt->setText(field(0));
    std::string text = field(4);
    // Only the exact word "true" counts. With text "Hi", field 5 "true" and field 6 "false", the
    // result is "Hi<br>Bàn Solo".
    if (field(5) == "true") text += "<br>Bàn Solo";
    if (field(6) == "true") text += "<br>Bàn Góp Gà";
    // A fade still running for the previous invitation would otherwise go on dimming this one.
    stopTimers();
    txt_Notify->setHtmlText(text);
    // A finished fade leaves the dialog fully transparent, so the alpha has to be restored.
    setAlpha(1);
    setVisible(true);
    // The delay is taken here, so setTimeOut() counts from the next invitation on and not for a
    // wait already running.
    waitTimer_->setDelay(timeOut_);
    waitTimer_->reset();
    waitTimer_->start();
    // Earlier callbacks are dropped unanswered: only the invitation shown answers.
    agree_ = std::move(agreeHandler);
    disagree_ = std::move(disagreeHandle);
    connected_ = true;
}

void CompoReceiveInviteJoinBoard::Hide() {
    setVisible(false);
    disconnect();
}

void CompoReceiveInviteJoinBoard::setHiText(const std::string& text) {
    loiMoiTxt->setText(text);
}

void CompoReceiveInviteJoinBoard::onAgree() {
    if (!connected_) return;
    clickSound();
    // Taken out first because disconnect() clears agree_. With connected_ false before the call, a
    // second tap during the handler does nothing.
    auto agree = std::move(agree_);
    disconnect();
    if (agree) agree();
    setVisible(false);
}

void CompoReceiveInviteJoinBoard::onRefuse() {
    if (!connected_) return;
    clickSound();
    auto refuse = std::move(disagree_);
    // Closed and disconnected before the handler runs, so an invitation the handler shows stays
    // open with its own handlers and timers.
    setVisible(false);
    disconnect();
    if (refuse) refuse();
}

void CompoReceiveInviteJoinBoard::stopTimers() {
    if (waitTimer_) waitTimer_->stop();
    if (fadeTimer_) fadeTimer_->stop();
}

void CompoReceiveInviteJoinBoard::disconnect() {
    connected_ = false;
    stopTimers();
    agree_ = nullptr;
    disagree_ = nullptr;
}

}  // namespace host
