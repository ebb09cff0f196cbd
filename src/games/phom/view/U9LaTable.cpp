/*
 * Runs the table view of a match: it places the seats, positions the play and eat buttons, keeps
 * the display preferences and clears up between matches. The constructor fills one shared
 * SeatParts, through which the seat views reach the card pool, the board and the table's
 * callbacks. initialise prepares the table, and initBoxCards later sets the local player's number
 * and the rows of each occupied seat. When a player leaves, the seat view moves from its panel to
 * the table under a "card out" name, so that its discards can still be seen and eaten until the
 * table is cleared.
 */
#include "games/phom/view/U9LaTable.h"

#include <algorithm>
#include <optional>

#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/rules/U9LaRule.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/DialogSelect.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/EffectHandler.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace u {

namespace {

games::SeatLayout layout() {
    games::SeatLayout l;
    // Seats use 1 to 4 and slot 0 keeps its default. Modern and classic get the same anchors, so
    // the board type moves no seat.
    for (int i = 1; i <= 4; ++i)
        l.modern[i] = l.classic[i] = {U9LaTable::LIST_POSITION_X[i], U9LaTable::LIST_POSITION_Y[i]};
    l.ownPanelX = U9LaTable::USER_OWNER_POSITION_X;
    return l;
}
}  // namespace

U9LaTable::U9LaTable(const host::GameServices& services)
    : SeatTable(services, layout()),
      movies_(services.screen, services.session),
      cardPool_(std::make_unique<CardPool>()),
      parts_(std::make_shared<SeatParts>()),
      displayController_(std::make_unique<DisplayController>(*this)),
      getterFunctionsHandler_(std::make_unique<GetterFunctionsHandler>(*this)),
      effectHandler_(std::make_unique<EffectHandler>(*this)) {
    parts_->pool = cardPool_.get();
    parts_->movies = &movies_;
    parts_->scale = scale();
    parts_->board = board_;
    // These callbacks capture the bare table pointer, so they may run only while the table lives;
    // the destructor empties them.
    parts_->localPlayerNo = [this] { return MPlayerNo; };
    parts_->playSound = [this](int frame) { playSound(frame); };
    parts_->hand.selectionChanged = [this](double x) { callbackSelectedCard(x); };
    parts_->hand.sendOffered = [this] { displayController_->guiNoi_btn()->setVisible(true); };
    parts_->hand.cardDrawn = [this] {
        displayController_->sort_btn()->setMouseEnabled(true);
        // Play stays off after a draw until callbackSelectedCard finds exactly one card selected.
        enableButton(*displayController_->play_btn(), false);
    };
}

// The shared struct is overwritten, not just released, because seat views hold the same object.
// This runs before the members are destroyed, so no view is left with a pointer to the dead card
// pool.
U9LaTable::~U9LaTable() {
    *alive_ = false;
    // Seat views the host still holds draw plain cards and read no match from here on.
    *parts_ = SeatParts();
}

void U9LaTable::initialise() {
    measureTable();
    displayController().board_mc();
    makePositionButtons();
    // Has to run before the loop below, which turns the card backs to the BoBaiID read here.
    readPreferences();
    displayController().ketQua_btn()->setVisible(false);
    if (auto backs = displayController().cardRemain_btn()->getChildByName<runtime::Sprite>("boBai"))
        for (int i = 0; i < backs->numChildren(); ++i) {
            auto back = std::dynamic_pointer_cast<runtime::MovieClip>(backs->getChildAt(i));
            // The child named "dbt" keeps its frame, as does one that is not a movie clip.
            if (back && back->name() != "dbt") back->gotoAndStop(BoBaiID);
        }
}

// Both pointers must change together: the table reads board_, the seat views read the one in
// parts_. Only the address is kept, so the board must outlive its use here.
void U9LaTable::showBoard(const U9LaBoardModel& board) {
    board_ = &board;
    parts_->board = board_;
}

// --- the design grid ---

void U9LaTable::measureTable() {
    appScale = getAppScale();
    // Across and down are scaled apart: a 1600 x 720 screen gives 1.25 and 1.
    appScalePositionX = fullScreenWidth() / 1280;
    appScalePositionY = fullScreenHeight() / 720;
    for (int i = 1; i <= 4; ++i)
        slotModern[i] = slotClassic[i] = {getStageScaleX(LIST_POSITION_X[i]),
                                          getStageScaleY(LIST_POSITION_Y[i])};
    userOwnerPositionX = getStageScaleX(USER_OWNER_POSITION_X);
}

