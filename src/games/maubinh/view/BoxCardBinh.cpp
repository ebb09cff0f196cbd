/*
 * Runs the board on which a player arranges cards into three boxes of 3, 5 and 5. A box keeps its
 * card ids in Cards and the matching clips as named children of its sprite, and the two must
 * change together. While a card is dragged, onOver records either a box with room or a full box to
 * swap with; on release onUpCard tries AddCard, then SwapCard, and otherwise sends the card back
 * to the row. The chi buttons fill boxes through the same AddCard. The table is reached through
 * hooks, which are tested before they are called.
 */
#include "games/maubinh/view/BoxCardBinh.h"

#include "games/maubinh/view/TableLayout.h"

#include <algorithm>

#include "games/maubinh/rules/XapXamRule.h"
#include "games/maubinh/view/BinhClips.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
// Where the boxes stand in the board; the art leaves this to us. They sit above the chi buttons
// and overlap as the design's boxes do, the lower one drawn whole.
constexpr double BOX_X = -256;
// Entry 0 is filler, so that box numbers 1 to 3 can be used as indexes directly.
constexpr double BOX_Y[4] = {0, -32, 28, 88};
constexpr uint32_t BOX_COLOURS[4] = {0, 0x1B5E20, 0x0D47A1, 0x4A148C};

std::shared_ptr<runtime::Sprite> plate(double w, double h, uint32_t colour, double alpha) {
    auto s = std::make_shared<runtime::Sprite>();
    s->graphics().lineStyle(2, 0xFFFFFF);
    s->graphics().beginFill(colour, alpha);
    s->graphics().drawRoundRect(0, 0, w, h, 14, 14);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<runtime::Sprite> button(const char* name, const std::string& label, double x,
                                        double y) {
    auto b = drawnClip("BinhBoardButton_mc");
    b->setName(name);
    b->setX(x);
    b->setY(y);
    if (auto field = b->getChildByName<runtime::TextField>("label")) field->setText(label);
    auto holder = std::make_shared<runtime::Sprite>();
    holder->setName(name);
    holder->setX(x);
    holder->setY(y);
    // The position has moved to the holder; left on the clip too, it would be counted twice.
    b->setX(0);
    b->setY(0);
    holder->addChild(b);
    holder->setButtonMode(true);
    return holder;
}
}  // namespace

// --- one box ---

void CardChi::layout() {
    // Sorting comes first because a card's x follows from its index in Cards: index 2 stands at 2
    // * STEP.
    XapXamRule::XepGiam(Cards);
    for (size_t i = 0; i < Cards.size(); ++i)
        if (auto card = cardAt(i)) {
            card->setX(static_cast<double>(i) * BoxCardBinh::STEP);
            // Adding the clips again in order also renews their depth, so a later card overlaps
            // the one before it.
            box->addChild(card);
        }
}

void CardChi::addCard(const std::shared_ptr<Card_mc>& card) {
    // The name is the key by which cardAt finds the clip for an id, so it must be set before
    // layout() runs.
    card->setName("card" + std::to_string(card->cardId));
    card->setY(0);
    // -1 marks a card that is not raised as a swap target. Resting places start at 0, so the two
    // cannot be confused.
    card->origX = -1;
    card->setSize(BoxCardBinh::CARD_WIDTH, BoxCardBinh::CARD_HEIGHT);
    box->addChild(card);
    // Capacity is not checked here. AddCard does that for its callers, and doiChi relies on being
    // able to overfill a box for a moment.
    Cards.push_back(card->cardId);
    layout();
}

void CardChi::removeCard(const std::shared_ptr<Card_mc>& card) {
    auto it = std::find(Cards.begin(), Cards.end(), card->cardId);
    if (it == Cards.end()) return;
    card->reset();
    if (card->parent() == box.get()) box->removeChild(card);
    Cards.erase(it);
    layout();
}

void CardChi::showAll() {
    for (int id : Cards)
        if (auto card = getChildByName("card" + std::to_string(id))) card->setVisible(true);
}

