#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kit {
class CheckBox;
class GroupRadio;
class RadioButton;
}  // namespace kit
namespace runtime {
class DisplayObjectContainer;
class Event;
}  // namespace runtime
namespace host {
class MyCompoBox;
}

namespace host::betdialogs {

// What the settings and create-board dialogs share: their bet field, chips and messages.

// The bet field holds at most 15 digits (a real holds them exactly) and their separators.
inline constexpr int kMaxBetDigits = 15;
inline constexpr int kBetFieldChars = kMaxBetDigits + (kMaxBetDigits - 1) / 3;
inline constexpr const char* kMultipleMessage = "Tiền cược phải là bội số của 1000 !";
std::string minBetMessage(double minBet);

// The bet with "." every three digits ("0" for no amount).
std::string coinText(double bet);
double floorTo1000(double amount);
// The bet field's text without its separators, cut to its first 15 digits, as a number.
double typedBet(std::string_view text);
// 1, 5, 10, 50 or 100 for the chips "phinh_1" ... "phinh_100"; 0 for any other name.
int chipValue(std::string_view name);
// The bet after a press on a chip (up to the maximum), "phinh_min" or "clearBetcoin_btn";
// nullopt for any other name.
std::optional<double> betAfterPress(std::string_view name, double bet, double unit, double minBet,
                                    double maxBet);
// The name of the child of container that the clicked object is or lies in ("" for none).
std::string clickedName(const runtime::Event& event,
                        const runtime::DisplayObjectContainer& container);
// The six chips and the clear button take clicks, and are drawn whole, only when on.
void enableChips(runtime::DisplayObjectContainer& resource, bool on);
// The index of the last "value,label" pair whose value text is value; -1 when none.
int lastIndexOfValueText(const std::string& pairs, const std::string& value);
// The controls both dialogs lay over their drawn panel: the unit radios ("Nghìn Gold"
// selected), the time list, the hidden seat-count list and the hidden, unticked "Góp Gà" box.
struct Controls {
    std::shared_ptr<kit::GroupRadio> radioGroup;
    std::shared_ptr<kit::RadioButton> radioNghinGold;
    std::shared_ptr<kit::RadioButton> radioTrieuGold;
    std::shared_ptr<MyCompoBox> cboTimeOut;
    std::shared_ptr<MyCompoBox> cboMaxPlayer;
    std::shared_ptr<kit::CheckBox> chk_gopGa;
};
Controls makeControls(runtime::DisplayObjectContainer& parent, double maxPlayerX,
                      double maxPlayerY);

// Tiến lên and Sâm offer the shared pot ("Góp Gà").
bool offersGopGa(int gameId);

}  // namespace host::betdialogs
