/*
 * Fills a library clip with the board text and the bet, and slides its container sideways when the
 * toggle is tapped. The two id setters store their part and rebuild the one board text, so they
 * may come in either order. Clicks are heard on the whole clip: each plays the sound if one is
 * set, but only a click on the toggle moves the container. The click listener exists only between
 * ShowAll and ClearAll.
 */
#include "host/board/CompoHeaderBarInGame.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"

namespace host {

CompoHeaderBarInGame::CompoHeaderBarInGame() {
    body_ = runtime::ClipLibrary::create("HeaderBar_Resource");
    body_->setName("HeaderBar_Resource");
    addChild(body_);
    toggle_ = body_->getChildByName<runtime::MovieClip>("mcMoRong");
    // With its children out of the mouse's reach, a press reports the toggle itself as target,
    // which is the name onTap compares.
    toggle_->setMouseChildren(false);
    toggle_->setButtonMode(true);
    container_ = body_->getChildByName<runtime::DisplayObjectContainer>("container");
    board_ = container_->getChildByName<runtime::TextField>("txtBoardID");
    bet_ = container_->getChildByName<runtime::TextField>("txtBetCoin");
}

CompoHeaderBarInGame::~CompoHeaderBarInGame() {
    // The tween's onComplete captures this, so a slide still running must not outlive the bar.
    if (slide_) slide_->kill();
}

void CompoHeaderBarInGame::SetBetCoin(const std::string& text) {
    bet_->setText(text);
}

void CompoHeaderBarInGame::SetBoardID(const std::string& id) {
    boardId_ = id;
    showBoard();
}

void CompoHeaderBarInGame::SetMatchID(const std::string& id) {
    matchId_ = id;
    showBoard();
}

void CompoHeaderBarInGame::showBoard() {
    std::string text = "Bàn " + boardId_;
    // Board 12 with match 345 gives "Bàn 12 (345)"; without a match id the brackets are left out.
    if (!matchId_.empty()) text += " (" + matchId_ + ")";
    board_->setText(text);
}

void CompoHeaderBarInGame::ClearAll() {
    bet_->setText("");
    board_->setText("");
    if (clickHandler_.active()) clickHandler_.remove();
}

void CompoHeaderBarInGame::ShowAll() {
    if (clickHandler_.active()) return;
    clickHandler_ = body_->addEventListener(runtime::MouseEvent::CLICK,
                                            [this](runtime::Event& e) { onTap(e); });
}

void CompoHeaderBarInGame::onTap(runtime::Event& event) {
    if (playSoundCLick) playSoundCLick();
    auto* target = dynamic_cast<runtime::DisplayObject*>(event.target());
    if (target && target->name() == "mcMoRong") slide();
}

void CompoHeaderBarInGame::slide() {
    if (slide_) {
        // A tap during a slide finishes that slide first. The tween is moved to a local because
        // its onComplete resets slide_, which would otherwise drop the tween in the middle of its
        // own call.
        auto running = std::move(slide_);
        running->complete();
    }
    // Frame 1 stands for content in place, so the target is one container width to the right; on
    // frame 2 the target is 0. The frame changes only when the slide ends.
    const bool inPlace = toggle_->currentFrame() == 1;
    const double to = inPlace ? container_->width() : 0;
    runtime::TweenOptions options;
    options.onComplete = [this, inPlace] {
        toggle_->gotoAndStop(inPlace ? 2 : 1);
        slide_.reset();
    };
    slide_ = runtime::Tween::to(*container_, SLIDE_SECONDS, {{"x", to}}, options);
}

std::string CompoHeaderBarInGame::boardText() const {
    return board_->text();
}

std::string CompoHeaderBarInGame::betText() const {
    return bet_->text();
}

}  // namespace host