std::shared_ptr<Card_mc> CardChi::getChildByName(const std::string& name) const {
    return box->getChildByName<Card_mc>(name);
}

std::shared_ptr<Card_mc> CardChi::cardAt(size_t index) const {
    // Null for an index past the end or an id without a clip, which is why callers test the
    // result.
    return index < Cards.size() ? getChildByName("card" + std::to_string(Cards[index])) : nullptr;
}

// Drops clips and ids but not the listeners. Callers erase those from handlers_ first, while
// cardAt can still find the cards.
void CardChi::removeAll() {
    while (box->numChildren() > 0)
        box->removeChildAt(box->numChildren() - 1);
    Cards.clear();
}

// --- the board ---

BoxCardBinh::BoxCardBinh(BoxCardsOwner& row, CardPool& pool, BoardHooks hooks)
    : Box(std::make_shared<runtime::Sprite>()),
      controllerChi1(std::make_shared<runtime::Sprite>(), 3),
      controllerChi2(std::make_shared<runtime::Sprite>(), 5),
      controllerChi3(std::make_shared<runtime::Sprite>(), 5),
      row_(row),
      pool_(pool),
      hooks_(std::move(hooks)) {
    Box->setName("boxCardBinh");
    Box->setX(-70);
    Box->setY(layout::BOARD_Y);
    for (int n = 1; n <= 3; ++n) {
        // The plate is added before its box so that it lies behind the cards.
        chiBg_[n] = plate(AREA_WIDTH + 10, CARD_HEIGHT + 10, BOX_COLOURS[n], 0.85);
        chiBg_[n]->setName("chi" + std::to_string(n) + "bg");
        chiBg_[n]->setX(BOX_X - 5);
        chiBg_[n]->setY(BOX_Y[n] - 5);
        // The same sprite that the CardChi holds, so moving chiBox_ moves the cards with it.
        chiBox_[n] = chi(n).box;
        chiBox_[n]->setName("chi" + std::to_string(n));
        chiBox_[n]->setX(BOX_X);
        chiBox_[n]->setY(BOX_Y[n]);
        Box->addChild(chiBg_[n]);
        Box->addChild(chiBox_[n]);
    }
    for (int n = 1; n <= 3; ++n) {
        // Remembers the resting draw order before anything else is added: plates at 0, 2 and 4,
        // boxes at 1, 3 and 5. onOver and ResetSelection return to it.
        chiIndex_[n] = Box->getChildIndex(chiBox_[n].get());
        bgIndex_[n] = Box->getChildIndex(chiBg_[n].get());
    }
    highLight3 = plate(AREA_WIDTH + 10, CARD_HEIGHT + 10, 0xFFFF99, 0.35);
    highLight3->setName("highLight3");
    highLight3->setX(BOX_X - 5);
    highLight3->setY(BOX_Y[1] - 5);
    highLight5 = plate(AREA_WIDTH + 10, CARD_HEIGHT + 10, 0xFFFF99, 0.35);
    highLight5->setName("highLight5");
    for (auto& h : {highLight3, highLight5}) {
        h->setVisible(false);
        // The highlights lie above the boxes and must not take the mouse from the cards.
        h->setMouseEnabled(false);
        Box->addChild(h);
    }
    binhLung = drawnClip("BinhLung_mc");
    binhLung->setName("binhLung");
    binhLung->setX(347);
    binhLung->setY(-0.25);
    binhLung->setVisible(false);
    binhLung->setMouseEnabled(false);
    Box->addChild(binhLung);
    const double bx = BOX_X + AREA_WIDTH + 20;
    auto upAll = button("upAll_btn", "Xếp hết", bx, BOX_Y[3] + 90);
    upAll->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { UpAll(); });
    Box->addChild(upAll);
    for (int n = 1; n <= 3; ++n) {
        auto clear =
            button(("clearChi" + std::to_string(n) + "_btn").c_str(), "Bỏ", bx, BOX_Y[n] + 5);
        clear->addEventListener(runtime::MouseEvent::CLICK,
                                [this, n](runtime::Event&) { clearChi(n); });
        Box->addChild(clear);
    }
    auto swap = button("doiChi_btn", "Đổi chi", bx + 110, BOX_Y[2] + 40);
    swap->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { doiChi(); });
    Box->addChild(swap);
}

