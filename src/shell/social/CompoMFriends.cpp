/*
 * Builds a friends panel with tabs for the friend list, for invitations and Facebook players, and
 * for searching, plus an untabbed view of add-friend requests and their details. The views are
 * built once, by setUp, and stay side by side; setCurrentTab then decides which of them is visible
 * and drops the requests of lists that have just been hidden. A show method switches the view
 * first and then sends its request through a WsList, whose handlers pass the reply's rows to a
 * binding method that throws the old rows away and lays out new ones. Handlers compare currentTab_
 * with their own view, so that field must be right before a request goes out. clearAllContent
 * empties the data and stops the requests but keeps the built clips for the next use.
 */
#include "shell/social/CompoMFriends.h"

#include <algorithm>
#include <cmath>

#include "kit/format/Format.h"
#include "kit/format/StringFormat.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextUnits.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/social/FriendAvatar.h"
#include "shell/social/UserInfo.h"
#include "shell/webpages/WebPageFrame.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/MessageClip.h"
#include "shell/widgets/SearchTools.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

using namespace runtime::wire;

// The reply's own words, or these.
std::string orElse(const nlohmann::json& reply, const char* fallback) {
    // A message that reads as empty text gives way to the fallback, because setListStatus hides
    // its label on empty text and an empty list would then say nothing.
    const std::string message = textFromAny(member(reply, "message"));
    return message.empty() ? fallback : message;
}

// Where a player is: his game over his room, nothing while he is offline.
std::string whereHtml(const nlohmann::json& player, const std::string& status) {
    // The test is for the exact word, so a missing or unknown status still yields both lines. The
    // names are escaped because the result is set as HTML: "A<B" over "Room 1" must arrive as text
    // around the one real <br>.
    if (status == "offline") return "";
    return runtime::escapeHtmlText(textFromAny(member(player, "gamename"))) + "<br>" +
           runtime::escapeHtmlText(textFromAny(member(player, "roomname")));
}

// A null clip gives null back, so callers can look inside art that may lack the part and make one
// test on the result.
std::shared_ptr<runtime::MovieClip> child(const std::shared_ptr<runtime::MovieClip>& clip,
                                          const char* name) {
    return clip ? clip->getChildByName<runtime::MovieClip>(name) : nullptr;
}

}  // namespace

// No clip is made here; that waits for setUp. The requests of the actions and search tabs are made
// there as well, so those pointers are null until then, and code that may run earlier has to test
// them.
CompoMFriends::CompoMFriends(IPanelHost& shell) : shell_(shell) {
    setName("compoMFriend");
    webPathImage = runtime::Settings::current().text("imageServer.baseUrl");
    const auto overlay = [this] { startLoadScene(); };
    const auto done = [this] { endLoad(); };
    // These two lists raise and end the loading overlay through the callbacks. The answer request
    // below gets no such callbacks, since an answer leaves the detail in view while it is on its
    // way.
    friendRequest_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero, overlay, done);
    requestListRequest_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero, overlay, done);
    answerRequest_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero);
}

CompoMFriends::~CompoMFriends() = default;

// The size is in the panel's own units, so that the scaled panel fills the screen: a screen 1000
// wide at scale 0.5 gives 2000. A zero or negative scale counts as 1, which avoids dividing by
// zero. setUp reads the size once for its layout, so centreOn has to set the scale before that.
double CompoMFriends::panelWidth() const {
    return shell_.fullScreenWidth() / (scaleX() > 0 ? scaleX() : 1);
}

double CompoMFriends::panelHeight() const {
    return shell_.fullScreenHeight() / (scaleY() > 0 ? scaleY() : 1);
}

// The panel covers the whole screen from its corner, so the last two arguments are ignored and
// only the scale matters.
void CompoMFriends::centreOn(double scale, double, double) {
    setScaleX(scale);
    setScaleY(scale);
    setX(0);
    setY(0);
}

void CompoMFriends::List::show(bool on) {
    content->setVisible(on);
    scroll->setVisible(on);
    // The scroll area is switched off together with its visibility, because all four lists exist
    // at the same time and occupy overlapping parts of the panel.
    scroll->isActive = on;
}

void CompoMFriends::List::clearRows() {
    content->removeChildren();
    // The content starts at the same y as its scroll area, so this brings a scrolled list back to
    // its top before new rows come in.
    content->setY(scroll->y());
}

// Content and scroll area are siblings in the panel, not parent and child, which is why show has
// to switch both. The content is added first, so the scroll area lies above it, and both are
// placed before Initialize ties them together.
CompoMFriends::List CompoMFriends::makeList(const char* name, double x, double y, double w,
                                            double h) {
    List list;
    list.content = std::make_shared<runtime::Sprite>();
    list.content->setName(name);
    list.content->setX(x);
    list.content->setY(y);
    addChild(list.content);
    list.scroll = std::make_shared<kit::IOSScrollArea>(w, h, false);
    list.scroll->setName(std::string(name) + "Scroll");
    list.scroll->setX(x);
    list.scroll->setY(y);
    addChild(list.scroll);
    list.scroll->Initialize(kit::IOSScrollArea::VERTICAL, list.content);
    return list;
}

