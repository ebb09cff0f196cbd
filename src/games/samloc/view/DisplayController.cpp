/*
 * Builds the table's buttons, prompts, board picture and deal animation on first access and
 * returns the same object afterwards. Positions are design units, multiplied by the table's
 * position scales when a control is made. Most accessors add their control to the table again on
 * each call, which brings it to the top, so even a plain read can change the drawing order.
 * SamLocHand drives the play button through offerPlay, while presses on the deal button and
 * answers to the sâm question go back to the table through callbacks.
 */
#include "games/samloc/view/DisplayController.h"

#include <algorithm>
#include <string>

#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/ResourceName.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/shared/table/BoardMC.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/DrawnButton.h"
#include "games/shared/table/StartButton.h"
#include "games/shared/table/TurnPrompt.h"
#include "kit/widgets/SSButton.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

namespace samloc {

namespace {

using Point = runtime::Point;

// Design units, multiplied by appScalePositionX and appScalePositionY on placement: with an x
// scale of 0.5, 1110 becomes 555.
constexpr Point PLAY_BTN = {1110, 415};
constexpr Point PASS_BTN = {950, 415};
// A phone that needs them higher has them 17 units up; this desktop never does.
constexpr double RAISED_BY = 17;
constexpr Point DEAL_BTN = {545, 324};
// Beside the back button: the top seat's opened hand takes the top right at the end.
constexpr Point RESULT_BTN = {110, 6};
constexpr Point DECK = {631, 289};
// Just under the top seat's coin line.
constexpr Point BAO_SAM = {390, 204};
constexpr Point TIMER_SAM = {616, 250};
constexpr const char* NUMBER_CLIP = "NumberSam_mc";
constexpr Point TURN_PROMPT = {560, 464};
constexpr double TURN_PROMPT_W = 384, TURN_PROMPT_H = 38;

}  // namespace

DisplayController::DisplayController(SamLocTable& table) : table_(table) {}

// Makes a hidden button and adds it to the table. Without the up picture it falls back to a drawn
// button carrying the label, orange for "Play_btn" and blue for other names. Without the down
// picture the up one serves for both states, at offset 0,0, because downAt fits the down picture
// alone.
std::shared_ptr<runtime::SimpleButton> DisplayController::pictureButton(
    const char* name, const char* up, const char* down, Point downAt, const char* label, Point at) {
    std::shared_ptr<runtime::SimpleButton> button;
    auto upPic = table_.picture(up);
    auto downPic = table_.picture(down);
    if (upPic)
        button = std::make_shared<kit::SSButton>(upPic, Point{0, 0}, downPic ? downPic : upPic,
                                                 downPic ? downAt : Point{0, 0});
    else
        button = games::drawnButton(label, std::string(name) == "Play_btn" ? 0xE65100 : 0x1565C0);
    button->setName(name);
    button->setX(at.x * table_.appScalePositionX);
    button->setY((raisedButtons() ? at.y - RAISED_BY : at.y) * table_.appScalePositionY);
    button->setScaleX(table_.appScale);
    button->setScaleY(table_.appScale);
    // Creation never shows the button; the caller decides that, as offerPlay does for the play
    // button.
    button->setVisible(false);
    table_.addChild(button);
    return button;
}

// The frame is chosen before the bounds are read, since the size used for centring has to be that
// of the picture shown. Later calls return the board as it is, so a change of ModernBoard after
// the first access has no effect here.
const std::shared_ptr<games::BoardMC>& DisplayController::Board_mc() {
    if (!boardMc_) {
        boardMc_ = std::make_shared<games::BoardMC>(table_.services().screen);
        boardMc_->setScaleX(table_.appScale);
        boardMc_->setScaleY(table_.appScale);
        boardMc_->setMouseEnabled(false);
        boardMc_->gotoFrame(table_.ModernBoard ? 0 : 1);
        // In the middle of the table.
        const auto b = boardMc_->getBounds(boardMc_.get());
        // The bounds are taken in the board's own coordinates and leave out its scale, hence the
        // factor appScale. With both scales at 1 and a picture 1000 wide, x is (1280 - 1000) / 2 =
        // 140.
        boardMc_->setX((1280 * table_.appScalePositionX - b.width * table_.appScale) / 2);
        boardMc_->setY((720 * table_.appScalePositionY - b.height * table_.appScale) / 2);
        table_.addChildAt(boardMc_, 0);
    }
    return boardMc_;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::play_btn() {
    if (!play_)
        play_ = pictureButton("Play_btn", ResourceName::BTN_DANH, ResourceName::BTN_DANH_OVER,
                              {-26, -15}, "Đánh", PLAY_BTN);
    // Raises the button on every access, not just the first. Its visibility, enabled state and
    // alpha stay as they were last set.
    table_.addChild(play_);
    return play_;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::pass_btn() {
    if (!pass_)
        pass_ = pictureButton("Pass_btn", ResourceName::BTN_BOQUA, ResourceName::BTN_BOQUA_OVER,
                              {-21, -18}, "Bỏ qua", PASS_BTN);
    table_.addChild(pass_);
    return pass_;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = games::startButton(table_.appScale);
        dealCards_->setX(DEAL_BTN.x * table_.appScalePositionX);
        dealCards_->setY(DEAL_BTN.y * table_.appScalePositionY);
        // Registered inside the creation block, so repeated access does not stack listeners and
        // one press makes one start request.
        dealCards_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            // A click that still arrives while the button is disabled or hidden starts nothing.
            if (dealCards_->enabled() && dealCards_->visible()) table_.onClickDealCards();
        });
    }
    table_.addChild(dealCards_);
    return dealCards_;
}