// --- services ---

std::string U9LaTable::roomRules() const {
    // Settings are read only within a session; without one the rules are an empty text.
    return services().session.hasSession() ? services().settings.getRoomRules() : std::string();
}

// A missing entry, or one that is not a string, gives back the key itself, so a caller has some
// text to show.
std::string U9LaTable::configText(const std::string& key) const {
    if (auto it = gameConfig.find(key); it != gameConfig.end() && it->is_string())
        return it->get<std::string>();
    return key;
}

// Made on first use and stopped at once, so the clip does not run through its sound frames by
// itself.
const std::shared_ptr<runtime::MovieClip>& U9LaTable::soundMC() {
    if (!sound_) {
        sound_ = runtime::ClipLibrary::createOrEmpty("U9LaSounds_mc");
        sound_->stop();
    }
    return sound_;
}

void U9LaTable::playSound(int frame) {
    soundsPlayed.push_back(frame);
    auto& clip = soundMC();
    // Stepping back to frame 1 makes the next line a real change of frame. Without it, asking for
    // the same sound twice running would leave the clip where it already stands.
    clip->gotoAndStop(1);
    clip->gotoAndStop(frame);
}

void U9LaTable::playSoundClick() {
    services().sounds.playSoundClick();
}

// Null for a viewer, whose number is 0, and while no panel carries the local number yet.
BoxCardsOwner* U9LaTable::CardOwner() const {
    if (MPlayerNo <= 0) return nullptr;
    auto seat = getterFunctionsHandler_->getUserSeatByPlayerNo(MPlayerNo);
    return seat ? seat->getBoxCardOwner() : nullptr;
}

std::shared_ptr<UserSeat_mc> U9LaTable::cardOut(int position) const {
    return getChildByName<UserSeat_mc>(CARD_OUT + std::to_string(position));
}

void U9LaTable::enableButton(runtime::DisplayObject& control, bool on) {
    displayController_->enableButton(control, on);
}

void U9LaTable::clearTable() {
    cardPool().clearUI();
    if (services().session.hasSession() && services().session.Me())
        refreshSeatButtons(services().board.isLocked());
    // Has to come before the panels are removed below, since it reaches the seat views and their
    // rows through them.
    clearUIForNewMatch();
    MPlayerNo = 0;
    for (int p = 1; p <= seatCount(); ++p)
        if (auto panel = panelAt(p)) removeChild(panel);
    displayController().ketQua_btn()->setVisible(false);
    displayController().markEffectCardsInUse();
}

runtime::DisplayObject* U9LaTable::changePhomDialog() {
    return displayController_->madeChangePhomBox();
}

void U9LaTable::dialogsClosed() {
    // Both boxes are asked for in their "made" form and may be null, so closing is fine when
    // neither has been opened.
    if (auto* select = displayController_->madeSelectPhomBox()) select->hide();
    if (auto* change = displayController_->madeChangePhomBox()) change->hide();
}

void U9LaTable::hideAllClock() {
    for (int p = 1; p <= seatCount(); ++p)
        if (auto panel = panelAt(p)) panel->StopClock();
}

void U9LaTable::enableTimer(int playerNo) {
    // Stopping the other clocks first leaves just the named player's running. A player without a
    // panel leaves them all stopped.
    hideAllClock();
    const bool session = services().session.hasSession();
    if (auto panel = getterFunctionsHandler_->getCompoUserInfoPlayByPlayerNo(playerNo))
        panel->StartClock(session ? services().settings.betTime() : 0);
}

void U9LaTable::callTimerForStartNextMatch() {
    std::shared_ptr<host::SeatPanel> panel;
    // A local player is found by number. With number 0, as for a viewer, the user id is tried
    // instead, which needs a session.
    if (MPlayerNo > 0)
        panel = getterFunctionsHandler_->getCompoUserInfoPlayByPlayerNo(MPlayerNo);
    else if (services().session.hasSession())
        panel = getCompoUserInfoPlayByUserId(services().session.myUserId());
    const auto* time = runtime::wire::at(gameConfig, "TimeDealCard");
    if (panel) panel->StartClock(runtime::wire::looseInt32(time));
}

