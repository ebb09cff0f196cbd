/*
 * Creates the table's buttons, board, deal and chip piles on first use, puts each on its layer and
 * keeps it for later calls. Positions are given in design coordinates and pass through place,
 * which fits them to the table's current scale. Clicks go out through callbacks such as onShowHand
 * and onTransfer, which may be left unset. Between matches the piles are emptied and put back
 * rather than destroyed.
 */
#include "games/lieng/view/DisplayController.h"

#include "games/lieng/view/CompoChiaBai.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/ResourceName.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/LabelButton.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "kit/widgets/SSButton.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace lieng {

namespace {

// A button of two atlas pictures; a drawn one when the atlas lacks them.
std::shared_ptr<runtime::SimpleButton> pictureButton(const LiengTable& table, const char* up,
                                                     const char* down, runtime::Point downAt,
                                                     const char* text) {
    auto upPicture = table.getTexture(up);
    if (upPicture) {
        auto downPicture = table.getTexture(down);
        // If only the pressed picture is missing, the normal one stands in for it without the
        // offset, which is meant for the pressed art alone.
        return std::make_shared<kit::SSButton>(upPicture, runtime::Point{0, 0},
                                               downPicture ? downPicture : upPicture,
                                               downPicture ? downAt : runtime::Point{0, 0});
    }
    auto drawn = std::make_shared<bettingview::LabelButton>(
        bettingview::LabelButton::Look{.width = 160, .height = 60, .colour = 0x6A1B9A});
    // The text is used only on the drawn button; a picture button carries none.
    drawn->setCaption(text);
    return drawn;
}

std::shared_ptr<runtime::SimpleButton> artButton(const char* text, uint32_t colour, double w,
                                                 double h) {
    auto button = std::make_shared<bettingview::LabelButton>(
        bettingview::LabelButton::Look{.width = w, .height = h, .colour = colour});
    button->setCaption(text);
    return button;
}

}  // namespace

DisplayController::DisplayController(LiengTable& table) : table_(table) {}

DisplayController::~DisplayController() = default;

// Position follows the table's horizontal and vertical scales separately, while the size uses one
// common scale so the art keeps its proportions.
void DisplayController::place(runtime::DisplayObject& object, runtime::Point design) const {
    object.setX(table_.getScaleHorizontal(design.x));
    object.setY(table_.getScaleVertical(design.y));
    object.setScaleX(table_.appScaleSize());
    object.setScaleY(table_.appScaleSize());
}

// Shared setup for a button: it starts hidden, and whoever asks for it decides when it shows. The
// click handlers passed in here capture the controller, so it must still exist when a click
// arrives.
void DisplayController::putButton(const std::shared_ptr<runtime::SimpleButton>& button,
                                  const char* name, runtime::Point design, runtime::Sprite& layer,
                                  std::function<void()> clicked) const {
    button->setName(name);
    place(*button, design);
    button->setVisible(false);
    // An empty function adds no listener; the deal button is made this way, and its user attaches
    // the action.
    if (clicked)
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [clicked = std::move(clicked)](runtime::Event&) { clicked(); });
    layer.addChild(button);
}

// Like the other getters here, creates its object at the first call and returns the same one from
// then on, so asking for it also puts it on the table.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = artButton("Bắt đầu", 0xC62828, 220, 76);
        putButton(dealCards_, "dealCards_btn", {500, 330}, *table_.layerPopup());
    }
    return dealCards_;
}