// The drag callbacks and the card listeners hold a bare this pointer, so both are let go before
// the members are destroyed.
BoxCardBinh::~BoxCardBinh() {
    drag_.end();
    handlers_.clear();
}

// Any number other than 1 or 2 gives the third box, 0 included, so callers must rule out "no box"
// themselves.
CardChi& BoxCardBinh::chi(int n) {
    return n == 1 ? controllerChi1 : n == 2 ? controllerChi2 : controllerChi3;
}

const CardChi& BoxCardBinh::chi(int n) const {
    return n == 1 ? controllerChi1 : n == 2 ? controllerChi2 : controllerChi3;
}

// The box's origin in the coordinates of Box's parent, the layer on which a lifted card hangs.
// With the constructor's values x is -70 + -256 = -326.
runtime::Point BoxCardBinh::boxOrigin(int n) const {
    return {Box->x() + chiBox_[n]->x(), Box->y() + chiBox_[n]->y()};
}

int BoxCardBinh::chiOfContainer(const runtime::DisplayObject* container) const {
    for (int n = 1; n <= 3; ++n)
        if (container == chiBox_[n].get()) return n;
    return 0;
}

void BoxCardBinh::report() {
    if (hooks_.report) hooks_.report(getListCardBinh());
}

bool BoxCardBinh::complete() const {
    return controllerChi1.getLen() == 3 && controllerChi2.getLen() == 5 &&
           controllerChi3.getLen() == 5;
}

bool BoxCardBinh::AddCard(const std::shared_ptr<Card_mc>& card) {
    const int n = currentSelectChi;
    // The selection is used up by a single call, whether or not the card fits. On false the card
    // has not been touched, so onUpCard can go on to try a swap.
    currentSelectChi = 0;
    if (n == 0 || chi(n).full()) return false;
    if (card->parent()) card->parent()->removeChild(card);
    chi(n).addCard(card);
    giveHandlers(card);
    ProcessShowHideBtBinhXong();
    report();
    return true;
}

void BoxCardBinh::giveHandlers(const std::shared_ptr<Card_mc>& card) {
    auto group = std::make_shared<runtime::ListenerGroup>();
    // Held weakly, since a card whose own listener owned it would never be freed.
    std::weak_ptr<Card_mc> weak = card;
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_DOWN,
                                                          [this, weak](runtime::MouseEvent& e) {
                                                              if (auto c = weak.lock()) lift(c, e);
                                                          });
    // A move so fast that the pointer left the dragged card: it is released where it is.
    *group += card->addEventListener<runtime::MouseEvent>(
        runtime::MouseEvent::ROLL_OUT, [this, weak](runtime::MouseEvent&) {
            if (auto c = weak.lock(); c && c == dragged_) onUpCard(c);
        });
    // Replaces an earlier group for the same card. The key is a raw pointer, so the entry has to
    // go when the card leaves the board.
    handlers_[card.get()] = group;
}

