/*
 * Builds the guild popup once and steers it between its top tabs, the last of which shows another
 * guild and has no slot in the bar. centreOn() has to come first, since it triggers build(), and
 * show() and showBangKhac() do nothing before that. Two indexes hold the navigation: the bar's
 * currentActiveIndex, and lastActiveIndexFromShowBangKhac, the tab to return to from another
 * guild. handleBack switches with them between closing the popup and going back to that tab. The
 * pages share the popup's startLoad() and endLoad().
 */
#include "shell/screens/guild/PopupBangHoi.h"

#include <ctime>

#include "runtime/display/Bitmap.h"
#include "shell/PreLoader.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/screens/notices/CompoThongBao.h"
#include "shell/screens/guild/AssInfo.h"
#include "shell/screens/guild/FindGuild_mc.h"
#include "shell/screens/guild/SubMenuContent.h"

namespace shell {

PopupBangHoi::PopupBangHoi(PreLoader& preloader) : preloader_(preloader) {
    setName("popUpBangHoi");
    setVisible(false);
    handleBack = [this] { return normalBack(); };
}

PopupBangHoi::~PopupBangHoi() = default;

int PopupBangHoi::currentMonth() {
    const auto now = static_cast<std::time_t>(CompoThongBao::wallClockMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, so January gives 1.
    return local.tm_mon + 1;
}

std::string PopupBangHoi::monthTitle(const char* head, int monthFromOne) {
    return head + std::to_string(monthFromOne);
}

void PopupBangHoi::centreOn(double scale, double /*screenWidth*/, double screenHeight) {
    // A scale of zero or less would make the division below meaningless, so 1 stands in for it.
    scale_ = scale > 0 ? scale : 1;
    setScaleX(scale_);
    setScaleY(scale_);
    setX(0);
    setY(0);
    if (!built()) {
        // The height in the popup's own units: a screen 1440 high at scale 2 gives 720. Pages are
        // laid out from it once; later calls change just the scale.
        height_ = screenHeight / scale_;
        build();
    }
}

void PopupBangHoi::startLoad() {
    // Measured in screen units, unlike the band in build(): on a screen 1440 high it is twice
    // TITLE_BAND. The loading area starts below it, leaving the title band uncovered.
    const double band = TITLE_BAND / 720 * preloader_.fullScreenHeight();
    preloader_.startLoad(0, band, preloader_.fullScreenWidth(),
                         preloader_.fullScreenHeight() - band, preloader_.numChildren() - 1,
                         LOADING_TIME_OUT);
}

void PopupBangHoi::endLoad() {
    preloader_.endLoad();
}

// Null before build(), for an unknown name, and for a page that is no container, such as the guild
// search.
std::shared_ptr<SubMenuBangHoi> PopupBangHoi::subMenu(const std::string& name) const {
    return header_ ? std::dynamic_pointer_cast<SubMenuBangHoi>(header_->getSubMenu(name)) : nullptr;
}

// The order of the header_->addHeaderItem() calls fixes the tab indexes that the TOP_ constants
// are compared with, so a tab moved or inserted here means changing those too.
void PopupBangHoi::build() {
    if (preloader_.backgroundInCompoBMD) {
        background_ = std::make_shared<runtime::Bitmap>(preloader_.backgroundInCompoBMD);
        background_->setName("background");
        background_->setWidth(1280);
        background_->setHeight(height_);
        addChild(background_);
    } else {
        graphics().beginFill(0x13284A);
        graphics().drawRect(0, 0, 1280, height_);
        graphics().endFill();
    }
    const double band = TITLE_BAND / 720 * height_;
    const double barHeight = 70;
    header_ = std::make_shared<PopupBangHoiHeader>(1280 - CLOSE_STRIP / 720 * height_, barHeight);
    // The bar's bottom edge meets the lower edge of the title band, where the pages begin.
    header_->setY(band - barHeight);
    // playSoundClick is read at the tap, so it may be set after the popup is built. The sub-tab
    // bars get a copy of this same callback.
    header_->onTap = [this] {
        if (playSoundClick) playSoundClick();
    };
    addChild(header_);

    // Margins of 10 on the left and 7 on the right leave pages 1263 wide; pageH also gives up the
    // 66 of the sub-tab bar.
    const double x = 10, w = 1280 - 10 - 7, h = height_ - band - 7;
    const double pageH = h - SubMenuHeader::headerHeight;
    auto start = [this] { startLoad(); };
    auto end = [this] { endLoad(); };
    auto container = [&](const std::string& name) {
        auto made = std::make_shared<SubMenuBangHoi>(name, w, h);
        made->setX(x);
        made->setY(band);
        made->header().onTap = header_->onTap;
        addChild(made);
        return made;
    };
    auto list = [&](const std::string& code, const std::string& name = "") {
        auto made = std::make_shared<SubMenuContent>(preloader_, code, w, pageH, start, end);
        // Must come before the page is added to a bar, since the tab copies the name.
        // showBangKhac() finds its pages by these names.
        if (!name.empty()) made->setName(name);
        return made;
    };
    const int month = currentMonth();

    bangToi_ = container("subMenuBangToi");
    auto ownInfo = std::make_shared<AssInfo>(preloader_, w, pageH, start, end);
    ownInfo->addEventListener(AssInfo::LEAVE_ASS, [this](runtime::Event&) { onLeaveAss(); });
    bangToi_->addHeaderItem("Thông tin", ownInfo);
    bangToi_->addHeaderItem(monthTitle("Top tháng ", month), list("TOP_THANG_BANG", "topbang"));
    bangToi_->addHeaderItem("Thảo luận",
                            std::make_shared<AssDiscuss>(preloader_, w, pageH, start, end));
    ownFindUser_ = list("TIM_BAN");
    bangToi_->addHeaderItem(FIND_MEMBER, ownFindUser_);
    // Has to stay the last sub-tab: show() takes the last index to be the owner page when it moves
    // the selection off it.
    bangToi_->addHeaderItem("Bang chủ",
                            std::make_shared<AssOwner>(preloader_, w, pageH, start, end));
    header_->addHeaderItem("Bang tôi", bangToi_);

    auto manh = container("subMenuBangManh");
    manh->addHeaderItem(monthTitle("Top bang mạnh tháng ", month), list("BANG_MANH"));
    manh->addHeaderItem("Top bang mạnh trong ngày", list("BANG_MANH_NGAY"));
    header_->addHeaderItem("Bang mạnh", manh);

    auto top = container("subMenuTopBang");
    top->addHeaderItem("Đại bang", list("DAI_BANG"));
    top->addHeaderItem("Phú bang", list("PHU_BANG"));
    header_->addHeaderItem("Top bang", top);

    // Given the full height h, because this page has no sub-tab bar above it.
    findGuild_ = std::make_shared<FindGuild_mc>(preloader_, w, h, *header_);
    findGuild_->setName("subMenuTimBang");
    findGuild_->setX(x);
    findGuild_->setY(band);
    findGuild_->startLoadScene = start;
    findGuild_->endLoad = end;
    addChild(findGuild_);
    header_->addHeaderItem("Tìm bang", findGuild_);

    bangKhac_ = container("subMenuBangKhac");
    auto otherInfo = std::make_shared<AssInfo>(preloader_, w, pageH, start, end);
    // The card's sub-tab takes the guild's name as its title once that guild has loaded.
    otherInfo->onLoaded = [this](const std::string& name) { changeTitleBangKhac(name); };
    bangKhac_->addHeaderItem("Thông tin", otherInfo);
    bangKhac_->addHeaderItem(monthTitle("Top tháng ", month), list("TOP_THANG_BANG", "topbang"));
    bangKhac_->addHeaderItem("Thảo luận",
                             std::make_shared<AssDiscuss>(preloader_, w, pageH, start, end));
    bangKhac_->addHeaderItem(FIND_MEMBER, list("TIM_BAN", "FindFreind"));
    // Hidden, with an empty title, so it takes no slot; showBangKhac() activates it by name.
    header_->addHeaderItem("", bangKhac_, -1, false);
    // The tab bar stays above the pages.
    setChildIndex(header_.get(), numChildren() - 1);
}

void PopupBangHoi::show() {
    if (!built()) return;
    if (header_->currentActiveIndex < 0) header_->currentActiveIndex = TOP_BANG_TOI;
    const auto& record = preloader_.loginInfo;
    // Without a guild the player's own tab goes away, and a selection resting on it moves to the
    // next one.
    if (!record || record->associationId == 0) {
        header_->hideTab("subMenuBangToi");
        if (header_->currentActiveIndex == TOP_BANG_TOI)
            header_->currentActiveIndex = TOP_BANG_MANH;
    } else {
        header_->showTab("subMenuBangToi");
        auto& sub = bangToi_->header();
        if (record->isOwner) {
            sub.showTab("assOwner");
        } else {
            sub.hideTab("assOwner");
            // hideTab() does not move the selection, so it is done here: with five sub-tabs, index
            // 4 becomes 3.
            if (sub.currentActiveIndex == sub.tabCount() - 1)
                sub.currentActiveIndex = sub.tabCount() - 2;
        }
    }
    setVisible(true);
    // A popup closed on another guild's page reopens on the ordinary tab remembered from before
    // it.
    const int top = header_->currentActiveIndex == TOP_BANG_KHAC ? lastActiveIndexFromShowBangKhac
                                                                 : header_->currentActiveIndex;
    header_->activeTabIndex(top, true);
    if (auto* menu = parent()) menu->setChildIndex(this, menu->numChildren() - 1);
    lastActiveIndexFromShowBangKhac = header_->currentActiveIndex;
    // A back step to the previous tab may be left over from another guild's page; after a fresh
    // opening, back closes the popup.
    handleBack = [this] { return normalBack(); };
    if (showCloseButton) showCloseButton();
}

// Returns false because the popup closes; backFromBangKhac() returns true because it stays open.
bool PopupBangHoi::normalBack() {
    endLoad();
    if (built()) {
        // Read before the active page is hidden, since hiding it would clear the very flag tested.
        // On another guild's page the remembered tab is kept.
        if (!bangKhac_->visible()) lastActiveIndexFromShowBangKhac = header_->currentActiveIndex;
        // The bar's index stays, so the next show() can open the same tab.
        if (auto active = header_->getSubMenuByIndex(header_->currentActiveIndex)) active->hide();
    }
    setVisible(false);
    return false;
}

bool PopupBangHoi::backFromBangKhac() {
    // Without reload, so the player finds the tab as he left it, search results included.
    header_->activeTabIndex(lastActiveIndexFromShowBangKhac, false);
    handleBack = [this] { return normalBack(); };
    return true;
}

void PopupBangHoi::showBangKhac(int assid) {
    if (!built()) return;
    // In an open popup, back returns to the tab the player came from. Otherwise show() opens it
    // first and sets back to close it.
    if (visible() && parent()) {
        handleBack = [this] { return backFromBangKhac(); };
    } else {
        show();
    }
    // Opening guild 20 from guild 15, itself opened from the search at index 3, keeps 3, so a
    // single back leads to the search.
    lastActiveIndexFromShowBangKhac = header_->currentActiveIndex == TOP_BANG_KHAC
                                          ? lastActiveIndexFromShowBangKhac
                                          : header_->currentActiveIndex;
    // The ids must be in place before the activation below, which makes the selected page load. A
    // page added to this tab that depends on the guild needs its name in this list.
    for (const char* name : {"assInfo", "assDiscuss", "FindFreind", "topbang"})
        if (auto page = bangKhac_->getSubMenu(name)) page->setAssID(assid);
    // Set directly, without activating anything: the container's show() then opens the guild's
    // card.
    bangKhac_->header().currentActiveIndex = 0;
    header_->activeTabName("subMenuBangKhac", true);
}

void PopupBangHoi::changeTitleBangKhac(const std::string& name) {
    if (bangKhac_) bangKhac_->changeHeaderTitle("assInfo", name);
}

void PopupBangHoi::updateAvatarAss(const std::string& url) {
    if (auto card = page<AssInfo>("subMenuBangToi", "assInfo")) card->setAvatar(url);
}

void PopupBangHoi::loadAssOwnerURL(const std::string& url) {
    auto owner = page<AssOwner>("subMenuBangToi", "assOwner");
    // An address may arrive after the player has turned away; it is then dropped. The test on the
    // page itself is enough because hiding a container hides its selected page as well.
    if (owner && owner->visible()) owner->loadURL(url);
}

void PopupBangHoi::loadAssDiscussURL(const std::string& url) {
    // Both guild tabs have a discussion page, and the active top tab decides which one the address
    // is for.
    const bool own = header_ && header_->currentActiveIndex == TOP_BANG_TOI;
    auto discuss = page<AssDiscuss>(own ? "subMenuBangToi" : "subMenuBangKhac", "assDiscuss");
    if (discuss && discuss->visible()) discuss->loadURL(url);
}

void PopupBangHoi::onLeaveAss() {
    const bool wasActive = header_->currentActiveIndex == TOP_BANG_TOI;
    header_->hideTab("subMenuBangToi");
    // Hiding the tab leaves the bar's index on it, so another is activated, but only if the player
    // was there; on any other tab he stays where he is.
    if (wasActive) header_->activeTabIndex(TOP_BANG_MANH, true);
}

void PopupBangHoi::clearAllContent() {
    if (!built()) return;
    for (const auto& container : {bangToi_, bangKhac_}) {
        if (auto card = std::dynamic_pointer_cast<AssInfo>(container->getSubMenu("assInfo")))
            card->clear();
        // The cast picks out the list pages and passes over the card and the web pages.
        for (int i = 0; i < container->header().tabCount(); ++i)
            if (auto list = std::dynamic_pointer_cast<SubMenuContent>(
                    container->header().getSubMenuByIndex(i)))
                list->clearContainer();
    }
    for (const char* name : {"subMenuBangManh", "subMenuTopBang"})
        if (auto container = subMenu(name))
            for (int i = 0; i < container->header().tabCount(); ++i)
                if (auto list = std::dynamic_pointer_cast<SubMenuContent>(
                        container->header().getSubMenuByIndex(i)))
                    list->clearContainer();
    // Also drops a search still in flight and ends its loading state.
    findGuild_->reset();
    // Back to -1, the player's own guild, so no id of a guild viewed earlier remains on these
    // pages.
    for (const char* name : {"assInfo", "assDiscuss", "FindFreind", "topbang"})
        if (auto page = bangKhac_->getSubMenu(name)) page->setAssID(-1);
}

}  // namespace shell
