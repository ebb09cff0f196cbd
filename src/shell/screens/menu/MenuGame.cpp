/*
 * Runs the main menu: the header, the game tiles, the function column, the player badge, and the
 * panels that open over them. build() draws the fixed part once, when the menu first reaches the
 * stage, and built_ guards the methods that touch it, because show() may come earlier. Panels are
 * created on first use, recorded in listComponents_ and kept for reuse; closing the menu's panels
 * detaches them. Opening one replaces the header with a title and a close button, and
 * onBackToLoginScreen() undoes this step by step.
 */
#include "shell/screens/menu/MenuGame.h"

#include <algorithm>

#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "runtime/text/TextFormat.h"
#include "shell/screens/menu/CompoCauHinh.h"
#include "shell/PreLoader.h"
#include "shell/assets/PackagedPictures.h"
#include "shell/widgets/DesignGrid.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/TextLine.h"
#include "shell/keys/ResourceName.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/menu/CompoChangeGift.h"
#include "shell/screens/menu/CompoListGame.h"
#include "shell/screens/profile/ThongTinScreen.h"
#include "shell/platform/OutsideOpener.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

// The game list starts to the right of the column and under the header; the column gets the
// remaining 720 - 80 = 640 of height.
constexpr double kColumnWidth = 180;
constexpr double kHeader = 80;

// A null result and an empty one mean different things to changeTitle(): null, for an id without a
// title, falls back to the application's name, while the empty string of BANG_HOI leaves the title
// line blank.
const char* titleOf(int actionId) {
    switch (actionId) {
        case URLGamePath::THONG_TIN:
            return TextContentConstants::THONG_TIN;
        case URLGamePath::NAP_GOLD:
            return TextContentConstants::NAP_GOLD;
        case URLGamePath::CAI_DAT:
            return TextContentConstants::CAI_DAT;
        case URLGamePath::BAN_BE:
            return TextContentConstants::BAN_BE;
        case URLGamePath::TIN_NHAN:
            return TextContentConstants::TIN_NHAN;
        case URLGamePath::XEP_HANG:
            return TextContentConstants::XEP_HANG;
        case URLGamePath::THONG_BAO:
            return TextContentConstants::THONG_BAO;
        case URLGamePath::BANG_HOI:
            return "";
        case URLGamePath::DIEN_DAN:
            return TextContentConstants::DIEN_DAN;
        case URLGamePath::DOI_QUA:
            return TextContentConstants::DOI_QUA;
        case URLGamePath::GAME_MOI:
            return TextContentConstants::GAME_MOI;
        case URLGamePath::GOLD_FREE:
            return TextContentConstants::GOLD_FREE;
        case URLGamePath::GIAI_DAU:
            return TextContentConstants::GIAI_DAU;
        default:
            return nullptr;
    }
}

// The game table gives Tiến lên a second tile; the player sees each game once.
std::vector<PreLoader::GameIconTexture> oneTilePerGame(
    std::vector<PreLoader::GameIconTexture> tiles) {
    // The first tile of an id wins and the order is kept: ids 3, 5, 3 give 3, 5. A tile is moved
    // only after the search, so its id is still there to compare.
    std::vector<PreLoader::GameIconTexture> out;
    for (auto& tile : tiles)
        if (std::none_of(out.begin(), out.end(),
                         [&](const auto& kept) { return kept.gameId == tile.gameId; }))
            out.push_back(std::move(tile));
    return out;
}

}  // namespace

// The badge and the function column are made here rather than in build(), because show() refreshes
// the column even when the menu is not built yet.
MenuGame::MenuGame(PreLoader& preloader)
    : preloader_(preloader),
      myInfoMC_(std::make_shared<MyInfoMC>()),
      compoFuntionInMenu_(std::make_shared<CompoFunctionInMenu>(720 - kHeader, kColumnWidth)) {
    setName("menuGame");
    addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        // The event comes again each time the menu is put back on the stage, and a second build
        // would double every control.
        if (!built_) build();
    });
}

