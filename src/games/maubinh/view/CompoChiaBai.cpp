/*
 * Builds a small deck and deals numCards_ cards to each seat listed in LoadData's text, with
 * tweens or at once. LoadData comes before each deal: it splits the seats, lifts a stop and
 * refills the counters. DealCards then creates the cards, and each tween's end calls land, which
 * raises the events and counts the seats still waiting. Cards are children of mainMovie told apart
 * by the name FLYING; a landed card stays there until a listener takes it or stopDealCard removes
 * it.
 */
#include "games/maubinh/view/CompoChiaBai.h"

#include "games/maubinh/view/BinhClips.h"
#include "host/api/IScreen.h"
#include "host/api/StringUtils.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"

namespace binh {

CompoChiaBai::~CompoChiaBai() {
    *alive_ = false;
}

void CompoChiaBai::configUI() {
    mainMovie = std::make_shared<runtime::MovieClip>();
    mainMovie->setName("ChiaBai_mc");
    addChild(mainMovie);
    listCards_ = mainMovie->getChildByName("ListCards");
    if (!listCards_) {
        auto deck = std::make_shared<runtime::Sprite>();
        deck->setName("ListCards");
        // Each back lies 2 to the right of and 2 above the one below it, at (0, 0), (2, -2) and
        // (4, -4), which gives the pile its thickness.
        for (int i = 0; i < 3; ++i) {
            auto back = drawnClip("BinhLaBai_mc");
            back->setX(i * 2);
            back->setY(-i * 2);
            deck->addChild(back);
        }
        mainMovie->addChild(deck);
        listCards_ = deck;
    }
    soundDealCard_mc = drawnClip("BinhSoundDealCard_mc");
    soundDealCard_mc->setName("soundDealCard_mc");
    mainMovie->addChild(soundDealCard_mc);
}

// The screen comes first, then the stage. With neither, the design width is returned, so
// getScaleHorizontal gives back its argument unchanged.
double CompoChiaBai::stageWidth() const {
    if (screen) return screen->surfaceWidth();
    if (auto* s = stage()) return s->stageWidth();
    return appRealWidth;
}

double CompoChiaBai::stageHeight() const {
    if (screen) return screen->surfaceHeight();
    if (auto* s = stage()) return s->stageHeight();
    return appRealHeight;
}

// A design x of 640 on a surface 1920 wide gives 640 / 1280 * 1920 = 960. The two axes scale
// apart, so a surface of another shape stretches distances differently across and down.
double CompoChiaBai::getScaleHorizontal(double x) const {
    return x / appRealWidth * stageWidth();
}

double CompoChiaBai::getScaleVertical(double y) const {
    return y / appRealHeight * stageHeight();
}

int CompoChiaBai::flyingCards() const {
    int n = 0;
    for (int i = 0; i < mainMovie->numChildren(); ++i)
        if (mainMovie->getChildAt(i)->name() == FLYING) ++n;
    return n;
}

// Seats are parted by '|', and the first is the one DealCards lays in rows. Empty text changes
// nothing, so an earlier stop stays in force.
void CompoChiaBai::LoadData(const std::string& text) {
    if (text.empty()) return;
    userPositions = host::StringUtils::split(text, '|');
    if (auto* deck = dynamic_cast<runtime::DisplayObjectContainer*>(listCards_.get()))
        for (int i = 0; i < deck->numChildren(); ++i)
            if (auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(deck->getChildAt(i)))
                clip->gotoAndStop(1);
    isStop = false;
    currentIndex = 0;
    currentNumCard = 0;
    // numUserFinish counts the seats whose last card has yet to land; only this line refills it.
    numUser = numUserFinish = static_cast<int>(userPositions.size());
    listCards_->setScaleX(appScaleSize);
    listCards_->setScaleY(appScaleSize);
    listCards_->setX(getScaleHorizontal(ListCardsX));
    listCards_->setY(getScaleVertical(ListCardsY));
}

// While an animated deal is under way currentNumCard already equals numCards_, so a second call
// adds no cards; the counter returns to 0 with FINISH_ALL or a stop.
void CompoChiaBai::DealCards(bool animate) {
    if (isStop || userPositions.empty() || numUser == 0) return;
    // Expires when the component is destroyed, so a late tween callback can tell before it touches
    // a member.
    std::weak_ptr<bool> alive = alive_;
    // LoadData has already scaled the deck's place, so it is used as it is, while the seats'
    // places still go through getScale.
    const double deckX = listCards_->x(), deckY = listCards_->y();
    for (; currentNumCard < numCards_; ++currentNumCard) {
        const int n = currentNumCard;
        for (size_t u = 0; u < userPositions.size(); ++u) {
            // Fields left out keep these defaults: a seat of "600,500" has rotation 0, player
            // index 0 and no step, so its cards all land on one spot.
            double f[8] = {0, 0, 0, 0, 1, 1, 0, 0};
            const auto fields = host::StringUtils::split(userPositions[u], ',');
            for (size_t i = 0; i < 8 && i < fields.size(); ++i)
                f[i] = runtime::wire::numberFromAny(nlohmann::json(fields[i]));
            const double X = f[0], Y = f[1], R = f[2], SX = f[6], SY = f[7];
            const int playerIndex = static_cast<int>(f[3]);
            auto card = drawnClip("BinhLaBai_mc");
            card->setName(FLYING);
            card->gotoAndStop(1);
            card->setScaleX(appScaleSize);
            card->setScaleY(appScaleSize);
            card->setRotation(-90);
            mainMovie->addChild(card);
            double dx = 0, dy = 0;
            // In Style 1 card numbers 0 to 2 go to row 0, 3 to 7 to row 1 and the rest to row 2.
            // Card 9 gets column 1 of row 2, so it lands at X + SX, Y + 2 * SY.
            if (u == 0) {
                int column = n, row = 2;
                if (Style == 1) {
                    if (n <= 2) {
                        row = 0;
                    } else if (n <= 7) {
                        column = n - 3;
                        row = 1;
                    } else {
                        column = n - 8;
                        row = 2;
                    }
                }
                dx = X + column * SX;
                dy = Y + row * SY;
                card->setX(deckX);
                card->setY(deckY);
            } else {
                dx = X + n * SX;
                dy = Y + n * SY;
                card->setX(isViewer ? deckX : getScaleHorizontal(X));
                card->setY(isViewer ? deckY : getScaleVertical(Y));
            }
            const double tx = getScaleHorizontal(dx), ty = getScaleVertical(dy);
            if (!animate) {
                card->setX(tx);
                card->setY(ty);
                card->setRotation(R);
                kit::DealCardEvent landed(kit::DealCardEvent::FINISH,
                                          {{"CurrentNumCard", n}, {"UserIndex", playerIndex}},
                                          card, true);
                dispatchEvent(landed);
                // The listener ran inside dispatchEvent and may have destroyed the component or
                // stopped the deal. Both are tested before another member is touched, and no
                // FINISH_ALL follows.
                if (alive.expired() || isStop) return;
                continue;
            }
            card->setVisible(false);
            runtime::TweenOptions options;
            // Card numbers follow one another by 1/9 and seats by 0.03, so card 4 of seat 2 waits
            // 4/9 + 0.06, about 0.50.
            options.delay = n / 9.0 + static_cast<double>(u) * 0.03;
            options.ease = runtime::ease::linear;
            std::weak_ptr<runtime::MovieClip> weakCard = card;
            options.onStart = [this, alive, weakCard] {
                if (alive.expired()) return;
                if (soundDealCard_mc) {
                    // Going through frame 1 makes frame 2 a new entry for each card, even if the
                    // clip already stands on it.
                    soundDealCard_mc->gotoAndStop(1);
                    soundDealCard_mc->gotoAndStop(2);
                }
                if (auto c = weakCard.lock()) c->setVisible(true);
            };
            options.onComplete = [this, alive, weakCard, playerIndex, n] {
                if (alive.expired()) return;
                if (auto c = weakCard.lock()) land(c, playerIndex, n);
            };
            runtime::Tween::to(*card, Speed, {{"x", tx}, {"y", ty}, {"rotation", R}}, options);
        }
    }
    if (!animate) {
        currentIndex = 0;
        currentNumCard = 0;
        kit::DealCardEvent all(kit::DealCardEvent::FINISH_ALL, nlohmann::json::object(), nullptr,
                               true);
        dispatchEvent(all);
    }
}

void CompoChiaBai::land(const std::shared_ptr<runtime::DisplayObject>& card, int playerIndex,
                        int n) {
    if (isStop) return;
    kit::DealCardEvent landed(kit::DealCardEvent::FINISH,
                              {{"CurrentNumCard", n}, {"UserIndex", playerIndex}}, card, true);
    dispatchEvent(landed);
    // Only a seat's last card counts. With 13 cards and 4 seats, card number 12 lands four times,
    // and the fourth landing takes numUserFinish from 1 to 0. The counters are cleared before the
    // event, so that a listener may start another deal from it.
    if (n + 1 >= numCards_ && --numUserFinish <= 0) {
        currentIndex = 0;
        currentNumCard = 0;
        kit::DealCardEvent all(kit::DealCardEvent::FINISH_ALL, nlohmann::json::object(), nullptr,
                               true);
        dispatchEvent(all);
    }
}

void CompoChiaBai::stopDealCard() {
    isStop = true;
    // Runs from the end because a removal shifts the children after it. The tween is killed first,
    // so that no landing is reported for a removed card.
    for (int i = mainMovie->numChildren() - 1; i >= 0; --i) {
        auto child = mainMovie->getChildAt(i);
        if (child->name() != FLYING) continue;
        runtime::Tween::killTweensOf(*child);
        mainMovie->removeChildAt(i);
    }
    currentIndex = 0;
    currentNumCard = 0;
}

}  // namespace binh
