// The services' web-service actions for the shell's screens and the game host (events
// page, player card, transfers, invitations, feedback, avatars, store purchases) and the
// addresses it hands to the device's mail, SMS and store applications.
#include "shell/entry/ShellServices.h"

#include <algorithm>

#include "kit/format/Format.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/platform/OutsideOpener.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/InAppPurchaseManager.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/services/StringUtils.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/webpages/PageCommand.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/widgets/PopupController.h"

namespace shell {

namespace {

using namespace runtime::wire;

// The server's message as the notice popup shows it.
std::string serverMessage(const nlohmann::json& reply) {
    return runtime::escapeHtmlText(textFromAny(reply, "message"));
}

bool succeeded(const nlohmann::json& reply) {
    return int64FromAny(reply, "status") == 1;
}

}  // namespace

int ShellServices::actionLoadTimeOut() {
    const auto requestMs = runtime::Settings::current().integer("webService.timeoutMs", 15000);
    // A request may be sent twice (a renewed token), each within its own time-out.
    return static_cast<int>(2 * requestMs + 1000);
}

void ShellServices::startActionLoad() {
    shell_.startLoad(0, 0, shell_.fullScreenWidth(), shell_.fullScreenHeight(),
                     shell_.numChildren() - 1, actionLoadTimeOut());
}

std::weak_ptr<WebServiceControler> ShellServices::callAction(
    const std::string& key, std::vector<std::string> values,
    std::function<void(const nlohmann::json&)> onReply, std::function<void()> endOverlay,
    std::function<void()> onFailure, bool notify) {
    const std::string tmpl = shell_.webserviceInfo.apiTemplate(key);
    const auto ended = [endOverlay] {
        if (endOverlay) endOverlay();
    };
    if (tmpl.empty()) {
        runtime::log::error("the web-service configuration has no template " + key);
        ended();
        if (notify) shell_.showNotify(PreLoader::CANNOT_LOAD_WS);
        if (onFailure) onFailure();
        return {};
    }
    std::weak_ptr<bool> alive = alive_;
    auto request = WebServiceControler::create(shell_.webserviceInfo.wsPath());
    request->callWebService(
        {tmpl, std::move(values)},
        [this, alive, ended, onReply = std::move(onReply)](const std::string& text) {
            if (!alive.lock()) return;
            ended();
            const auto parsed = parse(text);
            onReply(parsed && parsed->is_object() ? *parsed : nlohmann::json::object());
        },
        [this, alive, ended, notify, onFailure = std::move(onFailure)](const std::string&,
                                                                       const std::string&) {
            if (!alive.lock()) return;
            ended();
            if (notify) shell_.showNotify(PreLoader::CANNOT_LOAD_WS);
            if (onFailure) onFailure();
        });
    return request;
}

// ---- Events page ----

void ShellServices::callWSOpenPopupKhuyenMai(bool openedByClick) {
    shell_.screens().eventPopup()->isOpenByClick = openedByClick;
    if (!shell_.checkValidCallWS("callWSOpenPopupKhuyenMai")) return;
    startActionLoad();
    shell_.getLinkController->callWSGetLink("SuKien");
    shell_.isShowPopUpEvent = false;
}

void ShellServices::onCompleteCallWSOpenPopupKhuyenMai(const std::string& address) {
    urlSuKienKhuyenMai = address;
    showPopUpEventWebView(address);
}

void ShellServices::showPopUpEventWebView(const std::string& url) {
    std::weak_ptr<bool> alive = alive_;
    runtime::Loop::current().setTimeout(
        [this, alive] {
            if (alive.lock()) shell_.checkShowPopupAskUpdate();
        },
        1000);
    if (url.empty()) return;
    auto& popup = shell_.screens().eventPopup();
    shell_.addChild(popup);  // on top, whether it was a child or not
    if (popup->isOpenByClick) {
        popup->isOpenByClick = false;
        popup->show(urlSuKienKhuyenMai);
        return;
    }
    shell_.popUpController->pushPopupItem(popup, "show", {url});
}

// ---- Player card ----

void ShellServices::showPopupUserInfo(int64_t uid) {
    if (!shell_.loginInfo) return;
    shell_.screens().userCard().showEmpty();
    startActionLoad();
    std::weak_ptr<PopupUserInfo> card = shell_.screens().popupUserInfo;
    callAction(
        "USER_FROFILE", {std::to_string(shell_.loginInfo->userId), std::to_string(uid)},
        [card](const nlohmann::json& reply) {
            if (auto c = card.lock()) c->show(firstData(reply));
        },
        [this] { shell_.endLoad(); });
}

// ---- Gold ----

void ShellServices::sendTransferGold(const std::string& receiver, double amount, bool updateCoin,
                                     std::function<void()> endOverlay,
                                     std::function<void(bool ok)> done) {
    if (!shell_.loginInfo) return;
    const std::string device = shell_.getUniqueId();
    if (device.empty()) {
        // The server ties a transfer to the device; none is sent without its id.
        if (endOverlay) endOverlay();
        shell_.showNotify(PreLoader::NO_DEVICE_ID);
        return;
    }
    callAction(
        "TRANSFER_GOLD",
        {std::to_string(shell_.loginInfo->userId), receiver, numberText(amount), device},
        [this, updateCoin, done](const nlohmann::json& reply) {
            const bool ok = succeeded(reply);
            if (ok)
                shell_.showNotify(PreLoader::TRANSFER_OK);
            else
                shell_.showNotify(serverMessage(reply));
            const auto& first = firstData(reply);
            if (updateCoin && first.is_object() && first.contains("currentgold"))
                shell_.setCoin(numberFromAny(first, "currentgold"));
            if (done) done(ok);
        },
        std::move(endOverlay));
}

void ShellServices::transferGold(int64_t receiverId, double amount) {
    transferFromPanel(receiverId, amount, true);
}

void ShellServices::transferGoldGuild(int64_t receiverId, double amount) {
    transferFromPanel(receiverId, amount, false);
}

void ShellServices::transferFromPanel(int64_t receiverId, double amount, bool updateCoin) {
    const auto endPanel = [this] {
        if (const auto& panel = shell_.screens().popUpTransferGold) panel->endLoad();
    };
    sendTransferGold(std::to_string(receiverId), amount, updateCoin, endPanel, [this](bool) {
        if (const auto& panel = shell_.screens().popUpTransferGold) panel->hide();
    });
}

void ShellServices::checkRefeshGoldInfo() {
    if (shell_.gameLoading().isGameLoaderCurrent() &&
        shell_.gameLoading().gameLoaderView->visible() && shell_.gameLoading().gameLoader)
        shell_.gameLoading().gameLoader->updateCoinUser();
    else
        shell_.refeshGoldInLobby();
}

// ---- Invitations and feedback ----

void ShellServices::sendAddFriend(int64_t uid) {
    if (!shell_.loginInfo) return;
    callAction(
        "ADD_FRIEND",
        {std::to_string(shell_.loginInfo->userId), std::to_string(uid),
         StringUtils::formatString(TextContentConstants::ADD_FRIEND_MSG,
                                   {shell_.loginInfo->nickName})},
        [this](const nlohmann::json& reply) {
            shell_.showNotify(succeeded(reply) ? PreLoader::ADD_FRIEND_OK : serverMessage(reply));
        },
        {});
}

void ShellServices::sendInviteAss(int64_t uid) {
    if (!shell_.loginInfo) return;
    callAction(
        "INVITE_JOIN_ASS",
        {std::to_string(shell_.loginInfo->userId), std::to_string(uid),
         StringUtils::formatString(
             TextContentConstants::INVITE_ASS,
             {shell_.loginInfo->nickName, shell_.loginInfo->associationName})},
        [this](const nlohmann::json& reply) {
            shell_.showNotify(succeeded(reply) ? PreLoader::INVITE_ASS_OK : serverMessage(reply));
        },
        {});
}

void ShellServices::sendFeedBack(const std::string& title, const std::string& content,
                                 std::function<void(bool ok)> done) {
    // The login screen's form has nobody signed in: it goes as user 0.
    const int64_t uid = shell_.loginInfo ? shell_.loginInfo->userId : 0;
    callAction(
        "FEEDBACK", {std::to_string(uid), title, content},
        [this, done](const nlohmann::json& reply) {
            const bool ok = succeeded(reply);
            if (!ok) shell_.showNotify(serverMessage(reply));
            if (done) done(ok);
        },
        {},
        [done] {
            if (done) done(false);
        });
}

// ---- Avatars ----

void ShellServices::uploadUserAvatar(const std::string& bytes, const std::string& fileName) {
    if (!shell_.loginInfo) return;
    uploadAvatar("UPAVATAR", {std::to_string(shell_.loginInfo->userId), bytes, fileName}, false);
}

void ShellServices::uploadAssAvatar(const std::string& bytes, const std::string& fileName) {
    if (!shell_.loginInfo) return;
    uploadAvatar("UPAVATARASS",
                 {std::to_string(shell_.loginInfo->userId),
                  std::to_string(shell_.loginInfo->associationId), bytes, fileName},
                 true);
}

void ShellServices::uploadAvatar(const std::string& key, std::vector<std::string> values,
                                 bool guild) {
    startActionLoad();
    callAction(
        key, std::move(values),
        [this, guild](const nlohmann::json& reply) {
            if (!succeeded(reply)) return shell_.showNotify(serverMessage(reply));
            const std::string path = textFromAny(firstData(reply), "avatarpath");
            if (guild)
                shell_.updateAllAvatarAss(path);
            else
                shell_.updateAllAvatar(path);
        },
        [this] { shell_.endLoad(); });
}

// ---- Store purchases ----

void ShellServices::initInAppPurchase() {
    if (!inAppPurchase) inAppPurchase = std::make_unique<InAppPurchaseManager>(shell_);
}

void ShellServices::resendPendingDeposits() {
    if (!shell_.loginInfo) return;
    const auto pending = InAppPurchaseManager::pending();
    const bool mine = std::any_of(pending.begin(), pending.end(), [this](const auto& p) {
        return p.userId == shell_.loginInfo->userId;
    });
    if (!mine) return;
    initInAppPurchase();
    inAppPurchase->resendPending();
}

void ShellServices::getBillingProduct(int type) {
    if (!shell_.loginInfo) return;
    std::weak_ptr<NapGoldScreen> screen = shell_.screens().napGoldScreen;
    callAction(
        "GET_BILLING_PRODUCTS", {std::to_string(shell_.loginInfo->userId), std::to_string(type)},
        [this, screen](const nlohmann::json& reply) {
            const auto s = screen.lock();
            if (succeeded(reply)) {
                if (s) s->buildBillingProduct(member(firstData(reply), "list"));
            } else {
                shell_.showNotify(serverMessage(reply));
            }
        },
        // Every end of the request ends the screen's wait on it.
        [screen] {
            if (const auto s = screen.lock()) s->hideLoading();
        });
}

void ShellServices::depositInApp(const char* key, const std::string& packageName,
                                 const std::string& productId, const std::string& purchaseToken,
                                 std::function<void(bool credited)> done) {
    if (!shell_.loginInfo) {
        if (done) done(false);
        return;
    }
    callAction(
        key, {std::to_string(shell_.loginInfo->userId), packageName, productId, purchaseToken},
        [this, done](const nlohmann::json& reply) {
            if (!succeeded(reply)) {
                // The purchase's owner tells the buyer that his gold is still to come.
                if (done)
                    done(false);
                else
                    shell_.showNotify(serverMessage(reply));
                return;
            }
            const auto& first = firstData(reply);
            shell_.setCoin(numberFromAny(first, "goldReal"));
            shell_.showNotify(PreLoader::DEPOSIT_OK +
                              kit::Format::Coin(numberFromAny(first, "gold")) + "G ");
            if (done) done(true);
        },
        {},
        [done] {
            if (done) done(false);
        });
}

// ---- Mail, SMS, store and other addresses ----

void ShellServices::openOutside(const std::string& address) {
    OutsideOpener::open(address, [this](const std::string& text) { shell_.showNotify(text); });
}

void ShellServices::openMailWithContentAndWithoutReceiver(const std::string& subject,
                                                          const std::string& body) {
    openOutside("mailto:?subject=" + OutsideOpener::encodeComponent(subject) +
                "&body=" + OutsideOpener::encodeComponent(body));
}

void ShellServices::openSMSProgramWithContentAndWithoutNumber(const std::string& body) {
    if (shell_.isTablet()) return shell_.showNotify(PreLoader::NOT_ON_DEVICE);
    openOutside("sms:?body=" + OutsideOpener::encodeComponent(body));
}

void ShellServices::openSMSProgramWithContentAndNumber(const std::string& number,
                                                       const std::string& body) {
    openOutside("sms:" + OutsideOpener::encodeComponent(number) +
                "?body=" + OutsideOpener::encodeComponent(body));
}

void ShellServices::openStore(const std::string& url, const std::string& fallback) {
    const std::string first = StringUtils::unescape(url);
    const std::string second = StringUtils::unescape(fallback);
    // Only store pages: whatever asks, nothing else is opened through here.
    if (PageCommand::isStoreAddress(first) && OutsideOpener::canOpenURL(first))
        openOutside(first);
    else if (PageCommand::isStoreAddress(second))
        openOutside(second);
}

}  // namespace shell
