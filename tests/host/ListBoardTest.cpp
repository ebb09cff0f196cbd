// The lobby's board list: records from rooms, the sort, the server's updates, the rows a person
// reads, and what a press, a drag and a tap do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "Pointer.h"
#include "host/board/CompoInputPassword.h"
#include "host/lobby/CustomScrollPane.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/ListBoardNewItem.h"
#include "host/lobby/PopupUserInBoard.h"
#include "host/lobby/CompoListGame.h"
#include "kit/events/JoinBoardEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/BitmapFont.h"
#include "runtime/text/TextField.h"
#include "sorv/SorvClient.h"
#include "sorv/managers/RoomManager.h"

using host::ListBoardNew;
using host::ListBoardNewItem;
using hosttest::HostFixture;

namespace {

// The values are passed to textAt() as indices, so their order must stay that of the text columns
// in a row.
enum Column { NAME, CURRENCY, BET, USERS, OWNER, RULE };

// "arn" of n users with ids 1..n.
std::string users(int n, const std::string& nick = "u") {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= n; ++i)
        list.push_back({{"uid", i}, {"nn", nick + std::to_string(i)}});
    // The room variable carries the list as JSON text inside a string, not as a nested array,
    // hence the dump().
    return list.dump();
}

// Boards travel as in the lobby: rooms go into the client's room manager and then into
// LoadListBoard(), which fills listBoardData and the rows. Join requests are caught on the stage,
// so a tap can be checked without a server.
class ListBoard : public HostFixture {
  protected:
    ListBoard() {
        install();
        host->global->gameID = 40;
        // Updates are dropped while the list is loading, so loading is ended here before a test
        // touches the list.
        list().endLoad();
        joins = std::make_shared<std::vector<nlohmann::json>>();
        // The listener holds its own shared pointer instead of this. The stage belongs to the base
        // class and is destroyed after joins, so the vector has to live as long as the listener.
        auto seen = joins;
        stage->addEventListener(kit::JoinBoardEvent::VIEWER_JOIN_BOARD, [seen](runtime::Event& e) {
            seen->push_back(static_cast<kit::DataEvent&>(e).data());
        });
    }
    ListBoardNew& list() { return *host->lobbyScreen->listBoard; }
    // Boards as rooms the socket client knows, loaded as the lobby does.
    void load(const std::vector<sorv::RoomPtr>& rooms) {
        auto& manager = *sorv::SorvClient::getInstance().getRoomManager();
        for (const auto& r : rooms)
            manager.addRoom(r);
        list().LoadListBoard(rooms);
    }
    // The board's name is its id as text, which lets shown() be compared with a list of ids.
    // Entries in more are written last and replace the defaults; left out, it is a null value with
    // nothing to loop over.
    static sorv::RoomPtr bet(double id, double coin, int people, nlohmann::json more = {}) {
        nlohmann::json vars = {{"bc", coin}, {"arn", users(people)}};
        for (const auto& [k, v] : more.items())
            vars[k] = v;
        return board(id, runtime::wire::numberText(id), vars);
    }
    // Board names as the rows read them, top to bottom.
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        // Counted by the records, not the rows: rows stay in place, hidden, after their board is
        // removed, so rows() can be longer than the data.
        for (size_t i = 0; i < list().listBoardData.size(); ++i)
            names.push_back(list().rows()[i]->boardName());
        return names;
    }
    ListBoardNewItem& row(size_t i) { return *list().rows()[i]; }
    std::string text(size_t i, Column c) { return row(i).textAt(c).text(); }
    void tapSort(const char* button) {
        Pointer{*stage}.tap(*list().header()->getChildByName(button));
    }
    std::shared_ptr<std::vector<nlohmann::json>> joins;
    using Pointer = hosttest::Pointer;
};

