/*
 * Draws a single card and the extras that lie on it. Sizing scales only the art clip inside the
 * sprite, while the countdown ring, the shade and the fan name are children beside it and keep
 * their own size. The countdown is an object of its own, which can pass from one card to another
 * while it runs. CardID has to be set before showFanName, which takes the name and its colour from
 * it.
 */
#include "games/chan/view/CardHaveTimer.h"

#include <cmath>

#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/view/ChanArt.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/media/Tween.h"
#include "runtime/text/FitText.h"
#include "runtime/text/TextField.h"

namespace danhchan {

namespace {

// The ring's frame as a property a tween can move.
class RingClock : public runtime::Sprite {
  public:
    std::function<void(double)> onFrame;
    double frame = 1;
    bool tweenGet(std::string_view p, double& v) const override {
        if (p != "frame") return Sprite::tweenGet(p, v);
        v = frame;
        return true;
    }
    void tweenSet(std::string_view p, double v) override {
        if (p != "frame") return Sprite::tweenSet(p, v);
        frame = v;
        if (onFrame) onFrame(v);
    }
};

}  // namespace

CardTimer::CardTimer() {
    setName("cardTimer");
    setMouseEnabled(false);
    setMouseChildren(false);
}

CardTimer::~CardTimer() = default;

int CardTimer::ringFrame() const {
    return ring_ && ring_->visible() ? ring_->currentFrame() : 0;
}

void CardTimer::Start() {
    // One run at a time: a second call during a run changes nothing. The end of the run clears
    // ring_, so the timer can start again.
    if (isRunning || ring_) return;
    ring_ = ChanArt::clip("TimerMc");
    ring_->setScaleX(1.1);
    ring_->setScaleY(1.1);
    ring_->setY(-7.5);
    addChild(ring_);
    ring_->gotoAndStop(1);
    ring_->setVisible(true);
    isRunning = true;
    auto clock = std::make_shared<RingClock>();
    clock->onFrame = [this](double f) {
        // The tween gives fractions and the clip takes whole frames: halfway from 1 to 100 the
        // value 50.5 shows frame 50, and 100 comes only at the end.
        if (ring_) ring_->gotoAndStop(static_cast<int>(std::floor(f)));
    };
    // The clock lives in the ring, so it ends with the ring (and the ring with this timer).
    clock->setVisible(false);
    ring_->addChild(clock);
    runtime::TweenOptions options;
    options.ease = runtime::ease::linear;
    options.onComplete = [this] {
        isRunning = false;
        if (!ring_) return;
        ring_->setVisible(false);
        removeChild(ring_);
        ring_.reset();
    };
    runtime::Tween::to(*clock, timeCount, {{"frame", 100}}, std::move(options));
}

std::string CardHaveTimer::artName(int id) {
    if (id == DanhChanRule::CARD_BACK) return "Card_101";
    // An id that is not a card has no art; make then returns null, and the rows skip such ids.
    if (!DanhChanRule::isCard(id)) return "";
    return "Card_" + std::to_string(10 * DanhChanRule::getLoaiCard(id) + DanhChanRule::getSoCard(id));
}

std::shared_ptr<CardHaveTimer> CardHaveTimer::make(int id) {
    const std::string art = artName(id);
    if (art.empty()) return nullptr;
    return std::make_shared<CardHaveTimer>(ChanArt::clip(art));
}

// The timer exists from the start but becomes a child only in startTimer or setTimer.
CardHaveTimer::CardHaveTimer(std::shared_ptr<runtime::MovieClip> art)
    : card(std::move(art)), cardTimer(std::make_shared<CardTimer>()) {
    card->gotoAndStop(1);
    highlight_mc = card->getChildByName("highlight_mc");
    if (highlight_mc) highlight_mc->setVisible(false);
    addChild(card);
}

CardHaveTimer::~CardHaveTimer() = default;

void CardHaveTimer::showFrame(int frame) {
    // Read before the frame changes, because the old highlight may go with it. On a frame without
    // a highlight the lit state is lost.
    const bool lit = highlighted();
    card->gotoAndStop(frame);
    // A frame that lists the highlight again makes it anew: keep what it showed.
    highlight_mc = card->getChildByName("highlight_mc");
    setHighlight(lit);
}

void CardHaveTimer::sizeArt(double w, double h) {
    card->setScaleX(1);
    card->setScaleY(1);
    // Measured in the clip's own space at scale 1, so one sizing does not build on another: art 58
    // wide asked to be 29 gets a scale of 0.5. Empty bounds leave the scale at 1.
    const auto bounds = card->getBounds(card.get());
    if (bounds.width > 0) card->setScaleX(w / bounds.width);
    if (bounds.height > 0) card->setScaleY(h / bounds.height);
}

void CardHaveTimer::setHighlight(bool on) {
    if (highlight_mc) highlight_mc->setVisible(on);
}

bool CardHaveTimer::highlighted() const {
    return highlight_mc && highlight_mc->visible();
}

void CardHaveTimer::startTimer() {
    if (cardTimer->parent() != this) addChild(cardTimer);
    // Last child, so that the ring lies over a shade or name added earlier.
    setChildIndex(cardTimer.get(), numChildren() - 1);
    cardTimer->Start();
}

void CardHaveTimer::setTimer(const std::shared_ptr<CardTimer>& timer) {
    if (!timer) return;
    if (cardTimer && cardTimer != timer && cardTimer->parent() == this) removeChild(cardTimer);
    cardTimer = timer;
    // The same timer object moves over, so its ring goes on from the frame it had reached. The
    // former card still points to it as well.
    if (auto* old = timer->parent()) old->removeChild(timer);
    addChild(timer);
}

void CardHaveTimer::addMask(double width) {
    isShowMask = true;
    auto shade = std::make_shared<runtime::Shape>();
    shade->setName("mask_shade");
    // Taken from the art as it is sized now, so sizeArt must come first.
    const double artHeight = card->height();
    auto& g = shade->graphics();
    g.beginFill(0x000000, 0.3);
    g.drawRoundRect(-25, 0, width - 2, artHeight - 4, 5, 5);
    g.endFill();
    shade->setX(card->x());
    shade->setY(card->y());
    addChild(shade);
}

void CardHaveTimer::showFanName(double w, double h, double angle) {
    const int id = cardId();
    if (!DanhChanRule::isCard(id)) return;
    // Text and colour are set once, at the first call; later calls only fit and place the name
    // again.
    if (!fanName_) {
        fanNameHolder_ = std::make_shared<runtime::Sprite>();
        fanNameHolder_->setName("fanNameHolder");
        fanNameHolder_->setMouseEnabled(false);
        fanNameHolder_->setMouseChildren(false);
        // The card is drawn flipped in the fan: the holder turns the name back.
        fanNameHolder_->setScaleY(-1);
        fanName_ = std::make_shared<runtime::TextField>();
        fanName_->setName("fanName");
        fanName_->setSelectable(false);
        fanName_->setMouseEnabled(false);
        fanName_->setBackground(true);
        fanName_->setBackgroundColor(0xFFF6DC);
        fanName_->setDefaultTextFormat(runtime::TextFormat{
            .font = "Arial",
            .size = 13,
            .color = DanhChanRule::checkCardDo(id) ? 0xC62828u : 0x1A1A1Au,
            .bold = true});
        fanName_->setText(DanhChanRule::getCardName(id));
        fanNameHolder_->addChild(fanName_);
    }
    // From a little past the middle of the card to its outer end, where the next card leaves
    // the widest strip; read outwards on the right of the fan and inwards on its left, so that
    // it never stands on its head.
    constexpr double LINE = 18;
    const double from = 0.47 * h, length = h - from - 3;
    fanName_->setWidth(length);
    fanName_->setHeight(LINE);
    runtime::fitText(*fanName_, 9, 1);
    const bool outwards = angle >= 0;
    // Flipped, a turn reads the other way round.
    fanNameHolder_->setRotation(outwards ? 90 : -90);
    // Both directions fill the same strip. For w 48 and h 170 the outward name starts at x -23, y
    // 79.9, and the inward one at x -5, y 167, running back over the same 87.1.
    fanNameHolder_->setX(-w / 2 + 1 + (outwards ? 0 : LINE));
    fanNameHolder_->setY(outwards ? from : from + length);
    if (fanNameHolder_->parent() != this) addChild(fanNameHolder_);
    setChildIndex(fanNameHolder_.get(), numChildren() - 1);
    fanNameHolder_->setVisible(true);
}

void CardHaveTimer::hideFanName() {
    if (fanNameHolder_) fanNameHolder_->setVisible(false);
}

int CardHaveTimer::cardId() const {
    if (CardID.empty()) return -1;
    // stoi throws on text that does not start with a number or is out of range; both end as -1,
    // like an empty CardID.
    try {
        return std::stoi(CardID);
    } catch (...) {
        return -1;
    }
}

}  // namespace danhchan