void CompoMFriends::setUp() {
    // Every show method calls this first, so it must do its work once only; a second run would add
    // a second set of clips and listeners.
    if (setUp_) return;
    setUp_ = true;
    const double w = panelWidth(), h = panelHeight();
    // The background starts below the menu's header, which stays in sight above the panel.
    if (shell_.panelBackground()) {
        auto background = std::make_shared<runtime::Bitmap>(shell_.panelBackground(), true);
        background->setY(MENU_HEADER);
        background->setWidth(w);
        background->setHeight(h - MENU_HEADER);
        background->setName("background");
        addChild(background);
    } else {
        auto background = std::make_shared<runtime::Shape>();
        background->graphics().beginFill(0x14213D);
        background->graphics().drawRect(0, MENU_HEADER, w, h - MENU_HEADER);
        background->graphics().endFill();
        background->setName("background");
        addChild(background);
    }
    setMouseEnabled(true);
    headerTab_ = runtime::ClipLibrary::create("headerTab");
    headerTab_->setName("headerTab");
    headerTab_->setX((w - headerTab_->width()) / 2);
    headerTab_->setY(MENU_HEADER + 10);
    addChild(headerTab_);
    for (const char* name : {"friendTab", "listActionTab", "findFriendTab"}) {
        auto tab = child(headerTab_, name);
        // Art without one of the tabs is accepted: that tab simply gets no listener, and
        // setCurrentTab makes the same test.
        if (!tab) continue;
        tab->setMouseChildren(false);
        tab->setButtonMode(true);
        tab->addEventListener(
            runtime::MouseEvent::CLICK,
            [this, tabName = std::string(name)](runtime::Event&) { onTabTap(tabName); });
    }
    // The four heights are chosen so that each list ends 10 above the panel's bottom. The search
    // list, for one, starts at listTop + 170 and is h - listTop - 180 high, which adds up to h -
    // 10. The Facebook list is narrower: its right edge is at 445, which leaves room for the
    // invite column or the player details.
    const double listTop = MENU_HEADER + TAB_HEADER;
    friendList_ = makeList("friendList", LIST_X, listTop, w - 2 * LIST_X, h - listTop - 10);
    facebookList_ = makeList("facebookList", LIST_X, listTop, 445 - LIST_X, h - listTop - 10);
    findList_ = makeList("findList", LIST_X, listTop + 170, w - 2 * LIST_X, h - listTop - 180);
    requestList_ =
        makeList("requestList", LIST_X, MENU_HEADER + 5, w - 2 * LIST_X, h - MENU_HEADER - 15);
    buildActionTab();
    buildFindTool();
    detailArea_ = std::make_shared<runtime::Sprite>();
    detailArea_->setName("detailArea");
    detailArea_->setX(LIST_X);
    detailArea_->setY(MENU_HEADER + 10);
    addChild(detailArea_);
    // What a list that came back empty or refused says, in place of its rows.
    listStatus_ = WebPageFrame::label("", 30, STATUS_WIDTH, 100);
    listStatus_->setName("listStatus");
    listStatus_->setMultiline(true);
    listStatus_->setWordWrap(true);
    listStatus_->setX((w - STATUS_WIDTH) / 2);
    listStatus_->setY(MENU_HEADER + TAB_HEADER + 150);
    listStatus_->setVisible(false);
    addChild(listStatus_);
    // The request views have no tabs: their own way back, where the menu's close button was.
    backButton_ = runtime::ClipLibrary::create("Back_btn");
    backButton_->setName("backInfo_btn");
    backButton_->setX(20);
    backButton_->setY(20);
    backButton_->setMouseChildren(false);
    backButton_->setButtonMode(true);
    backButton_->setVisible(false);
    backButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (playSoundClick) playSoundClick();
        handleBack();
    });
    addChild(backButton_);
    // This has to come last: it touches the lists, the invite column, the search tool, the detail
    // area, the status label, the back button and the requests, all of which must exist by now.
    setCurrentTab(FRIEND_TAB);
}

// Empty text hides the label. It is moved to the top of the child order each time, so that nothing
// added or raised since can cover it.
void CompoMFriends::setListStatus(const std::string& text) {
    listStatus_->setText(text);
    listStatus_->setVisible(!text.empty());
    setChildIndex(listStatus_.get(), numChildren() - 1);
}

std::string CompoMFriends::listStatus() const {
    // A hidden label reads as empty text, and so does one that setUp has not made yet.
    return listStatus_ && listStatus_->visible() ? listStatus_->text() : "";
}

void CompoMFriends::showBack(bool on) {
    backButton_->setVisible(on);
    if (on) setChildIndex(backButton_.get(), numChildren() - 1);
    // The menu's close button is the opposite of the back button, but it is asked for only while
    // this panel has a parent. With on false and no parent the hook gets false, so a panel that is
    // not on display does not bring the close button up.
    if (showMenuClose) showMenuClose(!on && parent());
}

void CompoMFriends::startLoadScene() {
    // The overlay begins below the menu's header, so the header stays uncovered during a load.
    startLoad(0, MENU_HEADER, panelWidth(), panelHeight() - MENU_HEADER, numChildren() - 1);
}

void CompoMFriends::showMessage(const std::string& text) {
    // The text often comes straight from a reply, so it is escaped before it goes into the notice:
    // a "<" in it stays a character.
    shell_.showNotify(runtime::escapeHtmlText(text));
}

// Brings every view into line with one tab number, whatever was shown before. The count and owner
// requests of the actions tab are not dropped here: the count only feeds the badge, and
// afterOwnerLookup checks the tab itself.
void CompoMFriends::setCurrentTab(int tab) {
    for (auto [name, id] :
         {std::pair{"friendTab", FRIEND_TAB}, std::pair{"listActionTab", LIST_ACTION_TAB},
          std::pair{"findFriendTab", FIND_TAB}})
        if (auto clip = child(headerTab_, name)) clip->gotoAndStop(id == tab ? CHOICE : NOT_CHOICE);
    // A list that is no longer shown takes no reply.
    if (tab != FRIEND_TAB) friendRequest_->drop();
    if (tab != INVITE_MESSAGE_TAB) requestListRequest_->drop();
    // The new number must be stored before chooseActionButton runs below, because that method
    // reads it to decide whether the invite column is visible.
    currentTab_ = tab;
    headerTab_->setVisible(tab != INVITE_MESSAGE_TAB);
    friendList_.show(tab == FRIEND_TAB);
    facebookList_.show(tab == LIST_ACTION_TAB);
    findList_.show(tab == FIND_TAB);
    requestList_.show(tab == INVITE_MESSAGE_TAB);
    inviteColumn_->setVisible(tab == LIST_ACTION_TAB);
    findTool_mc->setVisible(tab == FIND_TAB);
    if (tab != FIND_TAB) searchRequest_->drop();
    if (tab == FRIEND_TAB || tab == LIST_ACTION_TAB) clearHighLight();
    userInfo_->setVisible(false);
    if (tab != LIST_ACTION_TAB) facebookRequest_->drop();
    if (tab == LIST_ACTION_TAB) chooseActionButton();
    detailArea_->setVisible(false);
    // Entering the request view starts at its list, so a detail left from an earlier visit is
    // discarded. This is also what brings the player from a detail back to the list.
    if (tab == INVITE_MESSAGE_TAB) {
        detailArea_->removeChildren();
        detail_.reset();
    }
    // A status text belongs to the list that set it, so it goes with each switch; the new view's
    // reply handlers may set their own afterwards.
    setListStatus("");
    showBack(tab == INVITE_MESSAGE_TAB);
}

