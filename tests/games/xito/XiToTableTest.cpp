// The Xì tố table in the host: seats turned round the local player, empty seats that sit,
// invite or stay locked, the solo layout, leavers' seats, the game object's top-up rules,
// time-out, deal button, countdown, board skins and preferences.
#include "XiToFixture.h"
#include "games/xito/view/CompoLuatXiTo.h"
#include "host/api/PositionState.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/JoinBoardEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "support/GameServer.h"

namespace {

using namespace xitotest;
using host::PositionState;

// Places by index counted from the local user: 1 at the bottom, 2 and 3 on the right, 4 and 5 on
// the left, counter-clockwise. Entry 0 is a filler so that the index equals IndexStartFromMe.
constexpr runtime::Point SEAT[6] = {{0, 0},     {368, 517}, {1015, 330},
                                    {1015, 75}, {83, 75},   {5, 330}};

class XiToSeats : public ModuleFixture {};

TEST_F(XiToSeats, TheSeatsTurnRoundTheLocalUser) {
    // A local user at seat 4 has seat 4 at index 1 and seat 5 at index 2, then the count wraps to
    // seat 1 at index 3. With mine = -1 nobody is local and the order starts at seat 1.
    struct Case {
        int mine;
        int seated;
        std::vector<int> order;  // seat positions at indexes 1 to 5
    };
    for (const Case& c : {Case{4, 5, {4, 5, 1, 2, 3}}, Case{-1, 4, {1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.mine);
        seatBoard(c.mine, c.seated);
        for (int k = 1; k <= 5; ++k) {
            const int pos = c.order[static_cast<size_t>(k - 1)];
            // An occupied seat has a panel and a free one only its button, and both must stand at
            // the same place, so whichever exists is measured.
            runtime::DisplayObject* at = panel(pos).get();
            if (!at) at = game->table().positionButton(pos).get();
            ASSERT_NE(at, nullptr) << pos;
            // The own panel stands at the bottom edge, left of the own cards.
            EXPECT_EQ(at->x(), k == 1 && c.mine > 0 ? 200 : SEAT[k].x) << pos;
            // The own panel stands two units higher.
            EXPECT_EQ(at->y(), k == 1 && c.mine > 0 ? 515 : SEAT[k].y) << pos;
            if (auto p = panel(pos)) {
                EXPECT_EQ(p->IndexStartFromMe, k);
                // Panels are the table's own children, the seat view at the panel's back.
                EXPECT_EQ(p->parent(), &game->table());
                EXPECT_EQ(p->name(), "compoUserInfoPlay_" + std::to_string(pos));
                EXPECT_EQ(p->getChildAt(0)->name(), "UserSeat_mc");
                // Indexes 2 and 3 are the places at x = 1015, the right edge, where the owner icon
                // takes its other position.
                const bool right = k == 2 || k == 3;
                EXPECT_EQ(p->BoardOwnerIconPosition, right ? 2 : 1);
            }
        }
        if (c.mine < 0) {
            auto free = game->table().positionButton(5);
            EXPECT_TRUE(free->visible());
            EXPECT_EQ(game->table().positionState(5), PositionState::SIT);
        }
        // Clears the table so that the next case does not find panels of this one.
        game->clearUI();
    }
}

TEST_F(XiToSeats, EmptySeatsSitInviteOrStayLockedByRole) {
    std::vector<std::pair<std::string, int>> events;
    // Both event types are recorded in one list, so a click that reports the wrong one, or both,
    // fails the check below.
    for (const char* type :
         {kit::JoinBoardEvent::USER_SIT_TO_PLAY, kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE})
        host->addEventListener(type, [&](runtime::Event& e) {
            events.emplace_back(e.type(),
                                static_cast<kit::DataEvent&>(e).data().value("position", 0));
        });
    struct Case {
        int mine;
        bool owner;
        bool locked;
        int state;
        const char* event;  // what a click on seat 5 reports; null: nothing
    };
    // A viewer may sit unless the board is locked. A seated player may invite on an open board; on
    // a locked one only the owner may, which is the single difference between the third and fourth
    // rows.
    for (const Case& c :
         {Case{-1, false, false, PositionState::SIT, kit::JoinBoardEvent::USER_SIT_TO_PLAY},
          Case{-1, false, true, PositionState::LOCK, nullptr},
          Case{1, false, true, PositionState::LOCK, nullptr},
          Case{1, true, true, PositionState::INVITE,
               kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE},
          Case{1, false, false, PositionState::INVITE,
               kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE}}) {
        SCOPED_TRACE(testing::Message() << c.mine << c.owner << c.locked);
        events.clear();
        host->global->isLocked = c.locked;
        seatBoard(c.mine, 3, {{"bc", 10000}, {"ttp", 5}});
        // The owner is set before setLockBoard, because under the same lock the owner gets INVITE
        // and a guest gets LOCK.
        room->setOwnerId(c.owner ? ME : ME + 1);
        game->setLockBoard(c.locked);
        auto button = game->table().positionButton(5);
        ASSERT_TRUE(button->visible());
        EXPECT_EQ(game->table().positionState(5), c.state);
        pointer.tap(*button);
        if (c.event) {
            // ASSERT, because events[0] is read next.
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0], std::make_pair(std::string(c.event), 5));
        } else {
            EXPECT_TRUE(events.empty());
        }
        game->clearUI();
    }
}

TEST_F(XiToSeats, ASoloBoardFacesTwoPlayersAndOffersTheOtherSlotWhileAlone) {
    seatBoard(2, 1, {{"bc", 10000}, {"ttp", 5}, {"isolo", true}});
    auto own = panel(2);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->IndexStartFromMe, 1);
    EXPECT_EQ(own->y(), 515);
    // Alone: the one button three seats on, at the top left.
    int shown = 0;
    // The local player sits at seat 2 and the opposite slot is index 4, three seats on: 2 + 3 = 5.
    // So only the button of seat 5 may show, at the top left.
    for (int p = 1; p <= 5; ++p)
        if (game->table().positionButton(p)->visible()) {
            ++shown;
            EXPECT_EQ(p, 5);
            EXPECT_EQ(game->table().positionButton(p)->x(), SEAT[4].x);
        }
    EXPECT_EQ(shown, 1);
    enter(room, 1009, 4, {{"c", 400000}});
    relayout();
    // With two players the solo board is full, so seats 1, 3 and 5 offer nothing although they are
    // empty.
    for (int p = 1; p <= 5; ++p)
        EXPECT_FALSE(game->table().positionButton(p)->visible()) << p;
    // On a normal board seat 4 would be index 3 as seen from seat 2; solo always faces the
    // opponent at index 4.
    EXPECT_EQ(panel(4)->IndexStartFromMe, 4);
}

