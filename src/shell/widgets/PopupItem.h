#pragma once

#include <memory>
#include <string>

#include "kit/popups/PopupItemSprite.h"
#include "runtime/core/NamedOperations.h"

namespace shell {

// One queued call: a popup, the name of one of its operations and the arguments.
class PopupItem {
  public:
    static constexpr const char* NOTIFY_NAME = "_compoNotify";
    static constexpr const char* EVENT_POPUP_NAME = "_popupEvent";

    static PopupItem createPopupItem(std::shared_ptr<kit::PopupItemSprite> target,
                                     std::string methodName, runtime::NamedOperations::Args args);

    // Calls the operation with the arguments, then raises the popup to the top of its parent.
    // False (and a line in the debug log) when the popup has no operation of that name.
    bool apply() const;

    // Whether the queue drops this item unseen: a notice whose first argument is "" or
    // "undefined", or the events page on iOS while top-up is closed there.
    bool checkNotShow(bool closeNapGoldForIOs) const;

    const std::shared_ptr<kit::PopupItemSprite>& target() const { return target_; }
    const std::string& methodName() const { return methodName_; }
    const runtime::NamedOperations::Args& args() const { return args_; }

  private:
    std::shared_ptr<kit::PopupItemSprite> target_;
    std::string methodName_;
    runtime::NamedOperations::Args args_;
};

}  // namespace shell
