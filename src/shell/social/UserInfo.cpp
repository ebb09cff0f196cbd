/*
 * Shows one player's profile on a scrolling card and offers actions on that player. show empties
 * the card, remembers the player and sends the profile request; its success handler passes the
 * first data row to fill, which writes the fields and sets filled_. The button handlers test
 * filled_, so they do nothing between clear and the next fill. Messages and gold go out through
 * callbacks set by the owner, while the guild invitation is sent from here through a second
 * WsList.
 */
#include "shell/social/UserInfo.h"

#include "kit/format/Format.h"
#include "kit/popups/CompoWithLoading.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/social/FriendAvatar.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

using namespace runtime::wire;

// Text fields that clear empties. They match the ones fill writes, so a field added there belongs
// here too, or the previous player's text would stay on the card.
constexpr const char* FIELDS[] = {"nickNameTxt", "goldTxt",     "maTKTxt",     "guildNameTxt",
                                  "genderTxt",   "lblVipPoint", "lbTimePlayed"};

}  // namespace

UserInfo::UserInfo(IPanelHost& shell, kit::CompoWithLoading& panel, double x, double y,
                   double width, double height)
    : shell_(shell), panel_(panel), areaX_(x), areaY_(y), areaWidth_(width), areaHeight_(height) {
    setName("userInfo");
    setX(x);
    setY(y);
    content_ = std::make_shared<runtime::Sprite>();
    content_->setName("content");
    addChild(content_);
    card_ = runtime::ClipLibrary::create("UserInfo_mc");
    card_->setName("UserInfo_mc");
    card_->setY(CARD_TOP);
    // Centres the card but keeps its left edge inside the area: a width of 600 with a card of 500
    // gives x 50, and a card wider than the area gives 0.
    card_->setX(std::max(0.0, (width - card_->width()) / 2));
    content_->addChild(card_);
    scroll_ = std::make_shared<kit::IOSScrollArea>(width, height, false);
    scroll_->setName("scroll");
    addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, content_);
    const auto start = [this] {
        panel_.startLoad(areaX_, areaY_, areaWidth_, areaHeight_, panel_.numChildren() - 1);
    };
    profile_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero, start,
                                        [this] { panel_.endLoad(); });
    invite_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero);
    for (const char* name : {"sendMess_btn", "sendGold_btn", "guildInvite_btn"}) {
        auto button = card_->getChildByName<runtime::MovieClip>(name);
        if (!button) continue;
        button->setMouseChildren(false);
        button->setButtonMode(true);
        // The name is copied into a std::string so that the comparisons below compare text, not
        // pointers.
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [this, action = std::string(name)](runtime::Event&) {
                                     // Nothing to act on before the chosen player's profile.
                                     if (!filled_) return;
                                     click();
                                     if (action == "sendMess_btn") {
                                         if (sendMessFnc) sendMessFnc(userId_, nick_);
                                     } else if (action == "sendGold_btn") {
                                         if (showTransferFunction)
                                             showTransferFunction(nick_ + "|" + puid_);
                                     } else {
                                         inviteToGuild();
                                     }
                                 });
    }
    // Must follow the creation of profile_ and invite_, since clear calls drop on both.
    clear();
    setVisible(false);
}

UserInfo::~UserInfo() = default;

void UserInfo::click() {
    if (playSoundClick) playSoundClick();
}

// Each test relies on the ones before it, so the limits must stay in rising order: 4 and 5 give
// frame 3, 9 to 40 give frame 5. Gender matters only above 80, where 81 gives 7 for a man and 8
// otherwise.
int UserInfo::vipFrame(int64_t category, bool male) {
    if (category < 2) return 1;
    if (category <= 3) return 2;
    if (category <= 5) return 3;
    if (category <= 8) return 4;
    if (category <= 40) return 5;
    if (category <= 80) return 6;
    return male ? 7 : 8;
}

// Puts the sprite that was handed to the scroll area back at y 0; show calls it so that a new
// player starts from the top of the card.
void UserInfo::resetContainerPos() {
    content_->setY(0);
}