// Unlike the play, pass and deal buttons, this one is added to the table once and not raised on
// later access. It takes its position and size from the screen's scaling instead of the table's.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::ketQua_btn() {
    if (!ketQua_) {
        ketQua_ = games::drawnButton("Kết quả", 0x2E7D32);
        ketQua_->setName("KetQua_btn");
        const auto& screen = table_.services().screen;
        ketQua_->setX(screen.getScaleHorizontal(RESULT_BTN.x));
        ketQua_->setY(screen.getScaleVertical(RESULT_BTN.y));
        ketQua_->setScaleX(screen.appScaleSize());
        ketQua_->setScaleY(screen.appScaleSize());
        ketQua_->setVisible(false);
        table_.addChild(ketQua_);
    }
    return ketQua_;
}

// Every access puts the animation back in relation to the deal button, if that button exists and
// is on the table. The target index is capped at the last child: with the deal button on top at
// index 11 of 12 children, 12 becomes 11.
const std::shared_ptr<games::CompoChiaBai>& DisplayController::compoChiaBai() {
    if (!compoChiaBai_) {
        compoChiaBai_ = std::make_shared<games::CompoChiaBai>();
        compoChiaBai_->appScale = table_.appScale;
        compoChiaBai_->Speed = 0.3;
        compoChiaBai_->CardType = 1;
        compoChiaBai_->ListCardsX = DECK.x * table_.appScalePositionX;
        compoChiaBai_->ListCardsY = DECK.y * table_.appScalePositionY;
        // The callback may outlive the table, so it checks the lifetime token before it touches
        // table_ through this; once the table is gone it answers 0.0.
        compoChiaBai_->random = [this, alive = table_.lifetime()] {
            return alive.expired() ? 0.0 : table_.randomUnit();
        };
        compoChiaBai_->setVisible(false);
        // The animation takes no mouse input, neither itself nor through its children, so it does
        // not catch presses meant for the controls beneath it.
        compoChiaBai_->setMouseEnabled(false);
        compoChiaBai_->setMouseChildren(false);
        table_.addChild(compoChiaBai_);
    }
    // Directly above the deal button.
    if (dealCards_ && dealCards_->parent() == &table_)
        table_.setChildIndex(
            compoChiaBai_.get(),
            std::min(table_.getChildIndex(dealCards_.get()) + 1, table_.numChildren() - 1));
    return compoChiaBai_;
}

// Tests the pointer instead of calling compoChiaBai(), which would create the animation and change
// its depth.
bool DisplayController::dealShowing() const {
    return compoChiaBai_ && compoChiaBai_->visible();
}

const std::shared_ptr<CompoBaoSam>& DisplayController::compoBaoSam() {
    if (!compoBaoSam_) {
        // The question keeps no game logic here: the answer and the number passed with it go
        // straight to the table's answerSam.
        compoBaoSam_ = std::make_shared<CompoBaoSam>(
            [this](bool isSam, int left) { table_.answerSam(isSam, left); });
        compoBaoSam_->setX(BAO_SAM.x * table_.appScalePositionX);
        compoBaoSam_->setY(BAO_SAM.y * table_.appScalePositionY);
        compoBaoSam_->setScaleX(table_.appScale);
        compoBaoSam_->setScaleY(table_.appScale);
    }
    table_.addChild(compoBaoSam_);
    return compoBaoSam_;
}

// Made hidden and stopped, so the clip does not run through its frames by itself. It is added to
// the table once and keeps its depth on later access.
const std::shared_ptr<runtime::MovieClip>& DisplayController::TimerSam() {
    if (!timerSam_) {
        timerSam_ = runtime::ClipLibrary::createOrEmpty(NUMBER_CLIP);
        timerSam_->setName("TimerSam");
        timerSam_->stop();
        timerSam_->setMouseEnabled(false);
        timerSam_->setMouseChildren(false);
        timerSam_->setX(TIMER_SAM.x * table_.appScalePositionX);
        timerSam_->setY(TIMER_SAM.y * table_.appScalePositionY);
        // The countdown is drawn at 1.6 times the table's scale; its position does not take that
        // factor.
        timerSam_->setScaleX(table_.appScale * 1.6);
        timerSam_->setScaleY(table_.appScale * 1.6);
        timerSam_->setVisible(false);
        table_.addChild(timerSam_);
    }
    return timerSam_;
}

const std::shared_ptr<games::TurnPrompt>& DisplayController::turnPrompt() {
    if (!turnPrompt_) {
        turnPrompt_ = std::make_shared<games::TurnPrompt>(TURN_PROMPT_W, TURN_PROMPT_H);
        turnPrompt_->setX(TURN_PROMPT.x * table_.appScalePositionX);
        turnPrompt_->setY(TURN_PROMPT.y * table_.appScalePositionY);
        turnPrompt_->setScaleX(table_.appScale);
        turnPrompt_->setScaleY(table_.appScale);
    }
    // Raised on every access like the buttons, so of the prompt and the buttons the one accessed
    // last lies on top.
    table_.addChild(turnPrompt_);
    return turnPrompt_;
}

// Enabled state and alpha are both set on each call, so a button dimmed for an earlier selection
// becomes fully opaque again once the selection is playable.
void DisplayController::offerPlay(bool playable) {
    auto& play = play_btn();
    play->setVisible(true);
    play->setEnabled(playable);
    play->setAlpha(playable ? 1 : UNPLAYABLE_ALPHA);
}

// Goes through the accessors, so it creates buttons not made yet and raises both, play ending
// above pass. The deal and result buttons are left alone.
void DisplayController::hideAllButtons() {
    pass_btn()->setVisible(false);
    play_btn()->setVisible(false);
}

}  // namespace samloc
