/*
 * Makes and keeps the table's controls outside the seats, one slot to a control, each built by its
 * getter on the first read. A getter places the control from grid units, scales it by the table's
 * app scale and adds it to the table; presses go through the callbacks in actions, which the owner
 * fills. Some getters add the control to the table again on later reads, so reading them changes
 * the drawing order as well. The hide and enable methods work through these same getters and so
 * create what does not exist yet. Code that must not create or raise anything uses the made...
 * accessors.
 */
#include "games/phom/view/DisplayController.h"

#include <algorithm>
#include <cmath>

#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/DialogSelect.h"
#include "games/phom/view/NumberStyleController.h"
#include "games/phom/view/ResourceName.h"
#include "games/phom/view/U9LaMovies.h"
#include "games/phom/view/U9LaTable.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/DrawnButton.h"
#include "games/shared/table/StartButton.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/api/SSCard.h"
#include "kit/widgets/SSButton.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

namespace u {

namespace {

// The column's rows are 75 units apart, at 430, 505 and 580, so moving one row means moving the
// others to keep the gaps.
constexpr double SORT_Y = 580;
// The lay-down (or send) and change-meld buttons stand in a column right of a hand of ten,
// above the sort button, clear of the discard's button over the rightmost card.
constexpr double RIGHT_COLUMN_X = 1125;
// The lay-down and the send button both use this row. Shown together they would cover each other,
// and the one read last would lie on top.
constexpr double LAY_DOWN_Y = 505;
constexpr double CHANGE_MELD_Y = 430;
// The U button shows beside the buttons of the column: left of the own hand and its melds,
// above the own panel.
constexpr double U_X = 285;
constexpr double U_Y = 565;
// The turn's line: right of the own discards, under the right seat's, left of the column.
constexpr double PROMPT_X = 665;
constexpr double PROMPT_Y = 432;
// From x 665 this width ends at 1105, which leaves 20 units before the button column at 1125.
constexpr double PROMPT_W = 440;

// Calling an empty std::function throws, so an action nobody has set turns the press into a no-op
// here.
void call(const std::function<void()>& fn) {
    if (fn) fn();
}
}  // namespace

DisplayController::DisplayController(U9LaTable& table) : table_(table) {}

// Defined here and not in the header because boxCardsU is a unique_ptr to a type the header only
// declares; deleting it needs the full BoxCardsPhom.
DisplayController::~DisplayController() = default;

// Adding a child that is already on the table moves it to the top, so one call serves both the
// first placing and the later raising. The position is written again each time, which undoes any
// move made in between.
void DisplayController::placeAndRaise(runtime::DisplayObject& control, double x, double y) {
    control.setX(table_.getStageScaleX(x));
    control.setY(table_.getStageScaleY(y));
    table_.addChild(control.sharedSelf());
}

// The picture decides the kind of button: with the up texture found it is a pressed-and-released
// picture button, without it a drawn face, and only that face uses the label. The dx and dy of the
// look shift the pressed picture alone, not the button.
std::shared_ptr<runtime::SimpleButton> DisplayController::textureButton(const ButtonLook& look) {
    std::shared_ptr<runtime::SimpleButton> button;
    auto upPic = table_.movies().texture(look.up);
    if (upPic)
        button = std::make_shared<kit::SSButton>(upPic, runtime::Point{0, 0},
                                                 table_.movies().texture(look.down),
                                                 runtime::Point{look.dx, look.dy});
    else
        // No atlas (a host without the game's pictures): a drawn face with the label.
        button = games::drawnButton(look.label, 0x1565C0);
    if (look.name) button->setName(look.name);
    const double s = table_.getAppScale();
    button->setScaleX(s);
    button->setScaleY(s);
    button->setX(table_.getStageScaleX(look.x));
    button->setY(table_.getStageScaleY(look.y));
    // Making a button does not offer it: it stays hidden until some caller shows it.
    button->setVisible(false);
    table_.addChild(button);
    return button;
}

// The look counts on the first call only; once the slot is filled, a different look passed in is
// ignored. The listener keeps a pointer to the member of actions and not a copy of the function,
// so callbacks may be set or replaced after the button exists. The result refers to the slot
// itself.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::actionButton(
    std::shared_ptr<runtime::SimpleButton>& slot, const ButtonLook& look,
    std::function<void()> Actions::*action) {
    if (!slot) {
        slot = textureButton(look);
        slot->addEventListener(runtime::MouseEvent::CLICK,
                               [this, action](runtime::Event&) { call(actions.*action); });
    }
    return slot;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::raisedButton(
    std::shared_ptr<runtime::SimpleButton>& slot, const ButtonLook& look,
    std::function<void()> Actions::*action) {
    // The slot has to be filled before it is dereferenced on the next line. The visibility is left
    // alone, so raising a hidden button does not show it.
    actionButton(slot, look, action);
    placeAndRaise(*slot, look.x, look.y);
    return slot;
}

// No action is wired to this button here, unlike the others: its click is left to whoever reads
// it.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = games::startButton(table_.getAppScale());
    }
    placeAndRaise(*dealCards_, 445, 300);
    return dealCards_;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::haphom_btn() {
    return raisedButton(haphom_,
                        {"HaPhom_btn", ResourceName::HAPHOM, ResourceName::HAPHOM_OVER, -23, -8,
                         RIGHT_COLUMN_X, LAY_DOWN_Y, "Hạ phỏm"},
                        &Actions::haPhom);
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::guiNoi_btn() {
    return raisedButton(guiNoi_,
                        {"GuiNoi_btn", ResourceName::GUI, ResourceName::GUI_OVER, -23, -10,
                         RIGHT_COLUMN_X, LAY_DOWN_Y, "Gửi"},
                        &Actions::guiNoi);
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::doiphom_btn() {
    return raisedButton(doiphom_,
                        {"DoiPhom_btn", ResourceName::DOIPHOM, ResourceName::DOIPHOM_OVER, -23, -9,
                         RIGHT_COLUMN_X, CHANGE_MELD_Y, "Đổi phỏm"},
                        &Actions::doiPhom);
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::sort_btn() {
    // Above the host's bottom bar, which holds the bottom right corner.
    return raisedButton(sort_,
                        {"Sort_btn", ResourceName::XEPBAI, ResourceName::XEPBAI_OVER, -15, -6, 1131,
                         SORT_Y, "Xếp bài"},
                        &Actions::sort);
}

// Built apart from the other action buttons because it differs twice: it is visible as soon as it
// is made, and it answers the mouse going down. A caller that only wants it gone therefore has to
// hide it after the read, as hideAllButtons does.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::U_Btn() {
    const ButtonLook look{"U_btn", ResourceName::BTN_U, ResourceName::BTN_U_OVER, -18, -8, U_X, U_Y,
                          "Ù"};
    if (!u_) {
        u_ = textureButton(look);
        u_->setVisible(true);
        // On the press itself, not on the click.
        u_->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                             [this](runtime::Event&) { call(actions.u); });
    }
    placeAndRaise(*u_, look.x, look.y);
    return u_;
}

// This one and the eat button are placed and added once. Later reads neither move nor raise them,
// so a position or depth given from outside stays.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::play_btn() {
    return actionButton(
        play_,
        {"Play_btn", ResourceName::DANH, ResourceName::DANH_OVER, -18, -7, 341, 397.5, "Đánh"},
        &Actions::play);
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::anphom_btn() {
    return actionButton(
        anphom_,
        {"AnPhom_btn", ResourceName::AN, ResourceName::AN_OVER, -19, -11, 862.3, 513.8, "Ăn"},
        &Actions::anPhom);
}

// Always a drawn button. It is placed by the screen's own scaling and not by the table's grid, and
// it is not hidden when made, so the first read already puts it in view.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::ketQua_btn() {
    if (!ketQua_) {
        ketQua_ = games::drawnButton("Kết quả", 0x2E7D32);
        ketQua_->setName("KetQua_btn");
        const auto& screen = table_.services().screen;
        const double s = table_.getAppScale();
        ketQua_->setScaleX(s);
        ketQua_->setScaleY(s);
        // Its outline stays on the stage.
        ketQua_->setX(screen.getScaleHorizontal(2));
        ketQua_->setY(screen.getScaleVertical(80));
        ketQua_->addEventListener(runtime::MouseEvent::CLICK,
                                  [this](runtime::Event&) { call(actions.ketQua); });
        table_.addChild(ketQua_);
    }
    return ketQua_;
}

