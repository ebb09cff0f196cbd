/*
 * Fetches the player's profile, achievements and guild through the preloader's actions, converts
 * the loosely typed JSON fields and hands them to a CompoThongTin panel for display. The panel is
 * created when the screen first reaches the stage and calls back through the functions set on it;
 * until initEvent has run, loadDataThongTinScreen does nothing. A tab click goes through onTab,
 * which requests data not yet marked in loaded_, and the reply lands in the matching handler. The
 * gold-history tab asks for a link instead, and loadURL opens an address in a web view. Reply
 * handlers test a weak copy of alive_ before touching the screen.
 */
#include "shell/screens/profile/ThongTinScreen.h"

#include <cmath>

#include "kit/popups/CompoNotify.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/ShellButton.h"
#include "shell/screens/login/AccountPanel.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/profile/CompoThongTin.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

using namespace runtime::wire;

// Escaped so that markup characters in the server's text are not read as HTML when the message is
// displayed.
std::string serverMessage(const nlohmann::json& reply) {
    return runtime::escapeHtmlText(textFromAny(reply, "message"));
}

// Turns a server game id into the panel's row number. Ids 250 and 44 share row 8, and an id not
// listed is used as the row itself, so 34 gives 3 while 9 stays 9.
int achievementRow(int gameId) {
    switch (gameId) {
        case 40: return 1;
        case 42: return 2;
        case 34: return 3;
        case 41: return 4;
        case 45: return 5;
        case 201: return 6;
        case 200: return 7;
        case 250:
        case 44: return 8;
        default: return gameId;
    }
}

}  // namespace

ThongTinScreen::ThongTinScreen(PreLoader& preloader) : preloader_(preloader) {
    setName("thongTinScreen");
    loading_ = std::make_shared<runtime::Sprite>();
    loading_->setName("loading");
    loading_->graphics().beginFill(0x7048E8, 0.8);
    loading_->graphics().drawCircle(0, 0, 30);
    loading_->graphics().endFill();
    loading_->setX(640);
    // Centres the mark in the area below the tabs, which runs from 183 to 720: 183 + 537 / 2 =
    // 451.5.
    loading_->setY(183 + (720 - 183) / 2.0);
    loading_->setVisible(false);
    loading_->setMouseEnabled(false);
    addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        // The event fires again whenever the screen is put back on the stage; the existing panel
        // and its state are then kept.
        if (panel_) return;
        panel_ = std::make_shared<CompoThongTin>();
        panel_->preLoader = &preloader_;
        panel_->initEvent = [this] { initEvent(); };
        panel_->updateMyInfo = [this] { updateMyInfo(); };
        panel_->showConfirmLeaveBang = [this] { confirmLeave(); };
        addChild(panel_);
        // Added after the panel so that the loading mark is drawn above it.
        addChild(loading_);
    });
}

ThongTinScreen::~ThongTinScreen() = default;

// Must run once per panel: a second call would add a second set of click listeners and move the
// achievements button another 150 units.
void ThongTinScreen::initEvent() {
    ready_ = true;
    // The screen height is divided by the scale to get design units; a scale of zero or less
    // counts as 1, which avoids a division by zero.
    const double scale = preloader_.appScaleSize > 0 ? preloader_.appScaleSize : 1;
    panel_->alignUI(preloader_.fullScreenHeight() / scale);
    const std::shared_ptr<ShellButton> buttons[] = {panel_->btnThongTin, panel_->btnThanhTich,
                                                    panel_->btnBangHoi, panel_->btnHistoryGold};
    for (int i = 0; i < 4; ++i)
        buttons[i]->addEventListener(runtime::MouseEvent::CLICK,
                                     [this, i](runtime::Event&) { onTab(i); });
    panel_->btnThanhTich->setX(panel_->btnThanhTich->x() + 150);
}

// Starts the screen afresh: with the flags cleared, each data tab is fetched again when next
// opened. The profile is requested directly because onTab ignores a click on the tab already
// current.
void ThongTinScreen::loadDataThongTinScreen() {
    if (!ready_) return;
    for (bool& loaded : loaded_)
        loaded = false;
    panel_->activeTab(0);
    requestProfile();
}

void ThongTinScreen::setAvatar(const std::string& address) {
    if (panel_) panel_->setAvatar(address);
}

void ThongTinScreen::stopLoading() {
    loading_->setVisible(false);
}