void CompoMFriends::onTabTap(const std::string& name) {
    const int tab = name == "friendTab"       ? FRIEND_TAB
                    : name == "listActionTab" ? LIST_ACTION_TAB
                                              : FIND_TAB;
    // A tap on the tab already open neither clicks nor loads again.
    if (tab == currentTab_) return;
    if (playSoundClick) playSoundClick();
    if (tab == FRIEND_TAB) return showFriendTab();
    if (tab == LIST_ACTION_TAB) return showListActionTab();
    showFindFriendTab();
}

// ---- Friend list ----

void CompoMFriends::showFriendTab() {
    setUp();
    setVisible(true);
    // The switch comes before the load, since the reply handlers give up when another tab is
    // current.
    setCurrentTab(FRIEND_TAB);
    loadFriendList();
}

void CompoMFriends::loadFriendList() {
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) {
        if (currentTab_ != FRIEND_TAB) return;
        friendArr_.assign(WsList::rows(reply).begin(), WsList::rows(reply).end());
        bindingData(WsList::rows(reply));
        if (friendArr_.empty()) setListStatus(orElse(reply, NO_FRIENDS));
    };
    // A refusal also binds an empty array, so friends from an earlier load do not stay beside the
    // refusal. The reply's message appears twice, as a notice and in place of the rows.
    h.onRefused = [this](const nlohmann::json& reply) {
        if (currentTab_ != FRIEND_TAB) return;
        showMessage(textFromAny(member(reply, "message")));
        friendArr_.clear();
        bindingData(nlohmann::json::array());
        setListStatus(orElse(reply, NO_FRIENDS));
    };
    friendRequest_->send("FRIEND", {std::to_string(userId)}, std::move(h));
}

// Sorts in place, with everyone not offline first and each group by nickname. Bob (online), Cy
// (offline), Al (online), Ann (offline) become Al, Bob, Ann, Cy. A row whose status is missing or
// is not text counts as not offline. Names are compared byte by byte, so "Zed" comes before "amy".
void CompoMFriends::sortDanhSachBanBe(std::vector<nlohmann::json>& rows) {
    const auto offline = [](const nlohmann::json& row) {
        const auto* status = at(row, "status");
        return status && status->is_string() && status->get<std::string>() == "offline";
    };
    auto split = std::stable_partition(rows.begin(), rows.end(),
                                       [&](const nlohmann::json& r) { return !offline(r); });
    const auto byNick = [](const nlohmann::json& a, const nlohmann::json& b) {
        return textFromAny(member(a, "nickname")) < textFromAny(member(b, "nickname"));
    };
    // The boundary found by the partition stays valid, because sorting moves values within the
    // vector and never reallocates it. Both sorts are stable, so equal nicknames keep the order of
    // the reply.
    std::stable_sort(rows.begin(), split, byNick);
    std::stable_sort(split, rows.end(), byNick);
}

std::string CompoMFriends::goldHtml(const nlohmann::json& gold) {
    // Adding a half and taking the floor rounds to the nearest whole number, with halves going up:
    // 1234.5 becomes 1235 and -2.5 becomes -2.
    const double amount = std::floor(numberFromAny(gold) + 0.5);
    return "<B>G </B>" + kit::Format::Coin(clampedInt64(amount));
}

void CompoMFriends::loadAvatar(const std::shared_ptr<runtime::DisplayObjectContainer>& holder,
                               const std::string& url, double size) {
    FriendAvatar::load(holder, url, size,
                       shell_.signedIn() ? shell_.signedIn()->hashKeySubAvatar : "");
}

