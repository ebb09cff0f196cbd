#include "shell/services/WebserviceInfo.h"

#include "kit/events/CustomEvent.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace shell {

namespace {

WebserviceInfo*& shared() {
    static WebserviceInfo* instance = nullptr;
    return instance;
}

// The built-in template table, in the order of the defaults.
const nlohmann::json& builtInTemplates() {
    static const nlohmann::json table = {
        {"LOGINOPENID", "login&email={0}&pass={1}&openid={2}"},
        {"REGISTER", "register&email={0}&nick={1}&pass={2}"},
        {"REGISTEROPENID", "checknick&nick={0}&email={1}&auth={2}&phone={3}&domainOpenId={4}"},
        {"QUICKREGISTER", "quickregister&email={0}&nick={1}&pass={2}"},
        {"REGISTER_V2",
         "register_v2&email={0}&nick={1}&pass={2}&openid={3}&domainOpenId={4}&cpi={5}&channelId={6}"
         "&supchannelId={7}"},
        {"REGISTEROPENID_V2",
         "checknick_v2&nick={0}&email={1}&auth={2}&phone={3}&domainOpenId={4}&cpi={5}&channelId={6}"
         "&supchannelId={7}"},
        {"REGISTER_V3",
         "register_v3&email={0}&nick={1}&pass={2}&openid={3}&domainOpenId={4}&cpi={5}&channelId={6}"
         "&supchannelId={7}&strDataInput={8}"},
        {"REGISTEROPENID_V3",
         "checknick_v3&nick={0}&email={1}&auth={2}&phone={3}&domainOpenId={4}&cpi={5}&channelId={6}"
         "&supchannelId={7}&strDataInput={8}"},
        {"QUICKREGISTER_V2",
         "quickregister_v2&email={0}&nick={1}&pass={2}&channelId={3}&supchannelId={4}"},
        {"FORGET_PASS", "forgetpass&email={0}"},
        {"CHANGE_PASS", "changepass&email={0}&oldpass={1}&pass={2}"},
        {"LIST_EVENT", "listevent"},
        {"LIST_NEWS", "listnews"},
        {"DETAIL_EVENT", "getEventDetail&articleid={0}"},
        {"USER_FROFILE", "userinfo&uid={0}&uidget={1}"},
        {"NAP_TIEN", "useCard&uid={0}&serial={1}&cardnumber={2}&cardtype={3}"},
        {"TLQD", "exchangerate"},
        {"ROOM_GAME", "roomgame&uid={0}&gid={1}"},
        {"LIST_GAME_INFO", "listgame"},
        {"UPDARE_FROFILE",
         "updateprofile&uid={0}&fullname={1}&gender={2}&birth={3}&email={4}&phone={5}&address={6}&"
         "identity={7}"},
        {"FRIEND", "getListFriend&uid={0}"},
        {"THANH_TICH", "achievement&uid={0}"},
        {"GUID", "association&id={0}"},
        {"TOP_USER", "topuserbygame&count={0}"},
        {"TOP_DAIGIA", "getTopDaiGia&count={0}"},
        {"TOP_BANGHOI", "getTopAssociation&count={0}"},
        {"MESSAGES", "messages&uid={0}&date={1}"},
        {"DETAIL_MESSAGE", "message&messid={0}"},
        {"HOT_NEWS", "hotnews"},
        {"AVATA", "avatar&list={0}"},
        {"UPLOAD_AVATA", "uploadavatar&uid={0}&originalname={1}"},
        {"INFO_ASS", "association&assid={0}"},
        {"CHECK_EXITS", "checkexists&nick={0}"},
        {"CHECKMESS", "notreadmess&uid={0}"},
        {"LEAVE_BANG", "leaveass&uid={0}&uidkick={1}"},
        {"UPDATE_ME",
         "updateme&uid={0}&fullname={1}&birth={2}&gender={3}&favorite={4}&character={5}&personal={"
         "6}&email={7}"},
        {"UPDATE_RANDOM_ACCOUNT_INFO",
         "updateNPEP&uid={0}&nick={1}&pass={2}&email={3}&phone={4}&birth={5}&gender={6}&fullname={"
         "7}&address={8}&identity={9}"},
        {"TRANSFER_GOLD", "transfergold&uidsend={0}&uidreceive={1}&transgold={2}&imei={3}"},
        {"GET_INFO_TRANSFER", "chuyengold_getmaxgold&uidsend={0}&uidreceive={1}"},
        {"NOT_READ_MESS", "notreadmess&uid={0}"},
        {"LEAVE_ASS", "leaveass&uid={0}&uidkick={1}"},
        {"SHOW_EVENT", "showevt&uid={0}"},
        {"CONFIG", "config"},
        {"SEARCH_FRIEND", "searchFriend&uid={0}&key={1}&type={2}"},
        {"ADD_FRIEND", "sendaddfriend&uid={0}&uidreceive={1}&messsend={2}"},
        {"REQUEST_JOIN_ASS", "sendjoinassociation&uid={0}&assid={1}"},
        {"INVITE_JOIN_ASS", "sendmessageinvitejoinassociation&uid={0}&uidreceive={1}&messsend={2}"},
        {"SEND_OFFLINE_MESS", "sendofflinemessagetouser&uid={0}&uidreceive={1}&messsend={2}"},
        {"TRANSFER_ASS_GOLD", "transferassociationgold&uid={0}&uidreceive={1}&transgold={2}"},
        {"GET_INFO_TRANSFER_ASS", "chuyengoldbanghoi_getmaxgold&uid={0}&uidreceive={1}"},
        {"UPAVATAR", "upavatar&uid={0}&arrbyte={1}&originalname={2}"},
        {"GET_LINK_BY_TYPE", "getlinkbytype&uid={0}&type={1}"},
        {"GET_LIST_MESS_ADD_FRIEND", "getlistaddfriendmessage&uid={0}"},
        {"ANSWER_ADD_FRIEND", "answeraddfriendmessage&uid={0}&uidreceive={1}&status={2}"},
        {"GET_LINK_CHI_TIET_BANG_HOI", "getlinkbytype&uid={0}&assid={1}&type={2}"},
        {"SYNCTAX_SMS", "syntaxsms&uid={0}"},
        {"GET_FRIENDS_FACEBOOK", "getuserfromfacebook&uid={0}&listfb={1}"},
        {"SEARCH_ASS", "searchass&uid={0}&key={1}&type={2}"},
        {"GET_BANG_MANH", "strongass&uid={0}&page={1}"},
        {"SEARCH_USE_IN_BANG", "searchuserinass&uid={0}&assid={1}&key={2}&type={3}"},
        {"GET_GREAT_BANG", "topgreatass&uid={0}&page={1}"},
        {"GET_RICH_BANG", "toprichass&uid={0}&page={1}"},
        {"GET_STRONG_ASS_DAY", "strongassonday&uid={0}&page={1}"},
        {"GET_TOP_USER_BANG", "topcontributeonmonth&uid={0}&assid={1}&top={2}"},
        {"RENEW_TOKEN_OPENID", "renewtoken&uid={0}&token={1}"},
        {"ADD_ADWORD", "addAdword&utm={0}&ip={1}"},
        {"DEPOSIT_INAPP_IOS", "depositInAppApple&uid={0}&packageName={1}&productId={2}&token={3}"},
        {"GET_CAPTCHA", "FncGetCapcha"},
        {"SET_PUSHWOOSHHWID", "updateInstallationId&uid={0}&installationId={1}"},
    };
    return table;
}

void dispatchLater(std::shared_ptr<runtime::URLLoader> loader) {
    // The loader may be dispatching the event that brought us here: let it finish first.
    if (auto* loop = runtime::Loop::currentOrNull()) loop->setTimeout([loader] {}, 0);
}

}  // namespace

