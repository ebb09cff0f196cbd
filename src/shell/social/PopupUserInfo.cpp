/*
 * Builds a hidden full-screen card once and refills it for each player shown. A JSON record passes
 * through show, which writes its fields into the labels through the setters and keeps the uid
 * apart in userId_. The buttons later read their arguments back from those labels and from
 * userId_, so label text is working state as well as display. Hiding the card keeps its contents;
 * clearAllInfo is what resets them.
 */
#include "shell/social/PopupUserInfo.h"

#include "kit/format/Format.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

using namespace runtime::wire;

// "0" as a text or the number 0.
bool isZeroText(const nlohmann::json& v) {
    return textFromAny(v) == "0";
}

}  // namespace

PopupUserInfo::PopupUserInfo(IPanelHost& shell)
    : avatarContainer(std::make_shared<runtime::Sprite>()), shell_(shell) {
    setName("popupUserInfo");
    auto shade = std::make_shared<runtime::Shape>();
    shade->graphics().beginFill(0x000000, 0.7);
    shade->graphics().drawRect(0, 0, 1280, 720);
    shade->graphics().endFill();
    addChild(shade);
    auto card = std::make_shared<runtime::Shape>();
    card->graphics().lineStyle(3, 0xE8B04A);
    card->graphics().beginFill(0x14233A);
    card->graphics().drawRoundRect(190, 110, 900, 500, 30);
    card->graphics().endFill();
    addChild(card);
    avatarContainer->setName("avatarContainer");
    avatarContainer->setX(240);
    avatarContainer->setY(170);
    addChild(avatarContainer);

    // The caption is fixed text at x 430; the returned field at x 630 holds the value and is what
    // the setters rewrite.
    const auto row = [&](const char* name, const char* caption, double y) {
        auto left = makeTextLine(
            runtime::TextFormat{.font = "Arial", .size = 24, .color = 0xA8B4C4}, 200, 34, false);
        left->setText(caption);
        left->setX(430);
        left->setY(y);
        addChild(left);
        auto value = makeTextLine(
            runtime::TextFormat{.font = "Arial", .size = 24, .color = 0xFFFFFF, .bold = true}, 400,
            34, false);
        value->setName(name);
        value->setX(630);
        value->setY(y);
        addChild(value);
        return value;
    };
    lblNickName = row("lblNickName", "Tên nhân vật:", 160);
    lblID = row("lblID", "Mã tài khoản:", 205);
    lblGold = row("lblGold", "Gold:", 250);
    lblGender = row("lblGender", "Giới tính:", 295);
    lblAss = row("lblAss", "Bang hội:", 340);
    lblVipPoint = row("lblVipPoint", "VipPoint:", 385);
    lbTimePlayed = row("lbTimePlayed", "Thời gian chơi:", 430);

    const auto button = [&](const char* name, const char* label, uint32_t colour, double x,
                            double y, double w) {
        auto made = std::make_shared<ShellButton>(name, label, w, 60, colour, 22);
        made->setX(x);
        made->setY(y);
        // The handler keeps name as a bare pointer, so it must be a string literal or otherwise
        // outlive the button. onPress compares it by content.
        made->addEventListener(runtime::MouseEvent::CLICK,
                               [this, name](runtime::Event&) { onPress(name); });
        addChild(made);
        return made;
    };
    btnTransferGold = button("btnTransferGold", "Chuyển gold", 0x2E7D32, 300, 510, 210);
    btnInviteAss = button("btnInviteAss", "Mời vào bang", 0x8E44AD, 535, 510, 210);
    btnSendMessage = button("btnSendMessage", "Gửi tin nhắn", 0x2874A6, 770, 510, 210);
    btnClose = button("btnClose", "X", 0xE67E22, 1175, 15, 60);
    setVisible(false);
}

PopupUserInfo::~PopupUserInfo() = default;

void PopupUserInfo::setGold(double gold) {
    lblGold->setText(kit::Format::MobileCoinFormat(gold));
}

// Gold is reset through setGold, so it shows a formatted zero while the other labels go blank.
// Visibility is left unchanged.
void PopupUserInfo::clearAllInfo() {
    avatarContainer->removeChildren();
    avatar_.clear();
    setGold(0);
    for (const auto& label : {lblNickName, lblID, lblGender, lblAss, lblVipPoint, lbTimePlayed})
        label->setText("");
    userId_ = 0;
}

// show skips its whole filling block for a null row, including the invite button's visibility, so
// both are settled here first.
void PopupUserInfo::showEmpty() {
    clearAllInfo();
    btnInviteAss->setVisible(false);
    show(nullptr);
}

// A row that is not an object changes no field; the card just appears with what it already holds.
void PopupUserInfo::show(const nlohmann::json& row) {
    if (row.is_object()) {
        showAvatar(shell_.gamePaths().imagePath + textFromAny(row, "avatar"));
        std::string gold = textFromAny(row, "gold");
        // Dots are removed as grouping marks before parsing: "1.250.000" becomes "1250000" and
        // then 1250000.
        std::erase(gold, '.');
        setGold(numberFromAny(gold));
        setGender(textFromAny(row, "gender") == "1" ? "Nam" : "Nữ");
        const bool noGuild = isZeroText(member(row, "assid"));
        setAssociation(noGuild ? "" : textFromAny(row, "assname"));
        setID(textFromAny(row, "puid"));
        setNickName(textFromAny(row, "nick"));
        setVipPoint(textFromAny(row, "vippoint"));
        setTimePlayed(textFromAny(row, "time"));
        userId_ = int64FromAny(row, "uid");
        const auto& me = shell_.signedIn();
        // Inviting needs a signed-in owner or sub-owner of a guild and a player without one. For
        // an owner with associationId 7, a row with assid "0" shows the button and assid "3" hides
        // it.
        btnInviteAss->setVisible(me && me->associationId != 0 && noGuild &&
                                 (me->isOwner || me->isSubOwner));
    }
    setVisible(true);
    // Child order is drawing order, so the last index puts the card above its siblings; with 5
    // children it moves to index 4.
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
}

void PopupUserInfo::hide() {
    setVisible(false);
}

void PopupUserInfo::showAvatar(const std::string& address) {
    avatar_ = AvatarPicture::addressOf(address);
    // A new holder, so a picture still on its way for the last player lands nowhere.
    removeChild(avatarContainer);
    avatarContainer = std::make_shared<runtime::Sprite>();
    avatarContainer->setName("avatarContainer");
    avatarContainer->setX(240);
    avatarContainer->setY(170);
    // Index 2 keeps the picture above the shade (0) and the card background (1), matching the
    // order the constructor adds them in.
    addChildAt(avatarContainer, 2);
    AvatarPicture::load(avatarContainer, avatar_, AVATAR, AVATAR);
}

void PopupUserInfo::onPress(const std::string& name) {
    shell_.playSoundClick();
    if (name == "btnTransferGold") {
        // Nick and account code travel as one text joined by a bar, for example "Lan|12345".
        shell_.showPoupTransfer(lblNickName->text() + "|" + lblID->text());
    } else if (name == "btnInviteAss") {
        // The guild invite goes by the account code shown in lblID (puid), while the message below
        // uses the separate uid held in userId_.
        shell_.sendInviteAss(int64FromAny(lblID->text()));
    } else if (name == "btnSendMessage") {
        shell_.showPopUpSendMessageByWS(static_cast<double>(userId_), lblNickName->text());
    } else if (name == "btnClose") {
        hide();
    }
}

}  // namespace shell
