/*
 * Draws one board as a row: a library clip with a stretchable background, a lock and a users icon,
 * under six bitmap texts. Setters write straight into these parts, and several getters read the
 * shown text back. The seat limit and user count together choose the text, colour and background
 * frame, while layout() moves everything between the narrow and wide columns.
 */
#include "host/lobby/ListBoardNewItem.h"

#include <cmath>

#include "host/lobby/ListBoardLayout.h"
#include "host/lobby/AssetsFonts.h"
#include "kit/format/Format.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/BitmapFont.h"

namespace host {

namespace {

// These values index texts_ and are what textAt() takes, so their order must match the one given
// there, and their number the array's size.
enum Column { NAME, CURRENCY, BET, USERS, OWNER, RULE };

// One font for every row, built with the first.
const std::shared_ptr<runtime::BitmapFont>& rowFont() {
    // Created on the first call and then shared, so later rows do not load the font again.
    static const auto font = AssetsFonts::getFonts("Arial");
    return font;
}

}  // namespace

ListBoardNewItem::ListBoardNewItem() {
    setMouseChildren(false);
    background_ = runtime::ClipLibrary::create("img_bgRowListboard");
    background_->setName("img_bgRowListboard");
    addChild(background_);
    // Any of these three parts may be absent from the clip, which is why they are tested for null
    // wherever they are used.
    bg_ = background_->getChildByName<runtime::MovieClip>("bg");
    lock_ = background_->getChildByName("lock_mc");
    usersIcon_ = background_->getChildByName("btnShowUser");
    for (auto& text : texts_) {
        text = std::make_shared<runtime::BitmapText>(rowFont());
        text->setY(TEXT_Y);
        addChild(text);
    }
    texts_[CURRENCY]->setColor(0xFFFF00);
    setIsLocked(false);
    layout(false);
}

ListBoardNewItem::~ListBoardNewItem() = default;

const std::string& ListBoardNewItem::boardName() const {
    return texts_[NAME]->text();
}

void ListBoardNewItem::setBoardName(const std::string& name) {
    texts_[NAME]->setText(name);
}

void ListBoardNewItem::setBetCoin(double coin) {
    // The number is kept because the text holds only its formatted form.
    betCoin_ = coin;
    texts_[BET]->setText(kit::Format::Coin(runtime::wire::numberText(coin)));
}

void ListBoardNewItem::setCurrency(const std::string& currency) {
    texts_[CURRENCY]->setText(currency);
}

const std::string& ListBoardNewItem::textRule() const {
    return texts_[RULE]->text();
}

void ListBoardNewItem::setTextRule(const std::string& rule) {
    texts_[RULE]->setText(rule);
}

// Needs maxPlayer_ set beforehand. With 9 seats, 9 gives "Full" and 4 gives "4/9"; with 0 seats, 4
// gives "4".
void ListBoardNewItem::setNumUser(uint32_t value) {
    numUser_ = value;
    auto& text = *texts_[USERS];
    if (isBoardFull()) {
        text.setText(FULL_TEXT);
        text.setColor(FULL_COLOUR);
        showLook(3);
    } else {
        text.setText(maxPlayer_ > 0 ? std::to_string(value) + "/" + std::to_string(maxPlayer_)
                                    : std::to_string(value));
        // A pooled row may still be yellow from a full board, so white is set again each time.
        text.setColor(0xFFFFFF);
    }
}

// Set the lock before the password: unlocking clears the password flag, so the reverse order would
// lose it.
void ListBoardNewItem::setIsLocked(bool value) {
    isLocked_ = value;
    if (!value) hasPassword_ = false;
    if (lock_) lock_->setVisible(value);
}

const std::string& ListBoardNewItem::ownerName() const {
    return texts_[OWNER]->text();
}

void ListBoardNewItem::setOwnerName(const std::string& name) {
    texts_[OWNER]->setText(name);
}

bool ListBoardNewItem::visibleExpandICon() const {
    return usersIcon_ && usersIcon_->visible();
}

void ListBoardNewItem::setVisibleExpandICon(bool value) {
    if (usersIcon_) usersIcon_->setVisible(value);
}

void ListBoardNewItem::showLook(int look) {
    if (!bg_) return;
    // A full board asked for the normal look gets frame 3, so it returns to the full look after a
    // press. The pressed look is passed on unchanged.
    bg_->gotoAndStop(look == 1 && isBoardFull() ? 3 : look);
}

int ListBoardNewItem::look() const {
    // Frames count from 1, so 0 stands for a row without a background.
    return bg_ ? bg_->currentFrame() : 0;
}

double ListBoardNewItem::getXBoundOfExpandButton() const {
    // The icon's picture starts 134 right of its holder: 288 + 134 = 422 narrow, 378 + 134 = 512
    // wide.
    return (usersIcon_ ? usersIcon_->x() : 0) + 134;
}

void ListBoardNewItem::layout(bool wide) {
    wide_ = wide;
    const auto& columns = wide ? ListBoardLayout::WIDE : ListBoardLayout::NARROW;
    // Only the inner background is stretched; widening the whole clip would distort the lock and
    // the users icon too.
    if (bg_) bg_->setWidth(columns.width);
    texts_[NAME]->setX(columns.name);
    texts_[CURRENCY]->setX(columns.currency);
    texts_[BET]->setX(columns.bet);
    texts_[USERS]->setX(columns.users);
    texts_[OWNER]->setX(columns.owner);
    texts_[RULE]->setX(columns.rule);
    if (lock_) lock_->setX(columns.lock);
    if (usersIcon_) usersIcon_->setX(columns.usersIcon);
}

}  // namespace host
