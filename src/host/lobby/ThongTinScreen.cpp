/*
 * Shows the player's profile, game results and gold history in a panel supplied by the shell, and
 * sends profile changes back. Setup waits until the screen is on the stage; after that each tab
 * sends a web request whose reply handler fills the panel or opens a web page. The replies come
 * through callbacks, which check alive_ first because the screen may be gone by then. The web page
 * is shown by the shell and not as a child of this screen, so each way of leaving it has to hide
 * it explicitly.
 */
#include "host/lobby/ThongTinScreen.h"

#include "host/session/GameLoader.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/LobbyScreen.h"
#include "host/util/ShellLink.h"
#include "host/util/Widgets.h"
#include "kit/format/Format.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/IShellServices.h"

namespace host {

namespace {

namespace wire = runtime::wire;
using Json = nlohmann::json;

// Translates a game id into the number the panel's result rows use: 40 becomes 1 and 201 becomes
// 6. Ids without a case pass through unchanged.
int gameKind(int64_t gameId) {
    switch (gameId) {
        case 40: return 1;
        case 42: return 2;
        case 34: return 3;
        case 41: return 4;
        case 45: return 5;
        case 201: return 6;
        case 200: return 7;
        default: return static_cast<int>(gameId);
    }
}

int wholeNumber(const std::string& text) {
    // Wrapped as a JSON string so that form text follows the same conversion as values in a reply.
    return static_cast<int>(wire::int64FromAny(Json(text)));
}

bool lowerStartsWith(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

ThongTinScreen::ThongTinScreen() {
    setName("thongTinScreen");
    // Setup needs the stage size, so it waits for this event. The screen is added again at each
    // opening, and setUp_ keeps the panel and its listeners from being built twice.
    addWeakEventListener(*this, runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        if (!setUp_) setUp();
    });
}

// Clearing the flag first also stops a callback that runs while the page is being hidden; once the
// members are gone, the weak pointers held by the callbacks fail to lock.
ThongTinScreen::~ThongTinScreen() {
    *alive_ = false;
    // The shell may be ending first; its web view is then no longer ours to hide.
    if (ShellLink::shell() == shell) hidePage();
}

void ThongTinScreen::setUp() {
    setUp_ = true;
    // The stage size is turned into this screen's own units: 1920 pixels at a scale of 1.5 are
    // 1280. A scale of zero or less counts as 1, which keeps the divisions valid.
    const double sx = scaleX() > 0 ? scaleX() : 1, sy = scaleY() > 0 ? scaleY() : 1;
    const double width = stage()->stageWidth() / sx;
    const double height = stage()->stageHeight() / sy;
    widgets::box(*this, 0, 0, width, height, 0x0B1A33);

    // The panel and its close button are the shell's: without one the page stays empty.
    if (!shell) return;
    panel_ = shell->makeProfilePanel();
    // The tab buttons are used only once the panel reports that it is built, and isReady opens
    // loadDataThongTinScreen() from then on. The height is captured by value because setUp() may
    // have returned by that time.
    panel_->onBuilt([this, height] {
        isReady = true;
        panel_->alignUI(height);
        for (int i = 0; i < shell::IProfilePanel::TAB_COUNT; ++i)
            addWeakEventListener(panel_->tabButton(i), runtime::MouseEvent::CLICK,
                                 [this, i](runtime::Event&) { onTab(i); });
        auto& achievements = panel_->tabButton(TAB_ACHIEVEMENTS);
        achievements.setX(achievements.x() + 150);
    });
    panel_->onUpdate([this] { updateMyInfo(); });
    addChild(panel_->view());

    closeButton = shell->makeCloseButton(0xF57C00);
    closeButton->setName("ButtonClose_Orgrange");
    closeButton->setX(width - closeButton->width() - 20);
    closeButton->setY(20);
    addWeakEventListener(*closeButton, runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) { close(); });
    addChild(closeButton);

    auto title = widgets::text(TITLE, 60, 0xFFD54F, true, 500, runtime::TextFormatAlign::Center);
    title->setName("title");
    title->setHeight(70);
    // 500 is the width the text field was given above; on a width of 1280 the title starts at 390.
    title->setX((width - 500) / 2);
    title->setY(20);
    addChild(title);