void CompoMFriends::bindingData(const nlohmann::json& rows) {
    // The overlay ends before the tab is tested, so it goes away even when the player has already
    // moved to another tab and the rows are not wanted.
    endLoad();
    if (currentTab_ != FRIEND_TAB) return;
    friendList_.clearRows();
    friendRows_.clear();
    transferButtons_.clear();
    // The rows are copied, because sorting must not touch the caller's array and a const array
    // could not be reordered.
    std::vector<nlohmann::json> sorted(rows.begin(), rows.end());
    sortDanhSachBanBe(sorted);
    // The tap rule gets a function in place of a number, so it can read where the list stands at
    // the moment it needs it and not where it stood when the row was built.
    const auto contentY = [this] { return friendList_.content->y(); };
    double y = 5;
    for (const auto& friendRow : sorted) {
        // An entry that is no object is passed over and takes up no height, so the rows after it
        // close the gap.
        if (!friendRow.is_object()) continue;
        auto row = runtime::ClipLibrary::create("ItemBanBeInList");
        const std::string uid = textFromAny(member(friendRow, "uid"));
        row->setName(uid);
        row->setY(y);
        row->setMouseChildren(false);
        row->setButtonMode(true);
        setChildText(row, "nickNameTxt", textFromAny(member(friendRow, "nickname")));
        setChildHtml(row, "goldTxt", goldHtml(member(friendRow, "gold")));
        const std::string status = textFromAny(member(friendRow, "status"));
        setChildHtml(row, "serverTxt", whereHtml(friendRow, status));
        setChildText(row, "onlineTxt", status);
        loadAvatar(row->getChildByName<runtime::DisplayObjectContainer>("avatarMC"),
                   AvatarPicture::addressOf(shell_.gamePaths().imagePath +
                                            textFromAny(member(friendRow, "avatar"))),
                   AVATAR_SIZE);
        const int64_t id = int64FromAny(member(friendRow, "uid"));
        ListTap::positionRule(*row, contentY, [this, id] {
            if (playSoundClick) playSoundClick();
            shell_.showPopupUserInfo(id);
        });
        friendList_.content->addChild(row);
        friendRows_.push_back(row);

        auto transfer = runtime::ClipLibrary::create("ChuyenGold_ItemBanBe_Btn");
        // Nickname and puid are joined by a bar, as in "Lan|57". The same text names the button
        // and is what the transfer hook receives.
        const std::string key = textFromAny(member(friendRow, "nickname")) + "|" +
                                textFromAny(member(friendRow, "puid"));
        transfer->setName(key);
        transfer->setX(row->x() + TRANSFER_AT_X);
        transfer->setY(y + TRANSFER_AT_Y);
        transfer->setMouseChildren(false);
        transfer->setButtonMode(true);
        ListTap::positionRule(*transfer, contentY, [this, key] {
            if (playSoundClick) playSoundClick();
            if (registerShowTransferFunction) registerShowTransferFunction(key);
        });
        // The button is a sibling of the row, not a child: the row has its mouse children switched
        // off, so a button inside it would get no taps of its own. It is added after the row and
        // so lies above it.
        friendList_.content->addChild(transfer);
        transferButtons_.push_back(transfer);
        // Row and button are both placed from the same y, so the step to the next row comes after
        // both.
        y += row->height() + ROW_GAP;
    }
}

// ---- Actions tab ----

void CompoMFriends::buildActionTab() {
    const double w = panelWidth(), h = panelHeight();
    const double top = MENU_HEADER + TAB_HEADER;
    // The button is made here but not put on display; bindingDataForNickFacebook places it as the
    // first entry of the Facebook list at each fill.
    actionBtn_ = runtime::ClipLibrary::create("ActionBtn");
    actionBtn_->setName("actionBtn");
    actionBtn_->setMouseChildren(false);
    actionBtn_->setButtonMode(true);
    actionBtn_->addEventListener(runtime::MouseEvent::CLICK,
                                 [this](runtime::Event&) { chooseActionButton(); });
    inviteColumn_ = std::make_shared<runtime::Sprite>();
    inviteColumn_->setName("ListActionInvite");
    addChild(inviteColumn_);
    double y = top;
    // The names tell onInviteButton which button was tapped, and messageInvite_btn is also looked
    // up by showNotification to place the badge. The buttons stand at top, top + COLUMN_STEP and
    // so on.
    for (auto [name, art] : {std::pair{"facebookInvite_btn", "InviteFacebookBtn"},
                             std::pair{"emailInvite_btn", "InviteEmailBtn"},
                             std::pair{"smsInvite_btn", "InviteMessBtn"},
                             std::pair{"messageInvite_btn", "InviteMessReceiverBtn"}}) {
        auto button = runtime::ClipLibrary::create(art);
        button->setName(name);
        button->setX(COLUMN_X);
        button->setY(y);
        button->setMouseChildren(false);
        button->setButtonMode(true);
        // The label is the setting's text of the moment the panel is built.
        if (std::string(name) != "messageInvite_btn")
            setChildText(button, "label", shell_.gamePaths().MessagePopupBanBe);
        button->addEventListener(
            runtime::MouseEvent::CLICK,
            [this, n = std::string(name)](runtime::Event&) { onInviteButton(n); });
        inviteColumn_->addChild(button);
        y += COLUMN_STEP;
    }
    userInfo_ = std::make_shared<UserInfo>(shell_, *this, FACEBOOK_COLUMN - 5, top,
                                           w - FACEBOOK_COLUMN, h - top - 20);
    // The hooks are passed on through lambdas that read this panel's own hooks at the time of the
    // call, so a hook set or changed after setUp still takes effect, and one left unset does
    // nothing.
    userInfo_->sendMessFnc = [this](double id, const std::string& nick) {
        if (sendMessFunc) sendMessFunc(id, nick);
    };
    userInfo_->showTransferFunction = [this](const std::string& key) {
        if (registerShowTransferFunction) registerShowTransferFunction(key);
    };
    userInfo_->playSoundClick = [this] {
        if (playSoundClick) playSoundClick();
    };
    addChild(userInfo_);
    const auto overlay = [this] { startLoadScene(); };
    const auto done = [this] { endLoad(); };
    // Counting the requests and looking up the owner run in the background, so these two get no
    // overlay callbacks.
    countRequest_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero);
    ownerRequest_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero);
    facebookRequest_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero, overlay, done);
}

void CompoMFriends::onInviteButton(const std::string& name) {
    if (playSoundClick) playSoundClick();
    const std::string& invitation = shell_.gamePaths().inviteTextForGame;
    if (name == "facebookInvite_btn") return shell_.getListFriendFacebookOfUser();
    if (name == "emailInvite_btn") {
        if (sendInviteEmailFunc) sendInviteEmailFunc(INVITE_SUBJECT, invitation);
        return;
    }
    if (name == "smsInvite_btn") {
        if (sendInviteSMSFunc) sendInviteSMSFunc(invitation);
        return;
    }
    // Whatever is none of the three names above ends here, which among the buttons built is
    // messageInvite_btn.
    showInviteMessTab();
}

