#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/platform/GoogleAnalyticExtension.h"

namespace runtime {
class ExtensionContext;
}

namespace shell {

class WebserviceInfo;

// Screen views, install attribution and the campaign that brought the player. Attribution and
// analytics exist on phones only; every failure of theirs is ignored. The campaign text
// survives restarts in the local store "CampaignID".
class GAHelper {
  public:
    static constexpr const char* ATTRIBUTION_ID = "com.appsflyer.adobeair";

    // The live web-service settings (ids, keys, the adword command) and the device id.
    GAHelper(const WebserviceInfo& ws, std::function<std::string()> uniqueId);
    ~GAHelper();

    const std::string& campaignID() const { return _campaignID; }
    void setCampaignID(const std::string& id);  // stored at once
    void initCampaignID();
    void initAppsFlyer();
    void viewBuild(const std::string& viewName);
    void accessAppsFlyer();
    // The attribution service's conversion data (a JSON text).
    void onConversionData(const std::string& text);
    void sendGoogleAnalyticsInfo();
    void addAdword(const std::string& campaign);

    bool isActive = false;
    bool isAdword = false;
    GoogleAnalyticExtension gaExtension;

  private:
    const WebserviceInfo& ws_;
    std::function<std::string()> uniqueId_;
    std::string _campaignID;
    std::shared_ptr<runtime::ExtensionContext> attribution_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
