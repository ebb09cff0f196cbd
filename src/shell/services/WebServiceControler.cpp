#include "shell/services/WebServiceControler.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"
#include "runtime/net/Codec.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/WireValue.h"

namespace shell {

std::function<DeviceRecord()> WebServiceControler::getDeviceInfo;
std::function<WsCommand()> WebServiceControler::getInfoReToken;
std::function<void(const std::string&)> WebServiceControler::setLoginToken;
std::function<std::string()> WebServiceControler::getUserLoginID;

const std::vector<std::string> WebServiceControler::listParamNoNeedToken = {
    "register&", "config", "quickregister&", "guidegame&"};

namespace {

constexpr const char* CANNOT_LOAD = "Không thể tải thông tin.";
constexpr const char* SESSION_ENDED = "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.";

// One pass over a template piece: "{n}" with a value is replaced by it; the values themselves are
// never read again, so nothing inside them is taken for a placeholder.
std::string fill(std::string_view piece, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] == '{') {
            const size_t close = piece.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1 && close - i <= 10) {
                const auto digits = piece.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
                    const size_t n = std::stoul(std::string(digits));
                    if (n < values.size()) {
                        out += values[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += piece[i];
    }
    return out;
}

DeviceRecord deviceRecord() {
    return WebServiceControler::getDeviceInfo ? WebServiceControler::getDeviceInfo()
                                              : DeviceRecord{};
}

double statusOf(const nlohmann::json& reply) {
    return runtime::wire::numberFromAny(reply, "status");
}

std::string failureReply(const std::string& message) {
    return nlohmann::json{{"status", WebServiceControler::STATUS_CLIENT_FAILURE},
                          {"message", message},
                          {"data", nlohmann::json::array()}}
        .dump();
}

}  // namespace

std::shared_ptr<WebServiceControler> WebServiceControler::create(std::string wsPath) {
    return std::make_shared<WebServiceControler>(Key{}, std::move(wsPath));
}

WebServiceControler::WebServiceControler(Key, std::string wsPath)
    : wsFullPath_(std::move(wsPath)) {}

WebServiceControler::~WebServiceControler() {
    listeners_.removeAll();
    if (loader_) loader_->close();
    auto& all = pending();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool WebServiceControler::isExempt(const WsCommand& command) {
    for (const auto& prefix : listParamNoNeedToken) {
        if (command.templ.starts_with(prefix)) return true;
    }
    return false;
}

runtime::FormFields WebServiceControler::buildForm(const WsCommand& command, const std::string& uid,
                                                   const DeviceRecord& record, bool signWithToken) {
    runtime::FormFields fields;
    const std::string_view templ = command.templ;
    size_t from = 0;
    for (size_t k = 0;; ++k) {
        const size_t amp = templ.find('&', from);
        std::string piece(templ.substr(from, amp == std::string_view::npos ? amp : amp - from));
        if (k == 0) piece = "apiName=" + piece;
        const size_t eq = piece.find('=');
        if (!piece.empty() && eq != std::string::npos &&
            piece.find('=', eq + 1) == std::string::npos) {
            fields.emplace_back(piece.substr(0, eq),
                                fill(std::string_view(piece).substr(eq + 1), command.values));
        }
        if (k == 0 && !uid.empty()) fields.emplace_back("uid", uid);
        if (amp == std::string_view::npos) break;
        from = amp + 1;
    }
    fields.emplace_back("version", record.version);
    fields.emplace_back("did", record.did);
    const std::string sign =
        runtime::codec::md5Hex(signInput(fields, signWithToken ? record.token : ""));
    // A name given twice is sent once, with its later value.
    runtime::FormFields form;
    for (size_t i = 0; i < fields.size(); ++i) {
        bool later = false;
        for (size_t j = i + 1; j < fields.size() && !later; ++j)
            later = fields[j].first == fields[i].first;
        if (!later) form.push_back(std::move(fields[i]));
    }
    form.emplace_back("sign", sign);
    return form;
}

std::string WebServiceControler::signInput(const runtime::FormFields& fields,
                                           const std::string& token) {
    std::string input;
    for (const auto& field : fields)
        input += field.second;
    input += token;
    input += runtime::Settings::current().text("webService.signSecret");
    return input;
}

void WebServiceControler::callWebService(WsCommand command, CompleteHandler onComplete,
                                         ErrorHandler onError) {
    strValue_ = std::move(command);
    completeHandler_ = std::move(onComplete);
    errorHandler_ = std::move(onError);
    renewed_ = false;
    start();
}

void WebServiceControler::start() {
    const DeviceRecord record = deviceRecord();
    const bool exempt = isExempt(strValue_);
    std::string uid;
    if (!exempt && isAppendUID && strValue_.templ.find("uid=") == std::string::npos &&
        getUserLoginID) {
        uid = getUserLoginID();
    }
    send(buildForm(strValue_, uid, record, !exempt), false);
}

void WebServiceControler::send(const runtime::FormFields& form, bool renewal) {
    destroy();
    self_ = shared_from_this();
    pending().push_back(this);
    runtime::URLRequest request;
    request.url = wsFullPath_;
    request.method = "POST";
    request.headers.emplace_back("DeviceInfo", deviceRecord().DeviceInfo);
    request.form = form;
    request.timeoutMs =
        static_cast<double>(runtime::Settings::current().integer("webService.timeoutMs", 15000));
    loader_ = std::make_shared<runtime::URLLoader>();
    std::weak_ptr<WebServiceControler> weak = self_;
    auto* loader = loader_.get();
    listeners_ += loader->addEventListener(runtime::Event::COMPLETE,
                                           [weak, loader, renewal](runtime::Event&) {
                                               if (auto self = weak.lock())
                                                   self->onLoaded(loader->data(), renewal);
                                           });
    listeners_ +=
        loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, [weak](runtime::Event& e) {
            auto* io = dynamic_cast<runtime::IOErrorEvent*>(&e);
            if (auto self = weak.lock()) self->onFailed(io ? io->text : "transfer failed");
        });
    listeners_ += loader->addEventListener(
        runtime::SecurityErrorEvent::SECURITY_ERROR, [weak](runtime::Event& e) {
            auto* sec = dynamic_cast<runtime::SecurityErrorEvent*>(&e);
            if (auto self = weak.lock())
                self->onFailed(sec ? sec->text : "refused for reasons of access");
        });
    loader_->load(request);
}

void WebServiceControler::onLoaded(const std::string& text, bool renewal) {
    auto keep = shared_from_this();
    if (renewal) {
        onReNewTokenComplete(text);
        return;
    }
    if (text.empty()) {  // handed on as it is: the configuration call reports it
        complete(text);
        return;
    }
    const auto reply = runtime::wire::parse(text);
    if (!reply) {
        fail("the reply is not JSON", CANNOT_LOAD);
        return;
    }
    const double status = statusOf(*reply);
    const bool refused =
        status == 1002 || status == 1004 || (status == 1003 && deviceRecord().token.empty());
    if (refused && !renewed_) {
        reNewToken();
    } else {
        complete(text);
    }
}

void WebServiceControler::onFailed(const std::string& error) {
    auto keep = shared_from_this();
    fail(error, CANNOT_LOAD);
}

void WebServiceControler::reNewToken() {
    const WsCommand command = getInfoReToken ? getInfoReToken() : WsCommand{};
    if (command.empty()) {
        fail("the login token cannot be renewed: nobody is logged in", SESSION_ENDED);
        return;
    }
    renewed_ = true;
    send(buildForm(command, "", deviceRecord(), false), true);
}

void WebServiceControler::onReNewTokenComplete(const std::string& text) {
    const auto reply = runtime::wire::parse(text);
    // A success without a token would clear the player's token.
    const std::string token =
        reply ? runtime::wire::textFromAny(runtime::wire::firstData(*reply), "token") : "";
    if (!reply || statusOf(*reply) != 1 || token.empty()) {
        fail("the login token renewal was refused", SESSION_ENDED);
        return;
    }
    destroy();
    if (setLoginToken) setLoginToken(token);
    start();
}

void WebServiceControler::complete(const std::string& reply) {
    auto handler = completeHandler_;
    destroy();
    if (!handler) return;
    try {
        handler(reply);
    } catch (const std::exception& e) {
        runtime::log::error(std::string("web-service reply handler failed: ") + e.what());
    }
}

void WebServiceControler::fail(const std::string& error, const std::string& playerMessage) {
    auto onError = errorHandler_;
    if (!onError) {
        complete(failureReply(playerMessage));
        return;
    }
    destroy();
    try {
        onError(wsFullPath_, error);
    } catch (const std::exception& e) {
        runtime::log::error(std::string("web-service error handler failed: ") + e.what());
    }
}

void WebServiceControler::destroy() {
    listeners_.removeAll();
    if (loader_) {
        loader_->close();
        loader_.reset();  // listeners may destroy their loader
    }
    auto& all = pending();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    self_.reset();
}

std::vector<WebServiceControler*>& WebServiceControler::pending() {
    static std::vector<WebServiceControler*> all;
    return all;
}

size_t WebServiceControler::pendingCount() {
    return pending().size();
}

void WebServiceControler::destroyAll() {
    while (!pending().empty()) {
        auto held = pending().back()->shared_from_this();
        held->destroy();
    }
}

}  // namespace shell