TEST_F(XiToSeats, ALeaverKeepsHisFoldedCardsAndTheLocalPlayerLeavesHisHandBehind) {
    seatBoard(1, 3);
    matchOf();
    host->global->setIsPlaying(true);
    // The match is set up and marked as running before the card rows are built, since a leaver's
    // cards are kept as part of a match in progress.
    game->table().initBoxCards(false);
    ASSERT_NE(gui().CardOwner, nullptr);
    gui().CardOwner->AddCards({7, 12, 20});
    view(2)->getBoxCards()->AddCards({3, 52});
    // Another player leaves: his folded row stays at his seat.
    room->removeUser(*room->getUserById(ME + 1));
    game->userLeaveGame(ME + 1, 2);
    EXPECT_EQ(panel(2), nullptr);
    auto leaver = game->table().leaverAt(2);
    ASSERT_NE(leaver, nullptr);
    // The hidden card 52 went in second and became the placeholder for that position, 521; in the
    // first position it would be 520.
    EXPECT_EQ(leaver->getBoxCards()->cards(), (std::vector<int>{3, 521}));
    ASSERT_NE(leaver->getBoxCards()->upBo(), nullptr);
    EXPECT_TRUE(leaver->getBoxCards()->upBo()->visible());
    EXPECT_TRUE(game->table().positionButton(2)->visible());
    // The local player stands up: his hand is folded and kept, the reveal and peek go.
    EXPECT_TRUE(game->table().latTay_btn()->visible());
    game->userLeaveGame(ME, 1);
    auto mine = game->table().leaverAt(1);
    ASSERT_NE(mine, nullptr);
    // The hand is no longer the local player's: CardOwner is empty and the cards are found in the
    // leaver's row instead.
    EXPECT_EQ(gui().CardOwner, nullptr);
    ASSERT_NE(mine->getBoxCards(), nullptr);
    EXPECT_EQ(mine->getBoxCards()->cards(), (std::vector<int>{7, 12, 20}));
    EXPECT_EQ(mine->getBoxCards()->Space, 32);
    EXPECT_FALSE(game->table().latTay_btn()->visible());
    EXPECT_FALSE(game->table().xemTay_btn()->visible());
    // The leavers' seats go with the table reset.
    gui().clearUI();
    EXPECT_EQ(game->table().leaverAt(1), nullptr);
    EXPECT_EQ(game->table().leaverAt(2), nullptr);
}

