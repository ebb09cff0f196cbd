/*
 * Fills the payout panel for a chosen cell: the constructor binds the named children of the drawn
 * clip, and show() writes the rate, dice picture and total into them.
 */
#include "games/taixiu/view/CompoBetInfo.h"

#include <stdexcept>

#include "games/taixiu/rules/BetCells.h"
#include "runtime/display/ClipLibrary.h"

namespace taixiu {

namespace {

// Fetches a required child and throws if it is absent, so show() can use the members without null
// checks.
template <class T>
std::shared_ptr<T> part(const runtime::MovieClip& panel, const char* name) {
    auto child = panel.getChildByName<T>(name);
    if (!child) throw std::runtime_error(std::string(CompoBetInfo::CLIP) + " has no " + name);
    return child;
}

}  // namespace

// Members are initialised in their declared order; mcBetInfo must stay declared first because the
// others are looked up in it.
CompoBetInfo::CompoBetInfo()
    : mcBetInfo(runtime::ClipLibrary::create(CLIP)),
      txbRateInfo(part<runtime::TextField>(*mcBetInfo, "txbRateInfo")),
      mcDiceInfo(part<runtime::MovieClip>(*mcBetInfo, "mcDiceInfo")),
      txbTotalBetCoin(part<runtime::TextField>(*mcBetInfo, "txbTotalBetCoin")) {
    mcBetInfo->setName("mcBetInfo");
    addChild(mcBetInfo);
}

void CompoBetInfo::show(int cuocId, const std::string& totalText) {
    const auto rate = getRateFromCuocID(cuocId);
    // A rate of 3 reads "1:3"; without a rate the text is cleared, so the previous cell's rate
    // doesn't linger.
    txbRateInfo->setText(rate ? "1:" + std::to_string(*rate) : std::string());
    // The clip would clamp a frame outside its range and show another cell's dice.
    mcDiceInfo->setVisible(rate.has_value());
    if (rate) mcDiceInfo->gotoAndStop(cuocId);
    txbTotalBetCoin->setText("G " + totalText);
    setVisible(true);
}

void CompoBetInfo::hide() {
    setVisible(false);
}

std::optional<int> CompoBetInfo::getRateFromCuocID(int id) {
    return BetCells::rate(id);
}

}  // namespace taixiu
