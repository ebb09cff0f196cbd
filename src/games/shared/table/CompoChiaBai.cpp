/*
 * Flies card backs from a drawn deck to the seats, staggered by tween delays, and reports the
 * landings. LoadData comes first: it lifts a stop, shows the component and fills seats_, without
 * which DealCards does nothing. DealCards then schedules all the flights at once, and their
 * callbacks raise the events and count the seats down to the end of the deal.
 */
#include "games/shared/table/CompoChiaBai.h"

#include <random>
#include <sstream>

#include "games/shared/table/DealOrder.h"
#include "host/api/CardsManager.h"
#include "host/api/StringUtils.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/media/Tween.h"

namespace games {

namespace {
constexpr const char* LIST_CARDS = "ListCards";
constexpr const char* FLYING = "LaBai_mc";

std::vector<std::string> split(const std::string& text, char sep) {
    return host::StringUtils::split(text, sep);
}

// Reads a leading number and ignores what follows it: "12a" gives 12, while "a" or an empty text
// throws inside and gives 0.
double number(const std::string& text) {
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        return used ? v : 0;
    } catch (...) {
        return 0;
    }
}

std::shared_ptr<runtime::Sprite> cardBack(double width, double height) {
    auto sprite = std::make_shared<runtime::Sprite>();
    auto back = host::CardsManager::getSSCardById(host::CardsManager::BACK);
    back->setWidth(width);
    back->setHeight(height);
    sprite->addChild(back);
    return sprite;
}
}  // namespace

CompoChiaBai::CompoChiaBai() {
    setName("compoChiaBai");
    mainMovie = std::make_shared<runtime::Sprite>();
    mainMovie->setName("ChiaBai_mc");
    addChild(mainMovie);
    listCards_ = std::make_shared<runtime::Sprite>();
    listCards_->setName(LIST_CARDS);
    // Three backs, each 3 to the right of and 3 above the one before, at (0, 0), (3, -3) and (6,
    // -6), look like a stack.
    for (int i = 0; i < 3; ++i) {
        auto back = cardBack(67.95, 90);
        back->setX(i * 3);
        back->setY(-i * 3);
        listCards_->addChild(back);
    }
    mainMovie->addChild(listCards_);
    if (runtime::ClipLibrary::has("SoundChiaBai_mc")) {
        sound_ = runtime::ClipLibrary::create("SoundChiaBai_mc");
        sound_->setName("mcSound");
        mainMovie->addChild(sound_);
    }
    setVisible(false);
}

CompoChiaBai::~CompoChiaBai() {
    *alive_ = false;
}

void CompoChiaBai::layout() {
    listCards_->setX(ListCardsX);
    listCards_->setY(ListCardsY);
    listCards_->setScaleX(appScale);
    listCards_->setScaleY(appScale);
}

// Each of the eight values is written with a comma after it, so the seat index closes the record
// as its ninth field. Indexes outside 1 to 4 are dropped.
std::string dealPath(const std::map<int, DealSeat>& bySeatIndex) {
    SeatRecords records;
    for (const auto& [index, seat] : bySeatIndex) {
        if (index < 1 || index > 4) continue;
        for (double f : seat)
            records[index] += host::StringUtils::text(f) + ",";
        records[index] += std::to_string(index);
    }
    return inDealOrder(records);
}

void CompoChiaBai::LoadData(const std::string& path) {
    stopped_ = false;
    setVisible(true);
    // An empty path keeps the seats loaded before, and the countdown as it stands.
    if (path.empty()) return;
    seats_.clear();
    for (const auto& record : split(path, '|')) {
        Seat seat;
        const auto fields = split(record, ',');
        // A field that is missing keeps the default of Seat, such as scale 1; one that is there
        // but unreadable becomes 0.
        for (size_t i = 0; i < 9 && i < fields.size(); ++i)
            seat.f[i] = number(fields[i]);
        seats_.push_back(seat);
    }
    shownCardType_ = CardType;
    seatsDealing_ = static_cast<int>(seats_.size());
}

