#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/taixiu/rules/BetCells.h"
#include "games/taixiu/rules/TaiXiuRules.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace taixiu {

class BetGroup;

// One board area: its cells ("cuoc_<id>", frame 1 normal and 2 lit, with the own-bet mark
// "highlight") and their chip anchors ("phinhPosition_<id>").
class BetCompo : public runtime::Sprite {
  public:
    BetCompo(BetGroup& board, const std::string& art, double scaleX, double scaleY);

    bool issCuocOfBetCompo(int cuocId) const { return cuocId <= maxCuocId; }
    void reset();
    void turnOnDiceHighLight(int cuocId);
    void turnOnHighLight(int cuocId);
    // The anchor's place in the board's coordinates; none without an anchor.
    std::optional<runtime::Point> getPhinhPositionByCuocId(int cuocId) const;
    // Piles a chip for one bet on its cell (see the board's piling rules).
    void addPhinh(int cuocId, std::shared_ptr<runtime::DisplayObject> chip, double amount);

    std::shared_ptr<runtime::MovieClip> cell(int cuocId) const;
    std::shared_ptr<runtime::Sprite> anchor(int cuocId) const;

    std::shared_ptr<runtime::MovieClip> mainBet;
    BetGroup& parent_mc;
    int maxCuocId = 0;

  private:
    std::map<int, std::shared_ptr<runtime::MovieClip>> cells_;
    std::map<int, std::shared_ptr<runtime::Sprite>> anchors_;
};

// The betting board: twelve areas, the totals staked on each cell this match, the own-bet
// marks and the winning cells of the result.
class BetGroup : public runtime::Sprite {
  public:
    // chip(face): a new chip picture; random: the even-money piles' face draws.
    using ChipMaker = std::function<std::shared_ptr<runtime::DisplayObject>(int face)>;
    BetGroup(double scaleX, double scaleY, ChipMaker chip, TaiXiuRules::RandomFraction random);

    void setEnableBetGroup(bool on) { enableBetGroup = on; }
    void reset();
    void turnOnHighLight(int cuocId);
    void turnOnHighLightDiceCuoc();
    BetCompo* getBetCompoByCuocId(int cuocId) const;
    std::optional<runtime::Point> getPhinhPositionByCuocId(int cuocId) const;
    void addPhinh(int cuocId, std::shared_ptr<runtime::DisplayObject> chip, double amount);
    double total(int cuocId) const;
    void addTotal(int cuocId, double amount);

    // A tap on any cell or drawn part: the board's one listener reports it with the tapped
    // cell's name ("cuoc_<id>", or the other part's name).
    std::function<void(const std::string& tappedName)> onTap;

    std::map<int, double> listCuocIdWithTotalGold;
    bool enableBetGroup = true;
    std::map<int, double> listCuocIdWinWithBetCoin;
    std::vector<std::string> listCuocIdOfDice;

    const std::array<std::shared_ptr<BetCompo>, 12>& groups() const { return groups_; }
    double scaleX_, scaleY_;
    ChipMaker chipMaker;
    TaiXiuRules::RandomFraction random;

  private:
    std::array<std::shared_ptr<BetCompo>, 12> groups_;
};

}  // namespace taixiu
