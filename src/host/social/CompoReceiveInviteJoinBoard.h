#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/util/DialogBase.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class PushButton;
class TextField;
class Timer;
}  // namespace runtime

namespace host {

// The invitation to a board received from another player: who invites and the invitation
// text, with agree and refuse; it fades away by itself when not answered in time.
class CompoReceiveInviteJoinBoard : public DialogBase {
  public:
    using Handler = std::function<void()>;

    CompoReceiveInviteJoinBoard();
    ~CompoReceiveInviteJoinBoard() override;

    std::string AvatarPath;
    bool isIOS = false;

    // Msg: nick, level, coin, avatar, text (HTML), solo flag, chicken-pot flag, joined by "|".
    void Show(const std::string& Msg, Handler agreeHandler, Handler disagreeHandle = nullptr);
    void Show() override { DialogBase::Show(); }
    void Hide() override;
    int32_t timeOut() const { return timeOut_; }
    void setTimeOut(int32_t ms) { timeOut_ = ms; }
    void setHiText(const std::string& text);

    std::shared_ptr<runtime::TextField> loiMoiTxt;
    std::shared_ptr<runtime::TextField> NicKNameTxt;
    std::shared_ptr<runtime::TextField> txt_Notify;
    std::shared_ptr<runtime::PushButton> btnAgree;
    std::shared_ptr<runtime::PushButton> btnTuChoi;

  private:
    void onAgree();
    void onRefuse();
    void stopTimers();
    void disconnect();

    int32_t timeOut_ = 5000;
    // Buttons and timers act only while connected to the invitation being shown.
    bool connected_ = false;
    Handler agree_;
    Handler disagree_;
    std::shared_ptr<runtime::Timer> waitTimer_;
    std::shared_ptr<runtime::Timer> fadeTimer_;
    runtime::ListenerGroup timerListeners_;
};

}  // namespace host