void ThongTinScreen::onTab(int tab) {
    // Comes before the same-tab return, so clicking the current tab also clears the loading mark.
    stopLoading();
    auto* view = preloader_.webViewController.get();
    // The web view is hidden on every tab click except one on the history tab while it is already
    // current, which leaves the open page alone.
    if (view && view->isShowing() && !(tab == 3 && panel_->currentIndex == 3)) view->hide();
    if (tab == panel_->currentIndex) return;
    preloader_.playSoundClick();
    panel_->activeTab(tab);
    if (tab == 0 && !loaded_[0]) requestProfile();
    if (tab == 1 && !loaded_[1]) requestAchievements();
    if (tab == 2 && !loaded_[2]) requestGuild();
    // No loaded flag is consulted here: a fresh link is requested each time this tab is entered,
    // and the mark stays on until stopLoading.
    if (tab == 3) {
        loading_->setVisible(true);
        preloader_.getLinkController->callWSGetLink("LichSuGold");
    }
}

void ThongTinScreen::request(const char* key, std::vector<std::string> values,
                             void (ThongTinScreen::*onReply)(const nlohmann::json&)) {
    preloader_.startActionLoad();
    // The token lives as long as the screen, so once the screen is destroyed lock() fails and the
    // reply is dropped without using the dangling this.
    std::weak_ptr<bool> alive = alive_;
    preloader_.callAction(
        key, std::move(values),
        [this, alive, onReply](const nlohmann::json& reply) {
            if (alive.lock()) (this->*onReply)(reply);
        },
        [this] { preloader_.endLoad(); });
}

void ThongTinScreen::requestProfile() {
    // Without a login nothing is sent and the loaded flag stays false, so opening the tab later
    // tries again.
    if (!preloader_.loginInfo) return;
    const std::string uid = std::to_string(preloader_.loginInfo->userId);
    request("USER_FROFILE", {uid, uid}, &ThongTinScreen::onProfile);
}

void ThongTinScreen::requestAchievements() {
    if (!preloader_.loginInfo) return;
    request("THANH_TICH", {std::to_string(preloader_.loginInfo->userId)},
            &ThongTinScreen::onAchievements);
}

void ThongTinScreen::requestGuild() {
    if (!preloader_.loginInfo) return;
    request("INFO_ASS", {std::to_string(preloader_.loginInfo->associationId)},
            &ThongTinScreen::onGuild);
}

void ThongTinScreen::onProfile(const nlohmann::json& reply) {
    // Set before the status is looked at, so a refused reply also counts as loaded and is not
    // requested again until loadDataThongTinScreen clears the flags.
    loaded_[0] = true;
    if (int64FromAny(reply, "status") == 0) return;
    const auto& row = firstData(reply);
    if (!row.is_object()) {
        panel_->setUserInformation(nickName, 0, 0, "", 0, 0, 0, false, "", "", 0, "", "", "", "",
                                   false);
    } else {
        nickName = textFromAny(row, "nick");
        std::string gold = textFromAny(row, "gold");
        // Dots group the digits and would otherwise be read as a decimal point: "1.250.000"
        // becomes "1250000".
        std::erase(gold, '.');
        const bool inGuild = int64FromAny(member(row, "assid")) != 0;
        double day = 0, month = 0, year = 0;
        const std::string birth = textFromAny(row, "birth");
        // Splits day-month-year at the first two dashes. For "5-11-1990", a is 1 and b is 4,
        // giving 5, 11 and 1990. With a dash missing the later parts become 0, as does a part that
        // is not a finite number.
        const size_t a = birth.find('-'), b = birth.find('-', a == std::string::npos ? a : a + 1);
        const auto part = [&](size_t from, size_t to) {
            if (from == std::string::npos || from > birth.size()) return 0.0;
            const double n = numberFromAny(birth.substr(from, to == std::string::npos ? to : to - from));
            return std::isfinite(n) ? n : 0.0;
        };
        day = part(0, a);
        month = a == std::string::npos ? 0 : part(a + 1, b);
        year = b == std::string::npos ? 0 : part(b + 1, std::string::npos);
        const std::string updated = textFromAny(row, "isInfoUpdated");
        panel_->setUserInformation(
            nickName, numberFromAny(gold), static_cast<int32_t>(int32Wrapped(member(row, "puid"))),
            inGuild ? textFromAny(row, "assname") : "", day, month, year,
            int64FromAny(member(row, "gender")) != 0, textFromAny(row, "pemail"),
            textFromAny(row, "phone"), static_cast<int>(int32Wrapped(member(row, "cat_user"))),
            textFromAny(row, "fullname"), textFromAny(row, "addr"), textFromAny(row, "cmnd"),
            preloader_.urlGamePath.imagePath + textFromAny(row, "avatar"), updated == "0",
            textFromAny(row, "time"), textFromAny(row, "vippoint"));
    }
    // Done last, after the fields have been filled in, and also when the reply held no profile
    // row.
    if (preloader_.loginInfo && preloader_.loginInfo->isShowProtectAccount)
        panel_->scrollTabThongTinToBottom();
}

