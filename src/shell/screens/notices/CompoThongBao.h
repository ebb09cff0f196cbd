#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/popups/CompoWithLoading.h"
#include "shell/widgets/WsList.h"

namespace kit {
class IOSScrollArea;
}

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

class CompoEventDetail;
class PreLoader;

// The notice board of the main menu ("THÔNG BÁO"): the portal's events and news, whose rows
// open their article page in the shared web view, and the player's messages, whose rows open
// the message; with the unread badge the menu sets and the age of every row. Laid out on the
// 1280-wide design grid, as high as the screen over its scale.
class CompoThongBao : public kit::CompoWithLoading {
  public:
    static constexpr int NONE = 0;
    static constexpr int EVENTS = 1;
    static constexpr int NEWS = 2;
    static constexpr int MESSAGES = 3;
    static constexpr double TABS_Y = 120;
    static constexpr double LIST_TOP = 190;
    static constexpr double ARTICLE_X = 20;
    static constexpr double MESSAGE_X = 50;
    static constexpr double ARTICLE_PICTURE = 85;
    static constexpr double SENDER_PICTURE = 115;
    static constexpr double GUEST_PICTURE = 121;
    static constexpr double STATUS_WIDTH = 1100;
    static constexpr const char* NO_PICTURE = "images/Article/avatar.jpg";
    static constexpr const char* GUEST_AVATAR = "images/Avatar/guestavatar.gif";

    explicit CompoThongBao(PreLoader& preloader);
    ~CompoThongBao() override;

    // The menu's placement: at the top left, scaled alike on both axes.
    void centreOn(double scale, double screenWidth, double screenHeight);

    // Shows the board on the events tab; on the events tab already, nothing is reloaded.
    void show();
    // The tap on a tab (1 events, 2 news, 3 messages); the selected one does nothing.
    void selectTab(int tab);
    void showNotification(int count = 0);
    int notification() const { return notification_; }
    void hideNotification();
    // The unread count on the board's badge and the menu's: both hidden at 0.
    void setUnread(int count);
    // One step back inside the board (true); false when a list shows.
    bool handleBack();
    // The board's back button.
    void onBackTo();
    bool isBackInfoShown() const;
    // A sign-out: nothing of the player who leaves stays to be seen.
    void clearAllContent();

    // The age text of a row's date ("ddMMyyyyHHmmss", local time) at now (ms since 1970).
    static std::string parseDate(const std::string& cdate, int64_t nowMs);
    // The day of now in local time as "ddMMyyyy".
    static std::string dayText(int64_t nowMs);
    // The wall clock the board reads (ms since 1970); tests set it.
    static std::function<int64_t()> wallClockMs;

    bool isIOS = false;
    std::string webPathImage;
    int64_t userId = 0;
    std::function<void()> playSoundClick;
    std::function<void()> onClose;  // unused: the menu's close button closes the board

    int itemSelected() const { return itemSelected_; }
    std::shared_ptr<runtime::MovieClip> tab(int tab) const;
    const std::shared_ptr<runtime::MovieClip>& backButton() const { return backInfo_btn; }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& articleRows() const {
        return articleRows_;
    }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& messageRows() const {
        return messageRows_;
    }
    const std::shared_ptr<runtime::MovieClip>& messageDetail() const { return detail_; }
    const std::shared_ptr<CompoEventDetail>& pageHolder() const { return page_; }
    // The messages tab's status text while it shows, "" otherwise.
    std::string statusText() const;
    std::string badgeText() const;
    bool articleListShown() const;
    bool messageListShown() const;

  private:
    void build();
    void onTab(int tab);
    void requestArticles(const char* key);
    void bindingData(const nlohmann::json& rows);
    void openArticle(size_t index);
    void showMessage();
    void bindMessages(const nlohmann::json& rows);
    void openMessage(size_t index);
    void showDetailMessage(const nlohmann::json& detail);
    void setStatusText(const std::string& text);
    void showBack(bool on);
    double boardWidth() const;
    double boardHeight() const;

    PreLoader& preloader_;
    bool built_ = false;
    int itemSelected_ = NONE;
    int notification_ = 0;
    std::shared_ptr<runtime::MovieClip> backInfo_btn, marker_, badge_;
    std::vector<std::shared_ptr<runtime::MovieClip>> tabs_;
    std::shared_ptr<runtime::Sprite> articles_, messagesList_, detailArea_;
    std::shared_ptr<kit::IOSScrollArea> articleScroll_, messageScroll_;
    std::vector<std::shared_ptr<runtime::MovieClip>> articleRows_, messageRows_;
    std::vector<std::string> articleLinks_;
    std::vector<nlohmann::json> messages_;
    std::shared_ptr<runtime::MovieClip> detail_;
    std::shared_ptr<runtime::TextField> message_txt;
    std::shared_ptr<CompoEventDetail> page_;
    std::unique_ptr<WsList> articleRequest_, messageRequest_, detailRequest_;
};

}  // namespace shell