MenuGame::~MenuGame() = default;

void MenuGame::place(const std::shared_ptr<runtime::DisplayObject>& element, double x, double y) {
    placeOnGrid(*this, element, x, y, preloader_.appScaleSize);
}

// The button plays no click sound of its own. Each action passed in has to do so, directly or
// through showMenuFunction().
std::shared_ptr<ShellButton> MenuGame::button(const char* name, const char* label, uint32_t colour,
                                              double x, double y, std::function<void()> action) {
    auto made = std::make_shared<ShellButton>(name, label, 140, 56, colour, 20);
    made->addEventListener(runtime::MouseEvent::CLICK,
                           [action = std::move(action)](runtime::Event&) { action(); });
    place(made, x, y);
    return made;
}

void MenuGame::build() {
    // Set before the work starts, because showBadge() further down reaches refeshMyCoinAndName(),
    // which does nothing while built_ is false.
    built_ = true;
    // 1. Header, its strip, the support icon and the hidden back control; close and title.
    header_mc = preloader_.createHeader(TextContentConstants::GAME_Tivon(), preloader_.headerHeight,
                                        0, true);
    header_mc->setName("header_mc");
    auto strip = std::make_shared<runtime::Shape>();
    strip->graphics().beginFill(0x000000, 0.5);
    strip->graphics().drawRect(0, preloader_.headerHeight, preloader_.fullScreenWidth(),
                               4 * preloader_.appScaleSize);
    strip->graphics().endFill();
    header_mc->addChild(strip);
    addChild(header_mc);
    hotlineAndFeedbackIcon =
        std::make_shared<ShellButton>("hotlineAndFeedbackIcon", "Hỗ trợ", 130, 50, 0x5D6D7E, 20);
    hotlineAndFeedbackIcon->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        preloader_.playSoundClick();
        preloader_.showPopUpHotLineAndFeedBack();
    });
    back_btn = std::make_shared<ShellButton>("back_btn", "Quay lại", 130, 50, 0x566573, 20);
    back_btn->setVisible(false);
    // Both belong to the header and go with it.
    placeOnGrid(*header_mc, hotlineAndFeedbackIcon, 1138, 15, preloader_.appScaleSize);
    placeOnGrid(*header_mc, back_btn, 12, 15, preloader_.appScaleSize);
    btnClose = std::make_shared<ShellButton>("btnClose", "X", 60, 60, 0xB3261E, 28);
    btnClose->addEventListener(runtime::MouseEvent::CLICK,
                               [this](runtime::Event&) { onBackToLoginScreen(); });
    btnClose->setVisible(false);
    place(btnClose, 1208, 10);
    title_txt = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                 .size = 40,
                                                 .color = 0xFFFFFF,
                                                 .bold = true,
                                                 .align = runtime::TextFormatAlign::Center},
                             700, 60, false);
    title_txt->setName("title_txt");
    title_txt->setVisible(false);
    place(title_txt, 290, 10);

    // 2. The background under the header, stretched to the screen.
    auto background =
        std::make_shared<runtime::Bitmap>(PackagedPictures::get("menuBackground.png"), true);
    background->setName("background");
    background->setY(preloader_.headerHeight + 4 * preloader_.appScaleSize);
    if (background->bitmapData()) {
        background->setWidth(preloader_.fullScreenWidth());
        // Uses the y set above, so the picture ends at the bottom of the screen whatever the
        // header's height.
        background->setHeight(preloader_.fullScreenHeight() - background->y());
    }
    addChild(background);

    // 3. The game tiles; a tap enters the game.
    compoListGame_ = std::make_shared<CompoListGame>([this](int id) { preloader_.loadGame(id); });
    place(compoListGame_, kColumnWidth, kHeader);
    compoListGame_->Load(
        oneTilePerGame(preloader_.getTexturesOfGameIcon(preloader_.urlGamePath.GameIconPath())));

    // 4. The function column.
    std::vector<CompoFunctionInMenu::Entry> rows;
    for (const auto& item : preloader_.urlGamePath.MenuFunction())
        rows.push_back(
            {item.actionId,
             preloader_.getBitmapDataTextureOfAtlas(item.path, 0, ResourceName::ATLAS_ICON_MENU),
             item.name});
    place(compoFuntionInMenu_, 0, kHeader);
    compoFuntionInMenu_->Load(rows, [this](int id) { showMenuFunction(id); });

    // 5. The player badge; a tap opens the personal information.
    myInfoMC_->preLoader = &preloader_;
    myInfoMC_->setButtonMode(true);
    myInfoMC_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        preloader_.playSoundClick();
        gotoToMenuCapNhatTaiKhoan();
    });
    place(myInfoMC_, 196, 598);
    // Fills the badge for a show() that ran before the build and had to skip it.
    showBadge();

    // 6. Bottom buttons, right to left, and the version.
    btnNapGold = button("btnNapGold", "Nạp gold", 0x2E7D32, 1124, 648, [this] {
        preloader_.playSoundClick();
        preloader_.showNapGold();
    });
    btnDoiSao = button("btnDoiSao", "Đổi sao", 0x8E44AD, 974, 648,
                       [this] { showMenuFunction(URLGamePath::DOI_QUA); });
    btnGoldFree = button("btnGoldFree", "Gold free", 0xB7950B, 824, 648,
                         [this] { showMenuFunction(URLGamePath::GOLD_FREE); });
    btnGameKhac = button("btnGameKhac", "Game khác", 0x2874A6, 674, 648,
                         [this] { showMenuFunction(URLGamePath::GAME_MOI); });
    btnGiaiDau = button("btnGiaiDau", "Giải đấu", 0xC0392B, 524, 648,
                        [this] { showMenuFunction(URLGamePath::GIAI_DAU); });
    btnNapGold->setVisible(preloader_.IsEnableNapGold());
    btnGiaiDau->setVisible(true);
    // These three stay hidden until refeshButtonHaveConfig() applies the switches held by the
    // preloader.
    for (auto* hidden : {&btnDoiSao, &btnGoldFree, &btnGameKhac})
        (*hidden)->setVisible(false);
    versionTxt = makeTextLine(runtime::TextFormat{.font = "Arial", .size = 16, .color = 0xDDDDDD},
                              220, 24, false);
    versionTxt->setName("versionTxt");
    versionTxt->setText("Phiên bản " + PreLoader::VERSION);
    place(versionTxt, 150, 4);
}