void CompoMFriends::showNotification(int count) {
    // The badge is made at the first count and reused afterwards. Its circle has centre (15, 15)
    // and radius 15, so it fills the same 30 by 30 square as its label.
    if (!badge_) {
        badge_ = std::make_shared<runtime::Sprite>();
        badge_->setName("IconNumberMessage");
        badge_->graphics().beginFill(0xFF0000);
        badge_->graphics().drawCircle(15, 15, 15);
        badge_->graphics().endFill();
        auto label = WebPageFrame::label("", 23, 30, 30);
        label->setName("count");
        badge_->addChild(label);
        // The badge lies over the invite button, so it must not take the taps meant for the
        // button.
        badge_->setMouseEnabled(false);
        if (auto button =
                inviteColumn_ ? inviteColumn_->getChildByName("messageInvite_btn") : nullptr) {
            badge_->setX(button->x() + 100);
            badge_->setY(button->y() + 10);
        }
        if (inviteColumn_) inviteColumn_->addChild(badge_);
    }
    badge_->getChildByName<runtime::TextField>("count")->setText(std::to_string(count));
    // A count of 0 hides the badge though its text is "0"; badgeText follows the visibility and
    // returns empty text then.
    badge_->setVisible(count > 0);
}

std::string CompoMFriends::badgeText() const {
    if (!badge_ || !badge_->visible()) return "";
    return badge_->getChildByName<runtime::TextField>("count")->text();
}

// Draws the Facebook rows already held, then asks for the number of open requests and for the
// guild's owner. The Facebook list itself is asked for only after the owner question is settled,
// through afterOwnerLookup.
void CompoMFriends::showListActionTab() {
    setUp();
    setVisible(true);
    setCurrentTab(LIST_ACTION_TAB);
    startLoadScene();
    bindingDataForNickFacebook();
    // While nobody is signed in the tab still shows its buttons and any rows held, but asks
    // nothing.
    if (!shell_.signedIn()) return;
    const std::string uid = std::to_string(shell_.signedIn()->userId);
    WsList::Handlers count;
    count.onSuccess = [this](const nlohmann::json& reply) {
        // The count is the number of rows in the same reply that the request view lists; no
        // separate figure is read from it.
        totalInviteMessage_ = static_cast<int>(WsList::rows(reply).size());
        showNotification(totalInviteMessage_);
    };
    count.onRefused = [this](const nlohmann::json&) {
        totalInviteMessage_ = 0;
        showNotification(0);
    };
    countRequest_->send("GET_LIST_MESS_ADD_FRIEND", {uid}, std::move(count));
    const int64_t guild = shell_.signedIn()->associationId;
    // Without a guild there is no owner to look up, so the next step follows at once.
    if (guild == 0) {
        isBangChu_ = false;
        return afterOwnerLookup();
    }
    WsList::Handlers owner;
    // A refusal, a reply without a row and a lost lookup all mean "not the owner".
    owner.onSuccess = [this](const nlohmann::json& reply) {
        // The account is tested again because it may be gone by the time the reply arrives. The
        // match is by nickname, and the result reaches the player details through
        // chooseFacebookRow.
        isBangChu_ = shell_.signedIn() && textFromAny(member(firstData(reply), "OwnerNickName")) ==
                                              shell_.signedIn()->nickName;
        afterOwnerLookup();
    };
    owner.onRefused = owner.onSuccess;
    owner.onFailure = [this](const std::string&) {
        isBangChu_ = false;
        afterOwnerLookup();
    };
    ownerRequest_->send("INFO_ASS", {std::to_string(guild)}, std::move(owner));
}

void CompoMFriends::afterOwnerLookup() {
    if (currentTab_ != LIST_ACTION_TAB) return;
    // An unset value means the list was never obtained, and the hook is asked for it. A set one,
    // even an empty array, is an answer and is drawn as it stands, so going back and forth between
    // tabs does not ask again.
    if (!facebooFriendInfoArr) {
        if (getListFriendFacebookUsingAppOfUser) getListFriendFacebookUsingAppOfUser();
        return;
    }
    bindingDataForNickFacebook();
}

// Turns the ids in facebookFriendIdArr into player rows. With no usable id there is nothing to
// ask: keep then stores an empty array, so later visits take that as the answer, while without
// keep the value is unset and the next visit asks again.
void CompoMFriends::getInfoFriendFB(bool keep) {
    setUp();
    std::string ids;
    if (facebookFriendIdArr && facebookFriendIdArr->is_array())
        for (const auto& row : *facebookFriendIdArr) {
            const std::string id = textFromAny(member(row, "id"));
            if (id.empty()) continue;
            // The comma depends on the text gathered so far, not on the position, so skipped rows
            // leave no stray separator: the ids "", "11", "", "12" give "11,12".
            if (!ids.empty()) ids += ",";
            ids += id;
        }
    if (ids.empty()) {
        if (keep)
            facebooFriendInfoArr = nlohmann::json::array();
        else
            facebooFriendInfoArr.reset();
        return bindingDataForNickFacebook();
    }
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) {
        if (currentTab_ != LIST_ACTION_TAB) return;
        facebooFriendInfoArr = WsList::rows(reply);
        bindingDataForNickFacebook();
    };
    h.onRefused = [this](const nlohmann::json& reply) {
        if (currentTab_ != LIST_ACTION_TAB) return;
        showMessage(textFromAny(member(reply, "message")));
        // The binding method draws from the member, so the member is emptied for the drawing and
        // then put back. The refusal thus clears the screen without counting as an answer: a list
        // never obtained stays unset and is asked for again at the next visit.
        auto kept = facebooFriendInfoArr;
        facebooFriendInfoArr = nlohmann::json::array();
        bindingDataForNickFacebook();
        facebooFriendInfoArr = kept;
    };
    facebookRequest_->send("GET_FRIENDS_FACEBOOK", {std::to_string(userId), ids}, std::move(h));
}