// The header tapped last gives the first key, the other header the second, each in its own
// direction, and the ascending board id settles ties. Taps on users and then bet give 4, 2, 1, 3:
// bet 1000 with 1 and 3 users, then bet 5000 with 1 and 2 users.
TEST_F(ListBoard, SortsByEitherKeyInEitherDirectionWithTheBoardIdLast) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, double, int>> boards;  // id, bet, users
        std::vector<const char*> taps;
        std::vector<std::string> order;
    };
    // The bets of 1e308 and -1e308 do not fit a 64-bit integer; they must keep their place at the
    // ends instead of wrapping round into the middle.
    const std::vector<Case> cases = {
        {"initial: larger bets, then more users",
         {{1, 5000, 1}, {2, 1000, 3}, {3, 5000, 2}},
         {},
         {"3", "1", "2"}},
        {"equal bet and users: ascending id, also after the bet header",
         {{9, 1000, 2}, {4, 1000, 2}, {7, 1000, 2}},
         {"btnSortCuoc"},
         {"4", "7", "9"}},
        {"first bet tap: smaller bets first, users still larger first",
         {{1, 5000, 1}, {2, 1000, 3}, {3, 5000, 2}},
         {"btnSortCuoc"},
         {"2", "3", "1"}},
        {"first users tap: fewer users first",
         {{1, 5000, 1}, {2, 1000, 3}, {3, 5000, 2}},
         {"btnSortNumUser"},
         {"1", "3", "2"}},
        {"users then bet: bet primary smaller first, equal bets fewer users first",
         {{1, 5000, 1}, {2, 1000, 3}, {3, 5000, 2}, {4, 1000, 1}},
         {"btnSortNumUser", "btnSortCuoc"},
         {"4", "2", "1", "3"}},
        {"bets beyond 64 bits sort at the ends",
         {{1, 1000, 1}, {2, 1e308, 1}, {3, -1e308, 1}},
         {},
         {"2", "1", "3"}},
        {"two taps on one header bring the direction back",
         {{1, 5000, 1}, {2, 1000, 3}},
         {"btnSortCuoc", "btnSortCuoc"},
         {"1", "2"}},
    };
    for (const auto& c : cases) {
        // One list serves all the cases and its sort survives a load, so the taps of one case
        // would carry over into the next without this reset.
        list().currentSortType = ListBoardNew::SORT_BET;
        // False puts the larger values first and true the smaller ones; a tap on a header flips
        // its flag.
        list().sortBetCoinLonToiNho = list().sortNumUserLonToiNho = false;
        std::vector<sorv::RoomPtr> rooms;
        for (const auto& [id, coin, people] : c.boards)
            rooms.push_back(bet(id, coin, people));
        load(rooms);
        for (const char* t : c.taps)
            tapSort(t);
        EXPECT_EQ(shown(), c.order) << c.what;
    }
}

// Tapping one header makes it the first key and flips its own flag only. The users flag set by the
// first tap is still true after the bet tap.
TEST_F(ListBoard, ASortHeaderFlipsItsOwnLookAndKeepsTheOtherDirection) {
    load({bet(1, 10, 1), bet(2, 20, 2)});
    auto button = list().header()->getChildByName<runtime::MovieClip>("btnSortCuoc");
    tapSort("btnSortNumUser");
    tapSort("btnSortCuoc");
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_TRUE(list().sortNumUserLonToiNho);
    EXPECT_EQ(list().currentSortType, ListBoardNew::SORT_BET);
    // The sort survives a reload.
    load({bet(5, 10, 1), bet(6, 20, 2)});
    // Bet 10 comes before bet 20, so the smaller-first order chosen before the reload is still in
    // force.
    EXPECT_EQ(shown(), (std::vector<std::string>{"5", "6"}));
}