// Without a login the badge keeps what it last showed.
void MenuGame::showBadge() {
    if (!preloader_.loginInfo) return;
    myInfoMC_->showAvatar(preloader_.urlGamePath.imagePath + preloader_.loginInfo->avatarPath);
    refeshMyCoinAndName();
}

void MenuGame::show() {
    setVisible(true);
    preloader_.viewBuild("ViewMenuGame");
    requestMessageUnread();
    // The first show comes before the menu is built; the build fills the badge then.
    if (built_) showBadge();
    preloader_.loadWebserviceConfig();
    compoFuntionInMenu_->Refesh();
}

void MenuGame::refeshMyCoinAndName() {
    if (!built_ || !preloader_.loginInfo) return;
    myInfoMC_->txtNickName->setText(preloader_.loginInfo->nickName);
    myInfoMC_->txtCoin->setText("G " + kit::Format::MobileCoinFormat(preloader_.loginInfo->coin));
}

// On iOS with recharging closed, the four buttons below are hidden whatever their own switches
// say; elsewhere each follows its own switch, and btnGoldFree shows. The recharge button relies on
// IsEnableNapGold() alone.
void MenuGame::refeshButtonHaveConfig() {
    if (!built_) return;
    const bool closedForIOS = PreLoader::isIOS() && preloader_.IsCloseNapGoldForIOs();
    btnNapGold->setVisible(preloader_.IsEnableNapGold());
    btnDoiSao->setVisible(preloader_.isActiveDoiSao && !closedForIOS);
    btnGameKhac->setVisible(preloader_.isOnOrOffGameKhac && !closedForIOS);
    btnGoldFree->setVisible(!closedForIOS);
    btnGiaiDau->setVisible(preloader_.isShowTournament && !closedForIOS);
}