void CompoMFriends::bindingDataForNickFacebook() {
    endLoad();
    if (currentTab_ != LIST_ACTION_TAB) return;
    facebookList_.clearRows();
    auto& content = facebookList_.content;
    facebookRows_.clear();
    actionBtn_->setY(5);
    // clearRows has just removed the button along with the rows, so it is added again. With a
    // button 80 high the first player stands at 5 + 80 + 2 = 87.
    content->addChild(actionBtn_);
    double y = actionBtn_->y() + actionBtn_->height() + 2;
    if (facebooFriendInfoArr && facebooFriendInfoArr->is_array()) {
        std::vector<nlohmann::json> sorted(facebooFriendInfoArr->begin(),
                                           facebooFriendInfoArr->end());
        sortDanhSachBanBe(sorted);
        for (const auto& player : sorted) {
            if (!player.is_object()) continue;
            auto row = runtime::ClipLibrary::create("ItemFriendFaceBook");
            row->setName(textFromAny(member(player, "uid")));
            row->setY(y);
            row->setMouseChildren(false);
            row->setButtonMode(true);
            const std::string status = textFromAny(member(player, "status"));
            setChildText(row, "nickNameTxt", textFromAny(member(player, "nickname")));
            setChildHtml(row, "goldTxt", goldHtml(member(player, "gold")));
            setChildHtml(row, "serverTxt", whereHtml(player, status));
            if (auto light = child(row, "onOff_mc"))
                light->gotoAndStop(status == "offline" ? 1 : 2);
            const double uid = numberFromAny(member(player, "uid"));
            // The row owns its listener, so a shared pointer captured there would make the row
            // keep itself alive after the list is cleared; the weak one is locked only for the
            // tap.
            std::weak_ptr<runtime::MovieClip> weakRow = row;
            row->addEventListener(runtime::MouseEvent::CLICK,
                                  [this, weakRow, uid](runtime::Event&) {
                                      if (auto r = weakRow.lock()) chooseFacebookRow(r, uid);
                                  });
            content->addChild(row);
            facebookRows_.push_back(row);
            y += row->height() + 1;
        }
    }
    // The rows are new, so an earlier choice points at a row no longer on display. Going back to
    // the action button resets the mark and hides the old player's details.
    chooseActionButton();
}

void CompoMFriends::chooseActionButton() {
    // The choice is held by shared pointer, so a row already removed from the list can still be
    // unmarked here.
    if (choicedItem_) choicedItem_->gotoAndStop(NOT_CHOICE);
    inviteColumn_->setVisible(currentTab_ == LIST_ACTION_TAB);
    actionBtn_->gotoAndStop(CHOICE);
    choicedItem_ = actionBtn_;
    userInfo_->setVisible(false);
}

void CompoMFriends::chooseFacebookRow(const std::shared_ptr<runtime::MovieClip>& row, double uid) {
    if (playSoundClick) playSoundClick();
    // The old choice is unmarked before the new one is marked. When the same row is tapped twice,
    // the other order would leave it unmarked.
    if (choicedItem_) choicedItem_->gotoAndStop(NOT_CHOICE);
    row->gotoAndStop(CHOICE);
    choicedItem_ = row;
    inviteColumn_->setVisible(false);
    userInfo_->show(uid, isBangChu_);
}

// ---- Search tab ----

std::string CompoMFriends::shortNick(const std::string& nick) {
    // The limit counts UTF-16 units, not bytes, so accented letters do not use it up faster. A
    // nickname of 12 units stays whole; one of 13 becomes its first 12 and three dots, so the
    // result can be longer than the original.
    if (runtime::utf16::length(nick) <= 12) return nick;
    return std::string(runtime::utf16::prefix(nick, 12)) + "...";
}

void CompoMFriends::buildFindTool() {
    const double w = panelWidth();
    findTool_mc = std::make_shared<runtime::Sprite>();
    findTool_mc->setName("findFriend_mc");
    findTool_mc->setY(MENU_HEADER + TAB_HEADER);
    addChild(findTool_mc);
    SearchTools::Look look;
    look.stripX = 10;
    look.stripY = 20;
    // The input stands 20 below the strip, which itself starts at 20: with cells 50 high that is
    // 20 + 50 + 20 = 90.
    look.inputY = 20 + SearchTools::CELL_HEIGHT + 20;
    look.inputName = "findFriendTextF";
    look.hint = DEFAULT_TEXT;
    // The two callbacks differ in the type they send: a choice from the tools searches as 1,
    // entered text as 2. Entered text also clears the highlight, since the results no longer
    // belong to a chosen letter.
    tools_ = std::make_unique<SearchTools>(
        *findTool_mc, w, look, [this](const std::string& chosen) { search(chosen, 1); },
        [this](const std::string& text) {
            search(text, 2);
            clearHighLight();
        });
    searchField_ = tools_->field();
    searchButton_ = tools_->button();
    searchRequest_ = std::make_unique<WsList>(
        shell_, WsList::Success::NotZero, [this] { startLoadScene(); }, [this] { endLoad(); });
    addFriendRequest_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero);
}

std::shared_ptr<runtime::TextField> CompoMFriends::letter(char c) const {
    return tools_ ? tools_->letter(c) : nullptr;
}

void CompoMFriends::clearHighLight() {
    if (tools_) tools_->clearHighLight();
}

void CompoMFriends::showFindFriendTab() {
    setUp();
    startLoadScene();
    setVisible(true);
    setCurrentTab(FIND_TAB);
    // setCurrentTab drops a search only when leaving this tab, so one still running when the tab
    // is opened afresh is dropped here; its reply would otherwise fill the list just emptied.
    searchRequest_->drop();
    if (searchField_) searchField_->setText(DEFAULT_TEXT);
    // Binding no rows empties the list and also ends the overlay started above. It works only
    // after setCurrentTab, as the binding returns early on any other tab.
    bindingDataForFindTab(nlohmann::json::array());
}

