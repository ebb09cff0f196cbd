/*
 * Builds the white list pages of the guild popup and the rows they hold. An activation through
 * show, or a search, sends a request through WsList; the reply lands in onRows, which stores its
 * objects in preListItem_, and bindingData then rebuilds the whole display from that vector.
 * Paging rests on three shared fields: page_ is the page being asked for, shownPage_ the last one
 * that brought rows, and flagVM_ tells the reply to append instead of replace. The member search
 * sends nothing on activation and waits for a letter or a typed name.
 */
#include "shell/screens/guild/SubMenuContent.h"

#include <algorithm>

#include "kit/format/StringFormat.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/SearchTools.h"
#include "shell/widgets/TextLine.h"
#include "shell/widgets/WsList.h"

namespace shell {

namespace {

using namespace runtime::wire;

// The same blue stands as the number 0x4C91CC in build(), where a TextFormat takes it; change both
// together.
constexpr const char* BLUE = "#4c91cc";
constexpr const char* RED = "#eb2c0c";

// "Label: value", the label black and the value in colour, a space between them.
std::string pair(const std::string& label, const std::string& value, const char* colour = BLUE) {
    // Label and value are escaped because the result is set as HTML: a "<" in a value would
    // otherwise be read as markup. The colour goes in as it stands, so pass only constants.
    return "<font color='#000000'>" + runtime::escapeHtmlText(label) + " </font><font color='" +
           colour + "'>" + runtime::escapeHtmlText(value) + "</font>";
}

// A line of 2 units, black at 75 %, across the design width.
std::shared_ptr<runtime::Shape> separator(double y) {
    // y is drawn into the shape while the shape itself stays at 0, so the caller adds it without
    // placing it.
    auto line = std::make_shared<runtime::Shape>();
    line->graphics().beginFill(0x000000, 0.75);
    line->graphics().drawRect(0, y, 1280, 2);
    line->graphics().endFill();
    return line;
}

}  // namespace

// ---- The page base ----

SubMenuContentSample::SubMenuContentSample(const std::string& caption, double width, double height,
                                           std::function<void()> startLoad,
                                           std::function<void()> endLoad)
    : width_(width),
      height_(height),
      startLoad_(std::move(startLoad)),
      endLoad_(std::move(endLoad)) {
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    auto text = makeTextLine(runtime::TextFormat{.font = "Arial", .size = 30, .color = 0}, width,
                             44, false);
    text->setName("caption");
    text->setText(caption);
    addChild(text);
    // A page starts hidden and appears only through show.
    setVisible(false);
}

// The reload argument is ignored here. Nothing is loaded, so the overlay starts and ends within
// the one call; either function may be empty.
void SubMenuContentSample::show(bool) {
    if (startLoad_) startLoad_();
    setVisible(true);
    if (endLoad_) endLoad_();
}

// ---- A row ----

SubMenuContentDetail::SubMenuContentDetail(int content) : content_(content) {
    // A row brings its own white: its black texts read whatever lies behind the list.
    graphics().beginFill(0xFFFFFF, 1);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    // With HEIGHT 130 the line covers 128 to 130, the last two units of the row.
    addChild(separator(HEIGHT - 2));
    // The row itself becomes the target of a press, not the text field under the finger, so one
    // tap rule on the row is enough.
    setMouseChildren(false);
    setButtonMode(true);
}

// Each call adds a new field under the given name. A second fill on the same row would therefore
// stack fields instead of replacing their text.
std::shared_ptr<runtime::TextField> SubMenuContentDetail::label(const std::string& name, double x,
                                                                double y, double width) {
    auto field = makeTextLine(runtime::TextFormat{.font = "Arial", .size = 30, .color = 0}, width,
                              42, false);
    field->setName(name);
    field->setX(x);
    field->setY(y);
    addChild(field);
    return field;
}

// Gives an empty string for a field the row kind does not have, such as "lbStt" on a found player.
std::string SubMenuContentDetail::text(const std::string& name) const {
    auto field = getChildByName<runtime::TextField>(name);
    return field ? field->text() : "";
}

void SubMenuContentDetail::fill(const nlohmann::json& item, int number,
                                const std::string& imagePath) {
    const auto value = [&item](const char* key) { return textFromAny(member(item, key)); };
    if (content_ != TIM_BAN) label("lbStt", 50, 40, 70)->setText(std::to_string(number));
    // The key of the name depends on the reply: "nick" in the monthly top, "nickname" in the
    // member search, "assname" for a guild.
    auto name = label("lbName", 246, 4, 900);
    name->setHtmlText("<b>" +
                      runtime::escapeHtmlText(value(content_ == TOP_THANG_BANG ? "nick"
                                                    : content_ == TIM_BAN      ? "nickname"
                                                                               : "assname")) +
                      "</b>");
    if (content_ == TOP_THANG_BANG) {
        // ID holds a user id here and in the member search, but a guild id in the rankings;
        // bindingData picks the popup for a tap by the same distinction.
        ID = value("uid");
        label("lbGold", 246, 60, 800)->setHtmlText(pair("Gold:", value("gold")));
    } else if (content_ == TIM_BAN) {
        ID = value("uid");
        label("lbGold", 246, 60, 380)
            ->setHtmlText("<font color='" + std::string(RED) + "'><b>G </b>" +
                          runtime::escapeHtmlText(value("gold")) + "</font>");
    } else {
        ID = value("assid");
        label("lbLevel", 246, 46, 170)->setHtmlText(pair("Cấp Bậc:", value("level")));
        label("lbMemberCount", 246 + 170, 46, 400)
            ->setHtmlText(pair("| Thành Viên:", value("mem")));
        label("lbExp", 246, 86, 400)->setHtmlText(pair("Điểm Tích Lũy:", value("exp")));
        label("lbGold", 246 + 400, 86, 600)
            ->setHtmlText(pair("| Gold Tích Lũy:", value("asscoin")));
    }
    showAvatar(imagePath + value("avatar"));
}

// The holder is made on the first call and kept; later calls only swap its picture. It sits at y
// (130 - 121) / 2 = 4.5, centred in the row.
void SubMenuContentDetail::showAvatar(const std::string& url) {
    if (!avatar_) {
        avatar_ = std::make_shared<runtime::Sprite>();
        avatar_->setName("avatar");
        avatar_->setX(115);
        avatar_->setY((HEIGHT - AVATAR) / 2);
        addChild(avatar_);
    }
    avatar_->removeChildren();
    // A failed picture gives way to the guest avatar ("Avatar/guestavatar.gif" of the images).
    AvatarPicture::load(avatar_, url, AVATAR, AVATAR);
}

// ---- The list ----

int SubMenuContent::codeOf(const std::string& text) {
    // The match is exact, case included: "DAI_BANG" gives 3, while "dai_bang" falls through to
    // BANG_MANH.
    static const std::pair<const char*, int> codes[] = {
        {"BANG_MANH", BANG_MANH}, {"TOP_THANG_BANG", TOP_THANG_BANG},
        {"TIM_BAN", TIM_BAN},     {"DAI_BANG", DAI_BANG},
        {"PHU_BANG", PHU_BANG},   {"BANG_MANH_NGAY", BANG_MANH_NGAY}};
    for (const auto& [name, code] : codes)
        if (text == name) return code;
    return BANG_MANH;
}

SubMenuContent::SubMenuContent(IPanelHost& shell, const std::string& code, double width,
                               double height, std::function<void()> startLoad,
                               std::function<void()> endLoad)
    : SubMenuContentSample("", width, height, std::move(startLoad), std::move(endLoad)),
      shell_(shell),
      content_(codeOf(code)) {
    // Passes the base's members, not the parameters: those were moved from in the initialiser list
    // and may be empty by now.
    request_ = std::make_unique<WsList>(shell_, WsList::Success::NotZero, startLoad_, endLoad_);
    build();
}

// Defined here because the header only forward-declares WsList and SearchTools, and unique_ptr
// needs the complete types to delete them.
SubMenuContent::~SubMenuContent() = default;

// True for the four guild lists. It decides whether a tap opens a guild or a player, and whether a
// new page is scrolled into view.
bool SubMenuContent::isRanking() const {
    return content_ != TOP_THANG_BANG && content_ != TIM_BAN;
}

void SubMenuContent::build() {
    // The view-more row is made once but not added to the page here; bindingData places it below
    // the rows of each new container.
    viewMore_ = std::make_shared<runtime::Sprite>();
    viewMore_->setName("viewMore");
    viewMore_->graphics().beginFill(0xFFFFFF);
    viewMore_->graphics().drawRect(0, 0, width_, VIEW_MORE_HEIGHT);
    viewMore_->graphics().endFill();
    auto more = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                 .size = 30,
                                                 .color = 0x4C91CC,
                                                 .bold = true,
                                                 .align = runtime::TextFormatAlign::Center},
                             width_, 42, false);
    more->setText("XEM THÊM ...");
    more->setY(15);
    viewMore_->addChild(more);
    viewMore_->addChild(separator(85));
    viewMore_->setButtonMode(true);
    viewMore_->setMouseChildren(false);
    // flagVM_ must be set before show: without it show would put page_ back to 1 and the reply
    // would replace the rows. A tap on page 1 makes page_ 2 and asks for "2".
    viewMore_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        ++page_;
        flagVM_ = true;
        show(true);
    });
    panel_ = std::make_shared<runtime::Sprite>();
    panel_->setName("CompoEventNewMC");
    addChild(panel_);
    SearchTools::Look look;
    look.inputClip = "InputFindAss_mc";
    look.inputName = "findAssTextF";
    look.buttonClip = "FindAss_Btn";
    look.buttonName = "FindAss_Btn";
    look.inputY = 20 + SearchTools::CELL_HEIGHT + 20;
    look.hint = DEFAULT_TEXT;
    // A chosen letter searches with type 1, typed text with type 2, which also takes the highlight
    // off the letters. Both empty the stored items at once, but the rows on screen stay until a
    // reply replaces them.
    tools_ = std::make_unique<SearchTools>(
        *panel_, width_, look,
        [this](const std::string& letter) {
            preListItem_.clear();
            search(letter, 1);
        },
        [this](const std::string& text) {
            preListItem_.clear();
            tools_->clearHighLight();
            search(text, 2);
        });
    tools_->setVisible(false);
}

