/*
 * Asks the web service for the address of a portal page and passes it to the screen that shows it.
 * Both public calls fill in their values and go through send(), which replaces the request under
 * way; the reply reaches loadWSComplete(), which picks the receiver from the routes table by the
 * type named in the reply. request_ marks the current request and onEnd_ belongs to it, so the two
 * are replaced together.
 */
#include "shell/screens/menu/GetLinkControler.h"

#include <map>

#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/screens/menu/CompoChangeGift.h"
#include "shell/screens/menu/MenuGame.h"

namespace shell {

namespace {

// The page is given as a pointer to the MenuGame member that holds it, so routes that differ only
// in their panel share this code. The address is dropped when the menu or the panel does not
// exist, so the panel has to be created before its link is asked for, as MenuGame::openWebPage
// does.
void toMenuPage(PreLoader& p, std::shared_ptr<CompoChangeGift> MenuGame::*page,
                const std::string& url) {
    if (!p.hasMenuGame()) return;
    if (const auto& panel = (*p.menuGame()).*page) panel->loadURL(url);
}

// Built on the first call and kept for the life of the program. Receiver is a plain function
// pointer, so the lambdas must stay without captures; what they need comes in through the
// PreLoader argument.
const std::map<std::string, GetLinkControler::Receiver>& routes() {
    static const std::map<std::string, GetLinkControler::Receiver> table = {
        {"LichSuGold",
         [](PreLoader& p, const std::string& url) {
             if (p.hasMenuGame()) p.menuGame()->loadGoldHistoryURL(url);
         }},
        {"LichSuNapGold", [](PreLoader& p, const std::string& url) { p.napGoldLoadURL(url); }},
        {"TyGia", [](PreLoader& p, const std::string& url) { p.napGoldLoadURL(url); }},
        {"DoiQua",
         [](PreLoader& p, const std::string& url) {
             toMenuPage(p, &MenuGame::compoChangeGift, url);
         }},
        {"GameMoi",
         [](PreLoader& p, const std::string& url) {
             toMenuPage(p, &MenuGame::popUpGameWebView, url);
         }},
        {"GoldFree",
         [](PreLoader& p, const std::string& url) {
             toMenuPage(p, &MenuGame::popUpGoldFree, url);
         }},
        {"GiaiDau",
         [](PreLoader& p, const std::string& url) {
             toMenuPage(p, &MenuGame::popUpGiaiDau, url);
         }},
        {"SuKien",
         [](PreLoader& p, const std::string& url) { p.onCompleteCallWSOpenPopupKhuyenMai(url); }},
        {"BangChu",
         [](PreLoader& p, const std::string& url) {
             if (p.hasMenuGame() && p.menuGame()->popUpBangHoi())
                 p.menuGame()->popUpBangHoi()->loadAssOwnerURL(url);
         }},
        {"ThaoLuanBangHoi",
         [](PreLoader& p, const std::string& url) {
             if (p.hasMenuGame() && p.menuGame()->popUpBangHoi())
                 p.menuGame()->popUpBangHoi()->loadAssDiscussURL(url);
         }},
    };
    return table;
}

}  // namespace

// The request's callbacks hold a plain this, so the request must not outlive the controller.
GetLinkControler::~GetLinkControler() {
    if (request_) request_->destroy();
}

GetLinkControler::Receiver GetLinkControler::receiverOf(const std::string& type) {
    const auto found = routes().find(type);
    return found == routes().end() ? nullptr : found->second;
}

// Without a login the user id is sent as 0. The values are given in the order the template takes
// them, here the user and then the type.
void GetLinkControler::callWSGetLink(const std::string& type, std::function<void()> onEnd) {
    const std::string uid =
        preloader_.loginInfo ? std::to_string(preloader_.loginInfo->userId) : "0";
    send(preloader_.webserviceInfo.apiTemplate("GET_LINK_BY_TYPE"), {uid, type}, std::move(onEnd));
}

void GetLinkControler::callWSGetLinkWithAssIDParam(const std::string& type, int64_t assId) {
    const std::string uid =
        preloader_.loginInfo ? std::to_string(preloader_.loginInfo->userId) : "0";
    // The guild id stands between the user and the type here, so the two templates cannot share
    // one value list.
    send(preloader_.webserviceInfo.apiTemplate("GET_LINK_CHI_TIET_BANG_HOI"),
         {uid, std::to_string(assId), type});
}

// The callback is moved out and the member cleared before it runs. A callback that starts another
// request stores a new onEnd_, which clearing afterwards would wipe out; clearing first also means
// that no callback runs twice.
void GetLinkControler::ended() {
    if (auto onEnd = std::move(onEnd_)) {
        onEnd_ = nullptr;
        onEnd();
    }
}

void GetLinkControler::send(const std::string& tmpl, std::vector<std::string> values,
                            std::function<void()> onEnd) {
    // The last request wins: an earlier one still under way is never answered.
    if (request_) request_->destroy();
    // Ends the wait of the request just dropped. It has to come before the next line, which
    // overwrites that request's callback.
    ended();
    onEnd_ = std::move(onEnd);
    request_ = WebServiceControler::create(preloader_.webserviceInfo.wsPath());
    // Held weakly, because a shared_ptr captured in the request's own callbacks could keep the
    // request alive through itself.
    std::weak_ptr<WebServiceControler> mine = request_;
    request_->callWebService(
        {tmpl, std::move(values)},
        [this, mine](const std::string& text) {
            // A late answer from a replaced request no longer matches request_ and is ignored, so
            // it can neither end the newer request's wait nor load its own page over the newer
            // one.
            if (mine.lock() != request_) return;
            ended();
            loadWSComplete(text);
        },
        [this, mine](const std::string&, const std::string&) {
            if (mine.lock() != request_) return;
            preloader_.endLoad();
            preloader_.showNotify(PreLoader::CANNOT_LOAD_WS);
            ended();
        });
}

void GetLinkControler::loadWSComplete(const std::string& text) {
    using namespace runtime::wire;
    // The loading overlay is taken down before anything is checked, so an unreadable or refused
    // reply does not leave it standing.
    preloader_.endLoad();
    const auto reply = parse(text);
    if (!reply) return;
    if (int64FromAny(*reply, "status") != 1) {
        preloader_.showNotify(runtime::escapeHtmlText(textFromAny(*reply, "message")));
        return;
    }
    const auto& first = firstData(*reply);
    if (!first.is_object()) return;
    // The type is read from the reply, not remembered from the call. One without a route gives a
    // null receiver and the address is ignored.
    if (const auto receiver = receiverOf(textFromAny(first, "type")))
        receiver(preloader_, textFromAny(first, "url"));
}

}  // namespace shell