// A panel can be out of view in two ways: hidden but still attached, or detached by
// hideAllComponentsInMenuGame() with its visible flag still set. So both are tested, and a panel
// not created yet counts as closed.
bool MenuGame::isOpen(const std::shared_ptr<runtime::DisplayObject>& panel) const {
    return panel && panel->parent() == this && panel->visible();
}

template <class Panel, class Make>
Panel& MenuGame::openPanel(std::shared_ptr<Panel>& field, Make make) {
    // Being in listComponents_, not merely existing, shows that a panel has been set up. The
    // notice board can be created earlier by compoThongBao() for its count alone, and still needs
    // its place and its callbacks when it is first opened.
    const bool known = field && std::find(listComponents_.begin(), listComponents_.end(), field) !=
                                    listComponents_.end();
    if (!known) {
        // make runs only for a panel that does not exist, so its wiring happens once.
        if (!field) field = make();
        field->centreOn(preloader_.appScaleSize, preloader_.fullScreenWidth(),
                        preloader_.fullScreenHeight());
        field->playSoundClick = [this] { preloader_.playSoundClick(); };
        // Its close button steps back like the menu's own.
        field->onClose = [this] { onBackToLoginScreen(); };
        listComponents_.push_back(field);
    }
    if (field->parent() != this) addChild(field);
    // Raises a panel that was already attached over the others. Title and close button end up
    // below it until changeTitle() raises them.
    setChildIndex(field.get(), numChildren() - 1);
    return *field;
}

// Cases that break go on to changeTitle(), which swaps the header for the title and close button.
// Cases that return leave the header alone, because they open a question, a popup of the preloader
// or something outside the menu.
void MenuGame::showMenuFunction(int actionId) {
    preloader_.playSoundClick();
    const int64_t uid = preloader_.loginInfo ? preloader_.loginInfo->userId : 0;
    switch (actionId) {
        case URLGamePath::DANG_XUAT:
            return signOut();
        case URLGamePath::NAP_GOLD:
            preloader_.showNapGold();
            break;
        case URLGamePath::CAI_DAT:
            openCauHinh();
            break;
        case URLGamePath::BAN_BE: {
            auto& friends = openPanel(compoMFriend_, [this] {
                auto made = SocialPanels::makeCompoMFriends(preloader_);
                made->registerShowTransferFunction = [this](const std::string& key) {
                    preloader_.showPoupTransfer(key);
                };
                made->sendMessFunc = [this](double id, const std::string& nick) {
                    preloader_.showPopUpSendMessageByWS(id, nick);
                };
                made->sendInviteSMSFunc = [this](const std::string& body) {
                    preloader_.openSMSProgramWithContentAndWithoutNumber(body);
                };
                made->sendInviteEmailFunc = [this](const std::string& subject,
                                                   const std::string& body) {
                    preloader_.openMailWithContentAndWithoutReceiver(subject, body);
                };
                made->getListFriendFacebookUsingAppOfUser = [this] {
                    preloader_.getListFriendFacebookUsingAppOfUser();
                };
                made->showMenuClose = [this](bool visible) {
                    // The callback lives as long as the panel, while btnClose exists only after
                    // build().
                    if (btnClose) btnClose->setVisible(visible);
                };
                // The friends panel shares the menu's own title line, so it can change the text
                // while it is open.
                made->title_txt = title_txt;
                return made;
            });
            // Set at each opening, not in the maker: the panel is reused, and another account may
            // have signed in since.
            friends.userId = uid;
            friends.showFriendTab();
            break;
        }
        case URLGamePath::XEP_HANG:
            openPanel(compoLeaderBoard_, [this] {
                auto made = SocialPanels::makeCompoLeaderBoard(preloader_);
                made->isIOS = PreLoader::isIOS();
                return made;
            }).show();
            break;
        case URLGamePath::CHUYEN_GOLD:
            return preloader_.showFlexiblePopUpTransferGold();
        case URLGamePath::THONG_BAO: {
            // compoThongBao() already stores the board in the same field, so openPanel() assigns
            // the field to itself at most; its use here is the shared creation code.
            auto& board = openPanel(compoThongBao_, [this] { return compoThongBao(); });
            board.userId = uid;
            board.show();
            break;
        }
        case URLGamePath::BANG_HOI:
            onShowBangHoi();
            break;
        case URLGamePath::DIEN_DAN: {
            const std::string app = TextContentConstants::LINK_FANPAGE_BY_FBAPP();
            // The application link is used only if the device can open it; otherwise the browser
            // address is.
            return preloader_.openOutside(OutsideOpener::canOpenURL(app)
                                              ? app
                                              : TextContentConstants::LINK_FANPAGE_BY_BROWSE());
        }
        case URLGamePath::DOI_QUA:
            openWebPage(compoChangeGift, "compoChangeGift", "DoiQua");
            break;
        case URLGamePath::GAME_MOI:
            openPopupGame();
            break;
        case URLGamePath::GOLD_FREE:
            openWebPage(popUpGoldFree, "popUpGoldFree", "GoldFree");
            break;
        case URLGamePath::GIAI_DAU:
            openWebPage(popUpGiaiDau, "popUpGiaiDau", "GiaiDau");
            break;
        default:
            break;
    }
    // Comes after the panel has been raised, so that the title and the close button lie over it.
    changeTitle(actionId);
}