    loaddingMC = runtime::ClipLibrary::create("Loading3_mc");
    loaddingMC->setName("loaddingMC");
    // Centred in the area below VIEW_Y of a 1280 by 720 layout. If VIEW_Y were 100 and the clip 40
    // high, y would be 390 and the middle 410, halfway between 100 and 720.
    loaddingMC->setX((1280 - loaddingMC->width()) / 2);
    loaddingMC->setY((720 + VIEW_Y - loaddingMC->height()) / 2);
    addChild(loaddingMC);
    showBusy(false);
    // The web view does not inherit this screen's scale, so its rectangle is converted with the
    // shell's scaling.
    viewPort = {shell->scaleHorizontal(VIEW_X), shell->scaleVertical(VIEW_Y),
                shell->scaleHorizontal(VIEW_WIDTH), shell->scaleVertical(VIEW_HEIGHT)};
    // An address that arrived before the panel existed was only stored by setAvatar(); it is
    // passed on here.
    if (!avatar_.empty()) panel_->setAvatar(avatar_);
}

void ThongTinScreen::setAvatar(const std::string& address) {
    avatar_ = address;
    if (panel_) panel_->setAvatar(address);
}

// Starts an opening afresh: clearing both flags makes the profile and the results be requested
// again. The tab is set directly because onTab() would play a click and would return early if the
// profile tab were already open. Before the panel is built this does nothing.
void ThongTinScreen::loadDataThongTinScreen() {
    if (!isReady) return;
    isLoadThongTin = false;
    isLoadThanhTich = false;
    panel_->activeTab(TAB_PROFILE);
    loadThongTin();
}

void ThongTinScreen::onTab(int index) {
    showBusy(false);
    const int open = panel_->currentIndex();
    // Pressing the gold history tab while it is open keeps its page; any other press hides it,
    // even one that then changes no tab.
    if (!(index == TAB_GOLD_HISTORY && open == TAB_GOLD_HISTORY))
        hidePage();
    if (index == open) return;
    shell->playSoundClick();
    // The panel must switch before the load starts, since loadURL() compares its current tab.
    panel_->activeTab(index);
    switch (index) {
        case TAB_PROFILE: loadThongTin(); break;
        case TAB_ACHIEVEMENTS: loadThanhTich(); break;
        case TAB_GOLD_HISTORY: loadHistoryGold(); break;
        default: break;
    }
}

// --- web service ---

bool ThongTinScreen::signedIn() const {
    return shell && shell->player();
}

// Gives 0 when there is no shell or nobody is signed in; the loaders check signedIn() before they
// use it.
double ThongTinScreen::userId() const {
    const auto player = shell ? shell->player() : std::nullopt;
    return player ? static_cast<double>(player->userId) : 0;
}

// The shell's template wins; the built-in one is used when the shell has none or an empty one.
std::string ThongTinScreen::templateOf(const char* key, const char* fallback) const {
    const std::string held = shell ? shell->apiTemplate(key) : "";
    return held.empty() ? fallback : held;
}

// Sends a request whose numbered placeholders are filled from values, then hands the reply to a
// method of this screen. The shell must exist, which callers ensure through signedIn(). A reply
// that arrives after the screen is gone is dropped.
void ThongTinScreen::call(const std::string& templ, std::vector<std::string> values,
                          void (ThongTinScreen::*onReply)(const std::string&)) {
    std::weak_ptr<bool> alive = alive_;
    shell->callWebService(shell->webServicePath(), templ, std::move(values),
                          [this, alive, onReply](const std::string& reply) {
                              if (alive.lock() && *alive.lock()) (this->*onReply)(reply);
                          });
}

void ThongTinScreen::startCover() {
    if (shell) shell->startCover();
}

void ThongTinScreen::endCover() {
    if (shell) shell->endCover();
}

void ThongTinScreen::notify(const std::string& text) {
    if (shell) shell->showNotify(text);
}

void ThongTinScreen::loadThongTin() {
    // The flag is set by the reply, whatever its status, so a refused request is not repeated
    // until loadDataThongTinScreen() clears it.
    if (isLoadThongTin || !signedIn()) return;
    startCover();
    const std::string uid = wire::numberText(userId());
    // The player's own id fills both places: for id 7 the fallback becomes
    // "userinfo&uid=7&uidget=7".
    call(templateOf("USER_FROFILE", "userinfo&uid={0}&uidget={1}"), {uid, uid},
         &ThongTinScreen::onProfileReply);
}

// Fills the panel from the first row of data. A client failure shows the server's message; a reply
// that can't be parsed, has status 0 or lacks a data array leaves the panel as it was. An empty
// array still reaches the panel, with blank values and no edit form.
void ThongTinScreen::onProfileReply(const std::string& reply) {
    isLoadThongTin = true;
    endCover();
    const auto parsed = wire::parse(reply);
    if (!parsed || !parsed->is_object()) return;
    const Json& json = *parsed;
    if (wire::int64FromAny(json, "status") == shell::IShellServices::WS_CLIENT_FAILURE) {
        notify(runtime::escapeHtmlText(wire::textFromAny(json, "message")));
        return;
    }
    if (wire::numberFromAny(json, "status") == 0) return;
    const Json* data = wire::at(json, "data");
    if (!data || !data->is_array()) return;

    int32_t account = 0;
    std::string guild, email, phone, fullName, address, identity, avatarUrl, time, vip;
    double gold = 0;
    int day = 0, month = 0, year = 0, category = 0;
    bool male = false;
    if (!data->empty()) {
        const Json& row = (*data)[0];
        account = static_cast<int32_t>(wire::int64FromAny(row, "puid"));
        category = static_cast<int>(wire::int64FromAny(row, "cat_user"));
        nickName = wire::textFromAny(row, "nick");
        // The amount comes with dots between the digits: "1.250.000" is read as 1250000.
        gold = wire::numberFromAny(Json(kit::Format::removeDot(wire::textFromAny(row, "gold"))));
        if (wire::int64FromAny(row, "assid") != 0) guild = wire::textFromAny(row, "assname");
        const auto birth = wire::textFromAny(row, "birth");
        // The date is day-month-year: "21-11-1990" has its dashes at 2 and 5 and gives 21, 11 and
        // 1990. With fewer than two dashes all three parts stay 0.
        size_t a = birth.find('-'), b = a == std::string::npos ? a : birth.find('-', a + 1);
        if (b != std::string::npos) {
            day = wholeNumber(birth.substr(0, a));
            month = wholeNumber(birth.substr(a + 1, b - a - 1));
            year = wholeNumber(birth.substr(b + 1));
        }
        email = wire::textFromAny(row, "pemail");
        phone = wire::textFromAny(row, "phone");
        male = wire::int64FromAny(row, "gender") != 0;
        const auto avatar = wire::textFromAny(row, "avatar");
        if (!avatar.empty()) avatarUrl = shell->imagePath() + avatar;
        fullName = wire::textFromAny(row, "fullname");
        identity = wire::textFromAny(row, "cmnd");
        address = wire::textFromAny(row, "addr");
        time = wire::textFromAny(row, "time");
        vip = wire::textFromAny(row, "vippoint");
    }
    // The form is offered while no phone is on record.
    const bool edit = !data->empty() && phone.empty();
    panel_->setUserInformation(nickName, gold, account, guild, day, month, year, male, email, phone,
                               category, fullName, address, identity, avatarUrl, edit, time, vip);
}

void ThongTinScreen::loadThanhTich() {
    if (isLoadThanhTich || !signedIn()) return;
    startCover();
    call(templateOf("THANH_TICH", "achievement&uid={0}"), {wire::numberText(userId())},
         &ThongTinScreen::onThanhTichReply);
}

void ThongTinScreen::onThanhTichReply(const std::string& reply) {
    isLoadThanhTich = true;
    endCover();
    if (reply.empty()) return;
    const auto parsed = wire::parse(reply);
    if (!parsed || !parsed->is_object()) return;
    if (wire::int64FromAny(*parsed, "status") == shell::IShellServices::WS_CLIENT_FAILURE) {
        notify(runtime::escapeHtmlText(wire::textFromAny(*parsed, "message")));
        return;
    }
    const Json* data = wire::at(*parsed, "data");
    if (!data || !data->is_array()) return;
    // The old rows are cleared only now, so an unusable or refused reply leaves them on the panel.
    panel_->clearContainerThanhTich();
    for (size_t i = 0; i < data->size(); ++i) {
        const Json& row = (*data)[i];
        const int64_t id = wire::int64FromAny(row, "id");
        // The Chắn games have no row on this screen.
        if (id == 44 || id == 250) continue;
        panel_->setThanhTichGame(gameKind(id), static_cast<int>(wire::int64FromAny(row, "win")),
                                 static_cast<int>(wire::int64FromAny(row, "even")),
                                 static_cast<int>(wire::int64FromAny(row, "lose")),
                                 static_cast<int>(wire::int64FromAny(row, "exp")),
                                 static_cast<int>(wire::int64FromAny(row, "level")),
                                 wire::textFromAny(row, "time"), i == 0);
    }
}

// --- gold history page ---

void ThongTinScreen::showBusy(bool busy) {
    // The clip exists only after setUp(). It is stopped when hidden, so it doesn't go on animating
    // unseen.
    if (!loaddingMC) return;
    loaddingMC->setVisible(busy);
    if (busy)
        loaddingMC->play();
    else
        loaddingMC->stop();
}

// There is no loaded flag here: the link is requested anew each time the tab is opened.
void ThongTinScreen::loadHistoryGold() {
    if (!signedIn()) return;
    showBusy(true);
    call(templateOf("GET_LINK_BY_TYPE", "getlinkbytype&uid={0}&type={1}"),
         {wire::numberText(userId()), GOLD_HISTORY_LINK}, &ThongTinScreen::onLinkReply);
}

void ThongTinScreen::onLinkReply(const std::string& reply) {
    endCover();
    const auto parsed = wire::parse(reply);
    if (!parsed || !parsed->is_object() || !wire::isOne(wire::member(*parsed, "status"))) return;
    loadURL(wire::textFromAny(wire::firstData(*parsed), "url"));
}

bool ThongTinScreen::isPageAllowed(const std::string& url) const {
    return (lowerStartsWith(url, "https://") && url.size() > 8) ||
           (shell && shell->isPortalPage(url));
}

void ThongTinScreen::loadURL(const std::string& url) {
    // The player may have changed tabs while the link was being fetched; the page would then cover
    // the wrong tab.
    if (!panel_ || panel_->currentIndex() != TAB_GOLD_HISTORY) return;
    hidePage();
    if (!isPageAllowed(url)) {
        showBusy(false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const auto loaded = [this, alive] {
        if (alive.lock() && *alive.lock()) showBusy(false);
    };
    if (!shell || !shell->showWebView(viewPort, loaded)) {
        showBusy(false);
        return;
    }
    shell->playSoundClick();
    // Set only after the shell agreed to show the view, so that hidePage() hides a page this
    // screen opened and no other.
    pageShown_ = true;
    showBusy(true);
    shell->loadWebViewURL(url);
}

// Can be called repeatedly. The flag is cleared before the shell is told, so a nested call returns
// at once.
void ThongTinScreen::hidePage() {
    if (!pageShown_) return;
    pageShown_ = false;
    if (shell) shell->hideWebView();
}

// --- profile update ---

void ThongTinScreen::updateMyInfo() {
    auto& panel = *panel_;
    // signedIn() also guarantees a shell, which the rest of this method uses without checking.
    if (panel.isShowInfo() || !signedIn()) return;
    const auto text = [&panel](const char* name) {
        // A field the panel doesn't have reads as empty, so a required one counts as not filled
        // in.
        const auto f = panel.field(name);
        return f ? f->text() : std::string();
    };
    shell->playSoundClick();
    // The prefix is looked for anywhere in the nickname, which comes from the last profile reply
    // or a later guest update. The result picks the request and how its reply is handled.
    const bool guest = nickName.find(shell->guestPrefix()) != std::string::npos;
    const std::string fullName = kit::Format::trim(text("txtName"));
    // Only the first problem found is reported. The date is validated after its parts are known to
    // be filled in, and the name is trimmed before it is tested.
    const char* problem = nullptr;
    if (fullName.empty())
        problem = EMPTY_NAME;
    else if (fullName.find_first_of("<>") != std::string::npos)
        problem = SPECIAL_NAME;
    else if (text("txtDate").empty() || text("txtMonth").empty() || text("txtYear").empty())
        problem = EMPTY_BIRTH;
    else if (text("txtPhone").empty())
        problem = EMPTY_PHONE;
    else if (!panel.checkValidDateTime())
        problem = BAD_DATE;
    if (problem) {
        notify(problem);
        return;
    }
    // Kept aside: the stored birth date changes only when the server accepts it.
    const std::string birth = panel.getInputBirthday(false);
    const std::string uid = wire::numberText(userId());
    const std::string nick = text("txtNickname");
    const std::string pass = text("txtPass");
    const std::string phone = shell->escape(text("txtPhone"));
    const std::string name = shell->encodeToByteString(fullName);
    std::string templ;
    std::vector<std::string> values;
    if (guest) {
        templ = templateOf("UPDATE_RANDOM_ACCOUNT_INFO",
                           "updateNPEP&uid={0}&nick={1}&pass={2}&email={3}&phone={4}&birth={5}"
                           "&gender={6}&fullname={7}&address={8}&identity={9}");
        // The values must follow the placeholder numbers, so unused ones are sent as empty text:
        // the full name is value 7 here but value 1 in the other request.
        values = {uid, shell->escape(nick), shell->encodeToByteString(pass), "", phone,
                  shell->escape(birth), "", name, "", ""};
    } else {
        templ = templateOf("UPDARE_FROFILE",
                           "updateprofile&uid={0}&fullname={1}&gender={2}&birth={3}&email={4}"
                           "&phone={5}&address={6}&identity={7}");
        values = {uid, name, "", shell->escape(birth), "", phone, "", ""};
    }
    startCover();
    std::weak_ptr<bool> alive = alive_;
    // Not sent through call(), because the reply handler also needs what was typed. Those values
    // are copied, as the form can change before the reply arrives.
    shell->callWebService(shell->webServicePath(), templ, std::move(values),
                          [this, alive, guest, nick, pass, birth](const std::string& r) {
                              if (alive.lock() && *alive.lock())
                                  onUpdateReply(r, guest, nick, pass, birth);
                          });
}

// A reply that isn't a JSON object is treated as an empty one: it has no status 1, so it ends in
// the general failure notice.
void ThongTinScreen::onUpdateReply(const std::string& reply, bool guest, const std::string& nick,
                                   const std::string& pass, const std::string& birth) {
    endCover();
    const auto parsed = wire::parse(reply);
    const Json empty = Json::object();
    const Json& json = parsed && parsed->is_object() ? *parsed : empty;
    // The notice popup reads HTML: the server's text is shown as it is.
    const std::string message =
        runtime::escapeHtmlText(wire::textFromAny(wire::member(json, "message")));
    // Only status 1 is an accepted update; anything else keeps what is stored.
    if (!wire::isOne(wire::member(json, "status"))) {
        notify(message.empty() ? "Cập nhật thông tin không thành công." : message);
        return;
    }
    // Signed out while the request was on its way: nothing of the account is left to update.
    if (!shell || !shell->player()) return;
    if (guest) {
        // The new name replaces the guest one here too, so the next update is judged by it.
        nickName = nick;
        shell->guestAccountNamed(nick, pass, wire::textFromAny(wire::firstData(json), "pass"));
        // The player is read again after the shell took the new account, so the lobby's bar gets
        // the current name and coins.
        const auto info = shell->player();
        if (info && gameLoader && gameLoader->lobbyScreen &&
            gameLoader->lobbyScreen->compoBottomControlBar) {
            gameLoader->lobbyScreen->compoBottomControlBar->setNickName(info->nickName);
            gameLoader->lobbyScreen->compoBottomControlBar->setCoin(info->coin);
        }
    }
    // Passes on the date that was sent, not what the form holds by now.
    shell->birthUpdated(birth);
    panel_->refreshMyInfoAfterUpdate();
    notify(message);
}

// Hides the screen but keeps it and its panel for the next opening. The web page needs its own
// call, since hiding the screen does not hide it.
void ThongTinScreen::close() {
    setVisible(false);
    hidePage();
}

}  // namespace host