void BoxCardBinh::lift(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e) {
    const int n = chiOfContainer(card->parent());
    // Accepts a card that lies in one of the boxes, and one drag at a time.
    if (n == 0 || dragged_) return;
    auto* layer = Box->parent();
    if (!layer) return;
    const auto origin = boxOrigin(n);
    // Worked out before removeCard, which resets the card and takes it out of the box whose
    // coordinates are used here.
    const double x = origin.x + card->x(), y = origin.y + card->y();
    chi(n).removeCard(card);
    // SwapCard later reads this to know which box receives the displaced card.
    card->oldParent = chiBox_[n];
    card->setX(x);
    card->setY(y);
    card->setSize(CARD_WIDTH, CARD_HEIGHT);
    layer->addChild(card);
    dragged_ = card;
    row_.onCardDowning = true;
    // Run once at the start, so that a press released without any movement already has its target
    // recorded.
    onOver(*card);
    drag_.begin(
        *layer, *card, e, card->stage(),
        [this, layer](runtime::MouseEvent& m) {
            if (!dragged_) return;
            const auto p = drag_.follow(*layer, m);
            dragged_->setX(p.x);
            dragged_->setY(p.y);
            onOver(*dragged_);
        },
        [this](runtime::MouseEvent&) {
            // The copy keeps the card alive: onUpCard takes it by reference and resets dragged_ on
            // its way.
            if (auto c = dragged_) onUpCard(c);
        });
    // The box has already lost the card, so the table is told now and not at the drop.
    report();
}

void BoxCardBinh::putBackSwapTargets() {
    for (int n = 1; n <= 3; ++n) {
        auto& c = chi(n);
        // Raised cards occur in full boxes alone, as onOver calls liftSwapTarget for no others.
        if (!c.full()) continue;
        for (size_t i = 0; i < c.Cards.size(); ++i)
            if (auto card = c.cardAt(i)) {
                if (card->origX > -1) card->setX(card->origX);
                card->setY(0);
                card->origX = -1;
            }
    }
}

// Decides what a release at the card's present place would do. At most one of currentSelectChi and
// currentIndexCardSwap is left non-zero: the first for a box with room, the second for a full one.
void BoxCardBinh::onOver(Card_mc& card) {
    // Restores the resting order from the lowest index upwards, so that a later move does not
    // disturb places already set.
    for (int n = 1; n <= 3; ++n) {
        Box->setChildIndex(chiBg_[n].get(), std::min(bgIndex_[n], Box->numChildren() - 1));
        Box->setChildIndex(chiBox_[n].get(), std::min(chiIndex_[n], Box->numChildren() - 1));
    }
    putBackSwapTargets();
    int over = 0;
    // The first hit wins, so where two areas overlap the box with the lower number is taken. The
    // test uses the card's own position, not the pointer's.
    for (int n = 1; n <= 3 && !over; ++n) {
        const auto o = boxOrigin(n);
        if (card.x() >= o.x && card.x() <= o.x + AREA_WIDTH && card.y() >= o.y &&
            card.y() <= o.y + AREA_HEIGHT[n])
            over = n;
    }
    if (!over) {
        ResetSelection(false);
        return;
    }
    if (over < 3) {
        Box->setChildIndex(chiBox_[over].get(), Box->getChildIndex(chiBox_[over + 1].get()));
        Box->setChildIndex(chiBg_[over].get(), Box->getChildIndex(chiBox_[over].get()));
    } else {
        Box->setChildIndex(chiBg_[3].get(), Box->getChildIndex(chiBox_[3].get()));
    }
    if (!chi(over).full()) {
        auto& shown = over == 1 ? highLight3 : highLight5;
        auto& hidden = over == 1 ? highLight5 : highLight3;
        if (over != 1) {
            // highLight5 serves boxes 2 and 3 and must follow the hovered one; highLight3 belongs
            // to box 1 and stays where the constructor put it.
            highLight5->setX(chiBox_[over]->x() - 5);
            highLight5->setY(chiBox_[over]->y() - 5);
        }
        shown->setVisible(true);
        hidden->setVisible(false);
        Box->addChild(shown);
        currentSelectChi = over;
        currentIndexCardSwap = 0;
        return;
    }
    currentSelectChi = 0;
    hideHighLight();
    // A swap needs a box to send the displaced card to. A card without one gets no target on a
    // full box.
    if (card.oldParent.lock()) {
        currentIndexCardSwap = over;
        liftSwapTarget(over, card);
    } else {
        currentIndexCardSwap = 0;
    }
}