void MenuGame::openCauHinh() {
    if (!compoCauHinh_) {
        compoCauHinh_ = std::make_shared<CompoCauHinh>(preloader_);
        compoCauHinh_->setScaleX(preloader_.appScaleSize);
        compoCauHinh_->setScaleY(preloader_.appScaleSize);
        // Both callbacks are attached once, with the panel, and stay valid across openings.
        // Signing out from here asks the same question as the menu's own entry.
        compoCauHinh_->onChangePassword = [this] { compoCauHinh_->changePassword(); };
        compoCauHinh_->onLogOut = [this] { signOut(); };
        listComponents_.push_back(compoCauHinh_);
    }
    if (compoCauHinh_->parent() != this) addChild(compoCauHinh_);
    setChildIndex(compoCauHinh_.get(), numChildren() - 1);
    compoCauHinh_->show();
}

void MenuGame::openPopupGame() {
    openWebPage(popUpGameWebView, "popUpGameWebView", "GameMoi");
}

// The field must be filled before the link is requested: the answer arrives later through
// GetLinkControler, which drops the address if the page does not exist. linkType has to match a
// key of that class's routes for the page to receive it.
void MenuGame::openWebPage(std::shared_ptr<CompoChangeGift>& field, const char* name,
                           const char* linkType) {
    if (!field) {
        field = std::make_shared<CompoChangeGift>(preloader_.webPageHost());
        field->setName(name);
        field->setScaleX(preloader_.appScaleSize);
        field->setScaleY(preloader_.appScaleSize);
        field->playSoundClick = [this] { preloader_.playSoundClick(); };
        listComponents_.push_back(field);
    }
    if (field->parent() != this) addChild(field);
    setChildIndex(field.get(), numChildren() - 1);
    field->show();
    // Asked for at every opening, so a reused page gets a newly fetched address.
    preloader_.getLinkController->callWSGetLink(linkType);
}

void MenuGame::loadGoldHistoryURL(const std::string& url) {
    if (thongTinScreen_) thongTinScreen_->loadURL(url);
}

