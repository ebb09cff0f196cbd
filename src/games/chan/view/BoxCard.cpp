/*
 * Keeps a row of cards as two records: the ids in Cards and the sprites in Box, joined by the
 * sprite's name, with GetCard as the way from one to the other. An addition makes a named, sized
 * sprite and places it from TotalCard and a step; the delayed additions also hide it and leave
 * ShowCardAdd to reveal it through the pending queue. TotalCard counts cards in a plain row but
 * groups in an eaten row, and it limits how many entries showAll and forgetCounted reach.
 */
#include "games/chan/view/BoxCard.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "games/chan/rules/TableGeometry.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/ChanServices.h"
#include "games/shared/table/CardNames.h"
#include "runtime/display/MovieClip.h"

namespace danhchan {

BoxCard::BoxCard(ChanServices* services, double wcard, double hcard)
    : WCARD(wcard), HCARD(hcard), services_(services) {}

BoxCard::~BoxCard() {
    *alive_ = false;
}

std::shared_ptr<CardHaveTimer> BoxCard::makeCard(int id) const {
    auto sprite = CardHaveTimer::make(id);
    if (!sprite) return nullptr;
    sprite->setName(games::cardName(id));
    // The frame is chosen before the size, because sizeArt measures the art on show.
    sprite->showFrame(1);
    sprite->sizeArt(WCARD, HCARD);
    sprite->CardID = std::to_string(id);
    return sprite;
}

std::shared_ptr<CardHaveTimer> BoxCard::addCard(int id) {
    auto sprite = makeCard(id);
    if (!sprite) return nullptr;
    sprite->setX(TotalCard * WCARD);
    Box->addChild(sprite);
    Cards.push_back(id);
    ++TotalCard;
    return sprite;
}

void BoxCard::AddCards(const std::vector<int>& ids) {
    for (int id : ids)
        addCard(id);
}

void BoxCard::AddCardWin(const std::vector<int>& ids, double delay,
                         const std::shared_ptr<CardHaveTimer>& source, int seatIndex) {
    if (ids.empty()) return;
    std::vector<int> group = ids;
    const bool chiu = group.size() == 4;
    // A group {a, b, c} is stacked as b, a, c at y 0, 40 and 80; a group of four keeps its order
    // at 0, 15, 30 and 45.
    if (!chiu && group.size() >= 2) std::swap(group[0], group[1]);
    const double dy = chiu ? 15 : 40;
    // Read before the count goes up, so the cards of one group share one slot: the first group
    // gets 0, the second 1.
    const int groupNo = TotalCard;
    std::vector<std::shared_ptr<CardHaveTimer>> made;
    for (size_t k = 0; k < group.size(); ++k) {
        auto sprite = makeCard(group[k]);
        if (!sprite) continue;
        sprite->setHighlight(false);
        sprite->setVisible(false);
        sprite->setY(dy * static_cast<double>(k));
        sprite->groupIndexWinBox = groupNo;
        if (source && source->cardId() == group[k]) {
            if (source->cardTimer && source->cardTimer->isRunning)
                sprite->setTimer(source->cardTimer);
            if (source->isShowMask) sprite->addMask(sprite->card->width());
        }
        Box->addChild(sprite);
        Cards.push_back(group[k]);
        made.push_back(sprite);
    }
    // One more per group, not per card: a group of four and a pair leave six ids in Cards and
    // TotalCard at 2. The step depends on that total, so the earlier groups are placed again as
    // well.
    ++TotalCard;
    const double step = TableGeometry::rowStep(seatIndex, true, WCARD, TotalCard);
    for (int id : Cards)
        if (auto card = GetCard(id)) card->setX(card->groupIndexWinBox * step);
    if (delay > 0 && services_) {
        // The callback holds this as a plain pointer; the weak flag no longer locks once the row
        // is destroyed, and the reveal is then skipped.
        std::weak_ptr<bool> alive = alive_;
        services_->pending().after(delay, [this, alive, made] {
            if (alive.lock()) ShowCardAdd(made);
        });
    }
}

std::shared_ptr<CardHaveTimer> BoxCard::AddCardCuaChi(int id, double delay, bool masked,
                                                      int seatIndex, bool countdown) {
    auto sprite = addCard(id);
    if (!sprite) return nullptr;
    if (delay > 0 && countdown) sprite->startTimer();
    sprite->setVisible(false);
    sprite->setHighlight(false);
    alignAllCardCuaChi(seatIndex);
    if (masked) sprite->addMask(WCARD);
    sprite->setHighlight(true);
    if (services_) {
        std::weak_ptr<bool> alive = alive_;
        // A negative delay becomes 0; unlike in AddCardWin, the reveal is queued even then.
        services_->pending().after(std::max(0.0, delay), [this, alive, sprite] {
            if (alive.lock()) ShowCardAdd({sprite});
        });
    }
    return sprite;
}

void BoxCard::alignAllCardCuaChi(int seatIndex) {
    const double step = TableGeometry::rowStep(seatIndex, false, WCARD, TotalCard);
    for (size_t i = 0; i < Cards.size(); ++i)
        if (auto card = GetCard(Cards[i])) card->setX(static_cast<double>(i) * step);
}

void BoxCard::ShowCardAdd(const std::vector<std::shared_ptr<CardHaveTimer>>& sprites) {
    for (const auto& s : sprites)
        if (s) s->setVisible(true);
    // The list is emptied before the clips are removed, so each is handed over once; clips that
    // have already gone are skipped.
    auto clips = std::move(effect_mc);
    effect_mc.clear();
    if (!services_) return;
    for (auto& weak : clips)
        if (auto clip = weak.lock()) services_->RemoveMovieEffect(*clip);
}

void BoxCard::showAll() {
    for (size_t i = 0; i < Cards.size() && static_cast<int>(i) < TotalCard; ++i)
        showCardByIndex(i);
}

void BoxCard::showAllCardWin() {
    for (size_t i = 0; i < Cards.size(); ++i)
        showCardByIndex(i);
}

void BoxCard::showCardByIndex(size_t i) {
    if (i >= Cards.size()) return;
    if (auto card = GetCard(Cards[i])) card->setVisible(true);
}

std::shared_ptr<CardHaveTimer> BoxCard::GetCard(int id) const {
    return games::cardNamed<CardHaveTimer>(*Box, id);
}

bool BoxCard::forgetCounted(int id) {
    // Only the first TotalCard entries are searched, and never past the end of Cards: with ids {5,
    // 9, 14} and a count of 2, 14 is reported absent.
    const auto end = Cards.begin() + std::min<std::ptrdiff_t>(TotalCard, Cards.size());
    const auto at = std::find(Cards.begin(), end, id);
    if (at == end) return false;
    Cards.erase(at);
    --TotalCard;
    return true;
}

std::shared_ptr<CardHaveTimer> BoxCard::RemoveCardLose(int id) {
    if (!forgetCounted(id)) return nullptr;
    auto sprite = GetCard(id);
    if (sprite) Box->removeChild(sprite);
    return sprite;
}

void BoxCard::RemoveAll() {
    Cards.clear();
    while (Box->numChildren() > 0)
        Box->removeChildAt(Box->numChildren() - 1);
    TotalCard = 0;
}

void BoxCard::ResetCardHiLi() {
    for (int id : Cards)
        if (auto card = GetCard(id)) card->setHighlight(false);
}

void BoxCard::putInRow(CardHaveTimer& card, double w, double h) {
    card.showFrame(1);
    card.setRotation(0);
    card.setScaleX(1);
    card.setScaleY(1);
    card.sizeArt(w, h);
    card.hideFanName();
}

void BoxCard::putInFan(CardHaveTimer& card, double a, double w, double h) {
    constexpr double DEG = std::numbers::pi / 180;
    card.showFrame(2);
    card.setRotation(0);
    card.setScaleX(1);
    card.setScaleY(1);
    card.sizeArt(w, h);
    card.showFanName(w, h, a);
    card.setScaleY(-1);
    // The origin sits one unit from the fan's centre: angle 0 gives (0, -1), straight up, and 90
    // gives (1, 0). The flip makes the art extend outwards from there.
    card.setX(std::cos((a - 90) * DEG));
    card.setY(std::sin((a - 90) * DEG));
    card.setRotation(a);
}

}  // namespace danhchan