// Follows two records from room variables to the texts of a row. The first fills every column; the
// second lacks users, owner and rules, so it shows what a row falls back to.
TEST_F(ListBoard, ARowReadsTheBoard) {
    host->global->maxPlayer = 4;
    load({board(12, "Default_12",
                {{"bc", 1500000},
                 {"rules", "1"},
                 {"oid", 2},
                 {"arn", R"([{"uid":1,"nn":"An"},{"uid":2,"nn":"NguyễnThịMinhKhai"}])"}}),
          board(13, "Bàn VIP", {{"bc", 500}, {"lb", 1}})});
    ASSERT_EQ(shown(), (std::vector<std::string>{"Mặc định", "Bàn VIP"}));
    EXPECT_EQ(text(0, CURRENCY), "Gold");
    EXPECT_EQ(text(0, BET), "1.500.000");
    EXPECT_EQ(text(0, USERS), "2/4");
    // The 17 characters of the nick are cut to 12 and "..." for the row. The record keeps the full
    // nick in ownerNameFull.
    EXPECT_EQ(text(0, OWNER), "NguyễnThịMin...");
    EXPECT_EQ(text(0, RULE), "Miền Nam");
    // The users icon appears only on a board that has users; the empty board below has none.
    EXPECT_TRUE(row(0).visibleExpandICon());
    EXPECT_FALSE(row(0).isLocked());
    EXPECT_EQ(text(1, USERS), "0/4");
    EXPECT_TRUE(row(1).isLocked());
    EXPECT_FALSE(row(1).visibleExpandICon());
    EXPECT_EQ(text(1, OWNER), "");
    const auto& record = *list().listBoardData[0];
    // The id is read from the number in the name "Default_12", while the row shows the translated
    // name.
    EXPECT_EQ(record.boardId, 12);
    EXPECT_TRUE(record.isDefaultBoard);
    EXPECT_EQ(record.ownerNameFull, "NguyễnThịMinhKhai");
    // A name that is not a number sorts as board 0.
    EXPECT_TRUE(std::isnan(list().listBoardData[1]->boardId));
    ASSERT_NE(row(0).textAt(NAME).font(), nullptr);
    EXPECT_GT(row(0).textAt(NAME).textWidth(), 0);
}