// Every read raises the pile, even one that only wants to look at it. The parts inside the clip
// are found by name and each is checked, so a clip without the draw button, arrow or glow still
// works as a plain pile.
const std::shared_ptr<runtime::MovieClip>& DisplayController::cardRemain_btn() {
    if (!cardRemain_) {
        cardRemain_ = U9LaMovies::clip("CardRemain_btn");
        cardRemain_->setName("CardRemain_btn");
        const double s = table_.getAppScale();
        cardRemain_->setScaleX(s);
        cardRemain_->setScaleY(s);
        cardRemain_->setX(table_.getStageScaleX(540));
        cardRemain_->setY(table_.getStageScaleY(254));
        cardRemain_->setVisible(false);
        // The starting state matches what enableButton sets for off: button hidden, arrow stopped,
        // glow hidden.
        if (auto draw = cardRemain_->getChildByName<runtime::Sprite>("nhanBai_btn")) {
            draw->setButtonMode(true);
            draw->setUseHandCursor(true);
            draw->setVisible(false);
            draw->addEventListener(runtime::MouseEvent::CLICK,
                                   [this](runtime::Event&) { call(actions.nhanBai); });
            if (auto arrow = draw->getChildByName<runtime::MovieClip>("arrow_mc")) arrow->stop();
        }
        if (auto glow = cardRemain_->getChildByName("highlight_mc")) glow->setVisible(false);
    }
    table_.addChild(cardRemain_);
    // Raising the pile would put it over an open change-meld dialog, so the dialog is raised again
    // after it. The parent check matters: without it a dialog that is not on the table would be
    // added to it by a mere read of the pile.
    if (auto* dialog = table_.changePhomDialog(); dialog && dialog->parent() == &table_)
        table_.addChild(dialog->sharedSelf());
    return cardRemain_;
}

