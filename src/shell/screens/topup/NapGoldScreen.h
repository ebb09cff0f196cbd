#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "kit/popups/CompoWithLoading.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

class BillingProductGrid;
class NapGoldSMS;
class PreLoader;

// The screen for buying gold ("NẠP GOLD"): a tab strip over the drawn panel NapGold_mc, whose
// frame follows the tab. The scratch-card form (or the top-up web page), the App Store or Play
// Store purchase, the SMS offers and the exchange-rate and history pages. Which tabs show
// depends on the platform and on the configuration's switches (see tabSet). Laid out on the
// 1280 x 720 design grid; the shell scales it and keeps it for the whole run.
class NapGoldScreen : public kit::CompoWithLoading {
  public:
    // Tab types: the panel frame and the tab of each.
    static constexpr int TYPE_NAP_GOLD = 1;
    static constexpr int TYPE_NAP_APPSTORE = 2;
    static constexpr int TYPE_NAP_SMS = 3;
    static constexpr int TYPE_TY_GIA = 4;
    static constexpr int TYPE_LICH_SU = 5;
    static constexpr int TYPE_NAP_PLAYSTORE = 6;
    // Card types, the values sent.
    static constexpr int MOBI = 0;
    static constexpr int GATE = 1;
    static constexpr int VIETTEL = 2;
    static constexpr int VINA = 3;
    static constexpr int CARD_TIME_OUT = 60000;
    static constexpr double TITLE_BAND = 115;
    static constexpr double STRIP_WIDTH = 1270;
    static constexpr double STRIP_HEIGHT = 68;
    // The web view's place, in design units.
    static constexpr runtime::Rectangle VIEW_PORT{10, 183, 1262, 537};

    static constexpr const char* FILL_CARD = "Vui lòng nhập đầy đủ thông tin thẻ cào";
    static constexpr const char* SIGN_IN_FIRST = "Vui lòng đăng nhập để nạp Gold.";

    // The tabs a platform gets: App Store only (iOS with its top-up closed), Play Store only
    // (Android without all tabs), or all of them.
    enum class TabSet { AppStoreOnly, PlayStoreOnly, All };
    static TabSet tabSet(bool iOS, bool android, bool closedOnIOS, bool allOnAndroid);
    // The top-up page: "{0}" the user id, "{1}" and "{2}" the view port's width and height.
    static std::string topUpPage(const std::string& link, int64_t userId,
                                 const runtime::Rectangle& viewPort);

    explicit NapGoldScreen(PreLoader& preloader);
    ~NapGoldScreen() override;

    void show();
    void hide();
    // A page of the exchange-rate or history tab, from the link service.
    void loadURL(const std::string& url);
    void showLoadingInside();
    void hideLoading();
    void buildBillingProduct(const nlohmann::json& list);
    // Sign-out: the typed serial and code go.
    void clearCard();

    int currentTab = 0;
    int radioIndex = 0;
    runtime::Rectangle viewPort;  // stage pixels

    const std::shared_ptr<runtime::MovieClip>& panel() const { return panel_; }
    std::shared_ptr<runtime::MovieClip> tabHeader() const;
    std::shared_ptr<runtime::MovieClip> tab(const char* name) const;
    const std::shared_ptr<runtime::MovieClip>& loadingInside() const { return loading_; }
    const std::shared_ptr<runtime::Sprite>& closeButton() const { return closeButton_; }
    NapGoldSMS& sms() { return *sms_; }
    BillingProductGrid& products() { return *grid_; }

  private:
    void listenTab(const char* name);
    void onTab(const std::string& name);
    void armRadios();
    void onRadio(int value);
    void onSubmit();
    void submitCard();
    void onCardReply(const nlohmann::json& reply);
    void showTopUpPage();
    std::shared_ptr<runtime::TextField> field(const char* name) const;

    PreLoader& preloader_;
    std::shared_ptr<runtime::MovieClip> panel_;
    std::shared_ptr<runtime::MovieClip> loading_;
    std::shared_ptr<runtime::Sprite> closeButton_;
    std::unique_ptr<NapGoldSMS> sms_;
    std::unique_ptr<BillingProductGrid> grid_;
    std::set<const void*> listened_;
    double lastFrame_ = -1;
    int linkSerial_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
