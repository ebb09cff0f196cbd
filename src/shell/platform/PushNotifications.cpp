/*
 * Turns events of two device extensions into calls on the shell's callbacks. Both init methods
 * open their context, give up quietly when there is none, and add the listener before they ask the
 * extension for anything. A push runs from the event through textOf and PushText::parse to one of
 * two hooks; a network change leads straight to the warning. The listeners hold a bare this, so
 * each object must outlive the events of its context.
 */
#include "shell/platform/PushNotifications.h"

#include "runtime/net/WireValue.h"
#include "runtime/platform/ExtensionContext.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/services/DeviceKind.h"

namespace shell {

namespace {

constexpr std::string_view kMarker = "****";

}  // namespace

// "2,3****Hello****x" gives type "2", the count text "3" and message "Hello"; what follows the
// second marker is dropped. Without a marker the whole text is the message and type stays empty.
PushText PushText::parse(const std::string& text) {
    PushText push;
    const size_t first = text.find(kMarker);
    if (first == std::string::npos) {
        push.message = text;
        return push;
    }
    push.marked = true;
    const std::string head = text.substr(0, first);
    const size_t comma = head.find(',');
    push.type = head.substr(0, comma);
    if (comma != std::string::npos) {
        // With no second comma the length comes from npos and still reaches past the end, so
        // substr takes the rest: "2,3" and "2,3,x" both give "3".
        const std::string count = head.substr(comma + 1, head.find(',', comma + 1) - comma - 1);
        push.repeat = runtime::wire::int32Wrapped(runtime::wire::parse(count).value_or(nullptr));
    }
    const size_t start = first + kMarker.size();
    const size_t second = text.find(kMarker, start);
    push.message =
        text.substr(start, second == std::string::npos ? std::string::npos : second - start);
    return push;
}

PushNotifications::PushNotifications(Hooks hooks) : hooks_(std::move(hooks)) {}

PushNotifications::~PushNotifications() = default;

void PushNotifications::init() {
    push_ = runtime::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    if (!push_) return;
    push_->addEventListener<runtime::StatusEvent>(
        runtime::StatusEvent::STATUS, [this](runtime::StatusEvent& e) {
            // Permission given or refused needs nothing more.
            if (e.code == "PUSH_RECEIVED")
                onMessage(runtime::wire::parse(e.level).value_or(nlohmann::json::object()));
        });
    push_->call("onDeviceReady");
    // The identifier is handed on before the registration call below is made.
    hooks_.registered(runtime::wire::textFromAny(push_->call("getPushwooshHWID")));
    push_->call("registerForPushNotification");
}

// On iOS only a boolean true in "onStart" lets the alert through; for any other value the text is
// empty.
std::string PushNotifications::textOf(const nlohmann::json& params, bool ios) {
    using namespace runtime::wire;
    if (!params.is_object()) return "";
    if (!ios) return textFromAny(params, "title");
    if (member(params, "onStart") != true) return "";
    return textFromAny(member(params, "aps"), "alert");
}

void PushNotifications::onMessage(const nlohmann::json& params) {
    const std::string text = textOf(params, deviceKind::isIOS());
    const PushText push = PushText::parse(text);
    // An unmarked text "2" is an ordinary alert, because parse fills type only behind a marker.
    if (push.marked && push.type == "2")
        hooks_.showMessageAdmin(push.message, push.repeat);
    else
        hooks_.showAlert(push.message);
}

CheckConnection::CheckConnection(std::function<void(const std::string& text)> showAlert)
    : showAlert_(std::move(showAlert)) {}

CheckConnection::~CheckConnection() = default;

void CheckConnection::init() {
    network_ = runtime::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    if (!network_) return;
    network_->addEventListener<runtime::StatusEvent>(
        runtime::StatusEvent::STATUS, [this](runtime::StatusEvent& e) {
            if (e.code == "networkChange") onNetworkChange(e.level == "connected");
        });
    // The event tells of changes only, so the state at the start is asked for once. Just an
    // explicit false warns; an answer of another type is ignored.
    const auto now = network_->call("isConnected");
    if (now.is_boolean() && !now.get<bool>()) onNetworkChange(false);
}

// A connection that comes back is passed over in silence.
void CheckConnection::onNetworkChange(bool connected) {
    if (!connected) showAlert_(TextContentConstants::CHECK_CONNECTION);
}

}  // namespace shell