// Setting the same id again leaves a running request alone. Nothing is reloaded here: the old rows
// stay until the next show or search brings others.
void SubMenuContent::setAssID(int assid) {
    if (assid != assID_) request_->drop();
    assID_ = assid;
}

void SubMenuContent::clearHighLight() {
    tools_->clearHighLight();
}

void SubMenuContent::show(bool reload) {
    tools_->setVisible(content_ == TIM_BAN);
    // A fresh activation begins at page 1 and brings back the view-more row that an empty reply
    // may have hidden. While a next page is pending, page_ must stay as it is.
    if (reload && !flagVM_) {
        page_ = 1;
        viewMore_->setVisible(true);
    }
    if (reload || flagVM_) {
        // The member search has no list of its own to load, so an activation empties it and leaves
        // it waiting for a search.
        if (content_ == TIM_BAN) {
            request_->drop();
            removeRows();
            preListItem_.clear();
            tools_->clearHighLight();
            viewMore_->setVisible(false);
        } else {
            // The monthly top is always asked for as page "1", so it offers no further page. This
            // has to come after the line above that shows the row again.
            if (content_ == TOP_THANG_BANG) viewMore_->setVisible(false);
            request();
        }
    }
    setVisible(true);
}

// Does nothing without a signed-in player, whose id goes first in each request. A refusal also
// goes to onRows, because it may carry rows and has to settle the paging state.
void SubMenuContent::request() {
    if (!shell_.signedIn()) return;
    const std::string uid = std::to_string(shell_.signedIn()->userId);
    // An assID_ of -1 stands for the signed-in player's own guild, looked up at each request.
    const int64_t guild = assID_ == -1 ? shell_.signedIn()->associationId : assID_;
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) { onRows(reply, false); };
    h.onRefused = [this](const nlohmann::json& reply) { onRows(reply, true); };
    h.onFailure = [this](const std::string&) { onFailed(); };
    switch (content_) {
        case TOP_THANG_BANG:
            return request_->send("GET_TOP_USER_BANG", {uid, std::to_string(guild), "1"},
                                  std::move(h));
        case DAI_BANG:
            return request_->send("GET_GREAT_BANG", {uid, std::to_string(page_)}, std::move(h));
        case PHU_BANG:
            return request_->send("GET_RICH_BANG", {uid, std::to_string(page_)}, std::move(h));
        case BANG_MANH_NGAY:
            return request_->send("GET_STRONG_ASS_DAY", {uid, std::to_string(page_)}, std::move(h));
        // Serves BANG_MANH. TIM_BAN does not get here, since show handles it without calling
        // request.
        default:
            return request_->send("GET_BANG_MANH", {uid, std::to_string(page_)}, std::move(h));
    }
}