void U9LaTable::huongDanHaBai() {
    auto& ring = displayController_->vongHaBai();
    addChild(ring);
    // Needed on each call, because the end of the last run hid the ring.
    ring->setVisible(true);
    // The timeline is built once and replayed on later calls.
    if (!hint_) {
        // The callback holds the ring weakly, so the stored timeline does not keep it alive and
        // does nothing once it is gone.
        std::weak_ptr<runtime::MovieClip> weak = ring;
        runtime::TimelineOptions options;
        options.onComplete = [weak] {
            if (auto r = weak.lock()) r->setVisible(false);
        };
        hint_ = std::make_shared<runtime::Timeline>(options);
        runtime::TweenOptions in, out;
        in.from = {{"alpha", 0}};
        out.delay = 2;
        hint_->add(*ring, 2, {{"alpha", 1}}, in);
        hint_->add(*ring, 2, {{"alpha", 0}}, out);
    }
    hint_->play();
}

// --- the life of a match ---

void U9LaTable::clearUIForNewMatch() {
    hideAllClock();
    auto& c = *displayController_;
    for (int p = 1; p <= 4; ++p) {
        auto panel = panelAt(p);
        if (!panel) continue;
        auto seat = GetterFunctionsHandler::seatOf(*panel);
        if (!seat) continue;
        seat->reset();
        if (auto* row = seat->getBoxCardsDown()) row->RemoveAll();
        if (auto* melds = seat->getBoxCardsPhom()) melds->RemoveAll();
        if (auto* hand = seat->getBoxCards()) hand->RemoveAll();
        // Asks first whether the number clip exists; only one that has been made needs hiding.
        if (seat->numberMovieMade()) seat->NumberMovie()->setVisible(false);
        seat->boxCardsDown_mc()->setVisible(true);
    }
    c.clearAllCardOut();
    // The views of players who left during the last match go here, together with the discards they
    // still showed.
    for (int p = 1; p <= 4; ++p)
        if (auto out = cardOut(p)) removeChild(out);
    if (c.boxCardsU) c.boxCardsU->RemoveAll();
    if (auto* deal = c.madeDealButton()) deal->setVisible(false);
    c.hideTurnControls();
    c.cardRemain_btn()->setVisible(false);
    c.an_chot_mc()->setVisible(false);
    c.U_Btn()->setVisible(false);
    dialogsClosed();
    // The rows above have let go of their cards by now. The effect cards are marked after this
    // call, as in clearTable, so that the mark is made on the cleared pool.
    cardPool_->clearUI();
    c.markEffectCardsInUse();
}

void U9LaTable::initBoxCards(bool asViewer) {
    const auto* me = services().session.hasSession()
                         ? board().getUserById(services().session.myUserId())
                         : nullptr;
    // Set before the loop, which compares each panel with it. 0 means a viewer: either asked for,
    // or a user the board does not know.
    MPlayerNo = asViewer || !me ? 0 : me->playerNo;
    for (int p = 1; p <= seatCount(); ++p) {
        auto panel = panelAt(p);
        // Empty seats must be skipped: for a viewer MPlayerNo is 0 too, so an empty panel would
        // pass the comparison below and be set up as the own hand.
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = GetterFunctionsHandler::seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCards(U9LaConstants::HSpace, U9LaConstants::OSpace, BoBaiID,
                           panel->NoPlayer() == MPlayerNo, MPlayerNo == 0, panel->IndexStartFromMe,
                           panel->NoPlayer());
    }
}

// Builds a fresh seat view directly on the table for one of the positions 1 to 4 and returns null
// for others. An older view at that position is removed first, because cardOut finds views by name
// and must meet just one.
std::shared_ptr<UserSeat_mc> U9LaTable::addCardOut(int position, double x, double y, int index) {
    if (position < 1 || position > 4) return nullptr;
    if (auto old = cardOut(position)) removeChild(old);
    auto view = std::make_shared<UserSeat_mc>(parts_);
    view->init();
    view->setName(CARD_OUT + std::to_string(position));
    view->setX(x);
    view->setY(y);
    // The view is the table's own child here, with no panel around it, so it takes the scale
    // itself.
    view->setScaleX(getAppScale());
    view->setScaleY(getAppScale());
    view->indexStartFromMe = index;
    addChild(view);
    return view;
}

