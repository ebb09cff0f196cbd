/*
 * Shows a player's card, with one set of buttons for the user's own card and another for someone
 * else's. The owner fills the fields, picks the set with setIsMe and then calls switchTab, which
 * derives the button states from the flags, redraws the texts and shows either the information or
 * the emotion picker. Clicks leave the card as bubbling events, so the work they ask for is done
 * by listeners. The picker and the market panel are built on first request.
 */
#include "host/seat/CompoMenuMyInfo.h"

#include <algorithm>
#include <cmath>

#include "host/seat/EmoticonMC.h"
#include "host/shop/MarketMC.h"
#include "host/util/Widgets.h"
#include "kit/images/ImageLoader.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/MakeFriendEvent.h"
#include "kit/format/Format.h"
#include "runtime/core/Event.h"
#include "runtime/net/WireValue.h"

namespace host {

namespace {

constexpr double kPickerScale = 0.7;

// The category picture, one look per state: 1 to 7 by category, 8 for category 7 of a player
// who is not male.
constexpr uint32_t kCategoryColours[] = {0x8D6E63, 0x78909C, 0x43A047, 0x1E88E5,
                                         0x8E24AA, 0xFB8C00, 0xE53935, 0xEC407A};
constexpr double kCategoryWidth = 120, kCategoryHeight = 34;

// The parent shares ownership of the text; the returned pointer lets refreshCard change it later.
std::shared_ptr<runtime::TextField> field(runtime::Sprite& parent, const char* name, double y) {
    auto text = widgets::text("", 24, 0xFFFFFF, false, 520);
    text->setName(name);
    text->setX(230);
    text->setY(y);
    parent.addChild(text);
    return text;
}

}  // namespace

CompoMenuMyInfo::CompoMenuMyInfo() : DialogBase(900, 600, "Thông tin người chơi") {
    ThongTinMC = std::make_shared<runtime::Sprite>();
    ThongTinMC->setName("ThongTinMC");
    ThongTinMC->setY(110);
    addChild(ThongTinMC);
    nickText = field(*ThongTinMC, "NickName", 0);
    bangText = field(*ThongTinMC, "BangTxt", 40);
    coinField = field(*ThongTinMC, "CoinTxt", 80);
    levelText = field(*ThongTinMC, "level_text", 120);
    genderText = field(*ThongTinMC, "GioiTinhTxt", 160);
    idText = field(*ThongTinMC, "IDTxt", 200);
    vipText = field(*ThongTinMC, "lbVipPoint", 240);
    timeText = field(*ThongTinMC, "lbTimePlayed", 280);

    KindUserEffect = std::make_shared<runtime::Sprite>();
    KindUserEffect->setName("KindUserEffect");
    KindUserEffect->setMouseEnabled(false);
    KindUserEffect->setX(61);
    KindUserEffect->setY(230);
    ThongTinMC->addChild(KindUserEffect);

    // A small pennant on a pole beside the guild name.
    coBangChu = std::make_shared<runtime::Sprite>();
    coBangChu->setName("coBangChu");
    coBangChu->setMouseEnabled(false);
    coBangChu->setX(198);
    coBangChu->setY(40);
    widgets::box(*coBangChu, 0, 0, 3, 30, 0xD7CCC8);
    auto& flag = coBangChu->graphics();
    flag.beginFill(0xFFC107);
    flag.moveTo(3, 1);
    flag.lineTo(25, 8);
    flag.lineTo(3, 15);
    flag.lineTo(3, 1);
    flag.endFill();
    // Stays hidden until refreshCard finds IsBangChuME set.
    coBangChu->setVisible(false);
    ThongTinMC->addChild(coBangChu);

    UIAvatar = std::make_shared<runtime::Sprite>();
    UIAvatar->setName("UIAvatar");
    UIAvatar->setX(51);
    UIAvatar->setY(78);
    ThongTinMC->addChild(UIAvatar);

    // The two button sets overlap: emoticonBtn and btnInvite both sit at x 40, thongTinBtn and
    // btnInviteBang both at x 250. setIsMe must therefore keep just one set visible.
    auto make = [this](const char* name, const char* label, double x, double y,
                       std::function<void()> click) {
        auto b = widgets::button(label, 190, 56, std::move(click), 22);
        b->setName(name);
        b->setX(x);
        b->setY(y);
        addChild(b);
        return b;
    };
    emoticonBtn = make("emoticonBtn", "Biểu cảm", 40, 520, [this] { onEmoticonButton(); });
    thongTinBtn = make("thongTinBtn", "Thông tin", 250, 520, [this] {
        if (!isMe_) return;
        // The event goes out before the switch, so whatever a listener fills in during the
        // dispatch is already there when switchTab redraws the card.
        dispatchEvent(runtime::Event(SHOW_MY_INFO, true));
        switchTab(TAB_THONGTIN);
    });
    // The handler reads the member at click time; while make() runs the member is not yet
    // assigned, so the pointer cannot be captured by value here.
    btnInvite = make("btnInvite", "Kết bạn", 40, 520, [this] { onAction(*btnInvite); });
    btnInviteBang = make("btnInviteBang", "Mời vào bang", 250, 520,
                         [this] { onAction(*btnInviteBang); });
    btnKickout = make("btnKickout", "Mời đứng dậy", 460, 520, [this] { onAction(*btnKickout); });
    btnLockChat = make("btnLockChat", "Khóa chat", 670, 520, [this] { onAction(*btnLockChat); });
    setIsMe(false);
}

CompoMenuMyInfo::~CompoMenuMyInfo() = default;

// Changes visibility only. Dimming and texts follow at the next switchTab, so call this first.
void CompoMenuMyInfo::setIsMe(bool me) {
    isMe_ = me;
    emoticonBtn->setVisible(me);
    thongTinBtn->setVisible(me);
    for (auto* b : {&btnInvite, &btnInviteBang, &btnKickout, &btnLockChat})
        (*b)->setVisible(!me);
}

std::string CompoMenuMyInfo::coinText() const {
    std::string coin =
        kit::Format::Coin(runtime::wire::clampedInt64(CoinUser));
    // Changes the grouping sign: a formatted "1.500.000" is shown as "1,500,000".
    std::replace(coin.begin(), coin.end(), '.', ',');
    return Currency + " " + coin;
}

int CompoMenuMyInfo::categoryState() const {
    const nlohmann::json value(CategoryUser);
    const int category = runtime::wire::looseInt32(&value);
    // The comparison is with the exact text "Nam", so an empty Gender also turns category 7 into
    // 8.
    if (category == 7 && Gender != "Nam") return 8;
    return category;
}

// Copies the fields as they stand now; switchTab calls it on every switch, even to the tab already
// shown.
void CompoMenuMyInfo::refreshCard() {
    nickText->setText(NickName);
    bangText->setText(Bang);
    coinField->setText(coinText());
    levelText->setText(std::to_string(Level));
    genderText->setText(Gender);
    idText->setText(runtime::wire::numberText(pubID));
    vipText->setText(VipPoint);
    timeText->setText(TimePlayed);
    drawCategory(categoryState());
    coBangChu->setVisible(IsBangChuME != 0);
}

void CompoMenuMyInfo::drawCategory(int state) {
    // Unknown values fold to 0 before the comparison, so going from 9 to 12 redraws nothing. It
    // also keeps the index state - 1 below within the eight colours.
    if (state < 1 || state > 8) state = 0;
    if (state == shownCategory_) return;
    shownCategory_ = state;
    KindUserEffect->graphics().clear();
    KindUserEffect->removeChildren();
    KindUserEffect->setVisible(state > 0);
    if (state == 0) return;
    widgets::box(*KindUserEffect, 0, 0, kCategoryWidth, kCategoryHeight,
                 kCategoryColours[state - 1], 1, 14);
    // A translucent white strip over the upper half, from y 3 to 17, gives the plate its shine.
    widgets::box(*KindUserEffect, 3, 3, kCategoryWidth - 6, kCategoryHeight / 2 - 3, 0xFFFFFF,
                 0.25, 10);
    // State 8 is still labelled 7; only the colour sets it apart.
    auto label = widgets::text(std::to_string(state == 8 ? 7 : state), 22, 0xFFFFFF, true,
                               kCategoryWidth, runtime::TextFormatAlign::Center);
    label->setY((kCategoryHeight - label->height()) / 2);
    KindUserEffect->addChild(label);
}

void CompoMenuMyInfo::setAvatarURL(const std::string& url) {
    // An unchanged address is ignored, so setting it again does not retry a failed load.
    if (url == avatarURL_) return;
    avatarURL_ = url;
    // The old picture goes at once, so it is not seen beside the new player's data while loading;
    // an empty address leaves the frame bare.
    UIAvatar->removeChildren();
    if (!url.empty()) loadAvatar(url, true);
}

void CompoMenuMyInfo::loadAvatar(const std::string& url, bool withFallback) {
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = UIAvatar;
    request->width = AVATAR_SIZE;
    request->height = AVATAR_SIZE;
    if (withFallback) {
        std::weak_ptr<bool> alive = alive_;
        request->onError = [this, alive, url](const std::string& key, kit::ImageDescriptor&) {
            // The answer may come after the card is gone or shows another player. The alive test
            // must stay first, since avatarURL_ is a member and may be read only while the card
            // exists.
            if (!alive.lock() || url != avatarURL_) return;
            kit::ImageLoader::getInstance().removeCache(key);
            const size_t slash = url.rfind('/');
            // Tries the guest picture in the same folder: "a/b/me.jpg" leads to
            // "a/b/guestavatar.gif". Passing false sets no error handler, so a missing guest
            // picture ends the attempts instead of looping.
            loadAvatar((slash == std::string::npos ? std::string() : url.substr(0, slash)) +
                           "/guestavatar.gif",
                       false);
        };
    }
    kit::ImageLoader::getInstance().loadImagePath(url, request);
}

bool CompoMenuMyInfo::buttonOn(const runtime::PushButton& button) const {
    // Judged by alpha rather than enabled(), because the lock-chat button remains enabled while
    // dimmed.
    return button.alpha() > DIMMED_ALPHA;
}

void CompoMenuMyInfo::setButton(runtime::PushButton& button, bool on) {
    button.setAlpha(on ? 1 : DIMMED_ALPHA);
    // A dimmed lock-chat button still reacts: it unlocks.
    button.setEnabled(on || &button == btnLockChat.get());
}

void CompoMenuMyInfo::onAction(runtime::PushButton& button) {
    if (!button.enabled() || isMe_) return;
    if (&button == btnLockChat.get()) {
        // The flag flips before the event, so a listener reading isLockChat sees the new state.
        // Locked means dimmed, and the next click unlocks.
        isLockChat = !isLockChat;
        setButton(button, !isLockChat);
        dispatchEvent(kit::IconUserFullEvent(kit::IconUserFullEvent::LOCK_CHAT,
                                             {{"position", Position}}, true));
        return;
    }
    // The other three work once: the button is dimmed and disabled before its event, which blocks
    // a second click until switchTab sets it again from the flags.
    setButton(button, false);
    if (&button == btnInvite.get()) {
        dispatchEvent(kit::MakeFriendEvent(kit::MakeFriendEvent::MAKE_FRIEND,
                                           {{"UserId", UserId}, {"NickName", NickName}}, true));
    } else if (&button == btnInviteBang.get()) {
        dispatchEvent(kit::IconUserFullEvent(kit::IconUserFullEvent::JOIN_GROUP,
                                             {{"UserId", UserId}}, true));
    } else if (&button == btnKickout.get()) {
        dispatchEvent(kit::IconUserFullEvent(kit::IconUserFullEvent::STAND_UP,
                                             {{"UserId", UserId}}, true));
    }
}

void CompoMenuMyInfo::onEmoticonButton() {
    if (!emoticonAsked_) {
        // Set before the dispatch, so a listener that calls showMyInfo in reply does not send the
        // request a second time.
        emoticonAsked_ = true;
        dispatchEvent(runtime::Event(SHOW_EMOTICON, true));
    } else {
        clickSound();
    }
    switchTab(TAB_EMOTION);
}

const std::shared_ptr<EmoticonMC>& CompoMenuMyInfo::emoticonMC() {
    if (!emoticon_) {
        emoticon_ = std::make_shared<EmoticonMC>();
        emoticon_->setScaleX(kPickerScale);
        emoticon_->setScaleY(kPickerScale);
        emoticon_->setX((width_ - EmoticonMC::AREA_WIDTH * kPickerScale) / 2 - 14);
        emoticon_->setY(90);
        emoticon_->setVisible(false);
        // Index 0 places the picker beneath the card's other children, so the buttons stay on top
        // of it.
        addChildAt(emoticon_, 0);
    }
    return emoticon_;
}

const std::shared_ptr<MarketMC>& CompoMenuMyInfo::marketMC() {
    if (!market_) {
        market_ = std::make_shared<MarketMC>();
        market_->setName("marketMC");
        market_->setX(33);
        market_->setY(125);
        market_->setVisible(false);
        // Also inserted at the bottom and hidden; switchTab does not change its visibility.
        addChildAt(market_, 0);
    }
    return market_;
}

void CompoMenuMyInfo::switchTab(int tab) {
    tab_ = tab;
    if (!isMe_) {
        setButton(*btnInvite, !isFriend);
        // A guild invitation is offered only to a player with an empty guild name, and not while
        // hideBangBtn is set.
        setButton(*btnInviteBang, Bang.empty() && !hideBangBtn);
        setButton(*btnKickout, !isRoomOwner);
        setButton(*btnLockChat, !isLockChat);
    }
    refreshCard();
    const bool emotions = tab == TAB_EMOTION;
    ThongTinMC->setVisible(!emotions);
    emoticonBtn->setVisible(isMe_);
    if (emotions) {
        // The accessor builds the picker when needed; the other branch tests the field itself, so
        // showing the information never creates one.
        emoticonMC()->Show();
    } else if (emoticon_) {
        emoticon_->setVisible(false);
    }
}

void CompoMenuMyInfo::showEmoticon() {
    // Opens the picker without the SHOW_EMOTICON event or click sound that onEmoticonButton adds.
    switchTab(TAB_EMOTION);
}

void CompoMenuMyInfo::showMyInfo() {
    if (isMe_) {
        // On the user's own card this opens the emotion tab; the information is reached through
        // thongTinBtn.
        onEmoticonButton();
    } else {
        switchTab(TAB_THONGTIN);
    }
}

}  // namespace host