const std::shared_ptr<kit::VTSpriteSheetMovie>& DisplayController::board_mc() {
    if (!board_) {
        board_ = LiengMovie::BackGroundBoard(table_.pictures());
        board_->setName("BackGroundBoard");
        board_->setMouseEnabled(false);
        board_->setMouseChildren(false);
        place(*board_, {107.6, 64.55});
        // Index 0 keeps the board beneath whatever the background layer already holds, however
        // late it is created.
        table_.layerBG()->addChildAt(board_, 0);
    }
    return board_;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::ketQuanVanTruoc_btn() {
    if (!ketQua_) {
        ketQua_ = artButton("Kết quả", 0x2E7D32, 160, 56);
        putButton(ketQua_, "KetQuabtn", {170.5, 10}, *table_.layerPopup(),
                  [this] { ShowCompoMatchResultByClick(); });
    }
    return ketQua_;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::btnShowHand() {
    if (!showHand_) {
        showHand_ = pictureButton(table_, ResourceName::BTN_LATTAY, ResourceName::BTN_LATTAY_OVER,
                                  {-19, -3}, "Lật tay");
        // Clear of the lower left seat, wider than the art the place was made for.
        putButton(showHand_, "Lattay_btn", {280, 539}, *table_.layerBG(), [this] {
            // Hidden before the notice goes out, so one showing gives one click, and the handler
            // is free to show the button again.
            showHand_->setVisible(false);
            if (onShowHand) onShowHand();
        });
    }
    return showHand_;
}

const std::shared_ptr<CompoChiaBai>& DisplayController::compoChiaBai() {
    if (!deal_) {
        deal_ = std::make_shared<CompoChiaBai>();
        deal_->setName("compoChiaBai");
        deal_->setVisible(false);
        deal_->Speed = 0.05;
        // The deal is scaled as a whole but not placed, so the deck and plate positions below are
        // in its own unscaled coordinates.
        deal_->setScaleX(table_.appScaleSize());
        deal_->setScaleY(table_.appScaleSize());
        // Off the pots: the deck at its original place would lie over pot 1's amount; its
        // plate clear of the top seat's coin.
        if (auto deck = deal_->mainMovie->getChildByName("ListCards")) {
            deck->setX(700);
            deck->setY(240);
        }
        if (auto plate = deal_->mainMovie->getChildByName("backGround")) plate->setY(205);
        table_.layerHU()->addChild(deal_);
    }
    return deal_;
}

// Returns the pile of a pot, making it at the first call. Pots count from 1 and the array from 0:
// pot 3 is index 2, while a number out of range, such as 0, falls back to index 0 instead of
// reading past the array.
bettingview::GroupPhinh_mc& DisplayController::getGroupPhinh(int n) {
    const size_t i = static_cast<size_t>(n >= 1 && n <= POTS ? n - 1 : 0);
    if (!piles_[i]) {
        auto pile = std::make_shared<bettingview::GroupPhinh_mc>();
        place(*pile, POT_PLACES[i]);
        pile->setVisible(true);
        pile->setTextColour(POT_COLOURS[i]);
        piles_[i] = pile;
        table_.layerBG()->addChild(pile);
    }
    return *piles_[i];
}

const std::shared_ptr<bettingview::GroupPhinh_mc>& DisplayController::groupPhinhWinner() {
    if (!winner_) {
        winner_ = std::make_shared<bettingview::GroupPhinh_mc>();
        // The shared name lets other code find this pile among the layer's children.
        winner_->setName(bettingview::GroupPhinh_mc::WINNER_NAME);
        place(*winner_, WINNER_PLACE);
        table_.layerHU()->addChild(winner_);
    }
    return winner_;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::chuyenTienBtn() {
    if (!transfer_) {
        transfer_ = pictureButton(table_, ResourceName::BTN_CUOC, ResourceName::BTN_CUOC_OVER,
                                  {-1.6, -1}, "Đôn tẩy");
        // Clear of the own cards, which stand further right than in the original art.
        putButton(transfer_, "NutChuyenTien", {20, 640}, *table_.layerBG(), [this] {
            // The click sounds even when no transfer handler is set.
            table_.services().sounds.playSoundClick();
            if (onTransfer) onTransfer();
        });
    }
    return transfer_;
}

// Empties the piles for the next match. Going through getGroupPhinh also creates pot piles that
// were not needed so far, so they exist afterwards. For six seats the loop covers pots 1 to 5.
void DisplayController::release() {
    // One pot fewer than seats is the most a match can fill; numbers past 5 are pile 1 again.
    for (int n = 1; n <= table_.maxPlayer() - 1; ++n)
        getGroupPhinh(n).clearAllContent();
    // Only an existing pile has chips to clear; the next line creates it if need be.
    if (winner_) winner_->clearAllContent();
    auto& winner = *groupPhinhWinner();
    winner.setVisible(false);
    // Placed again in case the pile was moved during the match.
    place(winner, WINNER_PLACE);
}

void DisplayController::resetPositionOfGroupPhinh() {
    // Puts back only the piles that exist and, unlike release, creates none and leaves their chips
    // alone.
    for (size_t i = 0; i < POTS; ++i)
        if (piles_[i]) place(*piles_[i], POT_PLACES[i]);
    // The winner's pile goes 0.2 design units higher here than in release.
    if (winner_) place(*winner_, {WINNER_PLACE.x, WINNER_PLACE.y - 0.2});
}

// Both arguments are ignored: the call only passes on the notice, and the handler must find out
// the seat count itself.
void DisplayController::updateCustomMaxPlayer(int, bool) {
    if (onSoloLayout) onSoloLayout();
}

void DisplayController::ShowCompoMatchResultByClick() {
    // Without a handler a click on the result button does nothing.
    if (onShowResult) onShowResult();
}

}  // namespace lieng
