#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/platform/ExtensionContext.h"

namespace shell {

// The analytics extension: screen views and the install campaign source. Every call throws
// std::runtime_error where the extension is missing (the desktop); its owner guards them.
class GoogleAnalyticExtension {
  public:
    static constexpr const char* EXTENSION_ID = "air.zel.googleanalytics";

    GoogleAnalyticExtension();

    void viewBuild(const std::string& viewName, const std::string& analyticsId);
    std::optional<std::string> getCampaignSource(const std::string& analyticsId);
    bool getHaveNewCampaignInfo();
    void setHaveNewCampaignInfo(bool flag);

  private:
    runtime::ExtensionContext& context();

    std::shared_ptr<runtime::ExtensionContext> context_;
};

}  // namespace shell
