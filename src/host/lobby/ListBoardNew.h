#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/lobby/BoardData.h"
#include "kit/popups/CompoWithLoading.h"
#include "sorv/entities/Room.h"

namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime

namespace host {

class CustomScrollPane;
class ListBoardNewItem;
class PopupUserInBoard;

// The lobby's list of the boards of the joined room group: one record per board, sorted by bet
// or by users, kept up to date by the server's notices, drawn in pooled rows. A tap on a row
// raises the bubbling "ViewerJoinBoardEvent". While the loading cover is up the updates marked
// below are dropped.
class ListBoardNew : public kit::CompoWithLoading {
  public:
    static constexpr int SORT_BET = 1;
    static constexpr int SORT_NUMBERUSER = 2;
    static constexpr double WIDE = 1215;
    static constexpr double NARROW = 1020;
    static constexpr double HEADER_HEIGHT = 60;
    static constexpr double ROW_HEIGHT = 75;
    static constexpr double PARK_Y = 385;

    // height: the list's whole height in its own units, header included.
    explicit ListBoardNew(double height);
    ~ListBoardNew() override;

    std::vector<std::shared_ptr<BoardData>> listBoardData;
    int currentSortType = SORT_BET;
    // false: larger values first.
    bool sortBetCoinLonToiNho = false;
    bool sortNumUserLonToiNho = false;

    void LoadListBoard(const std::vector<sorv::RoomPtr>& listRoom);
    // Gated: addBoard, removeBoard, updateArrNick, updateBetCoin, updateRule, updateLockBoard,
    // updatePasswordBoardStatus.
    void addBoard(const sorv::RoomPtr& room);
    void removeBoard(const std::string& boardid);
    void updateArrNick(const sorv::RoomPtr& room);
    void updateBetCoin(const std::string& boardid, double betCoin);
    void updateRule(const std::string& boardid, const std::string& rules);
    void updateLockBoard(const std::string& roomid, bool isLocked);
    void updatePasswordBoardStatus(const std::string& roomid, bool hasPassword);
    void updateSoloBoard(const std::string& boardId, bool isSolo);
    void updateGopGa(const std::string& boardId, bool isGopGa);
    void removeAll();
    void showLoading();
    void expandListBoard();
    void collapseListBoard();
    void deactive();
    double listWidth() const;

    // Sorts and lays the rows out again.
    void drawData();
    // What a tap on a row does: the click sound and the join event.
    void onClickBoard(ListBoardNewItem& row);
    // What a tap on a sort header does.
    void onClickSort(int sortType);

    // --- for the scroll pane ---
    double contentHeight() const;
    bool inTourRoom() const;
    bool showUsersOf(const ListBoardNewItem& row);
    void hideUsersPopup();

    const std::shared_ptr<runtime::MovieClip>& header() const { return header_; }
    const std::shared_ptr<runtime::Sprite>& boardContainer() const { return boardContainer_; }
    const std::shared_ptr<CustomScrollPane>& scrollPane() const { return pane_; }
    const std::shared_ptr<PopupUserInBoard>& popUp() const { return popUp_; }
    const std::vector<std::shared_ptr<ListBoardNewItem>>& rows() const { return pool_; }
    // The record of the board with that room id, or nullptr.
    BoardData* findByRoomId(double roomId) const;

  private:
    BoardData* find(const std::string& roomId) const;
    std::shared_ptr<BoardData> makeBoard(const sorv::RoomPtr& room, bool loading) const;
    void layoutHeader(bool wide);
    bool less(const BoardData& a, const BoardData& b) const;

    double height_;
    std::shared_ptr<runtime::MovieClip> header_;
    std::shared_ptr<CustomScrollPane> pane_;
    std::shared_ptr<runtime::Sprite> boardContainer_;
    std::shared_ptr<PopupUserInBoard> popUp_;
    std::vector<std::shared_ptr<ListBoardNewItem>> pool_;
};

}  // namespace host
