#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "kit/popups/CompoWithLoading.h"
#include "shell/widgets/WsList.h"

namespace kit {
class IOSScrollArea;
}

namespace runtime {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

class IPanelHost;
class SearchTools;
class UserInfo;

// The friends panel of the main menu ("BẠN BÈ"): under a header of three tabs the player's
// friends, the actions tab and the search, and the add-friend requests with their detail. It
// covers the screen below the menu's header on the 1280 x 720 design grid; all its data comes
// from the web service, and its content area is covered by the loading overlay while a list
// loads.
class CompoMFriends : public kit::CompoWithLoading {
  public:
    static constexpr int FRIEND_TAB = 1;
    static constexpr int LIST_ACTION_TAB = 2;
    static constexpr int FIND_TAB = 5;
    static constexpr int INVITE_MESSAGE_TAB = 6;
    static constexpr int NOT_CHOICE = 1;
    static constexpr int CHOICE = 2;
    static constexpr double MENU_HEADER = 117;
    static constexpr double TAB_HEADER = 80;
    static constexpr double LIST_X = 20;
    static constexpr double ROW_GAP = 1;
    static constexpr double AVATAR_SIZE = 108;
    static constexpr double DETAIL_AVATAR_SIZE = 115;
    static constexpr double TRANSFER_AT_X = 950;
    static constexpr double TRANSFER_AT_Y = 9;
    static constexpr double STATUS_WIDTH = 1100;
    static constexpr const char* NO_FRIENDS = "Bạn chưa có bạn bè nào.";
    static constexpr const char* NO_REQUESTS = "Bạn chưa có lời mời kết bạn nào.";

    explicit CompoMFriends(IPanelHost& shell);
    ~CompoMFriends() override;

    // The menu's placement: at the top left, scaled alike on both axes.
    void centreOn(double scale, double screenWidth, double screenHeight);

    void showFriendTab();
    void loadFriendList();
    void showListActionTab();
    void showFindFriendTab();
    void showInviteMessTab();
    void showDetailMessage(size_t row);
    // One back step inside the panel (true), or the panel hides (false).
    bool handleBack();
    void hide();
    void startLoadScene();
    // A sign-out: nothing of the player who leaves stays to be seen or answered.
    void clearAllContent();
    // Looks the Facebook friends handed in (facebookFriendIdArr) up among the players.
    void getInfoFriendFB(bool keep = true);
    // The request badge of the invitation column; hidden for 0 or less.
    void showNotification(int count);

    // The friend order: online first (every status but "offline"), each group by nickname in
    // character-code order. Rearranges the rows in place.
    static void sortDanhSachBanBe(std::vector<nlohmann::json>& rows);
    // The HTML of a friend's gold: a bold "G " and the amount rounded, in groups of three.
    static std::string goldHtml(const nlohmann::json& gold);

    // Set by the menu before the panel first shows.
    std::function<void(const std::string&)> registerShowTransferFunction;
    std::function<void(double, const std::string&)> sendMessFunc;
    std::function<void(const std::string&)> sendInviteSMSFunc;
    std::function<void(const std::string&, const std::string&)> sendInviteEmailFunc;
    std::function<void()> getListFriendFacebookUsingAppOfUser;
    std::function<void()> playSoundClick;
    std::function<void()> onClose;  // unused: the menu's close button closes the panel
    // Shows or hides the menu's close button, which the invitation page's back button replaces.
    std::function<void(bool)> showMenuClose;
    std::shared_ptr<runtime::TextField> title_txt;
    int64_t userId = 0;
    std::string webPathImage;
    // The looked-up Facebook friends (null: no lookup since the last sign-out) and the Facebook
    // friends to look up.
    std::optional<nlohmann::json> facebooFriendInfoArr;
    std::optional<nlohmann::json> facebookFriendIdArr;