// Goes through the pile's getter, so it makes and raises the pile too. The result is null when the
// clip has no such child, which callers have to check.
std::shared_ptr<runtime::DisplayObject> DisplayController::nhanBai_btn() {
    return cardRemain_btn()->getChildByName("nhanBai_btn");
}

namespace {
// The two face-down cards the effects fly, in design units.
constexpr double GET_W = 89, GET_H = 121.85;
// Both sizes are named because they are needed twice: when the card is made and when
// markEffectCardsInUse restores its picture.
constexpr double DOWN_W = 77, DOWN_H = 100;
}  // namespace

// The size is set on the picture inside the card, not on the card, so a card without a picture is
// left as it is and a new picture has to be sized again.
void DisplayController::sizeEffectCard(Card_mc& card, double w, double h) const {
    if (!card.bg) return;
    card.bg->setWidth(table_.getStageScaleX(w));
    card.bg->setHeight(table_.getStageScaleY(h));
}

// Card 52 is the face-down one. Mouse input is off for the card and its children so that a card in
// flight does not catch presses meant for the controls under it.
std::shared_ptr<Card_mc> DisplayController::effectCard(const char* name, double w, double h) {
    auto card = table_.cardPool().createCardById(52);
    card->setName(name);
    sizeEffectCard(*card, w, h);
    card->setVisible(false);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    table_.addChild(card);
    return card;
}

const std::shared_ptr<Card_mc>& DisplayController::cardUpGetForEffect() {
    if (!cardUpGet_) cardUpGet_ = effectCard("cardUpGetForEffect", GET_W, GET_H);
    return cardUpGet_;
}

const std::shared_ptr<Card_mc>& DisplayController::cardUpDownForEffect() {
    if (!cardUpDown_) cardUpDown_ = effectCard("cardUpDownForEffect", DOWN_W, DOWN_H);
    return cardUpDown_;
}

// Reads the slots directly and not through the getters, so a card that was never made is skipped
// and not created. The search before the push keeps repeated calls from listing one card twice in
// the pool.
void DisplayController::markEffectCardsInUse() {
    auto& pool = table_.cardPool().pool;
    const struct {
        std::shared_ptr<Card_mc>& card;
        double w, h;
    } effects[] = {{cardUpGet_, GET_W, GET_H}, {cardUpDown_, DOWN_W, DOWN_H}};
    for (const auto& e : effects) {
        if (!e.card) continue;
        // An emptied pool gave its picture back: the back again, at its size.
        if (e.card->cardId != 52 || !e.card->bg) {
            // The size must follow createCard, since it belongs to the picture and not to the
            // card.
            e.card->createCard(52);
            sizeEffectCard(*e.card, e.w, e.h);
        }
        if (std::find(pool.begin(), pool.end(), e.card) == pool.end()) pool.push_back(e.card);
        e.card->inUse = true;
    }
}

