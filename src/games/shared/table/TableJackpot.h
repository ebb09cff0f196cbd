#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace host {
class SeatPanel;
}

namespace games {

class SeatTable;

// A jackpot won at a table ("UserWinJackpot": "uid", "c"): only the local user's own win shows,
// at his seat panel, and a win that comes during the deal animation waits for its end (the
// latest one). The game says how its seat view and the panel show the win.
class TableJackpot {
  public:
    using Show = std::function<void(host::SeatPanel& panel, double coin)>;

    TableJackpot(SeatTable& table, Show show) : table_(table), show_(std::move(show)) {}

    // Shown now, or held while `dealRunning`.
    void receive(const nlohmann::json& data, bool dealRunning);
    // The held win shows now (none: nothing).
    void showHeld();
    void show(const nlohmann::json& data);
    void showWin(double userId, double coin);
    void drop() { held_.reset(); }
    const std::optional<nlohmann::json>& held() const { return held_; }

  private:
    SeatTable& table_;
    Show show_;
    std::optional<nlohmann::json> held_;
};

}  // namespace games