// Ids of 0 or less name no function and change nothing. The title is raised first and the close
// button after it, so the button ends up topmost and can be pressed.
void MenuGame::changeTitle(int actionId) {
    if (actionId <= 0 || !built_) return;
    const char* title = titleOf(actionId);
    header_mc->setVisible(false);
    title_txt->setText(title ? std::string(title) : TextContentConstants::GAME_Tivon());
    title_txt->setVisible(true);
    setChildIndex(title_txt.get(), numChildren() - 1);
    btnClose->setVisible(true);
    setChildIndex(btnClose.get(), numChildren() - 1);
}

// The mask stays up while the question is open, so each of the two answers has to take it down.
// The nickname is escaped before it goes into the question.
void MenuGame::signOut() {
    preloader_.showMask();
    const std::string nick = preloader_.loginInfo ? preloader_.loginInfo->nickName : "";
    preloader_.compoNotify()->ShowWithArgreeAndNoAgree(
        StringUtils::formatString(TextContentConstants::SIGN_OUT, {runtime::escapeHtmlText(nick)}),
        [this] {
            preloader_.hideMask();
            // An open settings panel is closed along with its title, so the menu has its normal
            // header when logOut() runs.
            if (isOpen(compoCauHinh_)) {
                restoreHeader();
                compoCauHinh_->hide();
            }
            preloader_.logOut();
        },
        [this] { preloader_.hideMask(); });
}

void MenuGame::requestMessageUnread() {
    if (!preloader_.checkValidCallWS("requestMessageUnread") || !preloader_.loginInfo) return;
    // The request may be answered after the menu is gone; the weak copy of alive_ lets the reply
    // notice that before it touches a member.
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(preloader_.webserviceInfo.wsPath())
        ->callWebService(
            {NOTREADMESS, {std::to_string(preloader_.loginInfo->userId)}},
            [this, alive](const std::string& text) {
                if (!alive.lock() || text.empty()) return;
                using namespace runtime::wire;
                const auto reply = parse(text);
                if (!reply) return;
                const std::string message = textFromAny(*reply, "message");
                if (message.empty()) return;
                // The count travels as text in the message field: "3" puts 3 on both badges. An
                // empty message returns above and leaves them unchanged.
                const auto count = static_cast<int>(int64FromAny(message));
                compoFuntionInMenu_->showNotification(CompoFunctionInMenu::NOTIFY_MESSAGE, count);
                // Creates the notice board if needed, without attaching it; openPanel() completes
                // it at its first opening.
                compoThongBao()->showNotification(count);
            },
            // A request lost on its way is no count: the badges stay.
            [](const std::string&, const std::string&) {});
}

// Updates the badge at once, and the personal information screen only if it has been created.
void MenuGame::updateAvatar(const std::string& url) {
    myInfoMC_->showAvatar(url);
    if (thongTinScreen_) thongTinScreen_->setAvatar(url);
}

void MenuGame::updateAvatarAss(const std::string& url) {
    if (popUpBangHoi_) popUpBangHoi_->updateAvatarAss(url);
}

// Leaves the guild popup attached, but decides nothing about showing it: a new or reattached one
// is hidden until its caller opens it, and one already open is left open.
void MenuGame::initPopupBangHoi() {
    if (!popUpBangHoi_) {
        popUpBangHoi_ = SocialPanels::makePopupBangHoi(preloader_);
        popUpBangHoi_->centreOn(preloader_.appScaleSize, preloader_.fullScreenWidth(),
                                preloader_.fullScreenHeight());
        popUpBangHoi_->playSoundClick = [this] { preloader_.playSoundClick(); };
        popUpBangHoi_->onClose = [this] { onBackToLoginScreen(); };
        // The close button and the empty title line over the popup, however it was opened.
        popUpBangHoi_->showCloseButton = [this] { changeTitle(URLGamePath::BANG_HOI); };
        popUpBangHoi_->setVisible(false);
        listComponents_.push_back(popUpBangHoi_);
    }
    if (popUpBangHoi_->parent() != this) {
        // Detached with the menu's other panels, it was closed: it opens afresh.
        popUpBangHoi_->setVisible(false);
        addChild(popUpBangHoi_);
    }
}