// Visible when made; later reads change neither its visibility nor its depth, so a caller showing
// it again must set it visible.
const std::shared_ptr<runtime::MovieClip>& DisplayController::vongHaBai() {
    if (!vongHaBai_) {
        // Shown from the first time it is made.
        vongHaBai_ = U9LaMovies::mark("VongHaBai_mc", "VongHaBai_mc");
        vongHaBai_->setVisible(true);
        // In the top band between the back button and the top seat, where no seat draws its
        // cards: centred on the screen it lay over the discards and the pile.
        const double s = table_.getAppScale() * 0.6;
        vongHaBai_->setScaleX(s);
        vongHaBai_->setScaleY(s);
        vongHaBai_->setX(table_.getStageScaleX(112));
        vongHaBai_->setY(table_.getStageScaleY(6));
        table_.addChild(vongHaBai_);
    }
    return vongHaBai_;
}

// Only the scale is set here. The place is left to the caller, while each read brings the mark to
// the top.
const std::shared_ptr<runtime::MovieClip>& DisplayController::an_chot_mc() {
    if (!anChot_) {
        anChot_ = U9LaMovies::mark("AnChot_mc", "AnChot_mc");
        const double s = table_.getAppScale();
        anChot_->setScaleX(s);
        anChot_->setScaleY(s);
    }
    table_.addChild(anChot_);
    return anChot_;
}

const std::shared_ptr<BoardMC>& DisplayController::board_mc() {
    if (!board_) {
        board_ = std::make_shared<BoardMC>(table_.services().screen);
        const double s = table_.getAppScale();
        board_->setScaleX(s);
        board_->setScaleY(s);
        board_->setX(table_.getStageScaleX(105));
        board_->setY(table_.getStageScaleY(60));
        board_->setMouseEnabled(false);
        board_->setMouseChildren(false);
        // Index 0 puts the picture behind everything already on the table, whatever was made
        // before it.
        table_.addChildAt(board_, 0);
    }
    return board_;
}

const std::shared_ptr<games::CompoChiaBai>& DisplayController::compoChiaBai() {
    if (!chiaBai_) {
        chiaBai_ = std::make_shared<games::CompoChiaBai>();
        chiaBai_->Speed = 0.3;
        chiaBai_->roundDelay = 1.0 / 7;
        chiaBai_->appScale = table_.getAppScale();
        chiaBai_->ListCardsX = table_.getStageScaleX(590);
        chiaBai_->ListCardsY = table_.getStageScaleY(315);
        chiaBai_->setVisible(false);
    }
    // The order gives the layers: the deal button is raised first, then the animation over it.
    dealCards_btn();
    table_.addChild(chiaBai_);
    return chiaBai_;
}

BoxCardsPhom& DisplayController::boxU() {
    if (!boxCardsU) {
        auto box = std::make_shared<kit::VTSprite>();
        box->setName("baiU_mc");
        box->setX(table_.getStageScaleX(616.95));
        box->setY(table_.getStageScaleY(250));
        boxCardsU =
            std::make_unique<BoxCardsPhom>(box, table_.getStageScaleX(40), table_.seatParts());
        boxCardsU->WCARD = table_.getStageScaleX(120);
        boxCardsU->HCARD = table_.getStageScaleX(160);
        boxCardsU->RemoveAll();
    }
    // Set on every call and not just at creation, so a kept box follows a change of the table's
    // card face.
    boxCardsU->CardType = table_.BoBaiID;
    table_.addChild(boxCardsU->Box);
    return *boxCardsU;
}

// Centred once, when made: on a full screen of 1280 x 720 at scale 1 the corner is at (1280 - 660)
// / 2 = 310 and (720 - 300) / 2 = 210. The floor keeps it on whole pixels at other scales. Later
// reads do not raise it.
const std::shared_ptr<DialogSelect>& DisplayController::selectPhomBox() {
    if (!selectPhom_) {
        selectPhom_ = std::make_shared<DialogSelect>();
        const double scale = table_.getAppScale();
        selectPhom_->setScaleX(scale);
        selectPhom_->setScaleY(scale);
        selectPhom_->setX(std::floor((table_.fullScreenWidth() - DialogSelect::WIDTH * scale) / 2));
        selectPhom_->setY(
            std::floor((table_.fullScreenHeight() - DialogSelect::HEIGHT * scale) / 2));
        selectPhom_->onSelect = [this](int choice) {
            if (actions.selectPhom) actions.selectPhom(choice);
        };
        selectPhom_->onClose = [this] {
            if (actions.selectPhomClosed) actions.selectPhomClosed();
        };
        table_.addChild(selectPhom_);
    }
    return selectPhom_;
}

