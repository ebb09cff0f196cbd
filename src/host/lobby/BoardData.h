#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/session/UserInBoard.h"
#include "sorv/entities/Room.h"

namespace host {

class ListBoardNewItem;

// One board of the lobby's list, read from its room when it is made and changed by the
// list's updates.
class BoardData {
  public:
    static constexpr const char* DEFAULT_BOARD_NAME = "Mặc định";

    explicit BoardData(const sorv::RoomPtr& room);

    std::string boardName;
    // NaN when the name is not a number.
    double boardId;
    double betCoin;
    std::string textRule;
    uint32_t numUser;
    double roomId;
    bool isLocked;
    bool hasPassword = false;
    std::string ownerName;
    std::string ownerNameFull;
    double roomOwnerID;
    std::vector<UserInBoard> listNick;
    bool isDefaultBoard;
    ListBoardNewItem* view = nullptr;
    bool isDefaultBoardWithHardMaxTayRule = false;
    bool isSolo;
    bool isGopGa;

    // Both owner names from the first user of the list who owns the board; kept when none
    // does, emptied for an empty list.
    void updateOwnerName(const std::vector<UserInBoard>& arrNick);
    void release() { view = nullptr; }
    // Copies the record to its row, when it has one (the rule text's solo and góp gà words
    // are settled here, in the record too).
    void refeshView();
};

}  // namespace host
