/*
 * Builds a seat's melds as rows of card sprites and keeps them in step with the meld data behind
 * them. An add call works out a position, addView clones the meld and creates its view, and the
 * view then fills itself from that clone. listPhoms and listPhomMC run in parallel, index for
 * index, so adding, dropping and replacing a meld must keep both aligned. Marks, highlights and
 * the laying-down effects work afterwards on the views already filled. The U display puts bare
 * cards straight into the container, with no meld or view behind them.
 */
#include "games/phom/view/BoxCardsPhom.h"

#include <algorithm>

#include "games/phom/rules/PhomUtils.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/U9LaMovies.h"
#include "games/shared/table/CardNames.h"
#include "host/api/SSCard.h"
#include "runtime/media/Tween.h"

namespace u {

namespace {
constexpr int BACK = 52;

// The order a meld's cards are drawn in: a run high to low, as the own hand sorts and as a meld
// with sent cards is kept, so that it reads as a run whatever order it was eaten or laid in; a
// set (its eaten card third) and a row of backs as they are.
Cards drawOrder(const Cards& list) {
    // all_of holds for an empty list, so the emptiness test is what keeps an empty meld out of the
    // one-suit case.
    const bool oneSuit = !list.empty() && std::all_of(list.begin(), list.end(), [&](int id) {
        return PhomUtils::suit(id) == PhomUtils::suit(list.front());
    });
    // One suit alone is not enough: cards of a single suit that do not make a whole meld keep the
    // order they came in.
    return oneSuit && PhomUtils::isWholePhom(list) ? PhomUtils::sortedDesc(list) : list;
}
}  // namespace

// --- one meld ---

PhomMC::PhomMC(double space, double hCard, double wCard, std::shared_ptr<const SeatParts> parts)
    : ga(std::make_shared<GaPhom>(parts ? parts->movies : nullptr)),
      Box(std::make_shared<runtime::Sprite>()),
      Space(space),
      WCARD(wCard),
      HCARD(hCard),
      parts_(std::move(parts)) {
    // The mark is added before Box and so lies under the cards; it stays hidden until a count is
    // shown. Its movies are read from parts before parts is moved into parts_, which works because
    // parts_ is declared after ga.
    ga->setName("ga");
    ga->setVisible(false);
    ga->setMouseEnabled(false);
    addChild(ga);
    addChild(Box);
}

PhomMC::~PhomMC() = default;

// The column comes from i and the depth from under. Cards 0, 1, 2 placed with under end up as
// children 2, 1, 0, so the leftmost card lies on top; without it the rightmost does.
std::shared_ptr<Card_mc> PhomMC::place(int id, int i, bool under) {
    auto card = rowCard(parts_.get(), id, WCARD, HCARD);
    card->setX(i * Space);
    card->setY(0);
    if (under)
        Box->addChildAt(card, 0);
    else
        Box->addChild(card);
    return card;
}

void PhomMC::addPhomAn(const std::shared_ptr<Phom>& meld, int seatIndex) {
    phom = meld;
    const auto& list = meld->listCards();
    const bool backs = PhomUtils::holds(list, BACK);
    const Cards shown = drawOrder(list);
    for (size_t i = 0; i < list.size(); ++i) {
        if (backs) {
            // Only a back in the first place gives way to the eaten card: backs 52, 52, 52 with
            // eaten card 17 are drawn as 17, 52, 52. Since these are placed under one another, the
            // eaten card lies on top.
            const int id = i == 0 && list[i] == BACK ? meld->cardAnId() : list[i];
            place(id, static_cast<int>(i), true);
        } else {
            const int id = shown[i];
            auto card = place(id, static_cast<int>(i), seatIndex == 2 || seatIndex == 4);
            // Matched by id and not by position, because drawOrder may have moved the eaten card
            // within the row.
            if (id == meld->cardAnId()) card->showHightLightCardDown();
        }
    }
}

void PhomMC::addPhomHa(const std::shared_ptr<Phom>& meld) {
    phom = meld;
    const Cards shown = drawOrder(meld->listCards());
    for (size_t i = 0; i < shown.size(); ++i)
        place(shown[i], static_cast<int>(i), false);
}

// Sorts the meld it is given, not a copy. BoxCardsPhom passes its own clone, so the entry in
// listPhoms takes the new order too while the caller's meld keeps its own.
void PhomMC::addPhomNoi(const std::shared_ptr<Phom>& meld, int seatIndex, bool raised) {
    phom = meld;
    meld->sort();
    const auto& list = meld->listCards();
    for (size_t i = 0; i < list.size(); ++i) {
        auto card = place(list[i], static_cast<int>(i), seatIndex == 2 || seatIndex == 4);
        if (raised) card->setY(-20);
    }
}

// The cards must be in Box first, since a count of 1 sets the mark flush with the row's right end:
// a row 140 wide and a mark 30 wide give x 110. Higher counts go to the left end, at 15. A count
// below 1 changes nothing, so a mark already showing stays.
void PhomMC::showGaOfOwnUser(int count) {
    if (count < 1) return;
    const double w = ga->width(), h = ga->height();
    ga->setVisible(true);
    ga->setX(count == 1 ? Box->width() - w : w / 2);
    ga->setY(-h / 2);
    ga->gotoFrame(count - 1);
    if (phom) phom->setNumGa(count);
}

// The mark hangs half its width left of the row's start and turns a quarter for seats 2 and 4. The
// count is also stored in the meld, from where updatePhom carries it over to a replacement.
void PhomMC::showGa(int count, int seatIndex) {
    if (count < 1) return;
    const double w = ga->width(), h = ga->height();
    ga->setX(-w / 2);
    ga->setY(count > 1 ? h : h / 2);
    ga->setVisible(true);
    ga->gotoFrame(count - 1);
    ga->setRotation(seatIndex == 2 ? 90 : seatIndex == 4 ? -90 : 0);
    if (phom) phom->setNumGa(count);
}

// Returns a snapshot that shares ownership of the cards, so a caller may remove or swap children
// of Box while looping over it.
std::vector<std::shared_ptr<Card_mc>> PhomMC::cards() const {
    std::vector<std::shared_ptr<Card_mc>> out;
    for (int i = 0; i < Box->numChildren(); ++i)
        if (auto card = std::dynamic_pointer_cast<Card_mc>(Box->getChildAt(i))) out.push_back(card);
    return out;
}

// The lookup goes by name, so several backs in one meld cannot be told apart here.
std::shared_ptr<Card_mc> PhomMC::cardOf(int id) const {
    return Box->getChildByName<Card_mc>(games::cardName(id));
}

void PhomMC::removeAllCard() {
    for (auto& card : cards())
        card->reset();
    Box->removeChildren();
}

void PhomMC::highlightCards(const Cards& ids) {
    for (int id : ids)
        if (auto card = cardOf(id)) card->showArrow();
}

void PhomMC::hideHighlightCards() {
    for (auto& card : cards())
        card->hideAllEffect();
}

void PhomMC::highlightCardsGuiNoi(const std::vector<PhomGuiNoi>& sent) {
    if (!phom) return;
    for (const auto& entry : sent)
        for (int id : entry.listCards())
            if (PhomUtils::holds(phom->listCards(), id))
                if (auto card = cardOf(id)) card->showHighLightCardChoice();
}

// Bringing the cards to the top one after another in draw order leaves the last one uppermost:
// children 2, 1, 0 become 0, 1, 2. This reverses the stacking that place gives seats 2 and 4; the
// x positions stay.
void PhomMC::changeCardDirection(int seatIndex) {
    if (!phom || (seatIndex != 2 && seatIndex != 4)) return;
    for (int id : drawOrder(phom->listCards()))
        if (auto card = cardOf(id)) Box->setChildIndex(card.get(), Box->numChildren() - 1);
}

void PhomMC::changeGaDirection(int seatIndex) {
    ga->setRotation(seatIndex == 2 ? 90 : seatIndex == 4 ? -90 : 0);
}

// --- the area ---

BoxCardsPhom::BoxCardsPhom(std::shared_ptr<kit::VTSprite> box, double space,
                           std::shared_ptr<const SeatParts> parts)
    : BoxCards(std::move(box), space, std::move(parts)) {}

BoxCardsPhom::~BoxCardsPhom() = default;

// Leaves the view empty and without a meld. The caller must fill it next with listPhoms.back(), so
// that view and list share one Phom and later changes to it show in both.
std::shared_ptr<PhomMC> BoxCardsPhom::addView(const Phom& meld, double x, double y) {
    // The view's constructor takes the height before the width.
    auto view = std::make_shared<PhomMC>(Space, HCARD, WCARD, parts_);
    view->setX(x);
    view->setY(y);
    Box->addChild(view);
    listPhoms.push_back(std::make_shared<Phom>(meld.clone()));
    listPhoms.back()->setNumGa(meld.numGa());
    listPhoms.back()->listCardGuiNoiCuaUserKhac = meld.listCardGuiNoiCuaUserKhac;
    listPhomMC.push_back(view);
    ++TotalCard;
    return view;
}

void BoxCardsPhom::AddPhomAnOfAnotherUser(const Phom& meld, int seatIndex) {
    const double k = static_cast<double>(listPhomMC.size());
    // k is the number of melds already there, so at the default spacing the melds start at y 0,
    // 70, 140.
    auto view = addView(meld, 0, k * verticalSpaceBetweenPhoms);
    view->addPhomAn(listPhoms.back(), seatIndex);
}

void BoxCardsPhom::AddPhomAnOfOwnUser(const Phom& meld, int seatIndex) {
    double x = 0;
    if (!listPhomMC.empty()) {
        const auto& last = listPhomMC.back();
        // Uses the measured width of the previous view, so that one has to be filled before the
        // next is added. A meld at 0 that is 150 wide puts the next at 170.
        x = last->x() + last->width() + horizonSpaceBetweenPhoms;
    }
    auto view = addView(meld, x, 0);
    view->addPhomAn(listPhoms.back(), seatIndex);
}

void BoxCardsPhom::AddPhomHaOfAnotherUser(const Phom& meld, int seatIndex) {
    const double k = static_cast<double>(listPhomMC.size());
    // Seat 3 shifts the meld 20 down, the others 20 up: a third meld lands at 160 for seat 3 and
    // at 120 otherwise.
    const double dy = seatIndex == 3 ? 20 : -20;
    auto view = addView(meld, 0, k * verticalSpaceBetweenPhoms + dy);
    view->addPhomHa(listPhoms.back());
}

void BoxCardsPhom::AddPhomNoiOfAnotherUser(const Phom& meld, int seatIndex, bool raised) {
    double x = 0;
    if (!listPhomMC.empty()) {
        const auto& last = listPhomMC.back();
        x = last->x() + last->width() + horizonSpaceBetweenPhoms;
    }
    auto view = addView(meld, x, 0);
    view->addPhomNoi(listPhoms.back(), seatIndex, raised);
}

void BoxCardsPhom::AddPhomAnsOfOwnUser(const std::vector<Phom>& melds, int seatIndex) {
    for (const auto& m : melds)
        AddPhomAnOfOwnUser(m, seatIndex);
}

void BoxCardsPhom::AddPhomAnsOfAnotherUser(const std::vector<Phom>& melds, int seatIndex) {
    for (const auto& m : melds)
        AddPhomAnOfAnotherUser(m, seatIndex);
}

void BoxCardsPhom::showGaOfOwnUser(const Phom& meld, int count, bool raised) {
    for (auto& view : listPhomMC)
        if (view->phom && view->phom->cardAnId() == meld.cardAnId()) {
            view->showGaOfOwnUser(count);
            // The view sets y afresh only for a count of 1 or more. Without the same test here, a
            // lower count would lift the old position by another 20 at each call.
            if (raised && count >= 1) view->ga->setY(view->ga->y() - 20);
            return;
        }
}

void BoxCardsPhom::showGa(const Phom& meld, int count, int seatIndex) {
    for (auto& view : listPhomMC)
        if (view->phom && view->phom->cardAnId() == meld.cardAnId()) view->showGa(count, seatIndex);
}

void BoxCardsPhom::showAllGaOfOwnUser() {
    int k = 0;
    for (auto& view : listPhomMC) {
        if (!view->phom || view->phom->cardAnId() < 0) continue;
        // Eaten cards -1, 12, 30 give no mark, mark 1, mark 2; a third eaten meld would get none.
        ++k;
        // A count without a picture shows none.
        if (k <= 2) view->showGaOfOwnUser(k);
    }
}

void BoxCardsPhom::showAllGa(int seatIndex) {
    int k = 0;
    for (auto& view : listPhomMC) {
        if (!view->phom || view->phom->cardAnId() < 0) continue;
        ++k;
        if (k <= 2) view->showGa(k, seatIndex);
    }
}

void BoxCardsPhom::updatePhom(const Phom& meld) {
    if (meld.listCards().empty()) return;
    auto shares = [&](const std::shared_ptr<Phom>& p) {
        return std::any_of(meld.listCards().begin(), meld.listCards().end(),
                           [&](int c) { return PhomUtils::holds(p->listCards(), c); });
    };
    auto it = std::find_if(listPhoms.begin(), listPhoms.end(),
                           [&](const auto& p) { return p->id() == -1 && shares(p); });
    if (it == listPhoms.end()) it = std::find_if(listPhoms.begin(), listPhoms.end(), shares);
    if (it == listPhoms.end()) return;
    // The mark count belongs to the meld on the table, so it is kept from the old entry and not
    // taken from the incoming meld.
    const int numGa = (*it)->numGa();
    auto replacement = std::make_shared<Phom>(meld.clone());
    replacement->setNumGa(numGa);
    const auto index = static_cast<size_t>(it - listPhoms.begin());
    *it = replacement;
    // The view must point at the same new object as the list. Only the data changes here; the
    // cards already drawn stay as they are.
    if (index < listPhomMC.size()) listPhomMC[index]->phom = replacement;
}

// One entry per meld in list order, negative for a meld without an eaten card.
Cards BoxCardsPhom::getListCardsAn() const {
    Cards out;
    for (const auto& p : listPhoms)
        out.push_back(p->cardAnId());
    return out;
}

// Three cards at a spacing of 30 count 90 + 68 = 158, or 165 with IsShowAll. The sum is cut to a
// whole number only at the end.
int BoxCardsPhom::GetPhomSpace(double space) const {
    double total = 0;
    for (const auto& p : listPhoms)
        total += static_cast<double>(p->listCards().size()) * space + (IsShowAll ? 75 : 68);
    return static_cast<int>(total);
}

bool BoxCardsPhom::checkCardExistInPhom(int card, const Phom& meld) {
    return PhomUtils::holds(meld.listCards(), card);
}

void BoxCardsPhom::highlightCards(const Cards& ids) {
    for (auto& view : listPhomMC)
        view->highlightCards(ids);
}

void BoxCardsPhom::hideHighlightCards() {
    for (auto& view : listPhomMC)
        view->hideHighlightCards();
}

void BoxCardsPhom::highlightCardsGuiNoi(const std::vector<PhomGuiNoi>& sent) {
    for (auto& view : listPhomMC)
        view->highlightCardsGuiNoi(sent);
}

void BoxCardsPhom::highlightCardsGuiNoiFromUserKhac(const std::vector<PhomGuiNoi>& sent) {
    if (listPhoms.empty()) return;
    highlightCardsGuiNoi(sent);
}

void BoxCardsPhom::changeCardDirection(int seatIndex) {
    for (auto& view : listPhomMC)
        view->changeCardDirection(seatIndex);
}

void BoxCardsPhom::RemoveAll() {
    // The cards are reset through their views, so this has to happen before the lists are cleared.
    for (auto& view : listPhomMC)
        view->removeAllCard();
    BoxCards::RemoveAll();
    listPhoms.clear();
    listPhomMC.clear();
}

void BoxCardsPhom::removeLastPhom() {
    if (listPhomMC.empty()) return;
    // A copy of the pointer, so the view outlives its removal from the container and the list.
    auto view = listPhomMC.back();
    view->removeAllCard();
    if (view->parent() == Box.get()) Box->removeChild(view);
    listPhomMC.pop_back();
    listPhoms.pop_back();
    --TotalCard;
}

// The card enters neither list nor TotalCard, so the calls that walk the views, such as the
// highlights, do not reach it.
void BoxCardsPhom::placeUCard(int id, double x) {
    auto card = rowCard(parts_.get(), id, WCARD, HCARD);
    card->setX(x);
    card->setY(0);
    Box->addChild(card);
}

void BoxCardsPhom::AddBaiU(const std::vector<Cards>& melds) {
    if (melds.empty()) return;
    double w = 0;
    for (const auto& m : melds)
        w += static_cast<double>(m.size()) * Space + 75;
    // Takes off the gap counted after the last meld and adds one card's width. Two melds of three
    // at spacing 30 with cards 80 wide give 330 + 5 = 335, so the first card starts at -167.5.
    w += WCARD - 75;
    double x = -w / 2;
    for (const auto& m : melds) {
        for (int id : drawOrder(m)) {
            placeUCard(id, x);
            x += Space;
        }
        x += 80;
    }
}

// Starts at a fixed x and runs the groups on without a gap, in the order given.
void BoxCardsPhom::AddBaiUKhan(const std::vector<Cards>& groups) {
    double x = -180;
    for (const auto& g : groups)
        for (int id : g) {
            placeUCard(id, x);
            x += Space;
        }
}

void BoxCardsPhom::effectOwnerHaPhom() {
    if (listPhomMC.empty()) return;
    for (auto& view : listPhomMC) {
        view->ga->setY(view->ga->y() - 20);
        double delay = 1.0;
        for (auto& card : view->cards()) {
            card->hideAllEffect();
            // A card already raised, as addPhomNoi may leave it, is passed over and does not use
            // up a step of the delay.
            if (card->y() != 0) continue;
            runtime::TweenOptions options;
            // The first card waits 1.5 seconds, the next 1.4, and so on, never less than 0.5, so
            // later cards rise first. The count starts again for each meld.
            options.delay = 0.5 + std::max(delay, 0.0);
            runtime::Tween::to(*card, 0.3, {{"y", -20}}, options);
            delay -= 0.1;
        }
    }
}

void BoxCardsPhom::effectAnotherUserHaPhom(int index) {
    if (listPhomMC.empty()) return;
    // The shift by seat: 1 goes up, 2 left, 3 down and 4 right, by 20 each.
    const double dx = index == 2 ? -20 : index == 4 ? 20 : 0;
    const double dy = index == 1 ? -20 : index == 3 ? 20 : 0;
    for (auto& view : listPhomMC) {
        view->ga->setX(view->ga->x() + dx);
        view->ga->setY(view->ga->y() + dy);
        for (auto& card : view->cards()) {
            if (card->name() != games::cardName(BACK)) continue;
            auto face = rowCard(parts_.get(), card->cardId, 80, 111);
            face->setX(card->x() + dx);
            face->setY(card->y() + dy);
            // Read before the back is removed, so that the face takes over its exact depth in the
            // row.
            const int at = view->Box->getChildIndex(card.get());
            card->reset();
            view->Box->removeChild(card);
            view->Box->addChildAt(face, at);
        }
    }
    // Comes after the swap because it restacks the cards by name and has to find the new faces.
    if (index == 2 || index == 4) changeCardDirection(index);
}

double BoxCardsPhom::areaWidth() const {
    return Box ? Box->width() : 0;
}

}  // namespace u
