/*
 * Shows a guild as a native card and as web pages. The card blanks itself, sends INFO_ASS and
 * fills from the reply through setInfo, which also refreshes the buttons from the owner's name and
 * the login record. Joining, leaving and loading have a request object each, so one does not
 * disturb another. The web page asks the link controller for an address, and loadURL puts the
 * address it is given over the page's area. In both classes an assID_ of -1 stands for the
 * player's own guild.
 */
#include "shell/screens/guild/AssInfo.h"

#include "kit/popups/CompoNotify.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/core/Log.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/screens/menu/GetLinkControler.h"
#include "shell/PreLoader.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/TextLine.h"
#include "shell/widgets/WsList.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/support/SupportFrame.h"

namespace shell {

namespace {

using namespace runtime::wire;

// Labels are right-aligned and end at 480 + 290 = 770, which leaves a gap of 10 before the values
// at 780.
constexpr double LABEL_X = 480, LABEL_W = 290, VALUE_X = 780, ROWS_Y = 30;
constexpr const char* LABELS[] = {
    "Cấp bậc: ", "Thành viên: ", "Điểm tích lũy: ", "Gold tích lũy: ", "Ngày lập: ", "Bang chủ: "};
// Runs parallel to LABELS and to the shown array in setInfo; a new row needs an entry at the same
// place in all three.
constexpr const char* FIELDS[] = {"lbLevel", "lbMember", "lbExp", "lbGold", "lbDate", "lbOwner"};

std::shared_ptr<runtime::TextField> line(double size, uint32_t color, bool bold,
                                         runtime::TextFormatAlign align, double width) {
    return makeTextLine(
        runtime::TextFormat{
            .font = "Arial", .size = size, .color = color, .bold = bold, .align = align},
        width, 44, false);
}

// With mouse children off, a click anywhere on the clip targets the clip itself. Buttons start
// hidden, and updateButtons decides when they appear.
std::shared_ptr<runtime::MovieClip> button(const char* clip, double x, double y,
                                           std::function<void()> action) {
    auto made = runtime::ClipLibrary::create(clip);
    made->setName(clip);
    made->setX(x);
    made->setY(y);
    made->setMouseChildren(false);
    made->setButtonMode(true);
    made->setVisible(false);
    made->addEventListener(runtime::MouseEvent::CLICK,
                           [action = std::move(action)](runtime::Event&) { action(); });
    return made;
}

}  // namespace

AssInfo::AssInfo(PreLoader& preloader, double width, double height, std::function<void()> startLoad,
                 std::function<void()> endLoad)
    : preloader_(preloader),
      width_(width),
      height_(height),
      startLoad_(std::move(startLoad)),
      endLoad_(std::move(endLoad)) {
    setName("assInfo");
    // Alpha 0 keeps the area unseen while still giving the sprite its full size.
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    card_ = std::make_shared<runtime::Sprite>();
    card_->setName("card");
    addChild(card_);
    name_ = line(34, 0xFFF601, true, runtime::TextFormatAlign::Center, 420);
    name_->setName("lbName");
    name_->setX(40);
    name_->setY(10);
    card_->addChild(name_);
    auto frame = runtime::ClipLibrary::create("AvatarBorder");
    frame->setName("AvatarBorder");
    // Centred on x = 250, the middle of the name line above it (40 + 420 / 2).
    frame->setX(250 - frame->width() / 2);
    frame->setY(70);
    frame->setMouseEnabled(false);
    card_->addChild(frame);
    picture_ = std::make_shared<runtime::Sprite>();
    picture_->setName("avatarMC");
    picture_->setX(frame->x() + (frame->width() - PICTURE_SIZE) / 2);
    picture_->setY(frame->y() + (frame->height() - PICTURE_SIZE) / 2);
    picture_->setMouseEnabled(false);
    card_->addChild(picture_);
    btnChange_ = button("BtnChangeAvatar", 120, 320, [this] { changeAvatar(); });
    // Join and Leave share one place. They are never visible together, since one needs an
    // association id of 0 and the other a different one.
    btnJoin_ = button("BtnJoinAss", 120, 395, [this] { join(); });
    btnLeave_ = button("BtnLeaveAss", 120, 395, [this] { askLeave(); });
    for (const auto& b : {btnChange_, btnJoin_, btnLeave_})
        card_->addChild(b);
    for (size_t i = 0; i < std::size(LABELS); ++i) {
        auto label = line(28, 0xFFFFFF, false, runtime::TextFormatAlign::Right, LABEL_W);
        label->setText(LABELS[i]);
        label->setX(LABEL_X);
        label->setY(ROWS_Y + ROW_STEP * static_cast<double>(i));
        card_->addChild(label);
        values_.push_back(valueField(FIELDS[i], label->y()));
    }
    scroll_ = std::make_shared<kit::IOSScrollArea>(width, height, false);
    scroll_->setName("scrollArea");
    addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, card_);
    scroll_->isActive = false;
    // Only loading the card is given the startLoad_ and endLoad_ callbacks.
    load_ = std::make_unique<WsList>(preloader_, WsList::Success::One, startLoad_, endLoad_);
    join_ = std::make_unique<WsList>(preloader_, WsList::Success::One);
    leave_ = std::make_unique<WsList>(preloader_, WsList::Success::One);
    setVisible(false);
}

