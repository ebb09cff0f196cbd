#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/URLLoader.h"

namespace shell {

// The web-service configuration: endpoint, image server, support contacts, switches and the
// table of command templates. It starts from built-in defaults, takes the copy stored by the
// last run and is replaced whole by each valid "apiconfig.txt" downloaded.
//
// Events (kit::CustomEvent with an empty data object): LOAD_CONFIG_WS after a download was
// taken in, REMOVE_GAME_BY_DISCONNECT when the download failed.
class WebserviceInfo : public runtime::EventDispatcher {
  public:
    static constexpr const char* STORE_NAME = "apiConfig";
    static constexpr const char* STORE_FIELD = "apiConfig";

    // The built-in defaults; host addresses and contacts come from the settings.
    WebserviceInfo();
    ~WebserviceInfo() override;
    // The first object made, or one made on demand.
    static WebserviceInfo& getInstance();

    // Takes the stored copy, then downloads url (as text).
    void init(const std::string& url);
    // Some download has not ended yet.
    bool isLoading() const { return !loaders_.empty(); }

    // A text that can stand for the configuration: an object with an API endpoint and a
    // template table.
    static bool isUsable(const nlohmann::json& config);
    static nlohmann::json defaults();

    const nlohmann::json& data() const { return config_; }

    std::string phoneNumber() const { return text("PhoneNumber"); }
    void setPhoneNumber(const std::string& v) { config_["PhoneNumber"] = v; }
    std::string imagePath() const { return text("ImagePath"); }
    std::string supportLink() const { return text("SupportLink"); }
    void setSupportLink(const std::string& v) { config_["SupportLink"] = v; }
    std::string wsPath() const { return text("APIWebServicePath"); }
    void setWsPath(const std::string& v) { config_["APIWebServicePath"] = v; }
    bool isOpenNapGold() const { return on("IsOpenNapGold"); }
    void setIsOpenNapGold(bool v) { config_["IsOpenNapGold"] = v; }
    std::string googleAnalyticsId() const { return text("GoogleAnalyticsId"); }
    void setGoogleAnalyticsId(const std::string& v) { config_["GoogleAnalyticsId"] = v; }
    bool isShowPopUpEvents() const { return on("IsShowPopUpEvents"); }
    void setIsShowPopUpEvents(bool v) { config_["IsShowPopUpEvents"] = v; }
    std::string urlLinkPopUpEvents() const { return text("URLLinkPopUpEvents"); }
    std::vector<std::string> hotline() const;
    void setHotline(const std::vector<std::string>& v) { config_["HotLine"] = v; }
    std::string viber() const { return text("Viber"); }
    void setViber(const std::string& v) { config_["Viber"] = v; }

    // Keys only the downloaded file supplies.
    bool isActiveTichSao() const { return on("IsActiveTichSao"); }
    bool isActiveDoiSao() const { return on("IsActiveDoiSao"); }
    bool getIsCloseNapGoldIOs(const std::string& version) const {
        return on("IsCloseNapGoldPassIOs_" + version);
    }
    bool openAllNapGoldAndroid() const { return on("IsOpenAllNapGoldAndroid"); }
    std::string getCoTuongResource() const { return text("CoTuongResoucePath"); }
    std::string appsFlyerDevKey() const { return text("AppsFlyerDevKey"); }
    std::string appsFlyerUserID() const { return text("AppsFlyerUSER_ID"); }
    std::string appleID() const { return text("AppleID"); }
    std::string VERSION() const { return text("VERSION"); }
    int32_t mustUpgrade() const;
    bool isCollectAndroidID() const { return on("AppsFlyer_CollectAndroidID"); }
    void setIsCollectAndroidID(bool v) { config_["AppsFlyer_CollectAndroidID"] = v; }
    bool isCollectIMEI() const { return on("AppsFlyer_CollectIMEI"); }
    void setIsCollectIMEI(bool v) { config_["AppsFlyer_CollectIMEI"] = v; }

    // The template of a key of APIServiceTemplate as held, "" when absent.
    std::string apiTemplate(const std::string& key) const;
    // The getters of the templates that the shell's callers name.
    std::string config() const { return apiTemplate("CONFIG"); }
    std::string loginOpenIdParams() const { return apiTemplate("LOGINOPENID_2"); }
    std::string loginOpenIdParamsProtectedCode() const { return apiTemplate("LOGINOPENID_3"); }
    std::string renewTokenOpenIDParams() const { return apiTemplate("RENEW_TOKEN_OPENID"); }
    std::string userProfileParams() const { return apiTemplate("USER_FROFILE"); }
    std::string roomGameParams() const { return apiTemplate("ROOM_GAME"); }
    std::string listEventParams() const { return apiTemplate("LIST_EVENT"); }
    std::string detailMessageParams() const { return apiTemplate("DETAIL_MESSAGE"); }
    std::string transferGold() const { return apiTemplate("TRANSFER_GOLD"); }
    std::string feedBackParams() const { return apiTemplate("FEEDBACK"); }
    // Fixed, whatever the configuration holds.
    static std::string upAavatarCreateAssParams() {
        return "upavatarcreateass&uid={0}&arrbyte={1}&originalname={2}&param={3}";
    }

  private:
    std::string text(const std::string& key) const;
    bool on(const std::string& key) const;
    void onDownloaded(const std::string& text);

    nlohmann::json config_;
    std::vector<std::shared_ptr<runtime::URLLoader>> loaders_;
    runtime::ListenerGroup listeners_;
};

}  // namespace shell