nlohmann::json WebserviceInfo::defaults() {
    const auto& settings = runtime::Settings::current();
    const std::string hotline = settings.text("support.hotline");
    return {
        {"PhoneNumber", hotline},
        {"ImagePath", settings.text("imageServer.baseUrl")},
        {"SupportLink", settings.text("support.liveChatUrl") + "?name={0}"},
        {"APIWebServicePath", settings.text("webService.apiUrl")},
        {"IsOpenNapGold", "false"},
        {"GoogleAnalyticsId", settings.text("analytics.propertyId")},
        {"IsShowPopUpEvents", "false"},
        {"URLLinkPopUpEvents",
         settings.text("portal.webUrl") + "/dien-dan/cap-nhat-game-moi-tinh-nang-moi"},
        {"APIServiceTemplate", builtInTemplates()},
        {"HotLine", {hotline, hotline, hotline}},
        {"Viber", settings.text("support.viber")},
    };
}

WebserviceInfo::WebserviceInfo() : config_(defaults()) {
    if (!shared()) shared() = this;
}

WebserviceInfo::~WebserviceInfo() {
    listeners_.removeAll();
    for (auto& loader : loaders_)
        loader->close();
    if (shared() == this) shared() = nullptr;
}

WebserviceInfo& WebserviceInfo::getInstance() {
    if (!shared()) {
        static WebserviceInfo onDemand;  // becomes the shared one in its constructor
        if (!shared()) shared() = &onDemand;
    }
    return *shared();
}