void CompoMFriends::search(const std::string& key, int type) {
    if (!shell_.signedIn()) return;
    WsList::Handlers h;
    // No tab test is needed in these handlers: the binding method makes it, after ending the
    // overlay.
    h.onSuccess = [this](const nlohmann::json& reply) {
        bindingDataForFindTab(WsList::rows(reply));
    };
    h.onRefused = [this](const nlohmann::json& reply) {
        showMessage(textFromAny(member(reply, "message")));
        bindingDataForFindTab(nlohmann::json::array());
    };
    searchRequest_->send("SEARCH_FRIEND",
                         {std::to_string(shell_.signedIn()->userId),
                          kit::StringFormat::encodeToByteString(key), std::to_string(type)},
                         std::move(h));
}

void CompoMFriends::bindingDataForFindTab(const nlohmann::json& rows) {
    endLoad();
    if (currentTab_ != FIND_TAB) return;
    findList_.clearRows();
    resultRows_.clear();
    addButtons_.clear();
    std::vector<nlohmann::json> sorted(rows.begin(), rows.end());
    if (sorted.size() >= 2) sortDanhSachBanBe(sorted);
    const auto contentY = [this] { return findList_.content->y(); };
    double y = 5;
    for (const auto& player : sorted) {
        if (!player.is_object()) continue;
        auto row = runtime::ClipLibrary::create("ItemBanBe");
        row->setName(textFromAny(member(player, "uid")));
        row->setY(y);
        row->setMouseChildren(false);
        row->setButtonMode(true);
        setChildText(row, "nickNameTxt", shortNick(textFromAny(member(player, "nickname"))));
        // The gold is shown as the reply writes it, not rounded and formatted as in the friend
        // list, so it has to be escaped before it goes into the HTML.
        setChildHtml(row, "goldTxt",
                     "<B>G </B>" + runtime::escapeHtmlText(textFromAny(member(player, "gold"))));
        setChildText(row, "assNameTxt", textFromAny(member(player, "assname")));
        loadAvatar(row->getChildByName<runtime::DisplayObjectContainer>("avatarMC"),
                   AvatarPicture::addressOf(shell_.gamePaths().imagePath +
                                            textFromAny(member(player, "avatar"))),
                   AVATAR_SIZE);
        const int64_t uid = int64FromAny(member(player, "uid"));
        ListTap::positionRule(*row, contentY, [this, uid] { shell_.showPopupUserInfo(uid); });
        findList_.content->addChild(row);
        resultRows_.push_back(row);
        auto add = runtime::ClipLibrary::create("btnKetBan");
        add->setName("btnKetBan");
        add->setX(row->x() + RESULT_BUTTON_X);
        add->setY(y + RESULT_BUTTON_Y);
        add->setMouseChildren(false);
        add->setButtonMode(true);
        add->addEventListener(runtime::MouseEvent::CLICK,
                              [this, uid](runtime::Event&) { addFriend(uid); });
        findList_.content->addChild(add);
        addButtons_.push_back(add);
        y += row->height() + 5;
    }
}

// One request object serves the buttons of all results, so while one invitation is under way a tap
// beside another player is ignored as well.
void CompoMFriends::addFriend(int64_t uid) {
    // One request at a time: taps while it is on its way do nothing.
    if (addFriendRequest_->inFlight() || !shell_.signedIn()) return;
    if (playSoundClick) playSoundClick();
    WsList::Handlers h;
    h.withOverlay = false;
    h.onSuccess = [this](const nlohmann::json& reply) {
        showMessage(textFromAny(member(reply, "message")));
    };
    // A refusal carries its reason in the same field, so both outcomes show the reply's message
    // and the row stays as it is.
    h.onRefused = h.onSuccess;
    addFriendRequest_->send(
        "ADD_FRIEND",
        {std::to_string(shell_.signedIn()->userId), std::to_string(uid), ADD_FRIEND_TEXT},
        std::move(h));
}

// ---- Add-friend requests ----

bool CompoMFriends::requestListShown() const {
    // setUp_ is tested first because the list has no content clip before that, and the visibility
    // test would then go through a null pointer.
    return setUp_ && currentTab_ == INVITE_MESSAGE_TAB && requestList_.content->visible();
}

bool CompoMFriends::requestDetailShown() const {
    return setUp_ && currentTab_ == INVITE_MESSAGE_TAB && detailArea_->visible();
}

// Also the way back from a detail, so the list is loaded anew each time and reflects an answer
// just given.
void CompoMFriends::showInviteMessTab() {
    setUp();
    setVisible(true);
    setCurrentTab(INVITE_MESSAGE_TAB);
    const int64_t uid = shell_.signedIn() ? shell_.signedIn()->userId : 0;
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) {
        if (currentTab_ != INVITE_MESSAGE_TAB) return;
        bindingDataMessage(WsList::rows(reply));
        // This reads messages_, which the binding method has just refilled, so the order of the
        // two lines matters.
        if (messages_.empty()) setListStatus(orElse(reply, NO_REQUESTS));
    };
    h.onRefused = [this](const nlohmann::json& reply) {
        if (currentTab_ != INVITE_MESSAGE_TAB) return;
        showMessage(textFromAny(member(reply, "message")));
        bindingDataMessage(nlohmann::json::array());
        setListStatus(orElse(reply, NO_REQUESTS));
    };
    requestListRequest_->send("GET_LIST_MESS_ADD_FRIEND", {std::to_string(uid)}, std::move(h));
}

