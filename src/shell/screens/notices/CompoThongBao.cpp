/*
 * Runs a board of three tabs over two lists: events and news share the article list, and messages
 * have their own list with a detail view in the same place. selectTab() drops what is still
 * loading, switches the lists and sends a request, whose reply goes to bindingData() or
 * bindMessages() to build the rows. Opening a row hides its list, and handleBack() brings the list
 * back. itemSelected_ decides which half of the board the replies and back steps work on. The
 * display objects exist only after build(), which the first show() or selectTab() runs.
 */
#include "shell/screens/notices/CompoThongBao.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "kit/images/ImageLoader.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/MessageClip.h"
#include "shell/widgets/TextLine.h"
#include "shell/webpages/WebPageFrame.h"
#include "shell/screens/menu/CompoFunctionInMenu.h"
#include "shell/screens/notices/CompoEventDetail.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/support/SupportFrame.h"

namespace shell {

namespace {

using namespace runtime::wire;

// Halves up, as the board rounds ages.
int64_t roundHalfUp(double v) {
    // An age of 89.5 gives 90 and one of 89.4 gives 89.
    return static_cast<int64_t>(std::floor(v + 0.5));
}

// An empty text passes too, so the caller checks the length first.
bool digits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// One clock serves all boards, and it is read anew each time rows are bound, so the ages in a list
// are those of the moment it was filled.
std::function<int64_t()> CompoThongBao::wallClockMs = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
};

// Gives an age in hours and minutes for a recent date and the full date for an older one. A row
// dated 90 minutes before nowMs has 90 minutes, split into 1 hour and 30 minutes, and reads "cách
// đây 1 giờ 30 phút".
std::string CompoThongBao::parseDate(const std::string& cdate, int64_t nowMs) {
    // A date that is not the server's fourteen digits is shown as it came.
    if (cdate.size() < 14 || !digits(cdate.substr(0, 14))) return cdate;
    const std::string d = cdate.substr(0, 2), mo = cdate.substr(2, 2), y = cdate.substr(4, 4),
                      h = cdate.substr(8, 2), mi = cdate.substr(10, 2), s = cdate.substr(12, 2);
    const std::string full = d + "/" + mo + "/" + y + " " + h + ":" + mi + ":" + s;
    // mktime counts months from 0 and years from 1900, hence the two subtractions. The -1 for
    // daylight saving lets the library work out whether it applied at that local time.
    std::tm local{};
    local.tm_mday = std::atoi(d.c_str());
    local.tm_mon = std::atoi(mo.c_str()) - 1;
    local.tm_year = std::atoi(y.c_str()) - 1900;
    local.tm_hour = std::atoi(h.c_str());
    local.tm_min = std::atoi(mi.c_str());
    local.tm_sec = std::atoi(s.c_str());
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    if (at == static_cast<std::time_t>(-1)) return full;
    // The difference is taken without its sign, so a row stamped slightly ahead of this device's
    // clock still gets a small age instead of a negative one.
    const double age = std::fabs(static_cast<double>(nowMs) - static_cast<double>(at) * 1000.0);
    // The age is rounded to whole days, so the full date starts at half a day: 12 hours are 0.5
    // days and round up to 1. Just under that, 11 hours 59 minutes 50 seconds round to 720 minutes
    // and read as 12 hours 0 minutes.
    if (roundHalfUp(age / 86400000.0) >= 1) return full;
    const int64_t minutes = roundHalfUp(age / 60000.0);
    const int64_t hours = minutes / 60, rest = minutes % 60;
    if (hours > 0)
        return "cách đây " + std::to_string(hours) + " giờ " + std::to_string(rest) + " phút";
    // Below one hour the hour part is left out; an age of 20 seconds rounds to 0 minutes and is
    // shown as 0.
    return "cách đây " + std::to_string(rest) + " phút";
}

// Day and month are padded to two digits, so day 5 of month 3 starts the text with 0503 and the
// length stays at eight.
std::string CompoThongBao::dayText(int64_t nowMs) {
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%02d%02d%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

CompoThongBao::CompoThongBao(PreLoader& preloader) : preloader_(preloader) {
    setName("compoThongBao");
    // The two callbacks put the loading overlay up and take it off. The article overlay spans the
    // board from its top, tabs included.
    articleRequest_ = std::make_unique<WsList>(
        preloader_, WsList::Success::NotZero,
        [this] { startLoad(0, 0, boardWidth(), boardHeight(), numChildren() - 1); },
        [this] { endLoad(); });
    messageRequest_ = std::make_unique<WsList>(
        preloader_, WsList::Success::NotZero,
        [this] {
            // The tab strip stays free: a tab can be chosen while the list loads.
            startLoad(0, LIST_TOP, boardWidth(), boardHeight() - LIST_TOP, numChildren() - 1);
        },
        [this] { endLoad(); });
    // The detail request gets no overlay callbacks, so the message list stays as it is while a
    // message is fetched.
    detailRequest_ = std::make_unique<WsList>(preloader_, WsList::Success::NotZero);
}

CompoThongBao::~CompoThongBao() = default;

double CompoThongBao::boardWidth() const {
    return 1280;
}

// Turns the screen height into board units: a screen 720 high at scale 0.5 gives 1440. A scale of
// 0 or less counts as 1, which keeps the division valid.
double CompoThongBao::boardHeight() const {
    return preloader_.fullScreenHeight() / (scaleY() > 0 ? scaleY() : 1);
}

// Has to run before the first show(), since build() measures the board once with the scale set
// here and does not lay it out again. The two screen sizes are not needed for the placement.
void CompoThongBao::centreOn(double scale, double, double) {
    setScaleX(scale);
    setScaleY(scale);
    setX(0);
    setY(0);
}

// Runs once, on the first opening. Children are added from back to front, so the order of the
// addChild calls is also the order in which they cover each other.
void CompoThongBao::build() {
    if (built_) return;
    built_ = true;
    const double w = boardWidth(), h = boardHeight();
    // The top band stays open: the menu's title and close button show through it.
    const double top = 110;
    // Either kind of background goes in at index 0, under everything else, including a badge that
    // was made earlier.
    if (preloader_.backgroundInCompoBMD) {
        auto background = std::make_shared<runtime::Bitmap>(preloader_.backgroundInCompoBMD, true);
        background->setY(top);
        background->setWidth(w);
        background->setHeight(h - top);
        background->setName("bgThongBaoboard");
        addChildAt(background, 0);
    } else {
        auto background = std::make_shared<runtime::Shape>();
        background->graphics().beginFill(0x14213D);
        background->graphics().drawRect(0, top, w, h - top);
        background->graphics().endFill();
        background->setName("bgThongBaoboard");
        addChildAt(background, 0);
    }
    setMouseEnabled(true);
    const std::pair<const char*, const char*> tabs[] = {
        {"sukien", "SuKien_mc"}, {"tintuc", "TinTuc_mc"}, {"tinnhan", "TinNhan_mc"}};
    // Index i stands for tab i + 1, the numbering of EVENTS, NEWS and MESSAGES, so the order of
    // the table above must match those constants. The tabs stand at x 50, 450 and 850.
    for (int i = 0; i < 3; ++i) {
        auto clip = runtime::ClipLibrary::create(tabs[i].second);
        clip->setName(tabs[i].first);
        clip->setX(50 + 400 * i);
        clip->setY(TABS_Y);
        // With its children closed to the mouse, the whole clip is the target of a click,
        // whichever part of it is hit.
        clip->setMouseChildren(false);
        clip->setButtonMode(true);
        clip->addEventListener(runtime::MouseEvent::CLICK,
                               [this, i](runtime::Event&) { selectTab(i + 1); });
        addChild(clip);
        tabs_.push_back(clip);
    }
    marker_ = runtime::ClipLibrary::create("Muiten_mc");
    marker_->setName("Muiten_mc");
    // The marker stands over the tab strip, so it must not take the clicks meant for a tab.
    marker_->setMouseEnabled(false);
    marker_->setVisible(false);
    addChild(marker_);
    articles_ = std::make_shared<runtime::Sprite>();
    articles_->setName("CompoEventNewMC");
    articles_->setX(ARTICLE_X);
    articles_->setY(LIST_TOP);
    addChild(articles_);
    // The area leaves the same margin on both sides and 8 units below: 1240 wide, and 522 high on
    // a board 720 high. It stands exactly over the list it scrolls.
    articleScroll_ =
        std::make_shared<kit::IOSScrollArea>(w - 2 * ARTICLE_X, h - LIST_TOP - 8, false);
    articleScroll_->setX(ARTICLE_X);
    articleScroll_->setY(LIST_TOP);
    addChild(articleScroll_);
    articleScroll_->Initialize(kit::IOSScrollArea::VERTICAL, articles_);
    messagesList_ = std::make_shared<runtime::Sprite>();
    messagesList_->setName("CompoMessageNewMC");
    messagesList_->setX(MESSAGE_X);
    messagesList_->setY(LIST_TOP);
    addChild(messagesList_);
    messageScroll_ =
        std::make_shared<kit::IOSScrollArea>(w - 2 * MESSAGE_X, h - LIST_TOP - 8, false);
    messageScroll_->setX(MESSAGE_X);
    messageScroll_->setY(LIST_TOP);
    addChild(messageScroll_);
    messageScroll_->Initialize(kit::IOSScrollArea::VERTICAL, messagesList_);
    // The detail view shares the corner of the message list, so only one of the two may be visible
    // at a time; showDetailMessage() and handleBack() swap them.
    detailArea_ = std::make_shared<runtime::Sprite>();
    detailArea_->setName("detailArea");
    detailArea_->setX(MESSAGE_X);
    detailArea_->setY(LIST_TOP);
    detailArea_->setVisible(false);
    addChild(detailArea_);
    backInfo_btn = runtime::ClipLibrary::create("Back_btn");
    backInfo_btn->setName("backInfo_btn");
    backInfo_btn->setX(20);
    backInfo_btn->setY(20);
    backInfo_btn->setMouseChildren(false);
    backInfo_btn->setButtonMode(true);
    backInfo_btn->setVisible(false);
    backInfo_btn->addEventListener(runtime::MouseEvent::CLICK,
                                   [this](runtime::Event&) { onBackTo(); });
    addChild(backInfo_btn);
    // showNotification() may have made the badge before the board was built; the children added
    // since then would cover it.
    if (badge_) setChildIndex(badge_.get(), numChildren() - 1);
    for (auto* list : {articleScroll_.get(), messageScroll_.get()})
        list->setVisible(false);
    articles_->setVisible(false);
    messagesList_->setVisible(false);
}

// Tabs count from 1, so the vector index is one less. A number out of range, or any number before
// build(), gives null.
std::shared_ptr<runtime::MovieClip> CompoThongBao::tab(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(tabs_.size()) ? tabs_[tab - 1] : nullptr;
}

void CompoThongBao::show() {
    build();
    setVisible(true);
    selectTab(EVENTS);
}

// Each switch clears the old tab before it fills the new one: requests dropped, page and detail
// hidden, then the lists swapped and the new request sent. The first call always goes through for
// a valid tab, because itemSelected_ starts at NONE.
void CompoThongBao::selectTab(int tab) {
    build();
    if (tab < EVENTS || tab > MESSAGES || tab == itemSelected_) return;
    // Offsets of the marker from the left edge of each tab: the news tab at 450 puts it at 607.
    // Its y is 120 + 64 = 184, just above the lists at 190.
    static constexpr double MARKER_X[] = {100, 157, 197};
    for (size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i]->gotoAndStop(static_cast<int>(i) + 1 == tab ? 2 : 1);
    marker_->setX(tabs_[tab - 1]->x() + MARKER_X[tab - 1]);
    marker_->setY(TABS_Y + 64);
    marker_->setVisible(true);
    // What the tab left does not come back into the board.
    articleRequest_->drop();
    messageRequest_->drop();
    detailRequest_->drop();
    if (page_) page_->hide();
    detailArea_->setVisible(false);
    // Set before anything is loaded, because handleBack() and setStatusText(), which showMessage()
    // leads to, read it to know which tab they serve.
    itemSelected_ = tab;
    const bool articles = tab != MESSAGES;
    articles_->setVisible(articles);
    articleScroll_->setVisible(articles);
    articleScroll_->isActive = articles;
    messagesList_->setVisible(!articles);
    messageScroll_->setVisible(!articles);
    messageScroll_->isActive = !articles;
    if (message_txt) message_txt->setVisible(!articles && !message_txt->text().empty());
    // The two article tabs share one list: the rows of the other tab never stand under this one.
    if (articles) bindingData(nlohmann::json::array());
    if (tab == EVENTS) requestArticles("LIST_EVENT");
    if (tab == NEWS) requestArticles("LIST_NEWS");
    // The unread badges stay until a message is read.
    if (tab == MESSAGES) showMessage();
    showBack(false);
}

// The board's back button and the menu's close button take turns: one shows exactly when the other
// is hidden. Whichever appears is moved to the front of its parent, so nothing there covers it.
void CompoThongBao::showBack(bool on) {
    if (backInfo_btn) {
        backInfo_btn->setVisible(on);
        if (on) setChildIndex(backInfo_btn.get(), numChildren() - 1);
    }
    if (!preloader_.hasMenuGame()) return;
    if (auto& close = preloader_.menuGame()->btnClose) {
        close->setVisible(!on);
        if (!on && close->parent())
            close->parent()->setChildIndex(close.get(), close->parent()->numChildren() - 1);
    }
}

bool CompoThongBao::isBackInfoShown() const {
    return backInfo_btn && backInfo_btn->visible();
}

// ---- Events and news ----

void CompoThongBao::requestArticles(const char* key) {
    WsList::Handlers h;
    // Only a success fills the list. selectTab() has emptied it before the request, so after any
    // other outcome no old rows stand in it.
    h.onSuccess = [this](const nlohmann::json& reply) { bindingData(WsList::rows(reply)); };
    articleRequest_->send(key, {}, std::move(h));
}

// built_ is tested first because articles_ is null until build() has run.
bool CompoThongBao::articleListShown() const {
    return built_ && itemSelected_ != MESSAGES && articles_->visible();
}

// Replaces the whole list. Rows and links are stored in step, so one index finds both, and an
// empty array just clears the list.
void CompoThongBao::bindingData(const nlohmann::json& rows) {
    articles_->removeChildren();
    articles_->setY(LIST_TOP);
    articleRows_.clear();
    articleLinks_.clear();
    const int64_t now = wallClockMs();
    double y = 0;
    for (const auto& article : rows) {
        if (!article.is_object()) continue;
        // The index counts the rows kept, not the entries received: if the second of three entries
        // is no object, the third becomes row 1. Names, click handlers and links all use this
        // number.
        const size_t index = articleRows_.size();
        auto row = runtime::ClipLibrary::create("ItemEventRowNew");
        row->setName("article" + std::to_string(index));
        row->setY(y);
        row->setMouseChildren(false);
        row->setButtonMode(true);
        setChildText(row, "lbTitle", textFromAny(member(article, "title")));
        setChildText(row, "lbTime", parseDate(textFromAny(member(article, "cdate")), now));
        // The summary is the web service's own HTML.
        if (auto summary = row->getChildByName<runtime::TextField>("lbContent"))
            summary->setHtmlText(textFromAny(member(article, "summary")));
        row->addEventListener(runtime::MouseEvent::CLICK,
                              [this, index](runtime::Event&) { openArticle(index); });
        // The picture may fail long after the list was rebuilt. The weak pointer lets the row go
        // in the meantime, and the handler then does nothing.
        std::weak_ptr<runtime::MovieClip> weakRow = row;
        const auto noPicture = [weakRow] {
            auto r = weakRow.lock();
            if (!r) return;
            // Without a picture the title and the summary move left into the space it would have
            // taken.
            for (const char* name : {"lbTitle", "lbContent"})
                if (auto field = r->getChildByName(name)) field->setX(0);
            if (auto box = r->getChildByName("avatarContainer")) box->setVisible(false);
        };
        const std::string picture = textFromAny(member(article, "avatarurl"));
        // An article without a picture, or with the stock one, gets the layout without a picture
        // at once, and nothing is loaded for it.
        if (picture.empty() || picture == NO_PICTURE) {
            noPicture();
        } else if (auto box =
                       row->getChildByName<runtime::DisplayObjectContainer>("avatarContainer")) {
            AvatarPicture::loadOr(box, webPathImage + picture, ARTICLE_PICTURE, ARTICLE_PICTURE,
                                  [noPicture](const AvatarPicture::Holder&) { noPicture(); });
        }
        articles_->addChild(row);
        articleRows_.push_back(row);
        articleLinks_.push_back(textFromAny(member(article, "url")));
        // Each row starts where the last one ends, by its real height: rows 100 and 120 high put
        // the third at 220.
        y += row->height();
    }
}

// Hides the list and lays the page over its place, leaving the tabs free. The address is checked
// before anything changes, so after a refusal the list still stands.
void CompoThongBao::openArticle(size_t index) {
    if (index >= articleLinks_.size()) return;
    const std::string& url = articleLinks_[index];
    // Only a page of the portal (or https) is shown.
    if (!SupportFrame::isPageAllowed(url)) {
        preloader_.showNotify(PreLoader::CANNOT_LOAD_WS);
        return;
    }
    // The holder is made for the first article and reused. Its view port is in screen pixels, so
    // the list's top is scaled: 190 at scale 0.5 becomes 95. From x 10, a width of the screen less
    // 17 ends 7 pixels before the right edge.
    if (!page_) {
        const double scale = scaleY() > 0 ? scaleY() : 1;
        const double top = LIST_TOP * scale;
        page_ = std::make_shared<CompoEventDetail>(preloader_.webPageHost(), top,
                                                   preloader_.fullScreenWidth() - 17,
                                                   preloader_.fullScreenHeight() - top - 8);
        page_->setName("CompoEventDetail");
        page_->setVisible(false);
        addChild(page_);
    }
    articles_->setVisible(false);
    articleScroll_->setVisible(false);
    articleScroll_->isActive = false;
    page_->load(url);
    // The page goes to the front first, and showBack() then lifts the back button over it; the
    // other way round the page would cover the button.
    setChildIndex(page_.get(), numChildren() - 1);
    showBack(true);
}

// ---- Messages ----

void CompoThongBao::setStatusText(const std::string& text) {
    if (!message_txt) {
        // Wide enough for a server's sentence, on two lines at most: nothing of it is cut.
        message_txt = WebPageFrame::label("", 40, STATUS_WIDTH, 120);
        message_txt->setMultiline(true);
        message_txt->setWordWrap(true);
        message_txt->setName("message_txt");
        // Centred on the board: (1280 - 1100) / 2 = 90.
        message_txt->setX((boardWidth() - STATUS_WIDTH) / 2);
        message_txt->setY(boardHeight() * 0.3);
        addChild(message_txt);
    }
    message_txt->setText(text);
    // A text set while another tab is open is kept but stays hidden; selectTab() shows it when the
    // messages tab is chosen.
    message_txt->setVisible(!text.empty() && itemSelected_ == MESSAGES);
}

std::string CompoThongBao::statusText() const {
    return message_txt && message_txt->visible() ? message_txt->text() : "";
}

bool CompoThongBao::messageListShown() const {
    return built_ && itemSelected_ == MESSAGES && messagesList_->visible();
}

// Closes an open message and empties the list before asking, so old messages don't stand there as
// if they were the answer. userId must be set by then, since it goes out with the request along
// with today's date.
void CompoThongBao::showMessage() {
    setVisible(true);
    handleBack();
    bindMessages(nlohmann::json::array());
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) {
        setStatusText("");
        handleBack();
        bindMessages(WsList::rows(reply));
    };
    // A refusal leaves an empty list with the server's own sentence as the status text.
    h.onRefused = [this](const nlohmann::json& reply) {
        bindMessages(nlohmann::json::array());
        setStatusText(textFromAny(member(reply, "message")));
    };
    messageRequest_->send("MESSAGES", {std::to_string(userId), dayText(wallClockMs())},
                          std::move(h));
}

// Keeps a copy of each entry beside its row. Unlike the articles no entry is skipped, so messages_
// and messageRows_ always share the same index.
void CompoThongBao::bindMessages(const nlohmann::json& rows) {
    messages_.assign(rows.begin(), rows.end());
    messagesList_->removeChildren();
    messagesList_->setY(LIST_TOP);
    messageRows_.clear();
    const int64_t now = wallClockMs();
    double y = 0;
    for (size_t i = 0; i < messages_.size(); ++i) {
        const auto& message = messages_[i];
        auto row =
            MessageClip::row("ItemMessageRowNew", "message" + std::to_string(i), y,
                             textFromAny(member(message, "n")), textFromAny(member(message, "t")),
                             parseDate(textFromAny(member(message, "cdate")), now));
        // Frame 1 marks an unread message and frame 2 a read one; openMessage() moves the icon to
        // frame 2.
        if (auto icon = row->getChildByName<runtime::MovieClip>("iconStatus_mc"))
            icon->gotoAndStop(int64FromAny(member(message, "isread")) == 0 ? 1 : 2);
        row->addEventListener(runtime::MouseEvent::CLICK,
                              [this, i](runtime::Event&) { openMessage(i); });
        messagesList_->addChild(row);
        messageRows_.push_back(row);
        y += row->height();
    }
}

// The message counts as read from the tap on, before the server answers. Its stored entry changes
// as well, so a second tap doesn't lower the count again: with 3 unread, the first tap gives 2 and
// the second leaves it there.
void CompoThongBao::openMessage(size_t index) {
    if (index >= messages_.size()) return;
    if (auto icon = messageRows_[index]->getChildByName<runtime::MovieClip>("iconStatus_mc"))
        icon->gotoAndStop(2);
    // An unread message opened is one fewer on the badges.
    auto& message = messages_[index];
    if (message.is_object() && int64FromAny(member(message, "isread")) == 0) {
        message["isread"] = 1;
        setUnread(notification_ - 1);
    }
    WsList::Handlers h;
    h.withOverlay = false;
    h.onSuccess = [this](const nlohmann::json& reply) {
        const auto& detail = firstData(reply);
        // The reply may come after the player has moved to another tab; the detail must not open
        // over the articles then.
        if (detail.is_object() && itemSelected_ == MESSAGES) showDetailMessage(detail);
    };
    detailRequest_->send("DETAIL_MESSAGE", {textFromAny(member(messages_[index], "id"))},
                         std::move(h));
}

// Swaps the list for a single message in the detail area, whose former content is removed first.
void CompoThongBao::showDetailMessage(const nlohmann::json& detail) {
    messagesList_->setVisible(false);
    messageScroll_->setVisible(false);
    messageScroll_->isActive = false;
    detailArea_->removeChildren();
    detailArea_->setVisible(true);
    const std::string id = textFromAny(member(detail, "id"));
    std::string title;
    // The title comes from the list entry with the same id. If none matches, it stays empty.
    for (const auto& row : messages_)
        if (textFromAny(member(row, "id")) == id) {
            title = textFromAny(member(row, "t"));
            break;
        }
    auto clips =
        MessageClip::detail("ItemMessageDetaiNew", "messageDetail",
                            textFromAny(member(detail, "n")), textFromAny(member(detail, "t")),
                            title, parseDate(textFromAny(member(detail, "cdate")), wallClockMs()));
    detail_ = clips.clip;
    detailArea_->addChild(detail_);
    // The guest picture stands in when the sender's can't be loaded. Its address is copied into
    // the handler, which may run after this method has returned.
    const std::string guest = webPathImage + GUEST_AVATAR;
    AvatarPicture::loadOr(clips.picture, webPathImage + textFromAny(member(detail, "avatar")),
                          SENDER_PICTURE, SENDER_PICTURE,
                          [guest](const AvatarPicture::Holder& box) {
                              kit::ImageLoader::getInstance().loadImagePath(
                                  guest, AvatarPicture::into(box, GUEST_PICTURE, GUEST_PICTURE));
                          });
    showBack(true);
}

// ---- Badge, back steps, sign-out ----

void CompoThongBao::showNotification(int count) {
    // A count below 0 is stored as 0. The badge is made on the first call, even before build(),
    // and shows only for a count above 0.
    notification_ = count > 0 ? count : 0;
    if (!badge_) {
        badge_ = runtime::ClipLibrary::create("Icon_mc");
        badge_->setName("Icon_mc");
        badge_->setX(1135);
        badge_->setY(125);
        badge_->setMouseEnabled(false);
        badge_->setMouseChildren(false);
        addChild(badge_);
    }
    setChildIndex(badge_.get(), numChildren() - 1);
    setChildText(badge_, "txt", std::to_string(count));
    badge_->setVisible(count > 0);
}

std::string CompoThongBao::badgeText() const {
    if (!badge_ || !badge_->visible()) return "";
    auto field = badge_->getChildByName<runtime::TextField>("txt");
    return field ? field->text() : "";
}

// Keeps the board's badge and the menu's in agreement. The menu may not exist yet, in which case
// only the board's own badge changes.
void CompoThongBao::setUnread(int count) {
    if (count > 0) {
        showNotification(count);
        if (preloader_.hasMenuGame())
            if (auto& column = preloader_.menuGame()->compoFuntionInMenu())
                column->showNotification(CompoFunctionInMenu::NOTIFY_MESSAGE, count);
    } else {
        hideNotification();
    }
}

void CompoThongBao::hideNotification() {
    notification_ = 0;
    if (badge_) badge_->setVisible(false);
    if (preloader_.hasMenuGame())
        if (auto& column = preloader_.menuGame()->compoFuntionInMenu())
            column->hideNotificationMessage();
}

// The visible list tells whether there is a step to undo: if it shows, the caller gets false and
// nothing changes. Otherwise the page or the message is hidden and the list gets back its
// visibility and scrolling.
bool CompoThongBao::handleBack() {
    if (!built_) return false;
    if (itemSelected_ != MESSAGES) {
        if (articles_->visible()) return false;
        if (page_) page_->hide();
        articles_->setVisible(true);
        articleScroll_->setVisible(true);
        articleScroll_->isActive = true;
        return true;
    }
    if (messagesList_->visible()) return false;
    detailArea_->setVisible(false);
    messagesList_->setVisible(true);
    messageScroll_->setVisible(true);
    messageScroll_->isActive = true;
    return true;
}

// Gives the menu its close button back first, then takes one step back if the board itself is
// still visible.
void CompoThongBao::onBackTo() {
    if (playSoundClick) playSoundClick();
    showBack(false);
    if (visible()) handleBack();
}

void CompoThongBao::clearAllContent() {
    // Requests are dropped before the data is cleared, so no late reply fills the board again for
    // the next player.
    for (auto* request : {articleRequest_.get(), messageRequest_.get(), detailRequest_.get()})
        request->drop();
    endLoad();
    messages_.clear();
    articleLinks_.clear();
    articleRows_.clear();
    messageRows_.clear();
    detail_.reset();
    notification_ = 0;
    if (badge_) badge_->setVisible(false);
    if (!built_) return;
    // Must come before itemSelected_ is reset, because the selected tab tells handleBack() whether
    // to close a message or a page.
    handleBack();
    articles_->removeChildren();
    messagesList_->removeChildren();
    detailArea_->removeChildren();
    // Only an existing field is cleared; setStatusText() would otherwise create one just to leave
    // it empty.
    if (message_txt) setStatusText("");
    if (backInfo_btn) backInfo_btn->setVisible(false);
    // The next player's first opening loads his own lists.
    itemSelected_ = NONE;
    for (const auto& t : tabs_)
        t->gotoAndStop(1);
    marker_->setVisible(false);
}

}  // namespace shell
