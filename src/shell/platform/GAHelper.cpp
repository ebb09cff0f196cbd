/*
 * Reports screen views and passes the player's campaign text from the phone extensions to the web
 * service. The campaign arrives either as conversion data from the attribution service or from the
 * analytics extension on Android; both ways store it first and then send it through addAdword().
 * The flags isActive and isAdword keep set-up and the conversion request from being repeated.
 */
#include "shell/platform/GAHelper.h"

#include <exception>

#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/ExtensionContext.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/keys/ShareObjectKeys.h"
#include "shell/services/DeviceKind.h"
#include "shell/services/StringUtils.h"
#include "shell/services/WebServiceControler.h"
#include "shell/services/WebserviceInfo.h"

namespace shell {

namespace {

// Reports are best effort: a failing extension must not stop the program.
template <class F>
void ignoringFailures(const char* what, F&& f) {
    // Only exceptions derived from std::exception are swallowed; anything else still reaches the
    // caller.
    try {
        f();
    } catch (const std::exception& e) {
        runtime::log::warn(std::string(what) + " failed: " + e.what());
    }
}

}  // namespace

GAHelper::GAHelper(const WebserviceInfo& ws, std::function<std::string()> uniqueId)
    : ws_(ws),
      uniqueId_(std::move(uniqueId)),
      attribution_(runtime::ExtensionContext::createExtensionContext(ATTRIBUTION_ID, "")) {
    if (attribution_)
        attribution_->addEventListener<runtime::StatusEvent>(runtime::StatusEvent::STATUS,
                                                             [this](runtime::StatusEvent& e) {
                                                                 // A failure report changes
                                                                 // nothing.
                                                                 if (e.code == "conversionData")
                                                                     onConversionData(e.level);
                                                             });
}

GAHelper::~GAHelper() = default;

// Memory and the local store change together, and the flush writes the value without waiting for
// the program to end.
void GAHelper::setCampaignID(const std::string& id) {
    _campaignID = id;
    auto store = runtime::SharedObject::getLocal(ShareObjectKeys::CAMPAIGN_ID);
    store.set("id", id);
    store.flush();
}

// When the store holds no text, an empty one is written, so the next start finds a string.
void GAHelper::initCampaignID() {
    const auto stored = runtime::SharedObject::getLocal(ShareObjectKeys::CAMPAIGN_ID).get("id");
    if (stored && stored->is_string())
        _campaignID = stored->get<std::string>();
    else
        setCampaignID("");
}

void GAHelper::initAppsFlyer() {
    if (isActive || !deviceKind::isMobile()) return;
    ignoringFailures("attribution set-up", [&] {
        uniqueId_();
        if (!attribution_) throw std::runtime_error("no attribution service");
        const auto& ws = ws_;
        attribution_->call("setDeveloperKey",
                           {ws.appsFlyerDevKey(), deviceKind::isIOS() ? ws.appleID() : ""});
        if (!ws.appsFlyerUserID().empty())
            attribution_->call("setAppUserId", {ws.appsFlyerUserID()});
        // The flag is set after the key and user id are accepted but before tracking is sent. A
        // failure in the earlier steps lets a later call try again, while a failure in
        // sendTracking does not.
        isActive = true;
        attribution_->call("sendTracking");
    });
}

void GAHelper::viewBuild(const std::string& viewName) {
    if (!deviceKind::isMobile()) return;
    ignoringFailures("screen view", [&] {
        // The id is read on every call because ws_ refers to live settings; with an empty id only
        // the attribution service gets the view.
        const std::string id = ws_.googleAnalyticsId();
        if (!id.empty()) gaExtension.viewBuild(viewName, id);
        if (attribution_) attribution_->call("trackEvent", {viewName, ""});
    });
}

void GAHelper::accessAppsFlyer() {
    if (isAdword) return;
    // Marked before the platform test, so the request is made at most once per object, even if it
    // fails.
    isAdword = true;
    if (!deviceKind::isMobile() || !attribution_) return;
    ignoringFailures("conversion data", [&] { attribution_->call("getConversionData"); });
}

void GAHelper::onConversionData(const std::string& text) {
    // An empty text keeps the stored campaign. {"campaign":"abc"} replaces it with
    // "utm_source=abc", and a non-empty text without a campaign clears it. The report goes out in
    // all three cases.
    if (!text.empty()) {
        const auto data = runtime::wire::parse(text);
        const auto* campaign =
            data && data->is_object() ? runtime::wire::at(*data, "campaign") : nullptr;
        setCampaignID(campaign ? "utm_source=" + runtime::wire::textFromAny(*campaign) : "");
    }
    addAdword(_campaignID);
}

void GAHelper::sendGoogleAnalyticsInfo() {
    if (!deviceKind::isAndroid()) return;
    ignoringFailures("campaign source", [&] {
        // This flag stays up until addAdword() gets a good reply, so a report that failed is sent
        // again on the next call.
        if (!gaExtension.getHaveNewCampaignInfo()) return;
        const auto source = gaExtension.getCampaignSource(ws_.googleAnalyticsId());
        setCampaignID(source.value_or(""));
        addAdword(_campaignID);
    });
}

void GAHelper::addAdword(const std::string& campaign) {
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(ws_.wsPath())
        ->callWebService(
            {ws_.apiTemplate("ADD_ADWORD"), {StringUtils::encodeToByteString(campaign), ""}},
            [this, alive](const std::string& text) {
                // The reply can arrive after this object is gone; the weak pointer then no longer
                // locks, and no member is touched.
                if (!alive.lock()) return;
                const auto reply = runtime::wire::parse(text);
                // Only status 1 confirms the report and clears the extension's flag.
                if (!reply || runtime::wire::int64FromAny(*reply, "status") != 1) return;
                ignoringFailures("campaign report",
                                 [&] { gaExtension.setHaveNewCampaignInfo(false); });
            },
            [](const std::string&, const std::string&) {});
}

}  // namespace shell