void CompoMFriends::bindingDataMessage(const nlohmann::json& rows) {
    // Messages and rows are replaced together and share their positions, which lets a row's
    // listener carry just the index i. Entries are not filtered here, since a skipped one would
    // shift the indexes apart.
    messages_.assign(rows.begin(), rows.end());
    requestList_.clearRows();
    requestRows_.clear();
    double y = 0;
    for (size_t i = 0; i < messages_.size(); ++i) {
        const auto& message = messages_[i];
        auto row = MessageClip::row("ItemMessageRowCompoMFriend", "request" + std::to_string(i), y,
                                    textFromAny(member(message, "nickname")),
                                    textFromAny(member(message, "messagecontent")), "");
        row->addEventListener(runtime::MouseEvent::CLICK, [this, i](runtime::Event&) {
            // The listener finds its row by index rather than holding it, which would keep the row
            // alive through its own listener; the bound is tested because the rows may have been
            // cleared since.
            if (i < requestRows_.size())
                if (auto icon = child(requestRows_[i], "iconStatus_mc")) icon->gotoAndStop(2);
            showDetailMessage(i);
        });
        requestList_.content->addChild(row);
        requestRows_.push_back(row);
        y += row->height();
    }
}

void CompoMFriends::showDetailMessage(size_t index) {
    if (index >= messages_.size()) return;
    const auto& message = messages_[index];
    // Hiding the list and showing the detail area is the whole difference between the two states
    // that requestListShown and requestDetailShown report, and handleBack relies on it.
    requestList_.show(false);
    setListStatus("");
    detailArea_->removeChildren();
    detailArea_->setVisible(true);
    const std::string text = textFromAny(member(message, "messagecontent"));
    auto detail = MessageClip::detail("ItemMessageDetailCompoMFriend", "requestDetail",
                                      textFromAny(member(message, "nickname")), text, text, "");
    detail_ = detail.clip;
    // Kept for answer, which sends it as the player being answered and does nothing while it is 0.
    detailId_ = int64FromAny(member(message, "uid"));
    detailArea_->addChild(detail_);
    loadAvatar(detail.picture, webPathImage + textFromAny(member(message, "avatar")),
               DETAIL_AVATAR_SIZE);
    // Both buttons lead to answer and differ only in the status sent: dongY_btn gives 1 and
    // tuChoi_btn gives 0.
    for (auto [name, status] : {std::pair{"dongY_btn", 1}, std::pair{"tuChoi_btn", 0}}) {
        auto button = child(detail_, name);
        if (!button) continue;
        button->setMouseChildren(false);
        button->setButtonMode(true);
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [this, status](runtime::Event&) { answer(status); });
    }
}

void CompoMFriends::answer(int status) {
    // One answer at a time: taps while it is on its way do nothing.
    if (answerRequest_->inFlight() || !shell_.signedIn() || detailId_ == 0) return;
    const auto done = [this](const std::string& message) {
        showMessage(message);
        // The player may have left the detail while the answer was on its way. Stepping back
        // without this test would then close or change a view that has nothing to do with the
        // answer.
        if (requestDetailShown()) handleBack();
    };
    WsList::Handlers h;
    // The handlers below show the message themselves, in the success, refusal and failure cases.
    h.notify = false;
    h.withOverlay = false;
    h.onSuccess = [done](const nlohmann::json& reply) {
        done(textFromAny(member(reply, "message")));
    };
    h.onRefused = h.onSuccess;
    // Lost on the way: the plain notice, and the detail stays to answer again.
    h.onFailure = [this](const std::string& message) { showMessage(message); };
    answerRequest_->send("ANSWER_ADD_FRIEND",
                         {std::to_string(shell_.signedIn()->userId), std::to_string(detailId_),
                          std::to_string(status)},
                         std::move(h));
}

// ---- Back steps and sign-out ----

bool CompoMFriends::handleBack() {
    // Returns true when a step was made inside the panel and false once the panel itself was
    // hidden. From a detail, three calls in a row lead to the request list, then to the actions
    // tab, and then hide the panel with false.
    if (requestListShown() && !detailArea_->visible()) {
        showListActionTab();
        return true;
    }
    if (requestDetailShown()) {
        showInviteMessTab();
        return true;
    }
    hide();
    return false;
}

void CompoMFriends::hide() {
    // Only the visibility changes: rows, data and running requests stay as they are, and
    // clearAllContent is what empties them.
    setVisible(false);
}

void CompoMFriends::clearAllContent() {
    // The requests are dropped before any data is cleared, so that no late reply can fill the
    // panel again for the next account. Some of these objects come into being only in setUp, hence
    // the null tests.
    for (auto* request : {friendRequest_.get(), requestListRequest_.get(), answerRequest_.get(),
                          countRequest_.get(), ownerRequest_.get(), facebookRequest_.get()})
        if (request) request->drop();
    for (auto* request : {searchRequest_.get(), addFriendRequest_.get()})
        if (request) request->drop();
    resultRows_.clear();
    addButtons_.clear();
    if (searchField_) searchField_->setText(DEFAULT_TEXT);
    clearHighLight();
    isBangChu_ = false;
    totalInviteMessage_ = 0;
    if (badge_) badge_->setVisible(false);
    if (userInfo_) {
        userInfo_->clear();
        userInfo_->setVisible(false);
    }
    facebookRows_.clear();
    endLoad();
    // Unset rather than emptied, so that the next visit to the actions tab asks for the Facebook
    // list again.
    facebooFriendInfoArr.reset();
    facebookFriendIdArr.reset();
    friendArr_.clear();
    messages_.clear();
    detailId_ = 0;
    friendRows_.clear();
    transferButtons_.clear();
    requestRows_.clear();
    detail_.reset();
    // Before setUp there are no content clips to empty. Afterwards the built frame stays and
    // setUp_ remains true; the action button, removed here with the Facebook rows, returns at the
    // next fill.
    if (!setUp_) return;
    for (auto* list : {&friendList_, &facebookList_, &findList_, &requestList_})
        list->content->removeChildren();
    detailArea_->removeChildren();
}

}  // namespace shell