// --- preferences ---

void U9LaTable::readPreferences() {
    // Defaults go in first, so a store that throws or holds an unknown card face still leaves
    // usable values.
    isModernBoard = true;
    BoBaiID = U9LaConstants::CARD_MODERN;
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (auto board = store.get(BOARD_TYPE_KEY))
            isModernBoard = runtime::wire::truthy(*board);
        else if (store.set(BOARD_TYPE_KEY, true))
            store.flush();
        // A missing face is written back as the default, so the next start finds one.
        if (auto face = store.get(BO_BAI_KEY)) {
            const int id = runtime::wire::int32Wrapped(*face);
            // Only the two faces there are.
            if (id == U9LaConstants::CARD_MODERN || id == U9LaConstants::CARD_CLASSIC) BoBaiID = id;
        } else if (store.set(BO_BAI_KEY, U9LaConstants::CARD_MODERN)) {
            store.flush();
        }
    } catch (const std::exception&) {
        // Only the card face is reset; a board type read before the failure stays.
        BoBaiID = U9LaConstants::CARD_MODERN;
    }
}

// Asks the store directly and leaves isModernBoard alone. A missing value is written as true, and
// a failing store also answers true.
bool U9LaTable::storedBoardType() {
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (auto board = store.get(BOARD_TYPE_KEY)) return runtime::wire::truthy(*board);
        if (store.set(BOARD_TYPE_KEY, true)) store.flush();
    } catch (const std::exception&) {
    }
    return true;
}

bool U9LaTable::storedCardStyleModern() {
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (auto face = store.get(BO_BAI_KEY))
            return runtime::wire::int32Wrapped(*face) != U9LaConstants::CARD_CLASSIC;
        if (store.set(BO_BAI_KEY, U9LaConstants::CARD_MODERN)) store.flush();
    } catch (const std::exception&) {
    }
    return true;
}

void U9LaTable::storeBoardType(bool modern) {
    // Set ahead of the store, so the choice holds for this table even if saving fails.
    isModernBoard = modern;
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (!store.has(BOARD_TYPE_KEY)) store.set(BOARD_TYPE_KEY, true);
        if (store.set(BOARD_TYPE_KEY, modern)) store.flush();
    } catch (const std::exception&) {
    }
}

// --- the seats ---

std::shared_ptr<runtime::DisplayObject> U9LaTable::makeSeatView() {
    // The view shares parts_ instead of copying it, so a later showBoard reaches it without
    // further work.
    auto view = std::make_shared<UserSeat_mc>(parts_);
    view->init();
    return view;
}

int U9LaTable::playerNoOf(double userId, bool) const {
    const auto* user = board().getUserById(userId);
    // A user still on the board but marked as gone gives 0, the same as an unknown one.
    return user && user->isAvailable ? user->playerNo : 0;
}

runtime::Point U9LaTable::seatPoint(int index) const {
    auto at = layoutPoint(index);
    // The host's seat panel is larger than the one the anchors were drawn for: a seat moves
    // in just far enough for its panel to stay on the stage (the right one, and the bottom
    // one of a viewer).
    std::shared_ptr<host::SeatPanel> any;
    // The first panel found stands in for the size of all; with none yet, the fixed sizes below
    // are used.
    for (int p = 1; p <= seatCount() && !any; ++p)
        any = panelAt(p);
    const double unit = getAppScale();
    // The panel's turn frame and its coin line reach a few pixels past its body's foot.
    constexpr double FRAME = 6;
    const double w = (any ? any->backgroundWidth() : 262) * unit;
    const double h = ((any ? any->bodyHeight() : 191) + FRAME) * unit;
    // The inner min pulls the seat in from the right, the outer max keeps it from going below 0 on
    // a narrow screen. At 1280 wide and scale 1, a panel of 262 can start at 1016 at most (1280 -
    // 262 - 2), so an anchor at 1100 moves to 1016.
    at.x = std::max(0.0, std::min(at.x, fullScreenWidth() - w - getStageScaleX(2)));
    at.y = std::max(0.0, std::min(at.y, fullScreenHeight() - h));
    // Index 1 is the local player's seat only when they play; for a viewer the clamped point
    // stands. Just y is replaced, x keeps the value from above.
    if (index == 1 && localIsPlayer() && services().session.hasSession())
        if (auto own = getCompoUserInfoPlayByUserId(services().session.myUserId()))
            if (auto* st = stage())
                // Foot on the stage's bottom: the host's panel writes its coin at its foot.
                at.y = st->stageHeight() - (own->bodyHeight() + FRAME) * unit;
    return at;
}

