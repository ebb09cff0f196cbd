#include "games/lieng/view/CompoChiaBai.h"

#include "games/shared/table/DealEntries.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/core/GuardedDispatch.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"

namespace lieng {

namespace {

std::shared_ptr<runtime::MovieClip> art(const char* name) {
    return runtime::ClipLibrary::has(name) ? runtime::ClipLibrary::create(name)
                                           : std::make_shared<runtime::MovieClip>();
}

}  // namespace

CompoChiaBai::CompoChiaBai() {
    mainMovie = art("ChiaBai_mc");
    mainMovie->setName("ChiaBai_mc");
    addChild(mainMovie);
    if (auto deck = mainMovie->getChildByName<runtime::MovieClip>("ListCards"))
        deck->gotoAndStop(2);
    setMouseEnabled(false);
}

CompoChiaBai::~CompoChiaBai() {
    *alive_ = false;
    if (flight_) flight_->kill();
}

bool CompoChiaBai::flying() const {
    return flight_ && flight_->active();
}

void CompoChiaBai::LoadData(const std::string& text) {
    if (text.empty()) return;
    receivers_.clear();
    for (const auto& e : games::parseDealEntries(text))
        receivers_.push_back({e.x, e.y, e.playerNo, e.scaleX, e.scaleY});
    if (flight_) flight_->kill();
    flight_.reset();
    index_ = 0;
    card_ = 0;
}

void CompoChiaBai::DealCards() {
    if (receivers_.empty()) return;
    if (index_ >= static_cast<int>(receivers_.size())) {
        index_ = 0;
        ++card_;
    }
    auto deck = mainMovie->getChildByName<runtime::MovieClip>("ListCards");
    if (card_ >= numCards_) {
        index_ = 0;
        card_ = 0;
        if (deck) deck->setMouseEnabled(true);
        kit::DealCardEvent done(kit::DealCardEvent::FINISH_ALL, nlohmann::json::object(), nullptr,
                                true);
        runtime::dispatchGuarded(*this, done, "Liêng deal");
        return;
    }
    if (deck) deck->setMouseEnabled(false);
    const Receiver to = receivers_[static_cast<size_t>(index_)];
    auto card = art("LaBaiCard_mc");
    card->gotoAndStop(BoBaiId);
    card->setName(FLYING);
    card->setMouseEnabled(false);
    card->setWidth(CARD_WIDTH);
    card->setHeight(CARD_HEIGHT);
    card->setX((deck ? deck->x() : 0) - 3);
    card->setY((deck ? deck->y() : 0) + 2);
    mainMovie->addChild(card);
    const int pass = card_;
    ++index_;
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<runtime::MovieClip> weak = card;
    runtime::TweenOptions o;
    o.ease = runtime::ease::linear;
    o.onComplete = [this, alive, weak, pass, receiver = to.index] {
        auto landed = weak.lock();
        if (alive.expired() || !landed) return;
        // This flight lives until its completion returns, whatever the next one replaces.
        const auto keep = flight_;
        kit::DealCardEvent event(kit::DealCardEvent::FINISH,
                                 {{"CurrentNumCard", pass}, {"UserIndex", receiver}}, landed, true);
        runtime::dispatchGuarded(*this, event, "Liêng deal");
        if (!alive.expired()) DealCards();
    };
    flight_ = runtime::Tween::to(
        *card, Speed, {{"x", to.x}, {"y", to.y}, {"scaleX", to.scaleX}, {"scaleY", to.scaleY}}, o);
    inFlight_ = card;
}

}  // namespace lieng