    int currentTab() const { return currentTab_; }
    const std::shared_ptr<runtime::MovieClip>& headerTab() const { return headerTab_; }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& friendRows() const {
        return friendRows_;
    }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& transferButtons() const {
        return transferButtons_;
    }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& requestRows() const {
        return requestRows_;
    }
    const std::shared_ptr<runtime::MovieClip>& requestDetail() const { return detail_; }
    const std::shared_ptr<kit::IOSScrollArea>& friendScroll() const { return friendList_.scroll; }
    const std::shared_ptr<runtime::Sprite>& friendContent() const { return friendList_.content; }
    bool requestListShown() const;
    const std::shared_ptr<runtime::Sprite>& inviteColumn() const { return inviteColumn_; }
    const std::shared_ptr<runtime::MovieClip>& actionButton() const { return actionBtn_; }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& facebookRows() const {
        return facebookRows_;
    }
    const std::shared_ptr<UserInfo>& userInfo() const { return userInfo_; }
    // The badge's text while it shows, "" otherwise.
    std::string badgeText() const;
    bool isBangChu() const { return isBangChu_; }
    static constexpr double COLUMN_X = 489;
    static constexpr double COLUMN_STEP = 130;
    static constexpr double FACEBOOK_COLUMN = 445;
    static constexpr const char* INVITE_SUBJECT = "Mời Bạn Bè";
    // The search strip.
    static constexpr const char* DEFAULT_TEXT = "Tìm theo tên nick/Mã TK";
    static constexpr const char* ADD_FRIEND_TEXT = "Kết bạn nhé";
    static constexpr double RESULT_BUTTON_X = 887;
    static constexpr double RESULT_BUTTON_Y = 11;
    static constexpr uint32_t RED = 0xFF0000;
    // A nick of more than 12 characters shows its first 12 and "...".
    static std::string shortNick(const std::string& nick);
    const std::shared_ptr<runtime::Sprite>& findTool() const { return findTool_mc; }
    const std::shared_ptr<runtime::TextField>& searchField() const { return searchField_; }
    const std::shared_ptr<runtime::MovieClip>& searchButton() const { return searchButton_; }
    std::shared_ptr<runtime::TextField> letter(char c) const;
    const std::vector<std::shared_ptr<runtime::MovieClip>>& resultRows() const {
        return resultRows_;
    }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& addFriendButtons() const {
        return addButtons_;
    }
    bool requestDetailShown() const;
    // The request views' back button, and what an empty or refused list says ("" for none).
    const std::shared_ptr<runtime::MovieClip>& backButton() const { return backButton_; }
    std::string listStatus() const;

  private:
    struct List {
        std::shared_ptr<runtime::Sprite> content;
        std::shared_ptr<kit::IOSScrollArea> scroll;
        void show(bool on);
        // No rows, the content back at the top.
        void clearRows();
    };
    void setUp();
    List makeList(const char* name, double x, double y, double width, double height);
    void setCurrentTab(int tab);
    void setListStatus(const std::string& text);
    void showBack(bool on);
    void onTabTap(const std::string& name);
    void bindingData(const nlohmann::json& rows);
    void bindingDataMessage(const nlohmann::json& rows);
    void answer(int status);
    void buildActionTab();
    void bindingDataForNickFacebook();
    void chooseActionButton();
    void chooseFacebookRow(const std::shared_ptr<runtime::MovieClip>& row, double uid);
    void onInviteButton(const std::string& name);
    void afterOwnerLookup();
    void buildFindTool();
    void clearHighLight();
    void search(const std::string& key, int type);
    void bindingDataForFindTab(const nlohmann::json& rows);
    void addFriend(int64_t uid);
    void showMessage(const std::string& text);
    void loadAvatar(const std::shared_ptr<runtime::DisplayObjectContainer>& holder,
                    const std::string& url, double size);
    double panelWidth() const;
    double panelHeight() const;

    IPanelHost& shell_;
    bool setUp_ = false;
    int currentTab_ = FRIEND_TAB;
    std::shared_ptr<runtime::MovieClip> headerTab_;
    List friendList_, facebookList_, findList_, requestList_;
    std::shared_ptr<runtime::Sprite> detailArea_;
    std::shared_ptr<runtime::MovieClip> detail_, backButton_;
    std::shared_ptr<runtime::TextField> listStatus_;
    int64_t detailId_ = 0;
    std::vector<std::shared_ptr<runtime::MovieClip>> friendRows_, transferButtons_, requestRows_;
    std::vector<nlohmann::json> friendArr_, messages_;
    std::unique_ptr<WsList> friendRequest_, requestListRequest_, answerRequest_;
    std::unique_ptr<WsList> countRequest_, ownerRequest_, facebookRequest_;
    std::shared_ptr<runtime::Sprite> inviteColumn_, badge_;
    std::shared_ptr<runtime::MovieClip> actionBtn_, choicedItem_;
    std::vector<std::shared_ptr<runtime::MovieClip>> facebookRows_;
    std::shared_ptr<UserInfo> userInfo_;
    bool isBangChu_ = false;
    int totalInviteMessage_ = 0;
    std::shared_ptr<runtime::Sprite> findTool_mc;
    std::unique_ptr<SearchTools> tools_;
    std::shared_ptr<runtime::TextField> searchField_;
    std::shared_ptr<runtime::MovieClip> searchButton_;
    std::vector<std::shared_ptr<runtime::MovieClip>> resultRows_, addButtons_;
    std::unique_ptr<WsList> searchRequest_, addFriendRequest_;
};

}  // namespace shell