void BoxCardBinh::liftSwapTarget(int n, const Card_mc& dragged) {
    auto& c = chi(n);
    const double layerX = Box->parent() ? Box->parent()->x() : 0;
    const double probe = layerX + Box->x() + chiBox_[n]->x() + dragged.x();
    const size_t count = c.Cards.size();
    for (size_t i = 0; i < count; ++i) {
        auto card = c.cardAt(i);
        if (!card) continue;
        // Compares with the resting place, so that a card already moved aside by 10 keeps the same
        // hit range.
        const double x = card->origX > -1 ? card->origX : card->x();
        // The last card of a full box, index 2 of three or index 4 of five, has no neighbour
        // covering it and gets a longer reach than the others.
        const double reach = (count == 3 && i == 2) ? 205 : i == 4 ? 200 : 154;
        if (x < probe && x + reach >= probe) {
            if (card->origX <= -1) {
                card->origX = card->x();
                card->setX(card->x() - 10);
                card->setY(-10);
            }
            return;
        }
    }
}

void BoxCardBinh::ResetSelection(bool refresh) {
    for (int n = 1; n <= 3; ++n) {
        Box->setChildIndex(chiBg_[n].get(), std::min(bgIndex_[n], Box->numChildren() - 1));
        Box->setChildIndex(chiBox_[n].get(), std::min(chiIndex_[n], Box->numChildren() - 1));
    }
    hideHighLight();
    currentSelectChi = 0;
    currentIndexCardSwap = 0;
    putBackSwapTargets();
    // onOver passes false because it runs on each drag move, where the chi buttons need no
    // refresh.
    if (refresh && hooks_.setStatusChiButtons) hooks_.setStatusChiButtons();
}

void BoxCardBinh::hideHighLight() {
    highLight3->setVisible(false);
    highLight5->setVisible(false);
}

void BoxCardBinh::AddCardFromBtnChi(const binh::Cards& ids, int n) {
    for (int id : ids) {
        // Set anew for each card, because AddCard clears it.
        currentSelectChi = n;
        AddCardToBox(id);
    }
}

void BoxCardBinh::AddCardToBox(int id) {
    auto card = pool_.createCardById(id);
    AddCard(card);
    // The card stays hidden until showAllCardsOfChi is called for its box.
    card->setVisible(false);
}

void BoxCardBinh::showAllCardsOfChi(int n) {
    if (n >= 1 && n <= 3) chi(n).showAll();
}

binh::Cards BoxCardBinh::getAllCardsOfChi(int n) const {
    return chi(n == 1 || n == 2 ? n : 3).getListIdCard();
}

void BoxCardBinh::ResetAllCard() {
    for (int n = 1; n <= 3; ++n) {
        // The listeners go first, since removeAll empties the ids that cardAt needs.
        for (size_t i = 0; i < chi(n).Cards.size(); ++i)
            if (auto card = chi(n).cardAt(i)) handlers_.erase(card.get());
        chi(n).removeAll();
    }
    drag_.end();
    dragged_.reset();
}

bool BoxCardBinh::SwapCard(const std::shared_ptr<Card_mc>& card) {
    auto from = card->oldParent.lock();
    const int n = currentIndexCardSwap;
    // Target and origin are both cleared before the first return, so a failed swap leaves nothing
    // behind for the next drop.
    currentIndexCardSwap = 0;
    card->oldParent.reset();
    if (n == 0 || !from) return false;
    const int fromChi = chiOfContainer(from.get());
    auto& target = chi(n);
    const auto origin = boxOrigin(n);
    const size_t slots = static_cast<size_t>(target.capacity);
    for (size_t i = 0; i < slots && i < target.Cards.size(); ++i) {
        auto slot = target.cardAt(i);
        if (!slot) continue;
        const double left = origin.x + (slot->origX > -1 ? slot->origX : slot->x());
        // A card that is overlapped shows a strip of STEP; the last one is hit over 110.
        const double width = i + 1 == slots ? 110 : STEP;
        if (card->x() < left || card->x() > left + width) continue;
        const double x = slot->origX > -1 ? slot->origX : slot->x();
        const int index = target.box->getChildIndex(slot.get());
        target.box->removeChild(slot);
        // The newcomer takes over the slot's id, x and depth. layout() is not run on this box, so
        // its order is not worked out again until the next add or remove.
        target.Cards[i] = card->cardId;
        card->setName("card" + std::to_string(card->cardId));
        card->setX(x);
        card->setY(0);
        card->origX = -1;
        target.box->addChildAt(card, std::min(index, target.box->numChildren()));
        slot->reset();
        if (fromChi) {
            // There is room, because the dragged card left that box when it was lifted. Dropping 7
            // from box 2 on 20 in box 3 puts 20 into box 2, and both keep their counts.
            chi(fromChi).addCard(slot);
            giveHandlers(slot);
        }
        giveHandlers(card);
        return true;
    }
    return false;
}