// Codes are read in the order given and unknown ones are skipped: "3,1,9" gives the texts of 3 and
// 1 and nothing for 9. Repeated codes are not merged, as "1,1" in game 43 shows. Game 41 joins its
// texts with ", " and is the one that is cut short here.
TEST_F(ListBoard, RuleCodesBecomeTheRowsShortText) {
    struct Case {
        int game;
        const char* rules;
        std::string text;
    };
    const std::vector<Case> cases = {
        {40, "", ""},
        {40, "3,1,9", "Miền BắcMiền Nam"},
        {251, "2", "Đếm lá"},
        {41, "1,4,10", "Chốt hạ, Ù thông, Tự Hạ"},    // 23 units: whole
        {41, "1,2,3,4", "Chốt hạ, Cá K, Đồng h..."},  // past 24 units: 21 and "..."
        {41, "9", ""},
        {42, "1,3", "Theo 2 LáTẩy Max"},
        {42, "2", "- Tẩy Lá Bài Thứ 5 "},
        {43, "1,1", "- Max Tẩy \n- Max Tẩy \n"},
        {201, "1", "Sâm Giàu - Nghèo"},
        {207, "1", "Ăn quân"},
        {250, "1,2", ""},
        {45, "1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host->global->getRuleForListBoard(c.rules, c.game), c.text)
            << c.game << " " << c.rules;
}

// A solo board counts 2 seats whatever maxPlayer says, so 2 users fill it while 2 of 4 would not.
// Full changes three things together: the users text, its colour and the row's look, 3 instead of
// 1.
TEST_F(ListBoard, FullMarkAndRuleSuffixes) {
    struct Case {
        const char* rules;
        bool solo, gopGa;
        int people;
        std::string users, rule;
        int look;
    };
    host->global->maxPlayer = 4;
    // The suffixes come after the rule texts in a fixed order, "Solo" before "Góp Gà". In the
    // fourth case 1 user on a solo board reads "1/2" although maxPlayer is 4.
    const std::vector<Case> cases = {
        {"1", false, false, 4, "Full", "Miền Nam", 3},
        {"1", true, false, 2, "Full", "Miền Nam Solo", 3},
        {"3", false, true, 1, "1/4", "Miền Bắc Góp Gà", 1},
        {"1,2", true, true, 1, "1/2", "Miền NamĐếm lá Solo Góp Gà", 1},
        {"", false, false, 0, "0/4", "", 1},
    };
    for (const auto& c : cases) {
        load(
            {bet(1, 100, c.people, {{"rules", c.rules}, {"isolo", c.solo}, {"isGopGa", c.gopGa}})});
        EXPECT_EQ(text(0, USERS), c.users) << c.rules;
        EXPECT_EQ(row(0).textAt(USERS).color(), c.users == "Full" ? 0xFFF600u : 0xFFFFFFu);
        EXPECT_EQ(text(0, RULE), c.rule) << c.rules;
        EXPECT_EQ(row(0).look(), c.look) << c.rules;
    }
    // A solo board that stops being solo: 2 of 4, and the blank before "Solo" stays.
    auto room = bet(1, 100, 2, {{"rules", "1"}, {"isolo", true}});
    // The room is kept in a variable because updateArrNick() reads the changed variables from the
    // room it is given.
    load({room});
    EXPECT_EQ(text(0, USERS), "Full");
    room->setVariables(vars({{"isolo", false}}));
    list().updateArrNick(room);
    EXPECT_EQ(text(0, USERS), "2/4");
    EXPECT_EQ(text(0, RULE), "Miền Nam ");
    // The full look must go as well, not only the text: 2 users no longer fill the board once it
    // has 4 seats.
    EXPECT_EQ(row(0).look(), 1);
}

// Updates name their board by the id as text. A new bet moves the row, while rule, lock and
// password change it in place.
TEST_F(ListBoard, UpdatesFindTheirBoardAndOnlyTheBetReSorts) {
    load({bet(1, 1000, 1), bet(2, 2000, 1)});
    list().updateBetCoin("1", 3000);
    // Larger bets come first, so board 1 starts below board 2 (1000 against 2000) and rises above
    // it with 3000.
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(text(0, BET), "3.000");
    list().updateRule("2", "3");
    list().updateLockBoard("2", true);
    list().updatePasswordBoardStatus("2", true);
    EXPECT_EQ(text(1, RULE), "Miền Bắc");
    EXPECT_TRUE(row(1).isLocked());
    EXPECT_TRUE(row(1).hasPassword());
    list().updateBetCoin("99", 1);  // no such board
    // An id that is not a number is ignored in the same way as one that matches no board.
    list().updateRule("x", "1");
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2"}));
    list().removeBoard("1");
    EXPECT_EQ(shown(), std::vector<std::string>{"2"});
    // The row of the removed board is hidden, not destroyed, and the next addBoard() shows it
    // again.
    EXPECT_FALSE(row(1).visible());
    auto added = bet(7, 500, 3, {{"rules", "2"}});
    list().addBoard(added);
    // Bet 500 belongs after 2000 in the current order.
    EXPECT_EQ(shown(), (std::vector<std::string>{"2", "7"}));
    EXPECT_EQ(text(1, RULE), "Đếm lá");
    // Owner and users come from "urd".
    added->setVariables(vars({{"oid", 2}, {"arn", users(2, "chu")}}));
    list().updateArrNick(added);
    EXPECT_EQ(text(1, OWNER), "chu2");
    EXPECT_EQ(text(1, USERS), "2/9");
}

// The updates are lost, not put off: after endLoad() the row still shows the values from before.
// Whoever calls showLoading() must therefore load the boards afresh to catch up.
TEST_F(ListBoard, EveryGatedUpdateIsDroppedWhileLoading) {
    load({bet(1, 1000, 1, {{"rules", "1"}})});
    list().showLoading();
    // A second room object with the same id but 5 users, so an update that slipped through would
    // show "5/9".
    auto room = bet(1, 1000, 5);
    list().updateArrNick(room);
    list().updateBetCoin("1", 9);
    list().updateRule("1", "3");
    list().updateLockBoard("1", true);
    list().updatePasswordBoardStatus("1", true);
    list().addBoard(bet(2, 1, 1));
    list().removeBoard("1");
    list().endLoad();
    ASSERT_EQ(shown(), std::vector<std::string>{"1"});
    EXPECT_EQ(text(0, BET), "1.000");
    EXPECT_EQ(text(0, USERS), "1/9");
    EXPECT_EQ(text(0, RULE), "Miền Nam");
    EXPECT_FALSE(row(0).isLocked());
}

// The dice game has no seats: its rows count the viewers alone, never "of" a seat count.
TEST_F(ListBoard, TheDiceGameShowsViewersAndTheFixedBet) {
    host->global->gameID = 45;
    load({bet(1, 5000, 2, {{"numView", 31}}), bet(2, 9000, 2, {{"numView", 4}})});
    // By their own bets board 2 (9000) would come first; with the fixed amount the two are equal
    // there, and the order falls to the later keys.
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(text(0, BET), "2.000.000.000");
    EXPECT_EQ(text(0, USERS), "31");
    list().addBoard(bet(3, 7000, 1, {{"numView", 50}}));
    EXPECT_EQ(text(2, BET), "7.000");  // its own bet until its next "urd"
    // A board that was just added counts the users in "arn", 1 here, and not its 50 viewers.
    EXPECT_EQ(text(2, USERS), "1");
}

// The tap sends a JoinBoardEvent with the lock and password state the list holds at that moment,
// so updates made after loading must show up in it.
TEST_F(ListBoard, TappingARowAsksToWatchTheBoard) {
    load({bet(1, 1000, 1, {{"lb", 1}}), bet(2, 500, 1)});
    // "lb" sets only the lock; the password flag is given separately.
    list().updatePasswordBoardStatus("1", true);
    Pointer{*stage}.tap(row(0));
    ASSERT_EQ(joins->size(), 1u);
    EXPECT_EQ(joins->back(), (nlohmann::json{{"boardID", 1},
                                             {"boardName", "1"},
                                             {"IsJoinView", false},
                                             {"isLock", true},
                                             {"isSetPass", true}}));
    // The host answered with its password prompt, which would take the next tap.
    host->globalComponents->compoInputPassword()->hide();
    // Unlocked, the board loses its password flag.
    list().updateLockBoard("1", false);
    Pointer{*stage}.tap(row(0));
    EXPECT_EQ(joins->back()["isSetPass"], false);
    EXPECT_EQ(joins->back()["isLock"], false);
    // Neither the press nor the earlier lock leaves a trace in the row's look.
    EXPECT_EQ(row(0).look(), 1);
}

// The number of moves decides, not the distance: with steps of 0.2 even the fifth move is only 1
// unit from the start, yet it turns the press into a drag.
TEST_F(ListBoard, FourMovesStillTapAndTheFifthDrags) {
    std::vector<sorv::RoomPtr> rooms;
    // Twenty boards make the list taller than the view. In a list that fits, moves are not counted
    // and the press would stay a tap.
    for (int i = 1; i <= 20; ++i)
        rooms.push_back(bet(i, 1000.0 * i, 1));
    load(rooms);
    Pointer pointer{*stage};
    for (int moves : {4, 5}) {
        const auto start = Pointer::centreOf(row(0));
        pointer.press(start);
        // Look 2 is the pressed row.
        EXPECT_EQ(row(0).look(), 2);
        for (int m = 1; m <= moves; ++m)
            pointer.move({start.x, start.y + 0.2 * m});
        pointer.release({start.x, start.y + 0.2 * moves});
        // The count is 1 in both rounds: the first adds the join, and the second, being a drag,
        // must add none.
        EXPECT_EQ(joins->size(), 1u) << moves << " moves";
        list().deactive();
    }
}

// Five rows fit in the view, so there is nothing to scroll: the pane does not start stepping on a
// press and the rows stay at 0 however far the pointer goes.
TEST_F(ListBoard, AShortListNeitherStepsNorDrags) {
    load({bet(1, 1, 1), bet(2, 2, 1), bet(3, 3, 1), bet(4, 4, 1), bet(5, 5, 1)});
    auto& pane = *list().scrollPane();
    Pointer pointer{*stage};
    const auto start = Pointer::centreOf(row(0));
    pointer.press(start);
    EXPECT_FALSE(pane.stepping());
    for (int m = 1; m <= 10; ++m)
        pointer.move({start.x, start.y + 3.0 * m});
    EXPECT_EQ(pane.itemY(), 0);
    pointer.release({start.x, start.y + 30});
    EXPECT_EQ(joins->size(), 1u);  // every move was left uncounted: still a tap
}

// Follows one long drag from press to rest. Rows outside the view are hidden, so visibility has to
// be worked out again whenever the content moves.
TEST_F(ListBoard, ADragScrollsAndShowsOnlyTheRowsInView) {
    std::vector<sorv::RoomPtr> rooms;
    for (int i = 1; i <= 40; ++i)
        rooms.push_back(bet(i, 100000.0 - i, 1));
    // The bets fall as the ids rise, so the larger-first order puts board i at index i - 1.
    load(rooms);
    auto& pane = *list().scrollPane();
    const double h = pane.viewHeight();
    EXPECT_FALSE(row(30).visible());  // far below the view already
    Pointer pointer{*stage};
    const auto start = Pointer::centreOf(row(2));
    pointer.press(start);
    EXPECT_TRUE(pane.stepping());
    for (int m = 1; m <= 20; ++m)
        pointer.move({start.x, start.y - 30.0 * m});
    pointer.release({start.x, start.y - 600});
    EXPECT_TRUE(joins->empty());
    frames(1);
    const double y = pane.itemY();
    // Twenty moves of 30 take the pointer 600 up and the content goes with it; the bound leaves a
    // little room.
    EXPECT_LT(y, -590);
    for (size_t i = 0; i < 40; ++i) {
        const double top = row(i).y();
        // The content is shifted by y, so the view covers -y to h - y in row positions, and a row
        // counts as in view from 76 units above its top. With y = -600 that means tops from 524 to
        // h + 600.
        EXPECT_EQ(row(i).visible(), top >= -76 - y && top <= h - y) << i;
    }
    // The motion dies down within the list's ends.
    frames(600);
    EXPECT_FALSE(pane.pressed());
    EXPECT_EQ(pane.velocity(), 0);
    EXPECT_LE(pane.itemY(), 0);
    // The spring stops once its step of 8 % of the overshoot is under 0.5, which is at 0.5 / 0.08
    // = 6.25 units, so the rows may rest up to that far past an end.
    EXPECT_GE(pane.itemY(), h - list().contentHeight() - 6.5);
}

// Beyond an end two effects add up in each frame: the velocity, which decays, and a pull back in
// proportion to the overshoot.
TEST_F(ListBoard, ReleasedPastAnEndTheRowsSpringBack) {
    std::vector<sorv::RoomPtr> rooms;
    for (int i = 1; i <= 20; ++i)
        rooms.push_back(bet(i, 1000, 1));
    load(rooms);
    auto& pane = *list().scrollPane();
    Pointer pointer{*stage};
    // Pulled down past the top: back towards 0 by 8 % of the overshoot per frame.
    const auto start = Pointer::centreOf(row(0));
    pointer.press(start);
    for (int m = 1; m <= 10; ++m)
        pointer.move({start.x, start.y + 10.0 * m});
    pointer.release({start.x, start.y + 100});
    const double before = pane.itemY();
    const double velocity = pane.velocity();
    EXPECT_GT(velocity, 0);
    frames(1);
    // In one frame the velocity falls to 93 % and is added, and 8 % of the overshoot is taken off.
    // From 100 with a velocity of 10 that gives 100 + 9.3 - 8 = 101.3, so the rows can still move
    // outwards at first.
    EXPECT_DOUBLE_EQ(pane.itemY(), before + velocity * 0.93 - before * 0.08);
    frames(600);
    EXPECT_NEAR(pane.itemY(), 0, 6.5);  // stops once a step is under half a unit
    EXPECT_EQ(pane.velocity(), 0);
    // Pushed past the end: back until the bottom meets the view's bottom.
    const double end = pane.viewHeight() - std::trunc(list().contentHeight());
    // Set directly, without pointer or velocity, so only the spring moves the rows: 200 past the
    // end, its first step is 16.
    pane.setItemY(end - 200);
    frames(600);
    EXPECT_NEAR(pane.itemY(), end, 6.5);
}

// A tap on the icon opens the list of users instead of joining, but only when the board has users.
// The same spot on an empty board acts like the rest of the row.
TEST_F(ListBoard, TheUsersIconListsTheBoardsPeople) {
    // One character more than the 12 a nick may have in the popup, so it is cut and "..." is
    // added.
    const std::string thirteen = "abcdefghijklm";
    load({board(1, "1",
                {{"bc", 10},
                 {"oid", 5},
                 {"arn", nlohmann::json::array({{{"uid", 5}, {"nn", thirteen}},
                                                {{"uid", 6}, {"nn", "Lan"}},
                                                {{"uid", 7}, {"nn", thirteen}}})
                             .dump()}}),
          bet(2, 5, 0)});
    Pointer pointer{*stage};
    // The point is given in the row's own coordinates. The icon's left edge is asked from the row,
    // since it depends on the row's layout.
    const auto icon = [&](ListBoardNewItem& r) {
        return Pointer::at(r, {r.getXBoundOfExpandButton() + 30, 40});
    };
    pointer.tap(icon(row(0)));
    auto& popup = *list().popUp();
    ASSERT_TRUE(popup.visible());
    EXPECT_TRUE(joins->empty());
    ASSERT_EQ(popup.rows().size(), 3u);
    const auto nick = [&](size_t i) {
        return popup.rows()[i]->getChildByName<runtime::TextField>("txtName")->text();
    };
    const auto owner = [&](size_t i) {
        return popup.rows()[i]->getChildByName("_isOwner")->visible();
    };
    EXPECT_EQ(nick(0), "abcdefghijkl...");
    EXPECT_EQ(nick(1), "Lan");
    EXPECT_TRUE(owner(0));
    EXPECT_FALSE(owner(1));
    EXPECT_TRUE(owner(2));  // the same nick as the owner's
    // The popup has to be the last child of its parent, or its siblings would be drawn over it.
    EXPECT_EQ(popup.parent()->getChildIndex(&popup), popup.parent()->numChildren() - 1);
    // A tap on a board without users, in the icon's box, joins it and closes the popup.
    pointer.tap(icon(row(1)));
    EXPECT_FALSE(popup.visible());
    EXPECT_EQ(joins->size(), 1u);
}

// The same tap on a board with users as in the test before, but here it joins, because the
// player's own room is a tournament group.
TEST_F(ListBoard, InATournamentGroupTheUsersIconJoins) {
    auto group = lobbyRoom(50, {{"rti", 5}});
    // Passing true makes this user the client's own, which getME() needs two lines further down.
    enter(group, 1001, -1, {}, true);
    sorv::SorvClient::getInstance().getRoomManager()->addRoom(group);
    sorv::SorvClient::getInstance().getME()->setJoinedRoom(group);
    // Checked first, since without the tournament state the tap would open the popup and the test
    // would fail for another reason.
    ASSERT_TRUE(host->global->isTourRoom());
    load({bet(1, 10, 2)});
    Pointer{*stage}.tap(Pointer::at(row(0), {row(0).getXBoundOfExpandButton() + 30, 40}));
    EXPECT_FALSE(list().popUp()->visible());
    EXPECT_EQ(joins->size(), 1u);
}

// These two updates change the stored state and leave the row's text alone until drawData(),
// unlike updateRule(), whose text changes at once.
TEST_F(ListBoard, SoloAndGopGaFlagsWaitForTheNextDraw) {
    auto room = bet(3, 10, 2, {{"rules", "1"}});
    load({room});
    list().updateSoloBoard("3", true);
    list().updateGopGa("3", true);
    list().updateSoloBoard("999", true);  // a room the client does not know
    EXPECT_EQ(text(0, RULE), "Miền Nam");
    list().drawData();
    EXPECT_EQ(text(0, RULE), "Miền Nam Solo Góp Gà");
    // The redraw also applies the solo seat count: 2 users on 2 seats.
    EXPECT_EQ(text(0, USERS), "Full");
}

// The list is wide while the game switcher is folded and narrow while it is open. The width must
// reach the rows that already exist, not only those made later.
TEST_F(ListBoard, TheSwitcherWidthsReachEveryRow) {
    load({bet(1, 10, 1), bet(2, 20, 1)});
    auto& lobby = *host->lobbyScreen;
    ASSERT_TRUE(lobby.compoListGame->isHide);
    EXPECT_TRUE(row(0).isWide());
    EXPECT_EQ(list().listWidth(), ListBoardNew::WIDE);
    Pointer{*stage}.tap(*lobby.compoListGame->extendListGame_mc);
    EXPECT_EQ(list().listWidth(), ListBoardNew::NARROW);
    EXPECT_FALSE(row(0).isWide());
    EXPECT_FALSE(row(1).isWide());
    // Opening the switcher also moves the list to the right, which makes room for it.
    EXPECT_EQ(list().x(), 260);
}

}  // namespace