AssInfo::~AssInfo() = default;

// Adds the field to the card as well as returning it. The width ends 10 short of the card's right
// edge.
std::shared_ptr<runtime::TextField> AssInfo::valueField(const std::string& name, double y) {
    auto value = line(28, 0xF5D08A, true, runtime::TextFormatAlign::Left, width_ - VALUE_X - 10);
    value->setName(name);
    value->setX(VALUE_X);
    value->setY(y);
    card_->addChild(value);
    return value;
}

std::string AssInfo::value(const std::string& field) const {
    if (field == "lbName") return name_->text();
    auto found = card_->getChildByName<runtime::TextField>(field);
    return found ? found->text() : "";
}

// A guild set by id wins; otherwise it is the player's own, or 0 when nobody is logged in.
int64_t AssInfo::guildId() const {
    if (assID_ != -1) return assID_;
    return preloader_.loginInfo ? preloader_.loginInfo->associationId : 0;
}

void AssInfo::show(bool reload) {
    setVisible(true);
    if (!reload) return;
    // Blanking also empties owner_, which hides all three buttons until a reply has filled the
    // card.
    setInfo("", "", "", "", "", "", "", "", "");
    scroll_->isActive = false;
    const int64_t id = guildId();
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) {
        const auto& row = firstData(reply);
        if (!row.is_object()) {
            // A success without the guild is no card.
            runtime::log::warn("a guild reply without its row was taken as a failure");
            preloader_.showNotify(TextContentConstants::CANNOT_LOAD_WS);
            return;
        }
        const auto text = [&row](const char* key) { return textFromAny(member(row, key)); };
        scroll_->isActive = true;
        // The image path is always put in front, so a guild without an avatar yields the bare
        // path, which setAvatar takes as no picture. Members read like "12/50 (+5)" for 12 of 50
        // with a bonus of 5.
        setInfo(text("Name"), preloader_.urlGamePath.imagePath + text("Avatar"), text("LevelNo"),
                text("NumMember") + "/" + text("Members") + " (+" + text("MemberBonus") + ")",
                text("ExpNo"), text("AssCoin"), text("CreateDate"), text("OwnerNickName"),
                text("SubOwner"));
        // The name is reported only for a guild set by id, not for the player's own.
        if (assID_ != -1 && onLoaded) onLoaded(text("Name"));
    };
    // A newer load of this card drops the one in flight, so only the guild last asked for
    // fills it.
    load_->send("INFO_ASS", {std::to_string(id)}, std::move(h));
}

// Ends the loading display only if a load is still under way. The request itself is not dropped
// here, unlike in clear().
void AssInfo::hide() {
    if (endLoad_ && load_->inFlight()) endLoad_();
    setVisible(false);
    scroll_->isActive = false;
}