void UserInfo::clear() {
    // The requests go first, so that a reply for the previous player does not fill the emptied
    // card.
    profile_->drop();
    invite_->drop();
    filled_ = false;
    nick_.clear();
    puid_.clear();
    for (const char* name : FIELDS)
        setChildText(card_, name, "");
    if (auto badge = card_->getChildByName<runtime::MovieClip>("vipRate_mc")) badge->gotoAndStop(1);
    if (auto holder = card_->getChildByName<runtime::DisplayObjectContainer>("avatar"))
        holder->removeChildren();
    if (auto button = card_->getChildByName("guildInvite_btn")) button->setVisible(false);
}

void UserInfo::show(double userId, bool isBangChu) {
    clear();
    resetContainerPos();
    userId_ = userId;
    isBangChu_ = isBangChu;
    setVisible(true);
    // Without a sign-in there is no user id to send, so the card stays visible but empty.
    if (!shell_.signedIn()) return;
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) {
        const auto& row = firstData(reply);
        // A reply whose first row is not an object counts as a failed load, and filled_ stays
        // false.
        if (!row.is_object()) {
            shell_.showNotify(TextContentConstants::CANNOT_LOAD_WS);
            return;
        }
        fill(row);
    };
    h.notify = false;
    h.onFailure = [this](const std::string& message) { shell_.showNotify(message); };
    h.onRefused = [this](const nlohmann::json& reply) {
        const std::string message = textFromAny(member(reply, "message"));
        shell_.showNotify(message.empty() ? TextContentConstants::CANNOT_LOAD_WS
                                          : runtime::escapeHtmlText(message));
    };
    profile_->send("USER_FROFILE", {std::to_string(shell_.signedIn()->userId), numberText(userId)},
                   std::move(h));
}

void UserInfo::fill(const nlohmann::json& row) {
    nick_ = textFromAny(member(row, "nick"));
    puid_ = numberText(numberFromAny(member(row, "puid")));
    const double gold = numberFromAny(kit::Format::removeDot(textFromAny(member(row, "gold"))));
    const bool male = int64FromAny(member(row, "gender")) != 0;
    // An assid of 0 means no guild and leaves the name empty, which is what the invite button's
    // test below looks at.
    const std::string guild =
        int64FromAny(member(row, "assid")) != 0 ? textFromAny(member(row, "assname")) : "";
    setChildText(card_, "nickNameTxt", nick_);
    setChildText(card_, "goldTxt", kit::Format::Coin(clampedInt64(gold)));
    setChildText(card_, "maTKTxt", puid_);
    setChildText(card_, "guildNameTxt", guild);
    setChildText(card_, "genderTxt", male ? "Nam" : "Nữ");
    setChildText(card_, "lblVipPoint", textFromAny(member(row, "vippoint")));
    setChildText(card_, "lbTimePlayed", textFromAny(member(row, "time")));
    if (auto badge = card_->getChildByName<runtime::MovieClip>("vipRate_mc"))
        badge->gotoAndStop(vipFrame(int64FromAny(member(row, "cat_user")), male));
    FriendAvatar::load(card_->getChildByName<runtime::DisplayObjectContainer>("avatar"),
                       shell_.gamePaths().imagePath + textFromAny(member(row, "avatar")),
                       AVATAR_SIZE, shell_.signedIn()->hashKeySubAvatar);
    if (auto button = card_->getChildByName("guildInvite_btn"))
        button->setVisible(isBangChu_ && guild.empty());
    // Set last, when nick_ and puid_ hold the values that the button handlers pass on.
    filled_ = true;
}

void UserInfo::inviteToGuild() {
    // A click while an invitation is still in flight is ignored, so repeated clicks do not send it
    // twice at once.
    if (invite_->inFlight() || !shell_.signedIn()) return;
    WsList::Handlers h;
    h.withOverlay = false;
    h.onSuccess = [this](const nlohmann::json& reply) {
        shell_.showNotify(runtime::escapeHtmlText(textFromAny(member(reply, "message"))));
    };
    // Copied before h is moved into send; a refusal shows the server's message the same way as a
    // success.
    h.onRefused = h.onSuccess;
    invite_->send("INVITE_JOIN_ASS",
                  {std::to_string(shell_.signedIn()->userId), numberText(userId_), INVITE_TEXT},
                  std::move(h));
}

}  // namespace shell
