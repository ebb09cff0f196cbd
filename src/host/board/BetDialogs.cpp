/*
 * Builds the controls that are laid over a bet dialog's panel and does the bet arithmetic and text
 * work behind them. The functions keep no state: the caller passes in the current bet, unit and
 * limits and stores the result itself. A click goes through clickedName to find the button's name,
 * then through betAfterPress to get the new bet, and coinText turns that bet into the text to
 * show. Typed text takes the way through typedBet instead.
 */
#include "host/board/BetDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/session/BetLimits.h"
#include "host/board/MyCompoBox.h"
#include "kit/format/Format.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/core/Event.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/net/WireValue.h"
#include "runtime/ui/UIComponent.h"

namespace host::betdialogs {

namespace {

constexpr const char* kChips[] = {"phinh_min", "phinh_1",  "phinh_5",
                                  "phinh_10",  "phinh_50", "phinh_100"};

// Both radios share the row at y 147 and differ in name, label and x; the group passed in is what
// ties them together.
std::shared_ptr<kit::RadioButton> radio(const std::shared_ptr<kit::GroupRadio>& group,
                                        const char* name, const char* label, double x) {
    auto button = std::make_shared<kit::RadioButton>(group);
    button->setName(name);
    button->setLabel(label);
    button->setColor(0xFFFFFF);
    button->setX(x);
    button->setY(147);
    button->setScaleX(1.2);
    button->setScaleY(1.2);
    button->setButtonMode(true);
    return button;
}

}  // namespace

// Each control is added to the parent and also kept in the returned struct, so the caller can
// reach it without a lookup by name. The seat list and the box start hidden, and the caller shows
// them when the game needs them.
Controls makeControls(runtime::DisplayObjectContainer& parent, double maxPlayerX,
                      double maxPlayerY) {
    Controls c;
    c.radioGroup = std::make_shared<kit::GroupRadio>();
    c.radioNghinGold = radio(c.radioGroup, "radioNghinGold", "Nghìn Gold", 673);
    c.radioTrieuGold = radio(c.radioGroup, "radioTrieuGold", "Triệu Gold", 998);
    parent.addChild(c.radioNghinGold);
    parent.addChild(c.radioTrieuGold);
    c.radioNghinGold->setSelected(true);
    c.cboTimeOut = runtime::UIComponent::create<MyCompoBox>();
    c.cboTimeOut->setName("cboTimeOut");
    parent.addChild(c.cboTimeOut);
    c.cboMaxPlayer = runtime::UIComponent::create<MyCompoBox>();
    c.cboMaxPlayer->setName("cboMaxPlayer");
    c.cboMaxPlayer->setX(maxPlayerX);
    c.cboMaxPlayer->setY(maxPlayerY);
    c.cboMaxPlayer->setSize(270, 72);
    c.cboMaxPlayer->setVisible(false);
    parent.addChild(c.cboMaxPlayer);
    c.chk_gopGa = std::make_shared<kit::CheckBox>();
    c.chk_gopGa->setName("chk_gopGa");
    c.chk_gopGa->setLabel("Góp Gà");
    c.chk_gopGa->setColor(0xFFFFFF);
    c.chk_gopGa->setButtonMode(true);
    c.chk_gopGa->setVisible(false);
    parent.addChild(c.chk_gopGa);
    return c;
}

std::string minBetMessage(double minBet) {
    return "Tiền cược ít nhất là " + coinText(minBet) + " !";
}

std::string coinText(double bet) {
    // Infinity and NaN have no digits to group, so they show as no amount.
    if (!std::isfinite(bet)) return "0";
    // Any fraction is cut off and not rounded: 1500.9 is formatted from 1500.
    return kit::Format::Coin(runtime::wire::numberText(std::trunc(bet)));
}

double floorTo1000(double amount) {
    return BetLimits::floorTo1000(amount);
}

double typedBet(std::string_view text) {
    std::string digits;
    // Everything but the digits is skipped, so "1.500.000" gives 1500000 and a minus sign can't
    // make the bet negative. Digits after the fifteenth are dropped, not rounded.
    for (char c : text)
        if (c >= '0' && c <= '9' && digits.size() < kMaxBetDigits) digits.push_back(c);
    return digits.empty() ? 0 : std::strtod(digits.c_str(), nullptr);
}

int chipValue(std::string_view name) {
    if (name == "phinh_1") return 1;
    if (name == "phinh_5") return 5;
    if (name == "phinh_10") return 10;
    if (name == "phinh_50") return 50;
    if (name == "phinh_100") return 100;
    return 0;
}

// The unit scales the chips only: chip 5 with a unit of 1000000 adds 5000000, and a bet of
// 98000000 with a maximum of 100000000 then stops at 100000000.
std::optional<double> betAfterPress(std::string_view name, double bet, double unit, double minBet,
                                    double maxBet) {
    // "phinh_min" has the chip value 0, so it falls through to its own test below.
    if (const int chip = chipValue(name); chip > 0) return std::min(bet + chip * unit, maxBet);
    if (name == "phinh_min") return minBet;
    if (name == "clearBetcoin_btn") return 0;
    return std::nullopt;
}

std::string clickedName(const runtime::Event& event,
                        const runtime::DisplayObjectContainer& container) {
    const auto* object = dynamic_cast<const runtime::DisplayObject*>(event.target());
    // Climbs from the innermost clicked object until its parent is the container. A click on the
    // container itself never meets that condition and runs out of parents, which gives "".
    while (object && object->parent() != &container)
        object = object->parent();
    return object ? object->name() : "";
}

void enableChips(runtime::DisplayObjectContainer& resource, bool on) {
    for (const char* name : kChips) {
        // A chip that the resource doesn't have is skipped.
        if (auto chip = resource.getChildByName<runtime::InteractiveObject>(name)) {
            chip->setMouseEnabled(on);
            chip->setAlpha(on ? 1 : 0.3);
        }
    }
    if (auto clear = resource.getChildByName<runtime::InteractiveObject>("clearBetcoin_btn")) {
        clear->setMouseEnabled(on);
        clear->setAlpha(on ? 1 : 0.3);
    }
}

// With "30,A;20,B;30,C" and the value "30" the result is 2, since a later match overwrites an
// earlier one. The comparison is by text, so "030" doesn't match "30".
int lastIndexOfValueText(const std::string& pairs, const std::string& value) {
    int found = -1;
    int index = 0;
    for (const auto& entry : StringUtils::split(pairs, ';')) {
        if (StringUtils::split(entry, ',')[0] == value) found = index;
        ++index;
    }
    return found;
}

bool offersGopGa(int gameId) {
    return gameId == GlobalConstants::TienlenMNGameId ||
           gameId == GlobalConstants::TienlenMNGame41Id || gameId == GlobalConstants::SamId;
}

}  // namespace host::betdialogs