TEST_F(XiToSeats, TheRuleIconShowsForRuleOneAfterEverySeatPass) {
    for (const auto& [rules, shown] :
         {std::pair<const char*, bool>{"1,3", true}, {"3", false}, {"", false}}) {
        // The case that shows the icon comes first, so the later ones prove that a seat pass also
        // hides it again.
        seatBoard(1, 2, {{"bc", 10000}, {"rules", rules}});
        EXPECT_EQ(game->table().iconTheo2La()->visible(), shown) << rules;
        game->clearUI();
    }
}

TEST_F(XiToSeats, TheLocalPlayersPanelIsDrawnOverTheOthers) {
    seatBoard(3, 5);
    matchOf();
    gui().MPlayerNo = 3;
    game->table().setMyCompoUserInfoPlayerHighest();
    // Later children are drawn over earlier ones, so the last index is the top.
    EXPECT_EQ(game->table().getChildIndex(panel(3).get()), game->table().numChildren() - 1);
}

TEST_F(XiToSeats, TheCardStyleStoreKeepsAnotherGamesValue) {
    auto store = runtime::SharedObject::getLocal("InterfaceStyle");
    // A value of 1 reads as false and must survive both the seating and the read; only
    // setCardStyle replaces it, with 2, which then reads as true.
    store.set("BoBaiID", 1);
    seatBoard(1, 2);
    EXPECT_FALSE(game->getCardStyle());
    EXPECT_EQ(store.get("BoBaiID")->get<int>(), 1);
    game->setCardStyle(false);
    EXPECT_EQ(store.get("BoBaiID")->get<int>(), 2);
    EXPECT_TRUE(game->getCardStyle());
}

// --- the game object ---

class XiToGameObject : public ModuleFixture {};

TEST_F(XiToGameObject, TheTopUpOpensUnlessThePlayerCannotTopUp) {
    struct Case {
        double gold, stack;
        const char* rules;
        bool opens;
    };
    // Exactly 1000 left to move passes; a stack of ten bets needs rule "3".
    for (const Case& c : {Case{51000, 50000, "", true}, Case{50500, 50000, "", false},
                          Case{1000000, 100000, "", false}, Case{1000000, 100000, "3", true}}) {
        SCOPED_TRACE(testing::Message() << c.gold << " " << c.stack << " " << c.rules);
        seatBoard(1, 2, {{"bc", 10000}, {"rules", c.rules}}, c.gold);
        // What can still be moved is the gold less the stack: 51000 - 50000 = 1000 is just enough,
        // 50500 - 50000 = 500 is not. At a bet of 10000 the stack of 100000 is exactly ten bets.
        panel(1)->setCoin(c.stack);
        game->ShowCompoTransferMoney();
        // A dialog that was not created and one that is hidden both count as closed; the && keeps
        // showDonTay() from being called in the first case.
        EXPECT_EQ(game->table().bets.hasDonTay() && game->table().bets.showDonTay().visible(),
                  c.opens);
        closeTopUp();
        game->clearUI();
    }
}

// A default board (by its name, in any case) with rule "3" whose id the server listed keeps
// rules "1" and "3" on in the rules panel.
TEST_F(XiToGameObject, ADefaultMaxStackBoardIsNamedDefaultHoldsRuleThreeAndIsListed) {
    struct Case {
        const char* name;
        const char* rules;
        bool listed, fixed;
    };
    // Each row that is not fixed misses exactly one of the three conditions: the name, rule "3" or
    // the listed id. The first row is in capitals to show that case does not matter.
    for (const Case& c :
         {Case{"DEFAULT_7", "1,3", true, true}, Case{"Ban 7", "1,3", true, false},
          Case{"default_7", "1", true, false}, Case{"default_7", "3", false, false}}) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.rules << " " << c.listed);
        // The board's id is 7, so the list {5, 7} contains it and {5} does not.
        host->listDefaultBoardMaxTay =
            c.listed ? std::vector<double>{5, 7} : std::vector<double>{5};
        room = board(7, c.name, {{"bc", 10000}, {"rules", c.rules}}, ME);
        enter(room, ME, 1, {{"c", 1000000}, {"nn", "an"}}, true);
        auto& panel = *game->compoLuat();
        // Writing "2" alone tells the two kinds apart: a fixed board adds 1 and 3, another board
        // reads back what was written.
        panel.setRule("2");
        EXPECT_EQ(panel.Rule(), c.fixed ? "1,2,3" : "2");
    }
}

