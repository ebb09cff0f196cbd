#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kit/popups/PopupItemSprite.h"
#include "runtime/core/NamedOperations.h"

namespace runtime {
class DisplayObject;
class MovieClip;
class TextField;
class Timer;
}  // namespace runtime

namespace kit {

// The notification and confirmation popup: a text with a close button, an agree button, agree
// and not-agree buttons, or agree and close buttons, optionally hiding itself after a delay
// with a short fade. The text is shown as HTML: text from players or the server must be
// escaped first (runtime::escapeHtmlText).
//
// Every hide stops the auto-hide and the fade, so a popup hidden by a button never fades
// and hides again later over the next notice.
//
// The popup queue calls the show operations by name (Show, ShowWithNoAutoOFF, ShowWithAgree,
// ShowWithArgreeAndNoAgree, ShowWithConfirm, ShowWithAgreeAndCustomTitle, Hide): a text is a
// std::string or const char* (nullptr or an empty argument: ""), a handler a
// std::function<void()> (nullptr or an empty argument: none).
//
// When its parent offers a named operation "setToCenterPoint", every show calls it with the
// popup (a std::shared_ptr<runtime::DisplayObject>).
class CompoNotify : public PopupItemSprite, public runtime::NamedOperations {
  public:
    using Handler = std::function<void()>;

    // Frames of the drawing.
    static constexpr int Notify_NoButton = 1;
    static constexpr int Notify_AcceptButton = 2;
    static constexpr int Notify_Accept_NotAcceptButton = 3;
    static constexpr int Notify_ConfirmButton = 4;

    CompoNotify();
    ~CompoNotify() override;

    // A text-only notice; with autoHide it fades out and hides after delay ms.
    void Show(std::string_view text, bool closeButton = true, bool autoHide = true,
              int delay = 5000);
    void ShowWithNoAutoOFF(std::string_view text);
    void ShowWithAgree(std::string_view text, Handler onAgree);
    // Two buttons; stays until one is pressed. A later show in its place answers it with
    // onNotAgree.
    void ShowWithArgreeAndNoAgree(std::string_view text, Handler onAgree, Handler onNotAgree);
    // Agree and close.
    void ShowWithConfirm(std::string_view text, Handler onAgree);
    // One agree button, hiding itself after 5000 ms; the title is not shown.
    void ShowWithAgreeAndCustomTitle(std::string_view text, Handler onAgree,
                                     std::string_view title = "");
    void Hide();
    // The auto-hide delay in seconds (every show with auto-hide sets its own).
    void setTimeOut(int seconds);

    void setVisible(bool visible) override;

    // Called at every button press; set by the owner.
    std::function<void()> playSoundClick;
    std::shared_ptr<runtime::MovieClip> mainMovie;

  private:
    void RefreshWindow(int frame, std::string_view text);
    void arrangeSize(int frame);
    void setBackgroundHeight(runtime::DisplayObject& background, double height);
    void startAutoHide(int delay);
    void onClose();
    void onAgree();
    void onNotAgree();
    void answer(const Handler& handler, const char* button);
    void onTimer1();
    void onTimer2();
    void clickSound();
    // Subscribes the action to the button's click unless it is subscribed already.
    void wire(const char* button, void (CompoNotify::*action)());
    void unwire(const char* button);
    void defineOperations();

    std::shared_ptr<runtime::TextField> txt_Notify;
    std::shared_ptr<runtime::Timer> timer1;
    std::shared_ptr<runtime::Timer> timer2;
    Handler _agreeHandler;
    Handler _notAgreeHandler;
    int timeOut = 5000;
    // A two-button question waits for its answer.
    bool questionOpen_ = false;
    std::map<std::string, runtime::ListenerHandle> wired_;
};

}  // namespace kit
