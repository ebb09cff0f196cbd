#pragma once

#include <memory>
#include <string>

#include "shell/platform/GoogleAnalyticExtension.h"

namespace runtime {
class ExtensionContext;
}

namespace shell {

class PreLoader;

// Screen views, install attribution and the campaign that brought the player. Attribution and
// analytics exist on phones only; every failure of theirs is ignored. The campaign text
// survives restarts in the local store "CampaignID".
class GAHelper {
  public:
    static constexpr const char* ATTRIBUTION_ID = "com.appsflyer.adobeair";

    explicit GAHelper(PreLoader& preloader);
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
    PreLoader& preloader_;
    std::string _campaignID;
    std::shared_ptr<runtime::ExtensionContext> attribution_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
