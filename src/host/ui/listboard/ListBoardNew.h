/*
 * Separates the board data, held as plain Row values, from the sprites, which are thrown away and
 * rebuilt from those values. Callers feed in rooms or single changes and read back rows() or the
 * click event. Width is the only layout state and switches between two constants.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/controllers/CompoWithLoading.h"
#include "sorv/entities/Room.h"

namespace host {

// The lobby's list of the boards of the joined room group, one row per board.
class ListBoardNew : public kit::CompoWithLoading {
  public:
    static constexpr double WIDE = 1215;
    static constexpr double NARROW = 1020;
    // The step from one row to the next; the drawn box is 6 lower, which leaves the gap between
    // rows.
    static constexpr double ROW_HEIGHT = 84;

    explicit ListBoardNew(double height);
    ~ListBoardNew() override;

    struct Row {
        double id = 0;
        std::string name;
        // May be NaN, which the table shows as 0.
        double bet = 0;
        int users = 0;
        std::string owner;
        std::string rules;
        bool solo = false;
        bool gopGa = false;
        bool locked = false;
        bool hasPassword = false;
    };

    void showLoading();
    void LoadListBoard(const std::vector<sorv::RoomPtr>& rooms);
    void addBoard(const sorv::RoomPtr& room);
    void removeBoard(const std::string& boardId);
    void updateArrNick(const sorv::RoomPtr& room);
    void updateBetCoin(const std::string& boardId, double bet);
    void updateRule(const std::string& boardId, const std::string& rules);
    void updateLockBoard(const std::string& roomId, bool locked);
    void updatePasswordBoardStatus(const std::string& roomId, bool hasPassword);
    void updateSoloBoard(const std::string& boardId, bool solo);
    void updateGopGa(const std::string& boardId, bool gopGa);
    void removeAll();
    void deactive() {}
    void expandListBoard();
    void collapseListBoard();
    double listWidth() const { return width_; }

    // Refers to the live list, so a reference to an element does not survive a reload or removal.
    const std::vector<Row>& rows() const { return rows_; }
    // The rule text a row shows.
    std::string ruleText(const Row& row) const;
    // A press on the row of that board (what a tap on it does).
    void onRowClick(double boardId);

  private:
    Row rowOf(const sorv::RoomPtr& room) const;
    Row* find(const std::string& boardId);
    void redraw();

    double height_;
    double width_ = WIDE;
    std::vector<Row> rows_;
    // Holds the header and the rows, clipped by the mask; redraw() empties it each time.
    std::shared_ptr<runtime::Sprite> content_;
};

}  // namespace host