void U9LaTable::alignSeatView(host::SeatPanel& panel, int) {
    if (auto seat = GetterFunctionsHandler::seatOf(panel)) seat->alignUI();
}

// Moves the leaving player's view from the panel to the table, so the discards stay on show after
// the panel has gone. Held cards, result effects and the number are cleared; the discard row is
// left, because callbackSelectedCard reads it through cardOut when the previous player has left.
void U9LaTable::panelLeaving(host::SeatPanel& panel) {
    auto seat = GetterFunctionsHandler::seatOf(panel);
    if (!seat) return;
    const int position = panel.PositionSeat;
    if (position < 1 || position > 4) return;
    if (auto old = cardOut(position)) removeChild(old);
    // The local shared pointer keeps the view alive between this removal and addChild at the end.
    panel.removeChild(seat);
    seat->setName(CARD_OUT + std::to_string(position));
    // Outside the panel the view needs the panel's place, scale and seat index for itself.
    seat->setX(panel.x());
    seat->setY(panel.y());
    seat->setScaleX(getAppScale());
    seat->setScaleY(getAppScale());
    seat->indexStartFromMe = panel.IndexStartFromMe;
    if (panel.IsMe()) {
        seat->ownerCards_mc()->setVisible(false);
        // The own hand is dropped as well as hidden, while another player's is only hidden and
        // then emptied below.
        seat->dropOwnHand();
    } else {
        seat->boxCards_mc()->setVisible(false);
    }
    if (auto* hand = seat->getBoxCards()) hand->RemoveAll();
    seat->hideResultEffects();
    if (seat->numberMovieMade()) seat->NumberMovie()->setVisible(false);
    addChild(seat);
}

void U9LaTable::userLeft(double userId) {
    // The match marked the user gone before the table let the seat go.
    const bool session = services().session.hasSession();
    auto& c = *displayController_;
    if (session && userId == services().session.myUserId()) {
        // When the local user leaves, the controls of a turn and the open dialogs go too, since
        // there is no hand left to use them on.
        c.hideTurnControls();
        dialogsClosed();
        if (auto draw = c.nhanBai_btn()) c.enableButton(*draw, false);
        c.clearAllCardOut();
    }
    // During a running match the mark stays although its player has left; clearUIForNewMatch hides
    // it later.
    if (board().playerIdKeepChot == userId && session && !services().match.isPlaying())
        if (auto mark = c.madeAnChot()) mark->setVisible(false);
}

