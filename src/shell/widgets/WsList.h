#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace runtime {
class InteractiveObject;
}

namespace shell {

class IPanelHost;
class WebServiceControler;

// The request behind one list (or card) of a panel fed by the web service: at most one of the
// shell's action calls (IPanelHost::callAction) in flight, the panel's overlay while it waits, the
// screen's own success test, and replies bound only while they still belong: a newer send, drop()
// or a sign-out supersedes a request, and its reply, late or not, is never bound.
//
// The reply reaches the panel as follows: a success gives onSuccess the reply object; a
// refusal (the screen's failure status) shows the reply's message and gives onFailure that
// message; a reply that is no JSON object, or has no status, and a transport failure show
// "Không thể tải thông tin." and give it to onFailure. The overlay ends before either runs.
class WsList {
  public:
    // Which status of a reply is success.
    enum class Success {
        NotZero,  // every status but 0 (the number or the text "0")
        One,      // only 1 (the number or the text "1")
    };
    struct Handlers {
        std::function<void(const nlohmann::json& reply)> onSuccess;
        std::function<void(const std::string& message)> onFailure;
        // Set: a refusal comes here instead (nothing shown), for screens that answer the
        // server's message whatever the status.
        std::function<void(const nlohmann::json& reply)> onRefused;
        // Off: a failure is left to onFailure to show.
        bool notify = true;
        bool withOverlay = true;
    };

    WsList(IPanelHost& shell, Success rule, std::function<void()> startOverlay = {},
           std::function<void()> endOverlay = {});
    ~WsList();
    WsList(const WsList&) = delete;
    WsList& operator=(const WsList&) = delete;

    // Sends the command of the configuration's template key with these values (any request
    // still in flight is dropped first).
    void send(const std::string& key, std::vector<std::string> values, Handlers handlers);
    // Drops the request in flight, if any: no handler runs for it, and its overlay ends.
    void drop();
    bool inFlight() const { return !pending_.expired(); }

    static bool succeeded(const nlohmann::json& reply, Success rule);
    // The reply's rows: its "data" when that is a list, else none.
    static const nlohmann::json& rows(const nlohmann::json& reply);
    // Every request sent before this moment is dropped when its reply comes (the shell calls
    // it at a sign-out).
    static void signedOut();

  private:
    void cancel();
    void settle();

    IPanelHost& shell_;
    Success rule_;
    std::function<void()> startOverlay_, endOverlay_;
    // The request keeps itself while in flight.
    std::weak_ptr<WebServiceControler> pending_;
    bool overlay_ = false;
    uint64_t serial_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Taps on rows in touch-scrolled lists. The position rule: a release acts only when the list's
// content has not moved since the press on the item (the release that ends a scroll does not
// act). The time rule: only when the release comes at most TIME_RULE_MS after the press.
struct ListTap {
    static constexpr double TIME_RULE_MS = 150;
    // contentY gives the list content's vertical position at the moment.
    static void positionRule(runtime::InteractiveObject& item, std::function<double()> contentY,
                             std::function<void()> action);
    static void timeRule(runtime::InteractiveObject& item, std::function<void()> action);
};

}  // namespace shell
