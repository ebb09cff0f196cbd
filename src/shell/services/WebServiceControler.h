#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/URLLoader.h"

namespace shell {

// A web-service command: a template of the configuration ("message&messid={0}") and the
// values for its placeholders, kept apart so that a value is always one whole field value: a
// "&" or "=" inside it can neither end it nor add, drop or replace a field.
struct WsCommand {
    WsCommand() = default;
    WsCommand(std::string tmpl) : templ(std::move(tmpl)) {}  // NOLINT: plain commands read well
    WsCommand(const char* tmpl) : templ(tmpl) {}             // NOLINT
    WsCommand(std::string tmpl, std::vector<std::string> values)
        : templ(std::move(tmpl)), values(std::move(values)) {}

    bool empty() const { return templ.empty(); }

    std::string templ;
    std::vector<std::string> values;
};

// The device record every request carries.
struct DeviceRecord {
    std::string DeviceInfo;  // the "DeviceInfo" header
    std::string version;
    std::string did;
    std::string token;  // the current login token, "" when none
};

// One signed request to the web service: the user id is added, the form is signed with MD5 and
// posted with the device header; a refused login token is renewed once with the stored
// credentials and the request repeated. Made through create(); a request in flight keeps its
// object alive, so a caller may drop its pointer at once.
class WebServiceControler : public std::enable_shared_from_this<WebServiceControler> {
    struct Key {};

  public:
    using CompleteHandler = std::function<void(const std::string& reply)>;
    using ErrorHandler = std::function<void(const std::string& url, const std::string& error)>;

    // Class-wide hooks, installed once by the entry object.
    static std::function<DeviceRecord()> getDeviceInfo;
    static std::function<WsCommand()> getInfoReToken;  // empty: nobody to renew for
    static std::function<void(const std::string&)> setLoginToken;
    static std::function<std::string()> getUserLoginID;

    // Sent without the user id and signed without the token (a match at the start only).
    static const std::vector<std::string> listParamNoNeedToken;

    // Status of the reply the caller gets when a request could not end normally and it gave no
    // error callback.
    static constexpr int STATUS_CLIENT_FAILURE = -1;

    static std::shared_ptr<WebServiceControler> create(std::string wsPath);
    WebServiceControler(Key, std::string wsPath);
    ~WebServiceControler();

    // The reply text reaches onComplete as it arrived (status 1 success). A transfer failure,
    // a reply that is not JSON or a token that cannot be renewed reach onError with the endpoint
    // and a description, or, without onError, onComplete with a reply of status
    // STATUS_CLIENT_FAILURE and a message for the player.
    void callWebService(WsCommand command, CompleteHandler onComplete, ErrorHandler onError = {});
    // Drops the pending request; no callback follows.
    void destroy();
    // Requests still in flight, and dropping them all (the program's end: nothing keeps a
    // request, its transfer or its connection past the loop).
    static size_t pendingCount();
    static void destroyAll();

    bool isAppendUID = true;
    const std::string& wsFullPath() const { return wsFullPath_; }
    const WsCommand& strValue() const { return strValue_; }

    // The form of a request, in order, with "sign" last (exposed for tests and the stand-in).
    static bool isExempt(const WsCommand& command);
    static runtime::FormFields buildForm(const WsCommand& command, const std::string& uid,
                                         const DeviceRecord& record, bool signWithToken);
    // What the MD5 signature covers: the field values run together, then the token (when the
    // command needs one) and the deployment's signing secret.
    static std::string signInput(const runtime::FormFields& fields, const std::string& token);

  private:
    static std::vector<WebServiceControler*>& pending();
    void start();
    void send(const runtime::FormFields& form, bool renewal);
    void onLoaded(const std::string& text, bool renewal);
    void onFailed(const std::string& error);
    void reNewToken();
    void onReNewTokenComplete(const std::string& text);
    void complete(const std::string& reply);
    void fail(const std::string& error, const std::string& playerMessage);

    std::string wsFullPath_;
    WsCommand strValue_;
    CompleteHandler completeHandler_;
    ErrorHandler errorHandler_;
    bool renewed_ = false;
    std::shared_ptr<runtime::URLLoader> loader_;
    runtime::ListenerGroup listeners_;
    std::shared_ptr<WebServiceControler> self_;  // while a request is in flight
};

}  // namespace shell
