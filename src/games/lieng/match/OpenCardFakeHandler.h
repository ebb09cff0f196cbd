#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/lieng/match/InterfaceProtocol.h"
#include "runtime/core/Timer.h"

namespace lieng {

// The message of the cards of the showdown, kept until the end of the match, and the showdown
// itself: the remaining hands turned over one by one from the player after the dealer, the
// losers' cards darkened, each pot flying to its winner, the stacks set, then the result handed
// over, the five-second countdown and, for the owner, the next match asked for.
class OpenCardFakeHandler : public InterfaceProtocol {
  public:
    static constexpr double REVEAL_MS = 1000;
    static constexpr double POT_MS = 2000;
    static constexpr double STEP_MS = 10;
    static constexpr double START_MS = 5000;

    explicit OpenCardFakeHandler(LiengMatch& match);
    ~OpenCardFakeHandler() override;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override { statusLatBai = -1; }

    // Starts the showdown; one still running stops first.
    void openCardUserAndShowResultMatch(int32_t value = 0);
    // Stops the sequence (the pot wins already started go on).
    void stopClock();
    // Both timers stopped.
    void stopAll();
    // A new match: nothing of this match's showdown is shown again.
    void newMatch();
    void ShowCompoTransferMoney();
    bool running() const;
    int nextPlayerNo() const;

    std::vector<std::string> listPlayerNo{};
    std::vector<std::string> listCards{};
    bool upBoHet = false;
    bool isLatTay = false;
    int32_t statusLatBai = -1;  // the showdown's reveal mode
    double delay = REVEAL_MS;
    int openCardPlayerNo = 0;
    int totalPlayerOpenCard = 0;

  private:
    enum class Step { Reveal, Pots, Coins, Result, AutoStart };
    void onTick();
    void reveal();
    void pots();
    void potWin(size_t k);
    void coins();
    void result();
    void setDelay(double ms);

    std::vector<int> reveals_;
    size_t revealed_ = 0;
    size_t cursor_ = 0;
    Step step_ = Step::Reveal;
    std::unique_ptr<runtime::Timer> timer_;
    std::unique_ptr<runtime::Timer> timerForEffectWin_;
};

}  // namespace lieng
