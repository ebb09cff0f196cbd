/*
 * Turns taps on the lobby's bottom bar into events dispatched from the bar itself, so it needs no
 * knowledge of who opens the popups or rooms. The nick, coin and currency setters store their
 * value and redraw the matching field of the player's panel. The avatar address only signals a
 * change: the picture is found by a hash key from the shell's login.
 */
#include "host/lobby/CompoBottomControlBar.h"

#include "host/api/TextCut.h"
#include "host/util/Widgets.h"
#include "kit/events/CustomEvent.h"
#include "kit/events/HeaderEvent.h"
#include "kit/format/Format.h"
#include "kit/images/ImageLoader.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "shell/IShellServices.h"

namespace host {

namespace {

constexpr double kInset = 4;

}  // namespace

// Lays out the picture box, nick and coin fields, all left empty; CompoBottomControlBar fills
// them.
UserInfoMC::UserInfoMC() {
    setName("userInfoMc");
    // The backdrop with curved corners behind the picture.
    widgets::box(*this, 12, 8, AVATAR_SIZE + 2 * kInset, AVATAR_SIZE + 2 * kInset, 0x2B4F80, 1, 18);
    avatarLoader = std::make_shared<runtime::Sprite>();
    avatarLoader->setName("avatarLoader");
    // Set in by kInset from the backdrop's corner at 12, 8, which leaves an even border of 4
    // around the picture.
    avatarLoader->setX(12 + kInset);
    avatarLoader->setY(8 + kInset);
    addChild(avatarLoader);
    txtNickName = widgets::text("", 26, 0xFFFFFF, true, 240);
    txtNickName->setName("txtNickName");
    txtNickName->setSelectable(false);
    txtNickName->setX(104);
    txtNickName->setY(10);
    addChild(txtNickName);
    txtCoin = widgets::text("", 24, 0xFFD54F, true, 240);
    txtCoin->setName("txtCoin");
    txtCoin->setSelectable(false);
    txtCoin->setX(104);
    txtCoin->setY(46);
    addChild(txtCoin);
}

UserInfoMC::~UserInfoMC() = default;

CompoBottomControlBar::CompoBottomControlBar() {
    setName("CompoBottomControlBar");
    panel = runtime::ClipLibrary::create("CompoBottomControlBarMC");
    panel->setName("CompoBottomControlBarMC");
    addChild(panel);
    // Ties a click on a named child of the panel clip to an action. The name has to exist in that
    // clip, because the child is used at once.
    const auto wire = [this](const char* name, std::function<void()> raise) {
        auto button = panel->getChildByName<runtime::Sprite>(name);
        button->setButtonMode(true);
        // The click then comes from the button as a whole and not from a part inside it.
        button->setMouseChildren(false);
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [raise = std::move(raise)](runtime::Event&) { raise(); });
    };
    // Returns an action for wire. It keeps only the pointer to the type, so pass constants that
    // live as long as the bar.
    const auto header = [this](const char* type) {
        return [this, type] {
            // The event lives on the stack, so a listener must not keep a reference to it after
            // dispatchEvent returns.
            kit::HeaderEvent event(type, nlohmann::json::object(), true);
            dispatchEvent(event);
        };
    };
    wire("btnQuickPlay", header(kit::HeaderEvent::CHOI_NGAY));
    wire("btnCreateBoard", header(kit::HeaderEvent::TAO_BAN_RIENG));
    wire("btnRoom", header(kit::HeaderEvent::FRIENDS));
    wire("napGoldBtn", [this] {
        kit::CustomEvent event(kit::CustomEvent::OPEN_POPUP_NAP_GOLD, nlohmann::json::object(),
                               true);
        dispatchEvent(event);
    });

    userInfoMc = std::make_shared<UserInfoMC>();
    userInfoMc->setButtonMode(true);
    userInfoMc->setMouseChildren(false);
    userInfoMc->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        kit::CustomEvent event(kit::CustomEvent::OPEN_POPUP_USERINFO, nlohmann::json::object(),
                               true);
        dispatchEvent(event);
    });
    addChild(userInfoMc);
    // Has to wait until userInfoMc exists, as it writes into that panel's coin field.
    showCoin();
}

CompoBottomControlBar::~CompoBottomControlBar() = default;

void CompoBottomControlBar::setNickName(const std::string& nick) {
    // The whole nick is kept here; only the text on screen is cut.
    nickName_ = nick;
    userInfoMc->txtNickName->setText(TextCut::cut(nick, NICK_UNITS, "..."));
}

void CompoBottomControlBar::setCoin(double coin) {
    coin_ = coin;
    showCoin();
}

void CompoBottomControlBar::setCurrency(const std::string& currency) {
    // Coin and currency may arrive in either order, since each setter redraws the line from both
    // stored values.
    currency_ = currency;
    showCoin();
}

void CompoBottomControlBar::showCoin() {
    // Set as HTML, so markup in the currency text is interpreted and not shown as typed.
    userInfoMc->txtCoin->setHtmlText(currency_ + " " + kit::Format::MobileCoinFormat(coin_));
}

void CompoBottomControlBar::setAvatar(const std::string& address) {
    // A repeated address does not load the picture again, even if the login's hash keys have
    // changed meanwhile.
    if (address == avatar_) return;
    avatar_ = address;
    showAvatar();
}

void CompoBottomControlBar::showAvatar() {
    // Counts every call, also those that end without a key and load nothing.
    ++avatarShows_;
    auto& box = *userInfoMc->avatarLoader;
    // The old picture goes first, so the box stays empty while the new one loads or when there is
    // no key.
    box.removeChildren();
    const auto login = shell ? shell->player() : std::nullopt;
    // The main avatar's key wins and the sub avatar's is used when that is empty. Without a shell
    // or a login the key is empty and nothing is requested.
    const std::string key = !login                             ? std::string()
                            : !login->hashKeyMainAvatar.empty() ? login->hashKeyMainAvatar
                                                                : login->hashKeySubAvatar;
    if (key.empty()) return;
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = userInfoMc->avatarLoader;
    request->width = UserInfoMC::AVATAR_SIZE;
    request->height = UserInfoMC::AVATAR_SIZE;
    kit::ImageLoader::getInstance().loadImageByHashKey(key, request);
}

void CompoBottomControlBar::ShowNapGoldButton(bool isShow) {
    // The button's own visible flag is the only record of this state, and napGoldShown reads it
    // back.
    panel->getChildByName("napGoldBtn")->setVisible(isShow);
}

void CompoBottomControlBar::ShowBtnTaoBan(bool isShow) {
    panel->getChildByName("btnCreateBoard")->setVisible(isShow);
}

bool CompoBottomControlBar::taoBanShown() const {
    // Reads the flag that ShowBtnTaoBan sets on the button.
    return panel->getChildByName("btnCreateBoard")->visible();
}

bool CompoBottomControlBar::napGoldShown() const {
    return panel->getChildByName("napGoldBtn")->visible();
}

}  // namespace host