// Searches within the same guild that request would use: the one set, or the player's own at -1.
// The replies share onRows, so a search result replaces the list.
void SubMenuContent::search(const std::string& key, int type) {
    if (!shell_.signedIn()) return;
    const int64_t guild = assID_ == -1 ? shell_.signedIn()->associationId : assID_;
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) { onRows(reply, false); };
    h.onRefused = [this](const nlohmann::json& reply) { onRows(reply, true); };
    h.onFailure = [this](const std::string&) { onFailed(); };
    request_->send("SEARCH_USE_IN_BANG",
                   {std::to_string(shell_.signedIn()->userId), std::to_string(guild),
                    kit::StringFormat::encodeToByteString(key), std::to_string(type)},
                   std::move(h));
}

void SubMenuContent::onFailed() {
    // The pending page is given up: the next activation starts again from the first.
    flagVM_ = false;
    // Goes back to the page on screen: with pages 1 and 2 shown and page 3 failing, page_ returns
    // to 2 and the next tap asks for 3 again. Before any rows came, shownPage_ is 0 and the result
    // is 1.
    page_ = std::max(1, shownPage_);
}

void SubMenuContent::onRows(const nlohmann::json& reply, bool refused) {
    // The flag is read and cleared before anything else, so every way out below ends the pending
    // state.
    const bool more = flagVM_;
    flagVM_ = false;
    const auto& rows = WsList::rows(reply);
    // Emptiness is tested before refusal: a refused reply without rows is handled as an empty page
    // and shows no message.
    if (rows.empty()) {
        viewMore_->setVisible(false);
        if (more) {
            // An empty next page: the rows stay, the page number goes back to the last one.
            page_ = std::max(1, shownPage_);
        } else {
            preListItem_.clear();
            removeRows();
            shownPage_ = 0;
        }
        return;
    }
    if (refused) {
        shell_.showNotify(runtime::escapeHtmlText(textFromAny(member(reply, "message"))));
        // The list on screen stays, so page_ must match it again. If a reload from page 1 is
        // refused while three pages are shown, page_ returns to 3.
        page_ = std::max(1, shownPage_);
        return;
    }
    if (!more) preListItem_.clear();
    // Entries that are not objects are skipped, since each row is filled by key.
    for (const auto& item : rows)
        if (item.is_object()) preListItem_.push_back(item);
    shownPage_ = page_;
    bindingData();
}

