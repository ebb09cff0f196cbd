/*
 * Deals by a chain of single flights of one reused card. LoadData turns the text into receivers
 * and resets the counters, and the owner's call to DealCards starts the first flight. Each landing
 * raises FINISH and calls DealCards again, which steps through the receivers, then the passes, and
 * ends with FINISH_ALL. currentIndex and currentNumCard carry the place in the deal from one
 * flight to the next.
 */
#include "kit/sprites/CompoChiaBai.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "kit/events/DealCardEvent.h"
#include "runtime/core/GuardedDispatch.h"
#include "runtime/core/Log.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/media/Tween.h"

namespace kit {

namespace {

// Empty parts are kept, so later fields hold their places: "5,,7" gives three parts, and an empty
// text gives one.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t to; (to = text.find(at, from)) != std::string::npos; from = to + 1)
        parts.push_back(text.substr(from, to - from));
    parts.push_back(text.substr(from));
    return parts;
}

// A field read as a number; 0 when it is missing or not one.
double number(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size()) return 0;
    const char* text = fields[i].c_str();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // strtod leaves end at the start when it reads no number. Trailing text is ignored, so "12abc"
    // gives 12, while infinity and NaN become 0.
    return end == text || !std::isfinite(v) ? 0 : v;
}

std::shared_ptr<runtime::DisplayObject> drawnBack() {
    auto back = std::make_shared<runtime::Sprite>();
    auto& g = back->graphics();
    g.lineStyle(1, 0x0B2547);
    g.beginFill(0x1D4F91);
    g.drawRoundRect(0, 0, CompoChiaBai::CARD_WIDTH, CompoChiaBai::CARD_HEIGHT, 12);
    g.endFill();
    return back;
}

}  // namespace

std::function<std::shared_ptr<runtime::DisplayObject>(int)> CompoChiaBai::createCard;

CompoChiaBai::CompoChiaBai() {
    backGround = std::make_shared<runtime::Shape>();
    backGround->graphics().beginFill(0, 0);
    backGround->graphics().drawRect(0, 0, 1280, 720);
    backGround->graphics().endFill();
    addChild(backGround);

    // An empty movie stands in when the clip can't be made, so a missing sound doesn't stop the
    // deal and DealCards needs no null check.
    try {
        sound_ = runtime::ClipLibrary::create(SOUND_CLIP);
    } catch (const std::exception& e) {
        runtime::log::error(std::string("deal animation: no deal sound: ") + e.what());
        sound_ = std::make_shared<runtime::MovieClip>();
    }
    addChild(sound_);

    if (createCard) card_mc = createCard(52);
    if (!card_mc) card_mc = drawnBack();
    card_mc->setVisible(false);
    addChild(card_mc);

    setMouseEnabled(false);
    setMouseChildren(false);
}

CompoChiaBai::~CompoChiaBai() {
    runtime::Tween::killTweensOf(*card_mc);
}

void CompoChiaBai::LoadData(const std::string& text) {
    if (text.empty()) return;
    stopped_ = false;
    receivers_.clear();
    for (const auto& entry : split(text, '|')) {
        const auto fields = split(entry, ',');
        // "640,600,0,2,0,0" gives x 640, y 600 and index 2, the fourth field.
        receivers_.push_back({number(fields, 0), number(fields, 1), int(number(fields, 3))});
    }
    // Ends the old chain too, as its next step hangs on the landing. The owner has to call
    // DealCards again for the new receivers.
    runtime::Tween::killTweensOf(*card_mc);
    currentIndex = 0;
    currentNumCard = 0;
}

void CompoChiaBai::DealCards() {
    if (receivers_.empty()) return;
    // With 3 receivers and 2 passes, the fourth call starts pass 1 at receiver 0, and the seventh
    // raises the count to 2 and finishes.
    if (currentIndex >= int(receivers_.size())) {
        currentIndex = 0;
        ++currentNumCard;
    }
    if (currentNumCard >= passes_ || stopped_) {
        // Reset before the event goes out, so a listener that starts another deal begins at the
        // first receiver.
        currentIndex = 0;
        currentNumCard = 0;
        DealCardEvent done(DealCardEvent::FINISH_ALL, nlohmann::json::object(), nullptr, true);
        runtime::dispatchGuarded(*this, done, "deal animation");
        return;
    }
    const Receiver to = receivers_[currentIndex];
    const int pass = currentNumCard;
    card_mc->setX(DECK_X);
    card_mc->setY(DECK_Y);
    card_mc->setWidth(CARD_WIDTH);
    card_mc->setHeight(CARD_HEIGHT);
    // Each flight starts one card size right of and below the deck point, at 597, 177. The size is
    // set first because it is read back here.
    card_mc->setX(card_mc->x() + card_mc->width());
    card_mc->setY(card_mc->y() + card_mc->height());

    // The callbacks hold the deal weakly, so a waiting flight doesn't keep it alive and does
    // nothing once it is gone.
    std::weak_ptr<runtime::DisplayObject> self = weak_from_this();
    runtime::TweenOptions options;
    options.delay = Delay;
    options.onStart = [self] {
        auto alive = std::static_pointer_cast<CompoChiaBai>(self.lock());
        if (!alive) return;
        alive->card_mc->setVisible(true);
        alive->sound_->gotoAndStop(2);
        // Back to frame 1 so that the next flight enters frame 2 afresh.
        alive->sound_->gotoAndStop(1);
    };
    options.onComplete = [self, pass, index = to.index] {
        auto alive = std::static_pointer_cast<CompoChiaBai>(self.lock());
        if (!alive) return;
        DealCardEvent landed(DealCardEvent::FINISH,
                             {{"CurrentNumCard", pass}, {"UserIndex", index}}, alive->card_mc,
                             true);
        // Raised before the next card is dealt, so a listener that calls ForceStop here prevents
        // another flight.
        runtime::dispatchGuarded(*alive, landed, "deal animation");
        alive->DealCards();
    };
    runtime::Tween::to(*card_mc, Speed, {{"x", to.x}, {"y", to.y}}, std::move(options));
    ++currentIndex;
}

}  // namespace kit
