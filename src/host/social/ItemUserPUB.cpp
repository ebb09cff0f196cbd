/*
 * Shows one player in a row and reports taps through the three handlers given at construction.
 * Init fills the row and attaches its listeners, and release() detaches them and empties it, so
 * the same row can serve another player later. The listeners read userId_ and nickName at the
 * moment of the tap, so they act for whoever the row shows then.
 */
#include "host/social/ItemUserPUB.h"

#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

double now() {
    // Without a loop the time stays 0, so a press and its release are 0 ms apart and count as a
    // tap.
    auto* loop = runtime::Loop::currentOrNull();
    return loop ? loop->now() : 0;
}

}  // namespace

ItemUserPUB::ItemUserPUB(UserAction onInvite, UserAction onMakeFriend, ViewProfile onViewProfile)
    : onInvite_(std::move(onInvite)),
      onMakeFriend_(std::move(onMakeFriend)),
      onViewProfile_(std::move(onViewProfile)) {
    itemUser_resource = runtime::ClipLibrary::create("itemUser_resource");
    itemUser_resource->setName("itemUser_resource");
    addChild(itemUser_resource);
    txt_Name = itemUser_resource->getChildByName<runtime::TextField>("txt_Name");
    txt_Coin = itemUser_resource->getChildByName<runtime::TextField>("txt_Coin");
    btn_dongy = itemUser_resource->getChildByName("btn_dongy");
    btn_ketban = itemUser_resource->getChildByName("btn_ketban");
    btnMask = itemUser_resource->getChildByName("btnMask");
    setVisible(false);
}

ItemUserPUB::~ItemUserPUB() = default;

void ItemUserPUB::Init(int64_t userId, const std::string& nick, const std::string& coin,
                       bool isFriend) {
    userId_ = userId;
    nickName = nick;
    txt_Name->setText(nick);
    txt_Coin->setText(coin);
    // A reused row keeps the handlers it has, so a tap never acts twice.
    if (!invite_.active())
        invite_ = addWeakEventListener(*btn_dongy, runtime::MouseEvent::CLICK,
                                       [this](runtime::Event&) {
                                           // Hidden before the handler runs, so the same invite
                                           // cannot be tapped twice, and a showMoiChoiButton()
                                           // called from the handler still takes effect.
                                           btn_dongy->setVisible(false);
                                           if (onInvite_) onInvite_(userId_, nickName);
                                       });
    if (!friend_.active())
        friend_ = addWeakEventListener(*btn_ketban, runtime::MouseEvent::CLICK,
                                       [this](runtime::Event&) {
                                           // Stays hidden until an Init for a player who is not
                                           // marked as a friend.
                                           btn_ketban->setVisible(false);
                                           if (onMakeFriend_) onMakeFriend_(userId_, nickName);
                                       });
    if (!press_.active())
        press_ = addWeakEventListener(*btnMask, runtime::MouseEvent::MOUSE_DOWN,
                                      [this](runtime::Event&) { onPressMask(); });
    if (!release_.active())
        release_ = addWeakEventListener(*btnMask, runtime::MouseEvent::MOUSE_UP,
                                        [this](runtime::Event&) { onReleaseMask(); });
    setVisible(true);
    btn_ketban->setVisible(!isFriend);
    btn_dongy->setVisible(true);
}

void ItemUserPUB::showMoiChoiButton() {
    btn_dongy->setVisible(true);
}

void ItemUserPUB::release() {
    removeWeakEventListener(*btn_dongy, runtime::MouseEvent::CLICK, invite_);
    removeWeakEventListener(*btn_ketban, runtime::MouseEvent::CLICK, friend_);
    removeWeakEventListener(*btnMask, runtime::MouseEvent::MOUSE_DOWN, press_);
    removeWeakEventListener(*btnMask, runtime::MouseEvent::MOUSE_UP, release_);
    // The handles are emptied so that the active() checks in Init attach the listeners again.
    invite_ = friend_ = press_ = release_ = {};
    // Forgets a press that is still held, or its release could open the profile of the row's next
    // player.
    pressedAt_.reset();
    setVisible(false);
    userId_ = -1;
    nickName.clear();
    txt_Name->setText("");
    txt_Coin->setText("");
    setY(0);
}

void ItemUserPUB::onPressMask() {
    pressedAt_ = now();
}

void ItemUserPUB::onReleaseMask() {
    // Copied and cleared first, so one press serves at most one release, and a release without a
    // press does nothing.
    const auto pressed = pressedAt_;
    pressedAt_.reset();
    // A release after 150 ms still opens the profile, one after 151 ms does not.
    if (pressed && now() - *pressed < TAP_LIMIT_MS && onViewProfile_) onViewProfile_(userId_);
}

}  // namespace host