// Takes down the display but leaves preListItem_ alone, which is why bindingData can call it first
// and rebuild from the same items. viewMore_ outlives its container because the page holds its own
// pointer to it.
void SubMenuContent::removeRows() {
    if (container_) removeChild(container_);
    if (scroll_) removeChild(scroll_);
    container_.reset();
    scroll_.reset();
    rows_.clear();
    buttons_.clear();
    nextY_ = 5;
}

void SubMenuContent::clearContainer() {
    // Dropped first, so that a late reply cannot fill the list again.
    request_->drop();
    removeRows();
    preListItem_.clear();
    page_ = 1;
    shownPage_ = 0;
    flagVM_ = false;
    tools_->reset();
}

void SubMenuContent::bindingData() {
    removeRows();
    container_ = std::make_shared<runtime::Sprite>();
    container_->setName("container");
    const bool finder = content_ == TIM_BAN;
    double top = 0, areaHeight = height_ - 10, backHeight = height_ - 10;
    if (finder) {
        tools_->setVisible(true);
        viewMore_->setVisible(false);
        // The list of found players starts 10 units below the search input and gets the height
        // that is left.
        top = tools_->input()->y() + tools_->input()->height() + 10;
        areaHeight = height_ - top;
        backHeight = height_ - 150;
    }
    // The fill is invisible at alpha 0 but gives the container an extent even when the rows are
    // few.
    container_->graphics().beginFill(0xFFFFFF, 0);
    container_->graphics().drawRect(0, 0, width_, std::max(0.0, backHeight));
    container_->graphics().endFill();
    container_->setY(finder ? top - 5 : 0);
    addChild(container_);
    const std::string imagePath = shell_.gamePaths().imagePath;
    int counter = 0;
    for (const auto& item : preListItem_) {
        auto row = std::make_shared<SubMenuContentDetail>(content_);
        // All pages are rebuilt together, so the numbers run on: after a first page of 10 rows the
        // second begins at 11.
        row->fill(item, ++counter, imagePath);
        row->setY(nextY_);
        // The tap handler gets a copy of the id and not the row, so a row never holds a pointer to
        // itself.
        const std::string id = row->ID;
        const bool guild = isRanking();
        ListTap::timeRule(*row, [this, id, guild] {
            const int64_t n = int64FromAny(nlohmann::json(id));
            if (guild)
                shell_.showPopupAssInfo(static_cast<int>(n));
            else
                shell_.showPopupUserInfo(n);
        });
        container_->addChild(row);
        rows_.push_back(row);
        // The two buttons go into the container beside the row, not inside it: the row has its
        // mouse children off, so a button within it would get no click of its own.
        if (finder) {
            const std::string nick = textFromAny(member(item, "nickname"));
            const std::string puid = textFromAny(member(item, "puid"));
            const int64_t uid = int64FromAny(member(item, "uid"));
            auto gold = runtime::ClipLibrary::create("BtnTransferGold");
            gold->setName("gold");
            gold->setX(640);
            gold->setY(nextY_ + 17);
            gold->setButtonMode(true);
            gold->setMouseChildren(false);
            gold->addEventListener(runtime::MouseEvent::CLICK, [this, nick, puid](runtime::Event&) {
                shell_.showPoupTransfer(nick + "|" + puid);
            });
            auto add = runtime::ClipLibrary::create("btnKetBan");
            add->setName("friend");
            // Placed from the real width of the first button, with a gap of 50.
            add->setX(gold->x() + gold->width() + 50);
            add->setY(nextY_ + 17);
            add->setButtonMode(true);
            add->setMouseChildren(false);
            add->addEventListener(runtime::MouseEvent::CLICK,
                                  [this, uid](runtime::Event&) { shell_.sendAddFriend(uid); });
            container_->addChild(gold);
            container_->addChild(add);
            buttons_.push_back(gold);
            buttons_.push_back(add);
        }
        // Each row takes 130 + 5 units from a start of 5, so ten rows leave nextY_ at 1355, where
        // the view-more row goes.
        nextY_ += SubMenuContentDetail::HEIGHT + 5;
    }
    viewMore_->setY(nextY_);
    container_->addChild(viewMore_);
    scroll_ = std::make_shared<kit::IOSScrollArea>(width_, std::max(1.0, areaHeight));
    scroll_->setName("scrollArea");
    scroll_->setY(top);
    addChild(scroll_);
    // The shift below moves the share of the older pages out of view. With two pages of 10 rows
    // nextY_ is 5 + 20 * 135 = 2705; half of it is 1352.5, and row 11 lies at 1355. Pages of
    // unequal length make it approximate.
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, container_);
    // The newest page at the top of the view.
    if (nextY_ > 300 && isRanking() && page_ > 1)
        container_->setY(container_->y() - nextY_ * (page_ - 1) / page_);
}

}  // namespace shell
