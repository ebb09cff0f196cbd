/*
 * Runs a deal as a chain: DealCards starts one flight, whose completion raises the landing notice
 * and then calls DealCards again. currentIndex_ and currentNumCard_ tell which receiver and pass
 * come next, and flight_ is the flight under way. A listener may stop, restart or destroy the deal
 * during a landing notice, so the chain checks for that before going on.
 */
#include "games/shared/table/CardByCardDeal.h"

#include "kit/events/DealCardEvent.h"
#include "runtime/core/GuardedDispatch.h"
#include "runtime/display/MovieClip.h"

namespace games {

CardByCardDeal::CardByCardDeal(const char* what, double speed, runtime::Easing ease)
    : Speed(speed), what_(what), ease_(ease) {}

CardByCardDeal::~CardByCardDeal() {
    *alive_ = false;
    if (flight_) flight_->kill();
}

bool CardByCardDeal::flying() const {
    return flight_ && flight_->active();
}

bool CardByCardDeal::loadEntries(const std::string& text) {
    if (text.empty()) return false;
    entries_ = parseDealEntries(text);
    return true;
}

void CardByCardDeal::stopFlight() {
    if (flight_) flight_->kill();
    flight_.reset();
}

void CardByCardDeal::rewind() {
    currentIndex_ = 0;
    currentNumCard_ = 0;
}

void CardByCardDeal::DealCards() {
    if (entries_.empty()) return;
    // With 2 receivers and numCards_ 3, the first six calls fly cards, the index wrapping after
    // each pair; the seventh raises the pass to 3 and ends the deal.
    if (currentIndex_ >= static_cast<int>(entries_.size())) {
        currentIndex_ = 0;
        ++currentNumCard_;
    }
    if (currentNumCard_ >= numCards_) {
        // Rewound before the notice, so a listener of FINISH_ALL can start the next deal from the
        // first receiver.
        rewind();
        dealing(false);
        kit::DealCardEvent done(kit::DealCardEvent::FINISH_ALL, nlohmann::json::object(), nullptr,
                                true);
        runtime::dispatchGuarded(*this, done, what_);
        return;
    }
    dealing(true);
    const DealEntry to = entries_[static_cast<size_t>(currentIndex_)];
    auto card = flyingCard();
    mainMovie->addChild(card);
    const int pass = currentNumCard_;
    ++currentIndex_;
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<runtime::MovieClip> weak = card;
    runtime::TweenOptions o;
    o.ease = ease_;
    o.onComplete = [this, alive, weak, pass, playerNo = to.playerNo] {
        auto landed = weak.lock();
        // Only the deal owns alive_, so it expires with the deal; it is tested before any member
        // is used.
        if (alive.expired() || !landed) return;
        // This flight lives until its completion returns, whatever the notice does.
        const auto keep = flight_;
        kit::DealCardEvent event(kit::DealCardEvent::FINISH,
                                 {{"CurrentNumCard", pass}, {"UserIndex", playerNo}}, landed, true);
        runtime::dispatchGuarded(*this, event, what_);
        // stopFlight empties flight_ and a new flight replaces it; either way this chain ends, so
        // two never run side by side.
        if (!alive.expired() && keep == flight_) DealCards();
    };
    flight_ = runtime::Tween::to(
        *card, Speed, {{"x", to.x}, {"y", to.y}, {"scaleX", to.scaleX}, {"scaleY", to.scaleY}}, o);
}

}  // namespace games
