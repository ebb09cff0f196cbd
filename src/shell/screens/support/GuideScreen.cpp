/*
 * Fetches a list of guides each time the screen is shown and turns it into clickable rows inside a
 * scroll area. show() covers the screen and sends the request, onReply() sorts success from
 * failure, and buildRows() replaces the rows. A row's index is also its place in links_, which
 * onRow() uses to open a page in place of the list. hide() goes back one step at a time: first the
 * page, then the screen.
 */
#include "shell/screens/support/GuideScreen.h"

#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/core/Log.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/support/SupportFrame.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

using namespace runtime::wire;

}  // namespace

GuideScreen::GuideScreen(IPanelHost& shell) : shell_(shell) {
    setName("guideScreen");
    closeButton_ = SupportFrame::build(*this, shell_, TextContentConstants::GUIDE, 115,
                                       shell_.designScale(), shell_.designScaleHeight());
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        shell_.playSoundClick();
        hide();
    });
    rows_ = std::make_shared<runtime::Sprite>();
    rows_->setName("rowContainer");
    rows_->setX(ROWS_AT.x);
    rows_->setY(ROWS_AT.y);
    addChild(rows_);
    setVisible(false);
}

GuideScreen::~GuideScreen() = default;

runtime::Rectangle GuideScreen::pageViewPort() const {
    return {shell_.getScaleHorizontal(PAGE_AREA.x), shell_.getScaleVertical(PAGE_AREA.y),
            shell_.getScaleHorizontal(PAGE_AREA.width), shell_.getScaleVertical(PAGE_AREA.height)};
}

void GuideScreen::show() {
    setVisible(true);
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
    shell_.coverScreen();
    std::weak_ptr<bool> alive = alive_;
    shell_.callAction(
        "GUIDE_GAME", {""},
        [this, alive](const nlohmann::json& reply) {
            // The weak pointer is empty once the screen is gone, so a late reply is dropped.
            if (alive.lock()) onReply(reply);
        },
        [this] { shell_.uncover(); });
}

// Anything but a status of one counts as failure; the message is escaped so that characters such
// as < show as text rather than markup.
void GuideScreen::onReply(const nlohmann::json& reply) {
    if (isOne(reply, "status"))
        buildRows(member(reply, "data"));
    else
        shell_.showNotify(runtime::escapeHtmlText(textFromAny(reply, "message")));
}

void GuideScreen::buildRows(const nlohmann::json& list) {
    // An empty list leaves the rows shown before.
    if (!list.is_array() || list.empty()) return;
    // Rows, items and links are cleared together because they share one index; a leftover link
    // would open the wrong page.
    rows_->removeChildren();
    items_.clear();
    links_.clear();
    const double rowHeight = runtime::ClipLibrary::layout("ItemEventRowNew")->height;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& guide = list[i];
        auto row = runtime::ClipLibrary::create("ItemEventRowNew");
        row->setName("guide" + std::to_string(i));
        setChildText(row, "lbTitle", textFromAny(guide, "gtitle"));
        setChildText(row, "lbTime", "");
        setChildText(row, "lbContent", "");
        row->setY(rowHeight * static_cast<double>(i));
        // With its children out of the way, a tap on the title or picture counts as a tap on the
        // row.
        row->setMouseChildren(false);
        row->setButtonMode(true);
        row->addEventListener(runtime::MouseEvent::CLICK, [this, i](runtime::Event&) { onRow(i); });
        rows_->addChild(row);
        items_.push_back(row);
        // Stored before the picture check below, since its continue would otherwise skip the link
        // and shift the later ones.
        links_.push_back(textFromAny(guide, "glink"));
        const std::string avatar = textFromAny(guide, "gavatar");
        auto box = row->getChildByName<runtime::DisplayObjectContainer>("avatarContainer");
        if (avatar.empty() || !box) continue;
        // A picture that failed is asked for anew next time.
        AvatarPicture::loadOr(box, shell_.gamePaths().imagePath + avatar, AVATAR_SIZE, AVATAR_SIZE,
                              {});
    }
    // Made once, with the first list that has rows; later lists refill the same rows_ container
    // that the scroll area was given.
    if (!scroll_) {
        scroll_ = std::make_shared<kit::IOSScrollArea>(SCROLL_WIDTH, SCROLL_HEIGHT);
        scroll_->setName("scrollArea");
        scroll_->setX(rows_->x());
        scroll_->setY(rows_->y());
        addChild(scroll_);
        scroll_->Initialize(kit::IOSScrollArea::VERTICAL, rows_);
    }
}

void GuideScreen::onRow(size_t index) {
    if (index >= links_.size()) return;
    // The list gives way to the page while it shows.
    if (SupportFrame::showPage(shell_, pageViewPort(), links_[index])) rows_->setVisible(false);
}

void GuideScreen::hide() {
    auto* view = shell_.webView();
    if (view && view->isShowing()) {
        view->hide();
        // show() doesn't make rows_ visible, so the list must come back here or it would stay
        // hidden at the next opening.
        rows_->setVisible(true);
        return;
    }
    setVisible(false);
}

}  // namespace shell