void BoxCardBinh::onUpCard(const std::shared_ptr<Card_mc>& card) {
    // Mouse up and roll out can both arrive for one drop. The first clears the flag and the second
    // stops here.
    if (!row_.onCardDowning) return;
    putBackSwapTargets();
    row_.onCardDowning = false;
    drag_.end();
    dragged_.reset();
    handlers_.erase(card.get());
    if (hooks_.trace) hooks_.trace("úp " + std::to_string(card->x()));
    // AddCard updates the submit button and reports by itself; the swap below has to do both
    // explicitly.
    if (AddCard(card)) {
        card->oldParent.reset();
        ResetSelection();
        return;
    }
    if (SwapCard(card)) {
        ResetSelection();
        ProcessShowHideBtBinhXong();
        report();
        return;
    }
    if (hooks_.trace)
        hooks_.trace("ko add dc " + card->name() + " " +
                     (card->parent() ? card->parent()->name() : ""));
    if (card->parent()) card->parent()->removeChild(card);
    card->reset();
    // No report is needed on this path: lift() already sent the board without this card.
    if (hooks_.returnToRow) hooks_.returnToRow({card->cardId}, {});
    ResetSelection();
    ProcessShowHideBtBinhXong();
}

void BoxCardBinh::ProcessShowHideBtBinhXong() {
    if (!complete()) {
        if (hooks_.showSubmit) hooks_.showSubmit(false);
        return;
    }
    if (hooks_.showSubmit) hooks_.showSubmit(true);
    binh::Cards all = controllerChi1.Cards;
    all.insert(all.end(), controllerChi2.Cards.begin(), controllerChi2.Cards.end());
    all.insert(all.end(), controllerChi3.Cards.begin(), controllerChi3.Cards.end());
    // The ids go out in box order: indexes 0 to 2 are box 1, 3 to 7 box 2 and 8 to 12 box 3. A
    // positive result plays the effect, while the submit button stays shown.
    if (hooks_.checkArrangement && hooks_.checkArrangement(all) > 0) ShowEffectBinhLung();
}

void BoxCardBinh::ShowEffectBinhLung() {
    binhLung->setVisible(true);
    // Adding it again brings it to the front, above highlights that were raised later.
    Box->addChild(binhLung);
    binhLung->gotoAndPlay(2);
}

void BoxCardBinh::onBinhXong(bool fromTimeOut) {
    // An incomplete board is not submitted. When time has run out, the classic fallback takes over
    // instead.
    if (!complete()) {
        ShowEffectBinhLung();
        if (hooks_.playSound) hooks_.playSound(XapXamRule::BINH_LUNG_SOUND);
        if (fromTimeOut && hooks_.fallBackToClassic) hooks_.fallBackToClassic();
        return;
    }
    binh::Cards all = controllerChi1.Cards;
    all.insert(all.end(), controllerChi2.Cards.begin(), controllerChi2.Cards.end());
    all.insert(all.end(), controllerChi3.Cards.begin(), controllerChi3.Cards.end());
    if (hooks_.submit) hooks_.submit(all, fromTimeOut);
}

