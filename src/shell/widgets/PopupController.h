#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "shell/widgets/PopupItem.h"

namespace shell {

// The shell's popup queue: one queued popup at a time under the shell's shade, notices of the
// message list first, the next when the one on screen is hidden.
class PopupController {
  public:
    // What the queue uses of the shell: its shade and whether top-up is closed on iOS.
    struct Shell {
        std::function<void()> showMask;
        std::function<void()> hideMask;
        std::function<bool()> IsCloseNapGoldForIOs;
    };

    explicit PopupController(Shell shell);
    PopupController(const PopupController&) = delete;
    PopupController& operator=(const PopupController&) = delete;

    // Queues one call of the popup's operation. The fourth argument has no effect. A notice
    // (the popup named "_compoNotify") with list selector 0 goes to the message list, anything
    // else to the general list. Shows at once when nothing is showing.
    void pushPopupItem(const std::shared_ptr<kit::PopupItemSprite>& target,
                       const std::string& methodName, runtime::NamedOperations::Args args,
                       int priority = -1, int generalList = 0);
    void checkToShowPopup();
    // The showing step: the first item of the message list, then of the general list, that
    // its skip rule lets through; nothing left makes the queue idle.
    void startShowPopUp();
    // Stored in every queued popup: takes the shade away, then runs the showing step.
    void handleShowNextPopup();
    // Log-out: both lists emptied, the queue idle.
    void clearAllData();
    static void handleError(const std::string& text);

    bool isShowing() const { return isShowing_; }
    size_t queued() const { return listObjectMessage_.size() + listObject_.size(); }

  private:
    // Takes items off the list until one is shown; false when none was.
    bool showFrom(std::deque<PopupItem>& list);

    Shell shell_;
    std::deque<PopupItem> listObjectMessage_;
    std::deque<PopupItem> listObject_;
    bool isShowing_ = false;
    bool applying_ = false;
    // The popups keep the callback for the whole run; it must not reach a queue that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