// Checks run in order and the first failure is notified and ends the call, so nothing is sent
// until all pass. A field absent from the current form state reads as empty text and fails like an
// unfilled one.
void ThongTinScreen::updateMyInfo() {
    preloader_.playSoundClick();
    if (panel_->isShowInfo || !preloader_.loginInfo) return;
    const auto text = [&](const char* name) {
        auto f = panel_->field(name);
        return f ? f->text() : std::string();
    };
    const std::string name = text("txtName");
    const std::string phone = text("txtPhone");
    if (name.empty()) return preloader_.showNotify(EMPTY_NAME);
    if (name.find_first_of("<>") != std::string::npos) return preloader_.showNotify(NAME_TAGS);
    if (text("txtDate").empty() || text("txtMonth").empty() || text("txtYear").empty())
        return preloader_.showNotify(NO_BIRTHDAY);
    if (phone.empty()) return preloader_.showNotify(NO_PHONE);
    if (!panel_->checkValidDateTime()) return preloader_.showNotify(BAD_DATE);
    // The prefix counts wherever it occurs in the nickname. The result is passed on to onUpdate,
    // which replaces nickName and so could not work it out again afterwards.
    const bool guest = nickName.find(preloader_.prefixRandomAcount) != std::string::npos;
    const std::string newNick = guest ? text("txtNickname") : "";
    const std::string newPass = guest ? text("txtPass") : "";
    if (guest) {
        // The new account's nick and password pass the checks of a registration.
        if (newNick.empty() || newPass.empty())
            return preloader_.showNotify(AccountPanel::FIELD_MISSING);
        if (StringUtils::checkUnicode(newPass))
            return preloader_.showNotify(AccountPanel::PASSWORD_HAS_ACCENTS);
    }
    // Kept apart until the server takes it: a refusal leaves the stored birthday as it was.
    const std::string birth = panel_->getInputBirthday(false);
    const std::string uid = std::to_string(preloader_.loginInfo->userId);
    const std::string fullName = StringUtils::encodeToByteString(name);
    // The two actions take differently ordered lists: ten values for a guest, with nick and
    // password, and the phone before the birthday; eight otherwise, with the birthday first.
    std::vector<std::string> values =
        guest ? std::vector<std::string>{uid, StringUtils::escape(newNick),
                                         StringUtils::encodeToByteString(newPass), "",
                                         StringUtils::escape(phone), StringUtils::escape(birth),
                                         "", fullName, "", ""}
              : std::vector<std::string>{uid, fullName, "", StringUtils::escape(birth), "",
                                         StringUtils::escape(phone), "", ""};
    preloader_.startActionLoad();
    std::weak_ptr<bool> alive = alive_;
    // Does not go through request() because onUpdate also needs the submitted values. They are
    // captured by copy, so typing in the form while the call is pending does not change what gets
    // stored.
    preloader_.callAction(
        guest ? "UPDATE_RANDOM_ACCOUNT_INFO" : "UPDARE_FROFILE", std::move(values),
        [this, alive, guest, newNick, newPass, birth](const nlohmann::json& reply) {
            if (alive.lock()) onUpdate(reply, guest, newNick, newPass, birth);
        },
        [this] { preloader_.endLoad(); });
}

void ThongTinScreen::onUpdate(const nlohmann::json& reply, bool guest, const std::string& newNick,
                              const std::string& newPass, const std::string& birth) {
    auto& info = preloader_.loginInfo;
    // Only status 1 is success. If the login has gone in the meantime, the message is still shown
    // but nothing is stored.
    if (int64FromAny(reply, "status") != 1 || !info) {
        preloader_.showNotify(serverMessage(reply));
        return;
    }
    if (guest) {
        nickName = newNick;
        info->nickName = newNick;
        // pass is the form returned by the server and rawPass the text typed. Both are written
        // before the login screen and menu are told to refresh.
        info->pass = textFromAny(firstData(reply), "pass");
        info->rawPass = newPass;
        InfoStoredOnClientManager::saveNickNameAndPass(newNick, newPass);
        InfoStoredOnClientManager::savePass(info->pass);
        if (preloader_.hasLoginScreen()) preloader_.loginScreen()->updateUserData();
        if (preloader_.hasMenuGame()) preloader_.menuGame()->refeshMyCoinAndName();
    }
    info->birth = birth;
    InfoStoredOnClientManager::saveStateUpdateInformation(birth);
    panel_->refreshMyInfoAfterUpdate();
    preloader_.showNotify(serverMessage(reply));
}

