#include "shell/widgets/PopupController.h"

#include "sorv/SF.h"

namespace shell {

PopupController::PopupController(Shell shell) : shell_(std::move(shell)) {}

void PopupController::pushPopupItem(const std::shared_ptr<kit::PopupItemSprite>& target,
                                    const std::string& methodName,
                                    runtime::NamedOperations::Args args, int /*priority*/,
                                    int generalList) {
    if (!target) return;
    auto item = PopupItem::createPopupItem(target, methodName, std::move(args));
    target->CallBackOpenNextPopup = [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) handleShowNextPopup();
    };
    if (target->name() == PopupItem::NOTIFY_NAME && generalList == 0)
        listObjectMessage_.push_back(std::move(item));
    else
        listObject_.push_back(std::move(item));
    checkToShowPopup();
}

void PopupController::checkToShowPopup() {
    if (queued() > 0 && !isShowing_) startShowPopUp();
}

void PopupController::startShowPopUp() {
    isShowing_ = false;
    if (!showFrom(listObjectMessage_)) showFrom(listObject_);
}

bool PopupController::showFrom(std::deque<PopupItem>& list) {
    const bool closeNapGold = shell_.IsCloseNapGoldForIOs && shell_.IsCloseNapGoldForIOs();
    while (!list.empty()) {
        const PopupItem item = std::move(list.front());
        list.pop_front();
        if (item.checkNotShow(closeNapGold)) continue;
        if (shell_.showMask) shell_.showMask();
        isShowing_ = true;
        applying_ = true;
        const bool shown = item.apply();
        applying_ = false;
        if (shown) return true;
        // Nothing came up to be closed: the shade goes and the next item follows at once.
        isShowing_ = false;
        if (shell_.hideMask) shell_.hideMask();
    }
    return false;
}

void PopupController::handleShowNextPopup() {
    // A popup hidden while an item is being put up is not the one on screen any more.
    if (applying_) return;
    if (shell_.hideMask) shell_.hideMask();
    startShowPopUp();
}

void PopupController::clearAllData() {
    listObjectMessage_.clear();
    listObject_.clear();
    isShowing_ = false;
}

void PopupController::handleError(const std::string& text) {
    sorv::SF::showLog(text);
}

}  // namespace shell
