/*
 * Shows a header, one row per user and a footer, stacked from top to bottom. The clips for header
 * and footer last as long as the popup, while show() builds the rows anew each time.
 */
#include "host/lobby/PopupUserInBoard.h"

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/api/TextCut.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

PopupUserInBoard::PopupUserInBoard() {
    setName("popUp");
    header_ = runtime::ClipLibrary::create("PopupHeader");
    header_->setName("PopupHeader");
    addChild(header_);
    footer_ = runtime::ClipLibrary::create("PopupFooter");
    footer_->setName("PopupFooter");
    addChild(footer_);
    setVisible(false);
}

PopupUserInBoard::~PopupUserInBoard() = default;

bool PopupUserInBoard::show(const std::vector<UserInBoard>& listUser, const std::string& ownerName,
                            const runtime::DisplayObject*) {
    auto* loader = GameLoader::getInstance();
    // This refusal comes before the click sound and is silent; the one for an empty list comes
    // after it, so the click is still heard.
    if (loader && loader->global && loader->global->isTourRoom()) return false;
    if (playSoundClick) playSoundClick();
    if (listUser.empty()) return false;
    for (auto& row : rows_)
        removeChild(row);
    rows_.clear();
    const double top = header_->height();
    for (size_t i = 0; i < listUser.size(); ++i) {
        auto row = runtime::ClipLibrary::create("PopupItemUser");
        row->setName("PopupItemUser");
        // With a header 50 high and three users, the rows start at 50, 90 and 130 and the footer
        // at 170.
        row->setY(top + ROW_HEIGHT * static_cast<double>(i));
        const std::string nick = listUser[i].nickName().value_or("");
        // The owner is matched by the full nickname; just the displayed text is cut. A clip
        // without the mark or the name field is accepted.
        if (auto mark = row->getChildByName("_isOwner")) mark->setVisible(nick == ownerName);
        if (auto name = row->getChildByName<runtime::TextField>("txtName"))
            name->setText(TextCut::cut(nick, 12, "..."));
        addChild(row);
        rows_.push_back(std::move(row));
    }
    footer_->setY(top + ROW_HEIGHT * static_cast<double>(listUser.size()));
    setVisible(true);
    // Adds the popup to its own parent again, now that its rows are complete.
    if (auto* holder = parent()) holder->addChild(sharedSelf());
    return true;
}

}  // namespace host
