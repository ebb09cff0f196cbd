#include "games/xito/view/CompoChiaBai.h"

#include "games/shared/table/DealEntries.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/core/GuardedDispatch.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace xito {

namespace {

std::shared_ptr<runtime::MovieClip> art(const char* name) {
    return runtime::ClipLibrary::has(name) ? runtime::ClipLibrary::create(name)
                                           : std::make_shared<runtime::MovieClip>();
}

std::shared_ptr<runtime::MovieClip> deckOf(const runtime::MovieClip& movie) {
    return movie.getChildByName<runtime::MovieClip>("ListCards");
}

}  // namespace

CompoChiaBai::CompoChiaBai() {
    mainMovie = art("ChiaBai_mc");
    mainMovie->setName("ChiaBai_mc");
    mainMovie->gotoAndStop(1);
    if (auto deck = deckOf(*mainMovie)) {
        deck->setMouseEnabled(false);
        deck->setMouseChildren(false);
    }
    addChild(mainMovie);
    setNhanVienId(NhanVienId());
    setBoardType(BOARDTYPE_HIENDAI);
}

CompoChiaBai::~CompoChiaBai() {
    *alive_ = false;
    if (flight_) flight_->kill();
}

bool CompoChiaBai::flying() const {
    return flight_ && flight_->active();
}

void CompoChiaBai::setBoBaiId(int style) {
    boBaiId_ = style;
    auto deck = deckOf(*mainMovie);
    if (!deck) return;
    deck->gotoAndStop(style);
    if (auto v2 = deck->getChildByName<runtime::MovieClip>("chiaBaiV2_mc"))
        for (int i = 0; i < v2->numChildren(); ++i)
            if (auto child = std::dynamic_pointer_cast<runtime::MovieClip>(v2->getChildAt(i)))
                if (auto card = child->getChildByName<runtime::MovieClip>("card"))
                    card->gotoAndStop(style);
}

void CompoChiaBai::setBoardType(int type) {
    boardType_ = type;
    auto deck = deckOf(*mainMovie);
    auto dbt = mainMovie->getChildByName("dbt");
    if (deck) {
        if (auto v2 = deck->getChildByName("chiaBaiV2_mc")) v2->setVisible(type == BOARDTYPE_V2);
        deck->setScaleX(1);
        deck->setScaleY(1);
    }
    struct Place {
        double deckX, deckY, dbtX, dbtY, originX, originY;
        bool border;
    };
    const Place p = type == BOARDTYPE_HIENDAI  ? Place{486, 180.75, 502.45, 240.7, 449, 130, false}
                    : type == BOARDTYPE_CODIEN ? Place{486, 50, 502.45, 120, 449, 0, true}
                                               : Place{486, 50, 502.45, 100, 370, -100, true};
    if (deck) {
        deck->setX(p.deckX);
        deck->setY(p.deckY);
        if (auto border = deck->getChildByName("border_mc")) border->setVisible(p.border);
    }
    if (dbt) {
        dbt->setX(p.dbtX);
        dbt->setY(p.dbtY);
    }
    cardPosX = p.originX;
    cardPosY = p.originY;
}

int CompoChiaBai::NhanVienId() const {
    const auto v = runtime::SharedObject::getLocal(STORE).get(STORE);
    return v ? runtime::wire::int32Wrapped(*v) : 0;
}

void CompoChiaBai::setNhanVienId(int id) {
    runtime::SharedObject::getLocal(STORE).set(STORE, id);
    nhanVienId_ = id;
}

void CompoChiaBai::LoadData(const std::string& text) {
    if (text.empty()) return;
    entries_ = games::parseDealEntries(text);
}

void CompoChiaBai::DealCards() {
    if (entries_.empty()) return;
    if (currentIndex_ >= static_cast<int>(entries_.size())) {
        currentIndex_ = 0;
        ++currentNumCard_;
    }
    if (currentNumCard_ >= numCards_) {
        currentIndex_ = 0;
        currentNumCard_ = 0;
        kit::DealCardEvent done(kit::DealCardEvent::FINISH_ALL, nlohmann::json::object(), nullptr,
                                true);
        runtime::dispatchGuarded(*this, done, "Xì tố deal");
        return;
    }
    const games::DealEntry to = entries_[static_cast<size_t>(currentIndex_)];
    auto card = art("Card");
    card->gotoAndStop(boBaiId_);
    card->setName(FLYING);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    card->setX(cardPosX);
    card->setY(cardPosY);
    if (boardType_ == BOARDTYPE_V2) {
        card->setScaleX(1.2);
        card->setScaleY(1.2);
    } else {
        card->setWidth(37);
        card->setHeight(52);
    }
    card->setX(card->x() + card->width());
    card->setY(card->y() + card->height());
    if (boardType_ == BOARDTYPE_HIENDAI) {
        card->setX(486);
        card->setY(182);
    }
    mainMovie->addChild(card);
    const int pass = currentNumCard_;
    ++currentIndex_;
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<runtime::MovieClip> weak = card;
    runtime::TweenOptions o;
    // The curved paths of the other boards fly straight here.
    o.ease = runtime::ease::quadOut;
    o.onComplete = [this, alive, weak, pass, playerNo = to.playerNo] {
        auto landed = weak.lock();
        if (alive.expired() || !landed) return;
        const auto keep = flight_;
        kit::DealCardEvent event(kit::DealCardEvent::FINISH,
                                 {{"CurrentNumCard", pass}, {"UserIndex", playerNo}}, landed, true);
        runtime::dispatchGuarded(*this, event, "Xì tố deal");
        if (!alive.expired() && keep == flight_) DealCards();
    };
    flight_ = runtime::Tween::to(
        *card, Speed, {{"x", to.x}, {"y", to.y}, {"scaleX", to.scaleX}, {"scaleY", to.scaleY}}, o);
}

void CompoChiaBai::stopFlight() {
    if (flight_) flight_->kill();
    flight_.reset();
}

void CompoChiaBai::removeAllCards() {
    stopFlight();
    for (int i = mainMovie->numChildren() - 1; i >= 0; --i)
        if (mainMovie->getChildAt(i)->name() == FLYING) mainMovie->removeChildAt(i);
}

void CompoChiaBai::removeDealCards() {
    removeAllCards();
    numCards_ = 0;
    currentIndex_ = 0;
    currentNumCard_ = 0;
}

}  // namespace xito
