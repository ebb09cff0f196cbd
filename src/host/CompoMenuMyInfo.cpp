/*
 * Builds the menu's two larger parts on demand and keeps them, so later calls return the same
 * objects; the tab methods then switch the picker on and off.
 */
#include "host/CompoMenuMyInfo.h"

#include "host/defaultcomponents/EmoticonMC.h"
#include "host/ui/market/MarketMC.h"

namespace host {

namespace {

constexpr double kPickerScale = 0.7;

}  // namespace

CompoMenuMyInfo::CompoMenuMyInfo() : DialogBase(900, 600, "Thông tin người chơi") {}

CompoMenuMyInfo::~CompoMenuMyInfo() = default;

const std::shared_ptr<EmoticonMC>& CompoMenuMyInfo::emoticonMC() {
    if (!emoticon_) {
        emoticon_ = std::make_shared<EmoticonMC>();
        emoticon_->setScaleX(kPickerScale);
        emoticon_->setScaleY(kPickerScale);
        // Centred by the scaled width, then moved 14 to the left.
        emoticon_->setX((width_ - EmoticonMC::AREA_WIDTH * kPickerScale) / 2 - 14);
        emoticon_->setY(90);
        emoticon_->setVisible(false);
        // Index 0 puts whichever of picker and shop is made later under the other.
        addChildAt(emoticon_, 0);
    }
    return emoticon_;
}

const std::shared_ptr<MarketMC>& CompoMenuMyInfo::marketMC() {
    if (!market_) {
        market_ = std::make_shared<MarketMC>();
        market_->setName("marketMC");
        market_->setX(33);
        market_->setY(125);
        addChildAt(market_, 0);
    }
    return market_;
}

void CompoMenuMyInfo::showEmoticon() {
    emoticonMC()->Show();
}

void CompoMenuMyInfo::showMyInfo() {
    // Tests the field, since emoticonMC() would create a picker just to hide it.
    if (emoticon_) emoticon_->setVisible(false);
}

}  // namespace host