int CompoChiaBai::flyingCards() const {
    int n = 0;
    for (int i = 0; i < mainMovie->numChildren(); ++i)
        if (mainMovie->getChildAt(i)->name() == FLYING) ++n;
    return n;
}

void CompoChiaBai::DealCards() {
    // After a stop a deal only clears up again, until LoadData lifts the stop.
    if (stopped_) {
        stopDealCards();
        return;
    }
    if (seats_.empty()) return;
    layout();
    auto jitter = [this] {
        return random ? random() * 10 : std::uniform_int_distribution<int>(0, 10)(ownRandom_);
    };
    // The callbacks hold a bare this, so each first checks this flag, which expires with the
    // component.
    std::weak_ptr<bool> alive = alive_;
    // The index stays at numCards_ while the cards fly, so a second call in that time adds none,
    // unless the number was raised, and then only the cards added.
    for (; cardIndex_ < numCards_; ++cardIndex_) {
        const int k = cardIndex_;
        for (size_t u = 0; u < seats_.size(); ++u) {
            const auto& f = seats_[u].f;
            auto card = cardBack(67.95, 90);
            card->setName(FLYING);
            card->setX(ListCardsX + 10 * appScale + jitter());
            card->setY(ListCardsY + 50 * appScale + jitter());
            card->setScaleX(appScale);
            card->setScaleY(appScale);
            card->setRotation(-90);
            card->setVisible(false);
            mainMovie->addChild(card);
            // The second card lands on the seat's point and the others spread around it. With x
            // 100 and dx 20 the first three land at 80, 100 and 120; for seat index 4 the row runs
            // the other way, 120, 100 and 80.
            const double sign = f[8] == 4 ? -1 : 1;
            const double tx = f[0] + sign * (k - 1) * f[6];
            const double ty = f[1] + sign * (k - 1) * f[7];
            const int playerNo = static_cast<int>(f[3]);
            runtime::TweenOptions options;
            // With the default roundDelay, the third card (k = 2) of the fourth seat (u = 3)
            // leaves after 2/9 + 0.09, about 0.31 s.
            options.delay = k * roundDelay + 0.03 * static_cast<double>(u);
            options.onStart = [this, alive, card] {
                if (alive.expired()) return;
                if (sound_) {
                    sound_->gotoAndStop(2);
                    sound_->gotoAndStop(1);
                }
                card->setVisible(true);
            };
            options.onComplete = [this, alive, card, k, playerNo] {
                if (alive.expired()) return;
                if (stopped_) {
                    stopDealCards();
                    return;
                }
                kit::DealCardEvent landed(kit::DealCardEvent::FINISH,
                                          {{"CurrentNumCard", k}, {"UserIndex", playerNo}}, card,
                                          true);
                dispatchEvent(landed);
                // Only a seat's last card counts the seat as served; when no seat is left, the
                // deal is over.
                if (k + 1 >= numCards_ && --seatsDealing_ <= 0) {
                    // Set back before the event, so that a listener can start the next deal from
                    // the first card.
                    cardIndex_ = 0;
                    kit::DealCardEvent all(kit::DealCardEvent::FINISH_ALL, nlohmann::json::object(),
                                           nullptr, true);
                    dispatchEvent(all);
                }
            };
            runtime::Tween::to(
                *card, Speed,
                {{"x", tx}, {"y", ty}, {"scaleX", f[4]}, {"scaleY", f[5]}, {"rotation", f[2]}},
                options);
        }
    }
}

void CompoChiaBai::stopDealCards() {
    stopped_ = true;
    cardIndex_ = 0;
    removeDealCards();
    setVisible(false);
}

void CompoChiaBai::removeDealCards() {
    // Walks from the top down, so that a removal does not shift the children still to be visited.
    // Index 0 is the deck, added first.
    for (int i = mainMovie->numChildren() - 1; i >= 1; --i) {
        auto child = mainMovie->getChildAt(i);
        if (child->name() == LIST_CARDS || child.get() == sound_.get()) continue;
        runtime::Tween::killTweensOf(*child);
        mainMovie->removeChildAt(i);
    }
}

}  // namespace games