TEST_F(XiToGameObject, AnotherGamesTopUpEventIsIgnored) {
    seatBoard(1, 2);
    // An empty stack may be topped up, so if the dialog stays closed it is because of the event id
    // 200.
    panel(1)->setCoin(0);
    kit::IconUserFullEvent other(kit::IconUserFullEvent::CAST_MONEY,
                                 {{"UserId", ME}, {"eventId", 200}});
    game->dispatchEvent(other);
    EXPECT_FALSE(game->table().bets.hasDonTay() && game->table().bets.showDonTay().visible());
    // An event that carries neither a user nor an id is still taken as this game's own.
    kit::IconUserFullEvent bare(kit::IconUserFullEvent::CAST_MONEY, json::object());
    game->dispatchEvent(bare);
    EXPECT_TRUE(game->table().bets.showDonTay().visible());
}

// Rule "3" lifts the ten-bet cap: a stack past ten bets may still take gold.
TEST_F(XiToGameObject, TheMaxStackRuleLetsAStackPastTenBetsTopUp) {
    for (const auto& [rules, opens] : {std::pair<const char*, bool>{"", false}, {"3", true}}) {
        seatBoard(1, 2, {{"bc", 10000}, {"rules", rules}});
        // Fifteen bets of 10000, past the cap that applies without rule "3".
        panel(1)->setCoin(150000);
        kit::IconUserFullEvent ask(kit::IconUserFullEvent::CAST_MONEY,
                                   {{"UserId", ME}, {"eventId", xito::XiTo4::EVENT_ID}});
        game->dispatchEvent(ask);
        EXPECT_EQ(game->table().bets.hasDonTay() && game->table().bets.showDonTay().visible(),
                  opens)
            << rules;
        closeTopUp();
        game->clearUI();
    }
}

TEST_F(XiToGameObject, TheTimeOutIsSentOnlyOnTheOwnTurn) {
    support::GameServer server;
    // The client counts as connected only once its handshake is answered, so this comes before
    // connectSocket.
    server.answerHandshakes("xito-session");
    auto& client = sorv::SorvClient::getInstance();
    client.defaultSocket = server.socketKey();
    sorv::SF::socket = &client;
    client.connectSocket(server.socketKey(), 3000, 5, 20000);
    ASSERT_TRUE(loop.runUntil([&] { return client.isConnected(server.socketKey()); }, 5000));
    seatBoard(1, 3);
    matchOf();
    gui().MPlayerNo = 1;
    // Sends the event a seat's clock raises when it runs out, for the given player number.
    auto timeOut = [&](int pn) {
        kit::TimeOverEvent e(kit::TimeOverEvent::TIME_OUT, {{"playerNo", pn}}, true);
        game->dispatchEvent(e);
    };
    // The three refused time-outs come before the valid one on the same connection, so one that
    // slipped through would reach the server too and break the count of one.
    host->global->setIsPlaying(true);
    gui().mainBoard.currentPlayer = 2;
    timeOut(1);  // not his turn by the board
    timeOut(2);  // another seat's clock
    host->global->setIsPlaying(false);
    gui().mainBoard.currentPlayer = 1;
    timeOut(1);  // no match
    host->global->setIsPlaying(true);
    timeOut(1);
    std::vector<json> moves;
    ASSERT_TRUE(loop.runUntil([&] { return !(moves = server.gameMoves(0)).empty(); }, 5000));
    // The wait above ends at the first move; this extra time lets any surplus move arrive before
    // the list is read again.
    loop.advance(200);
    moves = server.gameMoves(0);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].value("cmd", 0), 99);
}

