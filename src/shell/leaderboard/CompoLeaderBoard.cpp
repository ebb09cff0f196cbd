/*
 * Runs the leaderboard panel: a chosen tab shows its rows from memory, or else locks the tab
 * strip, fetches the list and shows it when the reply comes. selectTab leads to fetch or loadItem,
 * and loadItem ends in fillRows, which reuses the same row objects for each list. The players tab
 * takes its rows from the game selected in the menu. A serial number ties the callbacks to the
 * current fetch, so those of an abandoned one change nothing.
 */
#include "shell/leaderboard/CompoLeaderBoard.h"

#include "kit/events/CustomEvent.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "shell/leaderboard/DataParser.h"
#include "shell/leaderboard/ItemLoaderBoard.h"
#include "shell/leaderboard/MenuItem.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/WsList.h"

namespace shell {

namespace {

using namespace runtime::wire;

// One tab's clip name, label and request key. TABS and TAB_IDS share the order that index() gives,
// so their entries must stay at matching places.
struct TabInfo {
    const char* clip;
    const char* label;
    const char* templateKey;
};
// In the order guilds, players, richest.
constexpr TabInfo TABS[3] = {{"banghoi", "BANG HỘI", "TOP_BANGHOI"},
                             {"user", "CAO THỦ", "TOP_USER"},
                             {"daigia", "ĐẠI GIA", "TOP_DAIGIA"}};
constexpr int TAB_IDS[3] = {CompoLeaderBoard::TAB_BANGHOI, CompoLeaderBoard::TAB_USER,
                            CompoLeaderBoard::TAB_DAIGIA};
// The players list is shifted right by this much, which leaves the left column to the menu of
// games.
constexpr double MENU_WIDTH = 300;

void setLabel(const std::shared_ptr<runtime::MovieClip>& tab, const char* text) {
    if (auto label = tab->getChildByName<runtime::TextField>("label")) label->setText(text);
}

}  // namespace

CompoLeaderBoard::CompoLeaderBoard(IPanelHost& shell) : shell_(shell) {
    setName("compoLeaderBoard");
    // height_ is still 720 here, so the first layout is unstretched until centreOn brings another
    // height.
    layOut();
    // The overlay's time-out ends the wait like a failure; a late reply is not taken.
    addEventListener(kit::CustomEvent::LOADING_TIME_OUT, [this](runtime::Event&) {
        // An enabled strip means that no fetch is waiting, so there is nothing to end.
        if (tabsEnabled_) return;
        // The abandoned fetch's callbacks hold the old number and fail their comparison from here
        // on.
        ++serial_;
        onFetchFailed();
    });
    setVisible(false);
}

CompoLeaderBoard::~CompoLeaderBoard() = default;

// Only a changed design height causes a new layout. A 1920 by 1080 screen at scale 1.5 gives x 0
// and height 720; at scale 1.2 it gives x 192 and height 900, and the parts are laid out again.
void CompoLeaderBoard::centreOn(double scale, double screenWidth, double screenHeight) {
    // A scale of zero or less counts as 1, which also keeps the division below valid.
    const double s = scale > 0 ? scale : 1;
    setScaleX(s);
    setScaleY(s);
    setX((screenWidth - 1280 * s) / 2);
    setY(0);
    const double height = screenHeight / s;
    if (height > 0 && height != height_) {
        height_ = height;
        removeChildren();
        layOut();
    }
}

// Can run repeatedly: parts guarded by a null check are made once and keep their listeners and
// state, while the background and the scroll area are made anew. The order of the addChild calls
// is the drawing order, later parts on top.
void CompoLeaderBoard::layOut() {
    const double sy = height_ / 720;
    bgLeaderBoard_ = runtime::ClipLibrary::create("BgLeaderBoard");
    bgLeaderBoard_->setName("bgLeaderBoard");
    bgLeaderBoard_->setScaleY(sy);
    addChild(bgLeaderBoard_);
    if (!menuContainer_) {
        menuContainer_ = std::make_shared<runtime::Sprite>();
        menuContainer_->setName("container");
        menuContainer_->setVisible(false);
    }
    menuContainer_->setX(20);
    menuContainer_->setY(LIST_TOP * sy);
    addChild(menuContainer_);
    if (!menu_) menu_ = std::make_unique<MenuItem>(*this, bgLeaderBoard_, menuContainer_);

    // At height 720 this is 117 + 33.5 = 150.5, and at height 900 it is 188.125.
    const double stripMiddle = (TITLE_BAND + TAB_STRIP / 2) * sy;
    for (size_t i = 0; i < 3; ++i) {
        if (!tabs_[i]) {
            tabs_[i] = runtime::ClipLibrary::create("LeaderBoardTab_mc");
            tabs_[i]->setName(TABS[i].clip);
            // A click on the label then counts as a click on the tab itself.
            tabs_[i]->setMouseChildren(false);
            tabs_[i]->setButtonMode(true);
            setLabel(tabs_[i], TABS[i].label);
            const int id = TAB_IDS[i];
            tabs_[i]->addEventListener(runtime::MouseEvent::CLICK,
                                       [this, id](runtime::Event&) { selectTab(id); });
        }
        // The tabs' centres fall at x 320, 640 and 960.
        tabs_[i]->setX(1280.0 * static_cast<double>(i + 1) / 4 - tabs_[i]->width() / 2);
        tabs_[i]->setY(stripMiddle - tabs_[i]->height() / 2);
        addChild(tabs_[i]);
    }
    if (!arrow_) {
        arrow_ = runtime::ClipLibrary::create("Muiten_mc");
        arrow_->setName("Muiten_mc");
        // The arrow lies over the tab's lower edge and would otherwise take clicks meant for the
        // tab.
        arrow_->setMouseEnabled(false);
        arrow_->setVisible(false);
    }
    addChild(arrow_);
    // selected_ is 0 until the first choice, and index() would turn that into the richest tab.
    if (selected_) {
        const auto& t = tab(selected_);
        arrow_->setX(t->x() + (t->width() - arrow_->width()) / 2);
        arrow_->setY(t->y() + t->height() - arrow_->height());
    }

    if (!rowList_) {
        rowList_ = std::make_shared<runtime::Sprite>();
        rowList_->setName("rowList");
        for (size_t i = 0; i < FIRST_ROWS; ++i)
            row(i);
    }
    rowList_->setX(0);
    rowList_->setY(LIST_TOP * sy);
    addChild(rowList_);
    // The viewport's height depends on sy, so the area is replaced and not resized.
    scroll_ = std::make_shared<kit::IOSScrollArea>(LIST_WIDTH, LIST_HEIGHT * sy);
    scroll_->setName("scrollArea");
    scroll_->setY(rowList_->y());
    addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, rowList_);
    // The replacement has not been shifted yet, so the players tab needs its offset again.
    if (selected_ == TAB_USER) scroll_->setX(MENU_WIDTH);
}