// Runs whenever the selection in the own hand changes, with x as the place of its first card. It
// puts the play button above that card, then works out whether the two selected cards and the last
// discard can be eaten and sets the eat button beside that discard. Without an own hand, panel or
// seat both buttons stay as they are.
void U9LaTable::callbackSelectedCard(double x) {
    auto* own = CardOwner();
    if (!own || MPlayerNo == 0) return;
    const int b = static_cast<int>(own->SelectedCards.size());
    auto& lookups = getterFunctionsHandler();
    auto panel = lookups.getCompoUserInfoPlayByPlayerNo(MPlayerNo);
    auto seat = lookups.getUserSeatByPlayerNo(MPlayerNo);
    if (!panel || !seat) return;
    const auto& state = board();
    auto& controls = displayController();
    auto play = controls.play_btn();
    const auto& ownBox = seat->ownerCards_mc();
    // The panel is already in screen units, while the box, the card and the margin are in design
    // units and need scaling. At a scale of 1.5, panel 300, box 20 and card 100 give 300 + 30 +
    // 150 - 22.5 = 457.5.
    play->setX(panel->x() + getStageScaleX(ownBox->x()) + getStageScaleX(x) - getStageScaleX(15));
    play->setY(panel->y() + getStageScaleY(seat->y()) + getStageScaleY(ownBox->y()) -
               play->height() - getStageScaleY(25));
    // Clear of the own discards (the newest is the one the next player may eat) and of the
    // seat's star beside them: next to them, on the selected card's side.
    std::optional<runtime::Rectangle> keepClear;
    if (const auto& row = seat->boxCardsDown_mc(); row && row->numChildren() > 0)
        keepClear = row->getBounds(this);
    if (const auto& star = seat->star_mc(); star && star->visible()) {
        const auto b = star->getBounds(this);
        // Row and star become one rectangle, so stepping clear of one cannot land the button on
        // the other.
        keepClear = keepClear ? keepClear->united(b) : b;
    }
    if (keepClear) {
        const runtime::Rectangle button{play->x(), play->y(), play->width(), play->height()};
        if (button.intersects(*keepClear)) {
            const double gap = getStageScaleX(6);
            // The side follows the button's middle. With the area from 500 to 700 and a button of
            // 100 at 520, the middle 570 is left of 600, so at scale 1 it moves to 500 - 100 - 6 =
            // 394; from the right half it would go to 706.
            const bool left = button.x + button.width / 2 < keepClear->x + keepClear->width / 2;
            play->setX(left ? keepClear->x - button.width - gap : keepClear->right() + gap);
        }
    }
    addChild(play);
    // Exactly one card must be selected, and a player who has already laid down cannot play from
    // here.
    enableButton(*play, b == 1 && state.nextAction == 2 && !state.isAlreadyDownCard);

    auto eat = controls.anphom_btn();
    Cards candidate;
    // A previous card of -1 means there is none to eat. The candidate then stays empty and fails
    // the size test below.
    if (state.previousCard != -1 && b == 2) {
        candidate = own->SelectedCards;
        candidate.push_back(state.previousCard);
    }
    Cards meld = candidate;
    // The three cards must form a meld unless the room has the rule that hasRuleAnLao looks for;
    // then the size and the next action are enough.
    const bool eatable = state.nextAction == 90 && candidate.size() == 3 &&
                         (U9LaRule::IsPhom(meld) || U9LaBoardModel::hasRuleAnLao(roomRules()));
    if (!eatable) {
        enableButton(*eat, false);
        return;
    }
    const int before = state.GetBeforeUserOfPlayer(MPlayerNo);
    const int q = state.previousPlayer;
    // The discard comes from someone other than the player seated before the local one, and that
    // player has just left: the card is not offered.
    if (const auto* bu = state.getUserByPlayerNo(before); bu && before != q && bu->JustLeave) {
        enableButton(*eat, false);
        return;
    }
    const auto* qu = state.getUserByPlayerNo(q);
    std::shared_ptr<host::SeatPanel> qPanel = lookups.getCompoUserInfoPlayByPlayerNo(q);
    std::shared_ptr<runtime::DisplayObject> holder;
    UserSeat_mc* qSeat = nullptr;
    int index = 1;
    // A previous player who is still seated has the discards in the panel; for one who has left
    // they are in the card-out view, found by the recorded position.
    if (qu && qPanel && qu->isAvailable) {
        holder = qPanel;
        qSeat = GetterFunctionsHandler::seatOf(*qPanel).get();
        index = qPanel->IndexStartFromMe;
    } else if (qu) {
        auto out = cardOut(qu->position);
        holder = out;
        qSeat = out.get();
        index = out ? out->indexStartFromMe : 1;
    }
    // The button goes below the row for seat indexes 2 and 4 and to its right for 3. For another
    // index, or when no row is found, it keeps its last place.
    if (holder && qSeat && qSeat->getBoxCardsDown()) {
        const auto& d = qSeat->boxCardsDown_mc();
        const auto* row = qSeat->getBoxCardsDown();
        const bool inPanel = holder == qPanel;
        if (index == 2 || index == 4) {
            eat->setX(holder->x() + getStageScaleX(d->x()));
            // Inside a panel the row's height is added, in a card-out view it is not: with the row
            // at 40, 60 high, at scale 1, the button lies 108 or 48 below the holder's y.
            eat->setY(holder->y() + getStageScaleY(d->y() + (inPanel ? row->boundH : 0) + 8));
        } else if (index == 3) {
            eat->setX(holder->x() + getStageScaleX(d->x() + row->boundW + 8));
            eat->setY(holder->y() + getStageScaleX(d->y() + row->boundH) - eat->height());
        }
    }
    addChild(eat);
    // The rules were settled above, so eating is offered even if the button could not be placed
    // anew.
    enableButton(*eat, true);
}

}  // namespace u