// Opens another guild's card over the current panel and remembers that panel, so that closing the
// card can return to it. Only a weak pointer is kept, so the memory does not own the panel.
void MenuGame::showGuildCard(int assid) {
    initPopupBangHoi();
    underGuildCard_.reset();
    // With the guild popup already open, nothing is remembered, and stepping back follows the
    // ordinary path.
    if (!popUpBangHoi_->visible()) {
        for (auto [panel, action] :
             std::initializer_list<std::pair<std::shared_ptr<runtime::DisplayObject>, int>>{
                 {compoLeaderBoard_, URLGamePath::XEP_HANG},
                 {compoMFriend_, URLGamePath::BAN_BE},
                 {compoThongBao_, URLGamePath::THONG_BAO}})
            if (isOpen(panel) &&
                (!underGuildCard_.lock() ||
                 getChildIndex(panel.get()) > getChildIndex(underGuildCard_.lock().get()))) {
                underGuildCard_ = panel;
                underGuildCardAction_ = action;
            }
    }
    // A popup that opens raises itself under the close button it shows.
    popUpBangHoi_->showBangKhac(assid);
}

void MenuGame::onShowBangHoi() {
    // Opened from the menu, the popup has no panel to return to, so one left from an earlier guild
    // card must be forgotten.
    underGuildCard_.reset();
    initPopupBangHoi();
    // Raised before show(), because raising it afterwards could put it over the close button that
    // showCloseButton brings up.
    setChildIndex(popUpBangHoi_.get(), numChildren() - 1);
    popUpBangHoi_->show();
}

void MenuGame::gotoToMenuCapNhatTaiKhoan() {
    if (!thongTinScreen_) {
        thongTinScreen_ = std::make_shared<ThongTinScreen>(preloader_);
        thongTinScreen_->setScaleX(preloader_.appScaleSize);
        thongTinScreen_->setScaleY(preloader_.appScaleSize);
        listComponents_.push_back(thongTinScreen_);
    }
    if (thongTinScreen_->parent() != this) addChild(thongTinScreen_);
    setChildIndex(thongTinScreen_.get(), numChildren() - 1);
    thongTinScreen_->setVisible(true);
    thongTinScreen_->loadDataThongTinScreen();
    // The screen can open before the menu is built, but the header, title and close button do not
    // exist until then.
    if (!built_) return;
    header_mc->setVisible(false);
    title_txt->setText(TextContentConstants::THONG_TIN);
    title_txt->setVisible(true);
    setChildIndex(title_txt.get(), numChildren() - 1);
    btnClose->setVisible(true);
    setChildIndex(btnClose.get(), numChildren() - 1);
}

// The counterpart of changeTitle(): title and close button go, the header comes back with its
// support icon.
void MenuGame::restoreHeader() {
    if (!built_) return;
    btnClose->setVisible(false);
    title_txt->setText("");
    title_txt->setVisible(false);
    header_mc->setVisible(true);
    hotlineAndFeedbackIcon->setVisible(true);
    back_btn->setVisible(false);
}

// Detaches the panels but keeps them in listComponents_, so the loop's list does not change and
// each can be reused with its wiring. The returned count tells the caller whether there was
// anything to close.
int MenuGame::hideAllComponentsInMenuGame() {
    int detached = 0;
    for (const auto& panel : listComponents_) {
        // The web view is hidden through its own controller, since removing the personal
        // information screen from the menu does not cover it.
        if (panel == thongTinScreen_ && preloader_.webViewController)
            preloader_.webViewController->hide();
        if (panel->parent() == this) {
            removeChild(panel);
            ++detached;
        }
    }
    return detached;
}

void MenuGame::hideAllBackAndTitle() {
    preloader_.playSoundClick();
    restoreHeader();
    compoThongBao()->handleBack();
}

