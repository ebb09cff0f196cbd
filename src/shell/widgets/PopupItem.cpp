#include "shell/widgets/PopupItem.h"

#include "runtime/core/Log.h"
#include "shell/services/DeviceKind.h"
#include "sorv/SF.h"

namespace shell {

PopupItem PopupItem::createPopupItem(std::shared_ptr<kit::PopupItemSprite> target,
                                     std::string methodName, runtime::NamedOperations::Args args) {
    PopupItem item;
    item.target_ = std::move(target);
    item.methodName_ = std::move(methodName);
    item.args_ = std::move(args);
    return item;
}

bool PopupItem::apply() const {
    if (!target_) return false;
    const auto result = runtime::callByName(target_.get(), methodName_, args_);
    if (result.status == runtime::CallResult::Status::NoSuchOperation) {
        sorv::SF::showLog("PopupItem ERROR: KHÔNG TÌM THẤY HÀM");
        return false;
    }
    if (!result.ok()) {
        runtime::log::warn("queued popup " + target_->name() + ": " + result.error);
        return false;
    }
    if (auto* parent = target_->parent())
        parent->setChildIndex(target_.get(), parent->numChildren() - 1);
    return true;
}

namespace {

// The first argument as a text; what is no text reads as "undefined".
std::string firstText(const runtime::NamedOperations::Args& args) {
    if (args.empty()) return "undefined";
    if (const auto* text = std::any_cast<std::string>(&args[0])) return *text;
    if (const auto* text = std::any_cast<const char*>(&args[0])) return *text ? *text : "";
    return "undefined";
}

}  // namespace

bool PopupItem::checkNotShow(bool closeNapGoldForIOs) const {
    if (!target_) return true;
    if (target_->name() == NOTIFY_NAME) {
        const std::string text = firstText(args_);
        return text.empty() || text == "undefined";
    }
    if (target_->name() == EVENT_POPUP_NAME) return deviceKind::isIOS() && closeNapGoldForIOs;
    return false;
}

}  // namespace shell