const std::shared_ptr<BoxChangePhom_mc>& DisplayController::changePhomBox() {
    if (!changePhom_) changePhom_ = std::make_shared<BoxChangePhom_mc>(table_.getAppScale());
    return changePhom_;
}

// The glow belongs to the pile and not to the draw button, so it is switched through the pile's
// getter, which also raises the pile. The pile's own visibility is not touched: while
// updateRemainCard keeps it hidden, an enabled draw button stays unseen.
void DisplayController::enableButton(runtime::DisplayObject& control, bool on) {
    if (control.name() == "nhanBai_btn") {
        auto& pile = cardRemain_btn();
        auto* draw = dynamic_cast<runtime::DisplayObjectContainer*>(&control);
        if (auto arrow = draw ? draw->getChildByName<runtime::MovieClip>("arrow_mc") : nullptr) {
            if (on)
                arrow->play();
            else
                arrow->stop();
        }
        if (auto glow = pile->getChildByName("highlight_mc")) glow->setVisible(on);
    }
    control.setVisible(on);
}

games::TurnPrompt& DisplayController::turnPrompt() {
    if (!turnPrompt_) {
        turnPrompt_ = std::make_shared<games::TurnPrompt>(PROMPT_W);
        const double s = table_.getAppScale();
        turnPrompt_->setScaleX(s);
        turnPrompt_->setScaleY(s);
    }
    placeAndRaise(*turnPrompt_, PROMPT_X, PROMPT_Y);
    return *turnPrompt_;
}

// The prompt is tested directly so that clearing it does not create it. The getters below do
// create what is missing, and the ring, visible when new, is hidden at once.
void DisplayController::hideTurnControls() {
    if (turnPrompt_) turnPrompt_->clear();
    cardUpGetForEffect()->setVisible(false);
    cardUpDownForEffect()->setVisible(false);
    sort_btn()->setVisible(false);
    vongHaBai()->setVisible(false);
    haphom_btn()->setVisible(false);
    guiNoi_btn()->setVisible(false);
    play_btn()->setVisible(false);
    anphom_btn()->setVisible(false);
    doiphom_btn()->setVisible(false);
}

void DisplayController::hideAllButtons() {
    // No eat may be pressed after a U or the end of the match either.
    hideTurnControls();
    // Through enableButton and not setVisible, so that the arrow and the glow go off with the
    // button.
    if (auto draw = nhanBai_btn()) enableButton(*draw, false);
    U_Btn()->setVisible(false);
    ketQua_btn()->setVisible(true);
}

// The player number plays no part: the same buttons go off for every seat, and sorting stays on
// offer.
void DisplayController::enableButtonForPlayer(int) {
    anphom_btn()->setVisible(false);
    doiphom_btn()->setVisible(false);
    play_btn()->setVisible(false);
    haphom_btn()->setVisible(false);
    if (auto draw = nhanBai_btn()) enableButton(*draw, false);
    sort_btn()->setVisible(true);
}

// At zero or less the whole pile is hidden, and the draw button goes with it as its child. The
// number is optional in the clip.
void DisplayController::updateRemainCard(int count) {
    auto& pile = cardRemain_btn();
    auto number = pile->getChildByName<runtime::DisplayObjectContainer>("numberMovie");
    if (count > 0) {
        pile->setVisible(true);
        if (number) NumberStyleController::showNumberOf(*number, count);
    } else {
        pile->setVisible(false);
        if (number) NumberStyleController::hideAllNumberOf(*number);
    }
}

// Looks up one name per seat, CardOut_1 to CardOut_4 at a table of four, and passes over seats
// that have none.
void DisplayController::clearAllCardOut() {
    for (int n = 1; n <= table_.seatCount(); ++n)
        if (auto out = table_.getChildByName("CardOut_" + std::to_string(n)))
            table_.removeChild(out);
}

}  // namespace u