// True means the key press was used up by stepping back in an open panel; false leaves it to the
// caller. Entries not created yet are null, which isOpen() accepts.
bool MenuGame::getBackFromAndroidButton() {
    for (const auto& panel : std::initializer_list<std::shared_ptr<runtime::DisplayObject>>{
             compoChangeGift, compoMFriend_, popUpGameWebView, popUpGoldFree, popUpGiaiDau,
             popUpBangHoi_, compoThongBao_}) {
        if (isOpen(panel)) {
            onBackToLoginScreen();
            return true;
        }
    }
    return false;
}

// Takes one step back. In order, it leaves a guild card for the panel beneath, lets the open panel
// step back or close, detaches all panels, dismisses an open notice, and at last asks whether to
// leave the application.
void MenuGame::onBackToLoginScreen() {
    preloader_.playSoundClick();
    // A guild card closed goes back to the panel it was opened over.
    if (auto under = underGuildCard_.lock(); under && isOpen(popUpBangHoi_) && isOpen(under)) {
        // True from handleBack() means the popup went back within itself, so it stays open and the
        // remembered panel is kept for the next step.
        if (popUpBangHoi_->handleBack()) return;
        underGuildCard_.reset();
        removeChild(popUpBangHoi_);
        // Gives the title line back to the panel beneath, which stayed attached and visible all
        // along.
        changeTitle(underGuildCardAction_);
        return;
    }
    underGuildCard_.reset();
    // The first open panel of this order, and only that one, steps back.
    if (isOpen(compoChangeGift)) {
        compoChangeGift->hide();
    } else if (isOpen(compoMFriend_)) {
        if (compoMFriend_->handleBack()) return;
    } else if (isOpen(popUpGameWebView)) {
        popUpGameWebView->hide();
    } else if (isOpen(popUpGoldFree)) {
        popUpGoldFree->hide();
    } else if (isOpen(popUpGiaiDau)) {
        popUpGiaiDau->hide();
    } else if (isOpen(popUpBangHoi_)) {
        if (popUpBangHoi_->handleBack()) return;
    } else if (isOpen(compoThongBao_)) {
        if (compoThongBao_->handleBack()) return;
    }
    restoreHeader();
    // Anything detached makes this step complete; the code below is reached only from the bare
    // menu.
    if (hideAllComponentsInMenuGame() > 0) return;
    auto notify = preloader_.compoNotify();
    // A second step back while a notice is showing closes it and its mask instead of asking about
    // leaving.
    if (notify->visible() && notify->stage()) {
        notify->Hide();
        preloader_.hideMask();
        return;
    }
    preloader_.showMask();
    notify->ShowWithArgreeAndNoAgree(
        TextContentConstants::EXIT_APP, [this] { preloader_.agreeExitApp(); },
        [this] { preloader_.dontAgreeExitApp(); });
}

// With keep false the stored list is cleared, not replaced by an empty one, and the panel is still
// told. Rows that arrive before the friends panel exists are dropped.
void MenuGame::setFacebookFriendList(const nlohmann::json& rows, bool keep) {
    if (!compoMFriend_) return;
    compoMFriend_->facebookFriendIdArr = keep ? std::optional<nlohmann::json>(rows) : std::nullopt;
    compoMFriend_->getInfoFriendFB(keep);
}

// Creates the board on demand, so that the unread count can be stored before the player opens it.
// It is not added to listComponents_ here, which is how openPanel() knows that it still has to be
// placed and wired.
const std::shared_ptr<CompoThongBao>& MenuGame::compoThongBao() {
    if (!compoThongBao_) {
        compoThongBao_ = SocialPanels::makeCompoThongBao(preloader_);
        compoThongBao_->isIOS = PreLoader::isIOS();
        compoThongBao_->webPathImage = preloader_.webserviceInfo.imagePath();
    }
    return compoThongBao_;
}

}  // namespace shell