void ThongTinScreen::onAchievements(const nlohmann::json& reply) {
    loaded_[1] = true;
    // An empty reply leaves the rows already shown in place; a reply without a data array clears
    // them.
    if (reply.empty()) return;
    panel_->clearContainerThanhTich();
    bool first = true;
    for (const auto& row : arrayOrEmpty(member(reply, "data"))) {
        const auto n = [&](const char* key) {
            return static_cast<int>(int32Wrapped(member(row, key)));
        };
        // The first game in the reply is the selected one, whatever its row: if id 34 comes first,
        // row 3 is selected.
        panel_->setThanhTichGame(achievementRow(n("id")), n("win"), n("even"), n("lose"), n("exp"),
                                 n("level"), textFromAny(row, "time"), first);
        first = false;
    }
}

void ThongTinScreen::onGuild(const nlohmann::json& reply) {
    loaded_[2] = true;
    const auto& row = firstData(reply);
    if (!row.is_object()) {
        panel_->setGuildInformation("", 0, "0", 0, "", "", "", "", "");
        return;
    }
    std::string coin = textFromAny(row, "AssCoin");
    // The last five characters are cut before the dots go, since a dot may be among them:
    // "1.250.000.0000" becomes "1.250.000", then "1250000". Erasing first would leave "125000".
    // Text of five characters or fewer gives an empty string.
    coin = coin.size() > 5 ? coin.substr(0, coin.size() - 5) : "";
    std::erase(coin, '.');
    const std::string exp = member(row, "ExpNo").is_null() ? "0" : textFromAny(row, "ExpNo");
    const std::string created = textFromAny(row, "CreateDate");
    // The creation text is kept up to its first space, or whole if it has none, and the member
    // count reads like "12 / 50".
    panel_->setGuildInformation(
        textFromAny(row, "Name"), numberFromAny(coin), exp,
        static_cast<int>(int32Wrapped(member(row, "LevelNo"))), created.substr(0, created.find(' ')),
        textFromAny(row, "OwnerNickName"), textFromAny(row, "SubOwner"),
        std::to_string(int32Wrapped(member(row, "NumMember"))) + " / " +
            std::to_string(int32Wrapped(member(row, "Members"))),
        preloader_.urlGamePath.imagePath + "Avatar");
}

void ThongTinScreen::confirmLeave() {
    std::weak_ptr<bool> alive = alive_;
    preloader_.compoNotify()->ShowWithArgreeAndNoAgree(
        LEAVE_ASK,
        [this, alive] {
            // Checked again on confirmation, because the screen or the login may have gone while
            // the question was open.
            if (!alive.lock() || !preloader_.loginInfo) return;
            const std::string uid = std::to_string(preloader_.loginInfo->userId);
            preloader_.callAction(
                "LEAVE_ASS", {uid, uid},
                [this, alive](const nlohmann::json& reply) {
                    if (!alive.lock()) return;
                    // Status "0" is the refusal here; any other text takes the player out of the
                    // guild in the panel.
                    if (textFromAny(reply, "status") == "0")
                        preloader_.showNotify(serverMessage(reply));
                    else
                        panel_->leaveBangHoi();
                },
                {});
        },
        nullptr);
}

void ThongTinScreen::loadURL(const std::string& address) {
    // An address that arrives after the player has moved to another tab is dropped, so the page
    // does not cover that tab.
    if (!panel_ || panel_->currentIndex != 3 || !preloader_.webViewController) return;
    auto& view = *preloader_.webViewController;
    view.hide();
    preloader_.playSoundClick();
    // The design area below the tabs, 10 to 1272 across and 183 to 720 down, converted to screen
    // units for the web view.
    const runtime::Rectangle area{preloader_.getScaleHorizontal(10), preloader_.getScaleVertical(183),
                                  preloader_.getScaleHorizontal(1262),
                                  preloader_.getScaleVertical(537)};
    std::weak_ptr<bool> alive = alive_;
    // The view's event handler takes the loading mark down again, provided the screen still
    // exists.
    view.show(area, std::make_shared<const std::function<void(runtime::Event&)>>(
                        [this, alive](runtime::Event&) {
                            if (alive.lock()) stopLoading();
                        }));
    view.loadURL(address);
    loading_->setVisible(true);
}

}  // namespace shell