// Drops the requests before blanking, so that no late reply fills the emptied card or acts on it.
void AssInfo::clear() {
    load_->drop();
    join_->drop();
    leave_->drop();
    setInfo("", "", "", "", "", "", "", "", "");
    scroll_->isActive = false;
}

void AssInfo::setInfo(const std::string& name, const std::string& avatar, const std::string& level,
                      const std::string& members, const std::string& points,
                      const std::string& gold, const std::string& created, const std::string& owner,
                      const std::string& vices) {
    name_->setText(name);
    // The order must match FIELDS, as values_ was filled from it.
    const std::string shown[] = {level, members, points, gold, created, owner};
    for (size_t i = 0; i < values_.size(); ++i)
        values_[i]->setText(shown[i]);
    // Has to be set before updateButtons, which reads it.
    owner_ = owner;
    updateButtons();
    setAvatar(avatar);
    // The number of these rows varies with the guild, so the old ones are removed and built anew
    // on each call.
    for (const auto& row : viceRows_)
        card_->removeChild(row);
    viceRows_.clear();
    size_t from = 0;
    int n = 0;
    // Splits at commas: "A,B" gives "A" with from moving to 2, then "B", where no comma is left. A
    // trailing comma, as in "A,", gives a last row with an empty name, because from may equal the
    // size.
    while (!vices.empty() && from <= vices.size()) {
        const size_t comma = vices.find(',', from);
        const std::string vice =
            vices.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        ++n;
        // n counts from 1, so the first deputy stands at row 6, right below the six fixed rows 0
        // to 5.
        const double y = ROWS_Y + ROW_STEP * static_cast<double>(values_.size() + n - 1);
        auto label = line(28, 0xFFFFFF, false, runtime::TextFormatAlign::Right, LABEL_W);
        label->setName("viceLabel");
        label->setText("Bang phó " + std::to_string(n) + ": ");
        label->setX(LABEL_X);
        label->setY(y);
        card_->addChild(label);
        viceRows_.push_back(label);
        auto value = valueField("vice", y);
        value->setText(vice);
        viceRows_.push_back(value);
        // Without this break npos + 1 would wrap to 0 and the loop would start over without end.
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
}

// An empty owner_ means no guild is loaded, and then no button shows. The owner is recognised by
// nickname and may change the avatar but gets no Leave button; Join is for players without a
// guild.
void AssInfo::updateButtons() {
    const auto& record = preloader_.loginInfo;
    const bool loaded = !owner_.empty();
    const bool owner = loaded && record && owner_ == record->nickName;
    btnChange_->setVisible(owner);
    // By id: another guild of the same name is not his.
    btnLeave_->setVisible(loaded && record && record->associationId != 0 &&
                          guildId() == record->associationId && !owner);
    btnJoin_->setVisible(loaded && record && record->associationId == 0);
}

void AssInfo::setAvatar(const std::string& url) {
    // The old picture goes first, so a guild without one does not keep the avatar shown before.
    picture_->removeChildren();
    if (url.empty() || url == preloader_.urlGamePath.imagePath) return;
    AvatarPicture::load(picture_, url, PICTURE_SIZE, PICTURE_SIZE);
}

void AssInfo::join() {
    // The request runs without the overlay, so a second tap is possible and is ignored while the
    // first is in flight.
    if (!preloader_.loginInfo || join_->inFlight()) return;
    preloader_.playSoundClick();
    WsList::Handlers h;
    h.withOverlay = false;
    // The login record is left alone: a sent request is not yet a membership, and the Join button
    // stays.
    h.onSuccess = [this](const nlohmann::json&) { preloader_.showNotify(JOIN_SENT); };
    join_->send("REQUEST_JOIN_ASS",
                {std::to_string(preloader_.loginInfo->userId), std::to_string(guildId())},
                std::move(h));
}

void AssInfo::askLeave() {
    if (!preloader_.loginInfo || leave_->inFlight()) return;
    preloader_.playSoundClick();
    // The question can outlast this card; the weak pointer lets the answer find out before it
    // touches this.
    std::weak_ptr<bool> alive = alive_;
    preloader_.compoNotify()->ShowWithArgreeAndNoAgree(
        ASK_LEAVE + runtime::escapeHtmlText(name_->text()),
        [this, alive] {
            if (alive.lock()) leave();
        },
        [] {});
}

void AssInfo::leave() {
    // Checked again because the login or a running request may have changed while the question was
    // open.
    if (!preloader_.loginInfo || leave_->inFlight()) return;
    const std::string uid = std::to_string(preloader_.loginInfo->userId);
    WsList::Handlers h;
    h.withOverlay = false;
    h.onSuccess = [this](const nlohmann::json&) {
        if (!preloader_.loginInfo) return;
        auto& record = *preloader_.loginInfo;
        // The record is cleared and saved before updateButtons, which then sees an id of 0 and
        // swaps Leave for Join. The event goes out last, so its listeners find the new state.
        record.associationId = 0;
        record.associationName.clear();
        record.associationNameId.clear();
        record.isOwner = false;
        InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(record);
        preloader_.showNotify(LEFT);
        updateButtons();
        dispatchEvent(runtime::Event(LEAVE_ASS));
    };
    leave_->send("LEAVE_ASS", {uid, uid}, std::move(h));
}

void AssInfo::changeAvatar() {
    preloader_.playSoundClick();
    // The picker is modal and the upload runs under the shell's overlay, so no tap comes
    // while either is under way; a cancelled pick calls nothing back.
    std::weak_ptr<bool> alive = alive_;
    preloader_.browseCamera([this, alive](const PickedImage& picked) {
        // The pick may end after the card is gone, so alive is tested before this is used.
        // Failures need nothing here, as only an "OK" is uploaded.
        if (alive.lock() && picked.status == "OK")
            preloader_.uploadAssAvatar(picked.byteString, picked.fileName);
    });
}

AssWebPage::AssWebPage(PreLoader& preloader, const char* name, const char* linkType, double width,
                       double height, std::function<void()> startLoad,
                       std::function<void()> endLoad)
    : preloader_(preloader),
      linkType_(linkType),
      width_(width),
      height_(height),
      startLoad_(std::move(startLoad)),
      endLoad_(std::move(endLoad)) {
    setName(name);
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    setVisible(false);
}

// The flag is ignored: each show asks for the link again.
void AssWebPage::show(bool) {
    // The place on the stage is known only once the page has a parent, so it is worked out at the
    // first such show and then kept. The size follows the app's scale: 800 x 400 at 1.5 becomes
    // 1200 x 600.
    if (!placed_ && parent()) {
        placed_ = true;
        const auto corner = localToGlobal({0, 0});
        const double scale = preloader_.appScaleSize;
        viewPort_ = {corner.x, corner.y, width_ * scale, height_ * scale};
    }
    if (startLoad_) startLoad_();
    setVisible(true);
    int64_t id = assID_;
    if (id == -1) id = preloader_.loginInfo ? preloader_.loginInfo->associationId : 0;
    if (preloader_.getLinkController)
        preloader_.getLinkController->callWSGetLinkWithAssIDParam(linkType_, id);
    else if (endLoad_)
        endLoad_();
}

void AssWebPage::loadURL(const std::string& url) {
    if (endLoad_) endLoad_();
    // Remembers whether a page was put up, which hide() needs to know.
    showing_ = SupportFrame::showPage(preloader_, viewPort_, url);
}

// A page neither visible nor showing does not end the loading display, which another tab may be
// using. The web view is hidden only if this page had put something in it.
void AssWebPage::hide() {
    if (showing_ || visible()) {
        if (endLoad_) endLoad_();
    }
    setVisible(false);
    if (showing_ && preloader_.webViewController) preloader_.webViewController->hide();
    showing_ = false;
}

}  // namespace shell
