#pragma once

#include <cstdint>
#include <string>

namespace host {

// The joined board's settings: stake, turn time and rules.
class IBoardSettings {
  public:
    virtual ~IBoardSettings();

    virtual int32_t betTime() const = 0;
    virtual double betCoin() const = 0;
    // The joined room's stake ("bc"), and the largest stake the local user may set.
    virtual double getRoomBetCoin() const = 0;
    virtual double getMaxBet() const = 0;
    // The local user's gold meets the joined room's entry requirement.
    virtual bool checkUserCoinWithBetCoin() const = 0;
    virtual std::string getRoomRules() const = 0;
    // The rule list the host holds for the current board (codes joined by ","), as the last
    // room or settings message left it.
    virtual std::string currentRules() const = 0;
    // The rules the local user last chose for a board; the game sets its default when the host
    // installs it.
    virtual void setMyRules(const std::string& rules) = 0;
};

}  // namespace host