TEST_F(XiToGameObject, TheDealButtonComesBeforeTheFirstMatchAfterASeatPass) {
    seatBoard(1, 2);
    game->setDisplayDealerButton(ME);
    EXPECT_TRUE(game->table().dealCards_btn()->visible());
    bool requested = false;
    host->addEventListener(kit::DealCardEvent::REQUEST_START,
                           [&](runtime::Event&) { requested = true; });
    pointer.tap(*game->table().dealCards_btn());
    EXPECT_TRUE(requested);
    // After a match with two players the dealer gets no button until the next seat pass.
    game->hideStartButton();
    game->table().totalPlayedMatch = 1;
    game->setDisplayDealerButton(ME);
    EXPECT_FALSE(game->table().dealCards_btn()->visible());
    host->global->setIsPlaying(true);
    game->setDisplayDealerButton(ME);
    EXPECT_FALSE(game->table().dealCards_btn()->visible());
    host->global->setIsPlaying(false);
    // A new seat pass makes the button available again although totalPlayedMatch is still 1.
    relayout();
    game->setDisplayDealerButton(ME);
    EXPECT_TRUE(game->table().dealCards_btn()->visible());
    // Another user as dealer takes the button away from the local player.
    game->setDisplayDealerButton(ME + 1);
    EXPECT_FALSE(game->table().dealCards_btn()->visible());
}

TEST_F(XiToGameObject, TheStartMatchCountdownShowsItsLastFiveSeconds) {
    seatBoard(1, 2);
    auto& text = game->table().TimerCountStartMatchText();
    std::vector<std::string> shown;
    // A hidden text is noted as "-", so old text left in a hidden field does not count as shown.
    auto look = [&] { shown.push_back(text->visible() ? text->text() : "-"); };
    game->table().StartTimerCountStartMatch(7);
    look();
    for (int tick = 1; tick <= 8; ++tick) {
        loop.advance(1000);
        look();
    }
    // The first entry is taken before any tick. From 7 the text stays hidden at 7 and 6, shows 5
    // after the second tick and 0 after the seventh, and is hidden by the eighth.
    EXPECT_EQ(shown, (std::vector<std::string>{"-", "-", "5", "4", "3", "2", "1", "0", "-"}));
    shown.clear();
    game->table().StartTimerCountStartMatch(5);
    look();
    // A start at 5 is visible at once; 0 comes after five seconds and the text goes after the
    // sixth.
    loop.advance(6000);
    look();
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "-"}));
}

TEST_F(XiToGameObject, TheBoardSkinFollowsTypeboard) {
    seatBoard(1, 2);
    struct Case {
        json value;
        int frame;
    };
    // Puts the skin at a known frame before the cases, each of which builds on the frame left by
    // the one before.
    game->handleUnknownObject("typeboard", "1");
    // A type outside the three skins, however far, leaves the skin as it is.
    for (const Case& c : {Case{"1", 0}, Case{"2", 1}, Case{"0", 1}, Case{"4", 1}, Case{"3", 2},
                          Case{-2147483648.0, 2}, Case{1e308, 2}, Case{-1e308, 2}}) {
        // Types 1 to 3 select frames 0 to 2. The huge numbers matter because converting a double
        // outside the range of int is undefined in C++, so they have to be rejected before any
        // such conversion.
        game->handleUnknownObject("typeboard", c.value);
        EXPECT_EQ(game->table().Board_mc()->curFrame, c.frame) << c.value.dump();
    }
    // The skin must stay the first child, or it would be drawn over the seats and cards.
    EXPECT_EQ(game->table().getChildIndex(game->table().Board_mc().get()), 0);
}

TEST_F(XiToGameObject, OnlyTheLocalUsersJackpotWinShows) {
    seatBoard(2, 3);
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME + 1}, {"c", 5000}});
    // Both seats are checked, so another user's win may not show at his own seat or at the local
    // one.
    EXPECT_EQ(view(1)->jackpotClip(), nullptr);
    EXPECT_EQ(view(2)->jackpotClip(), nullptr);
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME}, {"c", 5000}});
    EXPECT_NE(view(2)->jackpotClip(), nullptr);
}

TEST_F(XiToGameObject, SoloRebuildsEverySeatFromTheRoom) {
    seatBoard(1, 3);
    // Holding the old panel keeps its address in use, so a different pointer afterwards proves
    // that a new panel was built.
    auto before = panel(2);
    game->handleUnknownObject("isolo", json::object());
    ASSERT_NE(panel(2), nullptr);
    EXPECT_NE(panel(2), before);
}

}  // namespace