const std::optional<nlohmann::json>& CompoLeaderBoard::data(int tab) const {
    return data_[index(tab)];
}

// Rows outlive the lists they showed, so rows_.size() can be larger than this count.
size_t CompoLeaderBoard::shownRows() const {
    size_t n = 0;
    for (const auto& r : rows_)
        n += r->visible();
    return n;
}

void CompoLeaderBoard::show() {
    // Made visible first, so a return from another tab clicks like a tap; the first opening is
    // silent because selected_ is still 0.
    setVisible(true);
    selectTab(TAB_DAIGIA);
}

void CompoLeaderBoard::selectTab(int tabId) {
    if (!tabsEnabled_ || tabId == selected_) return;
    if (playSoundClick && visible() && selected_) playSoundClick();
    selected_ = tabId;
    for (size_t i = 0; i < 3; ++i)
        tabs_[i]->gotoAndStop(TAB_IDS[i] == tabId ? 2 : 1);
    // Written after the frame change, since another frame of a clip can carry its own text field.
    for (size_t i = 0; i < 3; ++i)
        setLabel(tabs_[i], TABS[i].label);
    const auto& t = tab(tabId);
    arrow_->setX(t->x() + (t->width() - arrow_->width()) / 2);
    arrow_->setY(t->y() + t->height() - arrow_->height());
    // A stored empty list counts as loaded too and is not fetched again.
    if (data(tabId))
        loadItem(tabId);
    else
        fetch(tabId);
}

void CompoLeaderBoard::fetch(int tabId) {
    arrow_->setVisible(false);
    // Locked until a reply, a failure or the time-out, so no second fetch can start meanwhile.
    tabsEnabled_ = false;
    startLoad(0, 0, 1280, height_, -1, TIME_OUT_MS);
    const uint64_t serial = ++serial_;
    // The callbacks may outlive the panel. alive_ dies with it, so each callback checks this
    // pointer before it touches a member.
    std::weak_ptr<bool> alive = alive_;
    shell_.callAction(
        TABS[index(tabId)].templateKey, {TOP_COUNT},
        [this, alive, serial, tabId](const nlohmann::json& reply) {
            if (alive.lock()) onReply(serial, tabId, reply);
        },
        [this, alive, serial] {
            if (alive.lock() && serial == serial_) endLoad();
        },
        [this, alive, serial] {
            if (alive.lock() && serial == serial_) onFetchFailed();
        });
}

