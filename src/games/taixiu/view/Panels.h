#pragma once

#include <memory>
#include <vector>

#include "games/taixiu/rules/MatchHistory.h"
#include "games/taixiu/rules/TaiXiuMessages.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace taixiu {

// The history panel over the whole table: the player's bets of past matches with what each
// paid, and the results of past matches.
class CompoHistoryBet : public runtime::Sprite {
  public:
    CompoHistoryBet();
    void show(const std::vector<BetHistoryRecord>& bets, const std::vector<ResultHistoryRecord>& results);
    void hide() { setVisible(false); }

    // A bet row's height for its number of items: 25 a line of four, plus 15.
    static double rowHeight(size_t items);

    std::shared_ptr<runtime::MovieClip> mcHistory, closeBtn;
    std::shared_ptr<runtime::Sprite> mcHistoryBetList, mcHistoryResultList;
    std::shared_ptr<kit::IOSScrollArea> betScroll, resultScroll;
    std::vector<std::shared_ptr<runtime::Sprite>> betRows;
    std::vector<std::shared_ptr<runtime::MovieClip>> resultRows;

  private:
    void setBetList(const std::vector<BetHistoryRecord>& bets);
    void setResultList(const std::vector<ResultHistoryRecord>& results);
};

// The users of the dice board with their gold, richest first.
class CompoListUserInBoard : public runtime::Sprite {
  public:
    CompoListUserInBoard();
    // Sorts rows in place by gold, largest first.
    void show(std::vector<UserInRoom>& rows);
    void hide() { setVisible(false); }

    std::shared_ptr<runtime::MovieClip> mcUserInBoard, closeBtn;
    std::shared_ptr<runtime::Sprite> mcUserList;
    std::shared_ptr<kit::IOSScrollArea> scroll;
    std::vector<std::shared_ptr<runtime::MovieClip>> rows;
};

}  // namespace taixiu