void BoxCardBinh::UpAll() {
    if (!row_.Cards.empty()) {
        row_.resetSelectedCards();
        // A copy, so the slices below stay valid even if pressing a chi button changes row_.Cards.
        binh::Cards ids = row_.Cards;
        XapXamRule::XepTang(ids);
        size_t next = 0;
        for (int n = 1; n <= 3; ++n) {
            // Each box takes just what it lacks. With one card in box 1 and twelve in the row, the
            // boxes take 2, 5 and 5.
            const int lack = chi(n).capacity - chi(n).getLen();
            if (lack <= 0 || next >= ids.size()) continue;
            binh::Cards take(ids.begin() + static_cast<long>(next),
                             ids.begin() + static_cast<long>(std::min(ids.size(), next + lack)));
            next += take.size();
            row_.selectCardsForMove(take);
            if (hooks_.pressChiButton) hooks_.pressChiButton(n);
        }
    }
    report();
}

std::vector<std::shared_ptr<Card_mc>> BoxCardBinh::getListCopyCardMc(int n) {
    std::vector<std::shared_ptr<Card_mc>> out;
    auto& c = chi(n);
    const auto origin = boxOrigin(n);
    for (size_t i = 0; i < c.Cards.size(); ++i) {
        auto card = c.cardAt(i);
        if (!card) continue;
        auto copy = pool_.createCardById(card->cardId);
        copy->setSize(CARD_WIDTH, CARD_HEIGHT);
        // Without the toTable hook the copies keep coordinates local to the box.
        const auto at = hooks_.toTable
                            ? hooks_.toTable({origin.x + card->x(), origin.y + card->y()})
                            : runtime::Point{card->x(), card->y()};
        copy->setX(at.x);
        copy->setY(at.y);
        copy->setVisible(true);
        out.push_back(copy);
    }
    return out;
}

void BoxCardBinh::clearChi(int n) {
    const auto ids = chi(n).getListIdCard();
    // The copies take their places from cards still lying in the box, so they are made before
    // removeAll.
    auto copies = getListCopyCardMc(n);
    for (size_t i = 0; i < chi(n).Cards.size(); ++i)
        if (auto card = chi(n).cardAt(i)) handlers_.erase(card.get());
    chi(n).removeAll();
    if (!ids.empty() && hooks_.returnToRow) hooks_.returnToRow(ids, std::move(copies));
    ProcessShowHideBtBinhXong();
    report();
}

void BoxCardBinh::doiChi() {
    // Both lists are copied before anything moves; otherwise the second loop would carry the cards
    // of box 2 straight back. Box 3 may hold ten cards in between. Part-filled boxes work too: 2
    // and 5 cards become 5 and 2.
    const auto two = controllerChi2.getListIdCard();
    const auto three = controllerChi3.getListIdCard();
    const auto move = [this](CardChi& from, CardChi& to, int id) {
        auto card = from.getChildByName("card" + std::to_string(id));
        if (!card) return;
        from.removeCard(card);
        to.addCard(card);
        giveHandlers(card);
    };
    for (int id : two)
        move(controllerChi2, controllerChi3, id);
    for (int id : three)
        move(controllerChi3, controllerChi2, id);
    if (hooks_.setStatusChiButtons) hooks_.setStatusChiButtons();
    ProcessShowHideBtBinhXong();
    report();
}

// Ids are joined by commas and boxes by dashes, and an empty box leaves its place blank: 5, 9, 12
// in box 1, nothing in box 2 and 7 in box 3 give "5,9,12--7".
std::string BoxCardBinh::getListCardBinh() const {
    const auto join = [](const binh::Cards& ids) {
        std::string out;
        for (int id : ids) {
            if (!out.empty()) out += ",";
            out += std::to_string(id);
        }
        return out;
    };
    return join(controllerChi1.Cards) + "-" + join(controllerChi2.Cards) + "-" +
           join(controllerChi3.Cards);
}

}  // namespace binh