void CompoLeaderBoard::onReply(uint64_t serial, int tabId, const nlohmann::json& reply) {
    if (serial != serial_) return;
    // Nothing is stored on another status, so the tab is fetched again when it is next chosen.
    if (!isOne(member(reply, "status"))) return onFetchFailed();
    data_[index(tabId)] = arrayOrEmpty(member(reply, "data"));
    // The loading overlay is not ended here; that is left to the second callback given in fetch.
    tabsEnabled_ = true;
    loadItem(tabId);
}

void CompoLeaderBoard::onFetchFailed() {
    endLoad();
    tabsEnabled_ = true;
    // No rows of another tab stand under this one.
    for (const auto& r : rows_)
        r->release();
    menu_->hide();
}

// Adds rows until index i exists: with six rows made, row(7) adds the seventh and the eighth.
std::shared_ptr<ItemLoaderBoard> CompoLeaderBoard::row(size_t i) {
    while (rows_.size() <= i) {
        auto made = std::make_shared<ItemLoaderBoard>();
        made->setX(ROWS_X);
        made->setY(ItemLoaderBoard::HEIGHT * static_cast<double>(rows_.size()));
        // A strong pointer in a handler held by the row itself would form a cycle and keep the row
        // alive. The id is read at the tap, so a reused row opens its present entry.
        std::weak_ptr<ItemLoaderBoard> weak = made;
        // The position rule: a release that ends a scroll of the list opens nothing.
        ListTap::positionRule(
            *made, [this] { return rowList_->y(); },
            [this, weak] {
                if (auto r = weak.lock()) onRowTap(r->id());
            });
        rowList_->addChild(made);
        rows_.push_back(made);
    }
    return rows_[i];
}

void CompoLeaderBoard::fillRows(const nlohmann::json& list, int tabId, bool wide) {
    for (const auto& r : rows_)
        r->release();
    DataParserBangHoi guild;
    DataParserUser user;
    DataParserDaiGia rich;
    // The casts give the conditional one common type, so the reference binds to one of the three
    // locals without a copy.
    DataParser& parser = tabId == TAB_BANGHOI ? static_cast<DataParser&>(guild)
                         : tabId == TAB_USER  ? static_cast<DataParser&>(user)
                                              : static_cast<DataParser&>(rich);
    const auto& items = arrayOrEmpty(list);
    for (size_t i = 0; i < items.size(); ++i) {
        parser.init(items[i]);
        auto r = row(i);
        // Ranks come from the position in the list, so the first entry reads "1.".
        r->Init(parser.id(), std::to_string(i + 1) + ".", parser.text2(), parser.text3(),
                parser.text4());
        r->setY(ItemLoaderBoard::HEIGHT * static_cast<double>(i));
        if (wide)
            r->expand();
        else
            r->collapse();
        r->setVisible(true);
    }
    // Back to the top, so a new list does not open at the old scroll position.
    rowList_->setY(scroll_->zero().y);
    scroll_->setX(wide ? 0 : MENU_WIDTH);
}

void CompoLeaderBoard::loadItem(int tabId) {
    arrow_->setVisible(true);
    menu_->hide();
    const auto& list = data(tabId);
    if (tabId != TAB_USER) return fillRows(list ? *list : nlohmann::json::array(), tabId, true);
    // The menu is filled only while it has no selected game, so a later visit keeps the player's
    // choice.
    if (!menu_->currentselected() && list) menu_->init(*list);
    // A players reply without games: no menu and no rows.
    const auto& game = menu_->currentselected();
    if (!game) return fillRows(nlohmann::json::array(), tabId, false);
    menu_->show();
    fillRows(game->data, tabId, false);
}

void CompoLeaderBoard::onRowTap(int id) {
    if (playSoundClick) playSoundClick();
    // Guild rows carry a guild id and the other tabs a user id, so the tab decides which popup the
    // id belongs to.
    if (selected_ == TAB_BANGHOI)
        shell_.showPopupAssInfo(id);
    else
        shell_.showPopupUserInfo(id);
}

}  // namespace shell