bool WebserviceInfo::isUsable(const nlohmann::json& config) {
    const auto& path = runtime::wire::member(config, "APIWebServicePath");
    return path.is_string() && !path.get_ref<const std::string&>().empty() &&
           runtime::wire::member(config, "APIServiceTemplate").is_object();
}

void WebserviceInfo::init(const std::string& url) {
    auto store = runtime::SharedObject::getLocal(STORE_NAME);
    if (const auto stored = store.get(STORE_FIELD);
        stored && stored->is_string() && !stored->get_ref<const std::string&>().empty()) {
        const auto parsed = runtime::wire::parse(stored->get_ref<const std::string&>());
        if (parsed && isUsable(*parsed)) config_ = *parsed;
    }
    auto loader = std::make_shared<runtime::URLLoader>();
    loaders_.push_back(loader);
    std::weak_ptr<runtime::URLLoader> weak = loader;
    const auto finish = [this, weak] {
        auto done = weak.lock();
        std::erase(loaders_, done);
        dispatchLater(done);
        return done;
    };
    listeners_ +=
        loader->addEventListener(runtime::Event::COMPLETE, [this, finish](runtime::Event&) {
            if (auto done = finish()) onDownloaded(done->data());
        });
    const auto failed = [this, finish](runtime::Event&) {
        finish();
        dispatchEvent(kit::CustomEvent(kit::CustomEvent::REMOVE_GAME_BY_DISCONNECT,
                                       nlohmann::json::object()));
    };
    listeners_ += loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, failed);
    listeners_ += loader->addEventListener(runtime::SecurityErrorEvent::SECURITY_ERROR, failed);
    runtime::URLRequest request;
    request.url = url;
    request.timeoutMs =
        static_cast<double>(runtime::Settings::current().integer("webService.timeoutMs", 15000));
    loader->load(request);
}

void WebserviceInfo::onDownloaded(const std::string& text) {
    const auto parsed = runtime::wire::parse(text);
    if (!parsed || !isUsable(*parsed)) {
        // Keeping the last good copy means one bad download cannot break the next start either;
        // for everyone else it is a failed download.
        runtime::log::warn(
            "apiconfig.txt has no endpoint or template table; the configuration stays as it was");
        dispatchEvent(kit::CustomEvent(kit::CustomEvent::REMOVE_GAME_BY_DISCONNECT,
                                       nlohmann::json::object()));
        return;
    }
    config_ = *parsed;
    auto store = runtime::SharedObject::getLocal(STORE_NAME);
    store.set(STORE_FIELD, text);
    store.flush();
    dispatchEvent(kit::CustomEvent(kit::CustomEvent::LOAD_CONFIG_WS, nlohmann::json::object()));
}

std::vector<std::string> WebserviceInfo::hotline() const {
    std::vector<std::string> list;
    const auto& value = runtime::wire::member(config_, "HotLine");
    if (value.is_array()) {
        for (const auto& item : value)
            list.push_back(runtime::wire::textFromAny(item));
    } else if (!value.is_null()) {
        list.push_back(runtime::wire::textFromAny(value));
    }
    return list;
}

int32_t WebserviceInfo::mustUpgrade() const {
    // An int of the original runtime: wrapped to 32 bits.
    return static_cast<int32_t>(runtime::wire::int64FromAny(config_, "MustUpgrade"));
}

std::string WebserviceInfo::apiTemplate(const std::string& key) const {
    return runtime::wire::textFromAny(runtime::wire::member(config_, "APIServiceTemplate"), key);
}

std::string WebserviceInfo::text(const std::string& key) const {
    return runtime::wire::textFromAny(config_, key);
}

bool WebserviceInfo::on(const std::string& key) const {
    return runtime::wire::switchOn(config_, key);
}

}  // namespace shell
