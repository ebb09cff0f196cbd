#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/util/DialogBase.h"
#include "host/jackpot/ListJackpotContainer.h"

namespace runtime {
class PushButton;
class Sprite;
}  // namespace runtime
namespace host {

class LichSuCuoc_mc;

// The jackpot popup: the kinds of jackpot with their shares, or the past winners, and the
// buttons that put the player into or out of the jackpot.
class CompoHistoryJackpot : public DialogBase {
  public:
    static constexpr const char* TITLE_KINDS = "CÁC LOẠI JACKPOT";
    static constexpr const char* TITLE_WINNERS = "THẮNG JACKPOT";

    CompoHistoryJackpot();
    ~CompoHistoryJackpot() override;

    bool isIOS = false;
    std::function<void(bool)> functionActiveJackpot;
    // The game whose winners are listed, set by every show.
    static inline int gameId = 0;

    // Visible on the kinds view, with the winners filled (the current match's one left out).
    void show(const nlohmann::json& listHistoryBet, int gameId, double curentMatchId = -1);
    void hide();
    void Hide() override { hide(); }
    // Join shown when not in the jackpot, leave when in it.
    void setStatusActiveJackpot(bool isActive);
    void setTypeListJackpot(const std::vector<JackpotKind>& data);
    // separator before every group of three characters from the right, never right after a
    // leading "-".
    static std::string formatCoin(const std::string& text, const std::string& charSpace = ".");

    bool showsWinners() const;
    ListJackpotContainer& listJackpot() const { return *listJackpot_; }
    LichSuCuoc_mc& lichSuCuoc() const { return *lichSuCuoc_; }

  private:
    void showKinds();
    void showWinners();

    std::shared_ptr<ListJackpotContainer> listJackpot_;
    std::shared_ptr<LichSuCuoc_mc> lichSuCuoc_;
    std::shared_ptr<runtime::PushButton> viewMore_;
    std::shared_ptr<runtime::PushButton> viewKinds_;
    std::shared_ptr<runtime::PushButton> join_;
    std::shared_ptr<runtime::PushButton> leave_;
};

}  // namespace host
