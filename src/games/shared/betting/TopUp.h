#pragma once

#include <optional>

namespace betting {

// Moving account gold onto the table stack (đôn tẩy), in whole thousands. Gold is the account's
// and holds the stack; without a seat panel the stack counts as 0. The stack may reach ten times
// the bet, or all the gold under the max-stack rule (Xì tố's rule "3"; never for Liêng).
struct TopUp {
    double gold = 0;
    std::optional<double> stack;  // the own seat panel's coin, none without a panel
    double bet = 0;
    bool maxStack = false;

    enum class Refusal {
        None,
        AllMoved,  // "Tác vụ không thành công. Bạn đã chuyển tất cả vào game"
        OverLimit,  // "Không thể chuyển tiền thêm vì tiền tẩy ... (10 lần tiền cược)"
    };
    // Whether the dialog may open.
    Refusal refusal() const;
    // The most that may be moved: min(10 × bet − stack, gold − stack), or gold − stack under the
    // max-stack rule, rounded down to 1000 (never below 0).
    double cap() const;

    // The dialog's amount: chip presses add up, capped and rounded down to 1000, so what the
    // caption shows is what is sent.
    class Amount {
      public:
        // "ph1", "ph5", "ph10": multiple × bet more; false when the cap is already reached.
        bool add(double more, double cap);
        // "phMax": the cap.
        void max(double cap);
        double amount() const { return amount_; }
        // Confirm: the amount to send (1000 or more, within the cap), which empties the dialog;
        // none when there is nothing to send and the dialog stays.
        std::optional<double> confirm(double cap);
        // Close.
        void clear();

      private:
        void set(double sum, double cap);
        double sum_ = 0;
        double amount_ = 0;
    };
};

}  // namespace betting
