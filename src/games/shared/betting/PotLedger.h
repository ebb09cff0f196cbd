#pragma once

#include <vector>

namespace betting {

// The pots of a table as the client keeps them: bets are added to the current pot as they come,
// and every pot list from the server (after a betting round, or in a snapshot) sets the pots it
// lists. Pots are numbered from 1; the server's records count them from 0.
class PotLedger {
  public:
    struct Record {
        int gci = 0;           // pot index from 0
        double c = 0;          // the pot's total
        std::vector<int> lpn;  // the player numbers that share it
    };
    struct Mark {
        int playerNo;
        int pot;
    };
    struct ListResult {
        // Only for a list of more than one pot: each sharer of each pot listed.
        std::vector<Mark> marks;
        // The "gci" of records beyond the table's pots, which changed nothing.
        std::vector<int> ignored;
    };

    explicit PotLedger(int pots);

    int pots() const { return static_cast<int>(totals_.size()); }
    int currentCoinGroup() const { return current_; }
    // Current pot 1, every total 0.
    void reset();

    void plusCoinForCurrentGroupCoin(double amount);
    void setCoinForCurrentGroupCoin(double amount);
    // Total of pot 1 to pots(); 0 for any other number.
    double getCoinOfGroupCoin(int pot) const;
    double getCoinOfCurrentGroupCoin() const { return getCoinOfGroupCoin(current_); }
    double total() const;

    // Each record sets its pot to its total (it never adds); the current pot becomes the highest
    // pot listed, never a lower one.
    ListResult applyPotList(const std::vector<Record>& records);

  private:
    std::vector<double> totals_;
    int current_ = 1;
};

}  // namespace betting
