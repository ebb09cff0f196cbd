/*
 * Searches for guilds on the server and lists them as rows, each opening its guild on a short tap.
 * A letter or a text from the search tools starts the loading state and goes through search() to
 * one shared request, whose reply makes fill() rebuild the list. The loading state has to be ended
 * on every way out: by the request's callback, by search() when nobody is signed in, or by reset()
 * when a request is dropped.
 */
#include "shell/screens/guild/FindGuild_mc.h"

#include "kit/format/StringFormat.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/SearchTools.h"
#include "shell/widgets/WsList.h"

namespace shell {

namespace {
using namespace runtime::wire;
}

FindGuild_mc::FindGuild_mc(IPanelHost& shell, double width, double height, BangHoiTabBar& header)
    : shell_(shell), header_(header), width_(width), height_(height) {
    setName("subMenuTimBang");
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    SearchTools::Look look;
    look.inputClip = "InputFindAss_mc";
    look.inputName = "findAssTextF";
    look.buttonClip = "FindAss_Btn";
    look.buttonName = "FindAss_Btn";
    look.inputY = SearchTools::CELL_HEIGHT + 20;
    look.hint = DEFAULT_TEXT;
    tools_ = std::make_unique<SearchTools>(
        *this, width, look,
        [this](const std::string& letter) {
            if (startLoadScene) startLoadScene();
            // The second argument tells the service the kind of search: 3 for an initial letter, 2
            // for a typed text.
            search(letter, 3);
        },
        [this](const std::string& text) {
            if (startLoadScene) startLoadScene();
            search(text, 2);
            // The results no longer belong to a letter, so none stays highlighted.
            clearHighLight();
        });
    // Measured from the finished search tools, so they must be built before the result area.
    containerTop_ = tools_->button()->y() + tools_->button()->height() + 10;
    // The floor of 1 keeps the scroll area's height positive on a very low page.
    const double areaHeight =
        std::max(1.0, height - tools_->input()->height() - SearchTools::CELL_HEIGHT - 30);
    container_ = std::make_shared<runtime::Sprite>();
    container_->setName("resultContainer");
    container_->setY(containerTop_);
    addChild(container_);
    scroll_ = std::make_shared<kit::IOSScrollArea>(width, areaHeight, false);
    scroll_->setName("scrollArea");
    scroll_->setY(containerTop_);
    addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, container_);
    scroll_->isActive = false;
    // The loading state is already started by the two search callbacks above, so the first
    // callback here does nothing.
    request_ = std::make_unique<WsList>(
        shell_, WsList::Success::NotZero, [] {},
        [this] {
            if (endLoad) endLoad();
        });
    setVisible(false);
}

FindGuild_mc::~FindGuild_mc() = default;

// The reload flag is ignored: the results kept from the last search come back as they were.
void FindGuild_mc::show(bool) {
    setVisible(true);
    scroll_->isActive = true;
}

void FindGuild_mc::hide() {
    setVisible(false);
    scroll_->isActive = false;
    // Relies on the bar setting its index before it hides pages: it already names the tab being
    // opened. Closing the popup from this tab leaves the index here, so that resets too. While the
    // popup is being built both sides are -1 and nothing is reset.
    if (header_.currentActiveIndex != header_.getTabIndex("subMenuBangKhac")) reset();
}

void FindGuild_mc::clearHighLight() {
    tools_->clearHighLight();
}

void FindGuild_mc::reset() {
    // hide() leads here whenever some other tab is activated, so loading is ended only if a
    // request of this page was running; otherwise it could end another page's loading.
    if (request_->inFlight()) {
        request_->drop();
        if (endLoad) endLoad();
    }
    tools_->reset();
    removeResults();
}

void FindGuild_mc::showMessageError(const std::string& text) {
    // Escaped, so characters such as < in the server's text show as plain text; an empty message
    // shows nothing.
    if (!text.empty()) shell_.showNotify(runtime::escapeHtmlText(text));
}

void FindGuild_mc::search(const std::string& key, int type) {
    if (!shell_.signedIn()) {
        // The caller has started the loading state already, and no request will come to end it.
        if (endLoad) endLoad();
        return;
    }
    WsList::Handlers h;
    h.onSuccess = [this](const nlohmann::json& reply) { fill(WsList::rows(reply)); };
    h.onRefused = [this](const nlohmann::json& reply) {
        showMessageError(textFromAny(member(reply, "message")));
        removeResults();
    };
    request_->send("SEARCH_ASS",
                   {std::to_string(shell_.signedIn()->userId),
                    kit::StringFormat::encodeToByteString(key), std::to_string(type)},
                   std::move(h));
}

// results_ mirrors the rows in the container, so the two are emptied together.
void FindGuild_mc::removeResults() {
    container_->removeChildren();
    results_.clear();
}

void FindGuild_mc::fill(const nlohmann::json& rows) {
    removeResults();
    if (rows.empty()) return;
    // Scrolling may have moved the container, so a new list starts from the top again.
    container_->setY(containerTop_);
    // Rows 100 high land at 5, 110 and 215: each step is the row's height plus a gap of 5. An
    // entry that is not an object is skipped and leaves no gap.
    double y = 5;
    for (const auto& item : rows) {
        if (!item.is_object()) continue;
        auto row = runtime::ClipLibrary::create("ItemBangHoi");
        const int assid = static_cast<int>(int64FromAny(member(item, "assid")));
        row->setName(std::to_string(assid));
        row->setY(y);
        row->setMouseChildren(false);
        row->setButtonMode(true);
        const auto set = [&row](const char* name, const std::string& text) {
            // A field the row clip does not have is passed over.
            if (auto field = row->getChildByName<runtime::TextField>(name)) field->setText(text);
        };
        set("assNameTxt", textFromAny(member(item, "assname")));
        set("ownerNameTxt", textFromAny(member(item, "ownernick")));
        set("levelTxt", textFromAny(member(item, "level")));
        set("memberTxt",
            textFromAny(member(item, "memcount")) + "/" + textFromAny(member(item, "members")));
        if (auto holder = row->getChildByName<runtime::DisplayObjectContainer>("avatarMC")) {
            auto picture = std::make_shared<runtime::Sprite>();
            picture->setName("picture");
            holder->addChild(picture);
            AvatarPicture::load(picture,
                                shell_.gamePaths().imagePath + textFromAny(member(item, "avatar")),
                                AVATAR, AVATAR);
        }
        // One press time for every result: the time rule counts from the last press on any.
        row->addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) {
            prevTimeDown_ = runtime::Loop::current().now();
        });
        row->addEventListener(runtime::MouseEvent::MOUSE_UP, [this, assid](runtime::Event&) {
            // -1 means no press is pending, so a release without one does nothing, and each press
            // serves one release. For a press at 1000, a release at 1150 opens the guild and one
            // at 1151 does not.
            if (prevTimeDown_ < 0) return;
            const bool quick =
                runtime::Loop::current().now() - prevTimeDown_ <= ListTap::TIME_RULE_MS;
            prevTimeDown_ = -1;
            if (quick) shell_.showPopupAssInfo(assid);
        });
        container_->addChild(row);
        results_.push_back(row);
        y += row->height() + 5;
    }
}

}  // namespace shell
