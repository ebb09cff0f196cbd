#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace runtime {
class Tween;
}

namespace danhchan {

// Every delayed step of the table (reveals, flights, the delayed steps of messages), so that
// none runs on a cleared table: the match's steps end at the next deal, all of them when the
// table is left.
class PendingSteps {
  public:
    enum class Scope { Match, Table };

    PendingSteps();
    ~PendingSteps();
    PendingSteps(const PendingSteps&) = delete;
    PendingSteps& operator=(const PendingSteps&) = delete;

    // Runs step once, ms from now (0: at the next turn of the loop). Answers its id.
    uint32_t after(double ms, std::function<void()> step, Scope scope = Scope::Match);
    // A tween (a flight) that ends with the others of its scope.
    void hold(std::shared_ptr<runtime::Tween> tween, Scope scope = Scope::Match);
    void cancel(uint32_t id);
    // The match's steps (the table's stay); cancelAll: every step.
    void cancelMatch();
    void cancelAll();
    bool isPending(uint32_t id) const;
    size_t pendingCount() const;

  private:
    struct Step {
        uint32_t id;
        Scope scope;
    };
    struct Held {
        std::weak_ptr<runtime::Tween> tween;
        Scope scope;
    };
    void cancelWhere(bool all);

    std::vector<Step> steps_;
    std::vector<Held> tweens_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace danhchan
