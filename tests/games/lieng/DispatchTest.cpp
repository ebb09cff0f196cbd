/*
 * Sends JSON messages through a match's command lookup and checks which handler object answers and
 * what it has read. A readable command leads to one cached handler per number, which is filled
 * again by each later message, so a pointer taken once shows the values of the latest message.
 * Commands that cannot be read or have no handler must give null and leave the cache as it was.
 * The fixture's helpers reach the same match and handler list, either by lookup alone or through
 * the full move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "LiengFixture.h"
#include "games/lieng/match/BettingHandlers.h"
#include "games/lieng/match/DealingHandler.h"
#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/match/StartGameHandler.h"

using nlohmann::json;

namespace {

// The handlers of the module's match, as its messages reach them.
class LiengDispatch : public liengtest::ModuleFixture {
  protected:
    // Null has two causes here: no command could be read from the content, or the list has no
    // handler for it. Content that is not an object is stopped before commandOf sees it.
    lieng::InterfaceProtocol* getPacket(const json& content) {
        auto& match = game->match();
        const auto cmd = content.is_object() ? match.commandOf(content) : std::nullopt;
        return cmd ? match.listHandler.getPacket(*cmd, content) : nullptr;
    }
    // Goes through the match itself, so the handler also acts on the message; getPacket above
    // stops at the lookup.
    bool dispatch(const json& content) { return game->match().playMove(content); }
    lieng::InterfaceProtocol* cached(int cmd) { return game->match().listHandler.cached(cmd); }
    size_t handlers() { return game->match().listHandler.listHandler.size(); }
};

}  // namespace

// Each command is looked up twice, as a number and as text, and both must give the same address. A
// handler created anew per message would pass the type check but fail this one.
TEST_F(LiengDispatch, EachCommandHasOneHandlerForTheModulesLife) {
    struct Case {
        int cmd;
        const std::type_info& type;
    };
    const Case cases[] = {
        {28, typeid(lieng::DonTayHandler)},     {0, typeid(lieng::StartGameHandler)},
        {1, typeid(lieng::DealingHandler)},     {4, typeid(lieng::RaisingHandler)},
        {2, typeid(lieng::CallingHandler)},     {6, typeid(lieng::FoldingHandler)},
        {5, typeid(lieng::CheckingHandler)},    {30, typeid(lieng::OpenCardFakeHandler)},
        {50, typeid(lieng::UserLeaveHandler)},  {23, typeid(lieng::GroupCoinHandler)},
        {24, typeid(lieng::ReturnCoinHandler)},
    };
    for (const auto& c : cases) {
        auto* first = getPacket({{"cmd", c.cmd}});
        ASSERT_NE(first, nullptr) << c.cmd;
        // Dereferencing the pointer makes typeid report the handler's real class, not the
        // interface it is returned as.
        EXPECT_EQ(typeid(*first), c.type) << c.cmd;
        EXPECT_TRUE(first->checkValid());
        // The command as decimal text finds the same object.
        EXPECT_EQ(getPacket({{"cmd", std::to_string(c.cmd)}}), first) << c.cmd;
        EXPECT_EQ(cached(c.cmd), first);
    }
}

// 4294967300 is 2^32 + 4, so keeping only its low 32 bits would give 4, and cutting 4.5 to a whole
// number would give 4 as well.
TEST_F(LiengDispatch, CommandsWithoutAHandlerLeaveNoTrace) {
    // The last three: a number past 32 bits, a fraction and a signed text; none reads as a
    // command, so none is wrapped or cut onto the raise (4).
    const json contents[] = {
        {{"cmd", 8}},       {{"cmd", 9}},   {{"cmd", 26}},   {{"cmd", 31}},
        {{"cmd", 53}},      {{"cmd", 55}},  {{"cmd", 90}},   {{"cmd", 91}},
        {{"cmd", 92}},      {{"cmd", 99}},  {{"cmd", "4x"}}, {{"cmd", ""}},
        {{"cmd", nullptr}}, json::object(), json::array(),   {{"cmd", 4294967300.0}},
        {{"cmd", 4.5}},     {{"cmd", "-4"}}};
    // Taken before the first lookup, so that the comparison at the end also notices an entry
    // stored under a number the loop below does not ask for.
    const size_t before = handlers();
    for (const auto& c : contents) {
        EXPECT_EQ(getPacket(c), nullptr) << c.dump();
        EXPECT_FALSE(dispatch(c)) << c.dump();
    }
    for (const auto& c : contents) {
        // A number such as 8 reads as a command and is looked up in the cache; a text such as "4x"
        // gives no command, so there is no key to ask for.
        const auto cmd = c.is_object() ? game->match().commandOf(c) : std::nullopt;
        if (cmd) {
            EXPECT_EQ(cached(*cmd), nullptr) << c.dump();
        }
    }
    EXPECT_EQ(handlers(), before);
}

// The pointers stay in use across messages, which works because a second message with the same
// command refills the same object.
TEST_F(LiengDispatch, HandlersReadTheirFieldsAndALaterMessageOverwritesThem) {
    auto* raise = dynamic_cast<lieng::RaisingHandler*>(getPacket({{"cmd", "4"},
                                                                  {"pn", 3},
                                                                  {"rac", 15000},
                                                                  {"np", 4},
                                                                  {"nac", 91},
                                                                  {"cfl", 15000},
                                                                  {"rob", 3}}));
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(raise->playerNo, 3);
    EXPECT_EQ(raise->coinRaise, 15000);
    EXPECT_EQ(raise->nextAction, 91);
    EXPECT_EQ(raise->raiseOrBet, 3);
    // This message carries only the player, so each other field must fall back to its default and
    // not keep the value from the raise before it.
    getPacket({{"cmd", 4}, {"pn", 5}});
    EXPECT_EQ(raise->playerNo, 5);
    // NaN is not equal even to itself, so an equality check could not prove this.
    EXPECT_TRUE(std::isnan(raise->coinRaise));  // a missing amount is no amount
    EXPECT_EQ(raise->nextAction, 0);

    // Amounts the check and fold handlers keep as whole numbers.
    auto* check =
        dynamic_cast<lieng::CheckingHandler*>(getPacket({{"cmd", 5}, {"pn", 1}, {"cfl", 2500.75}}));
    // The fraction is dropped, not rounded: 2500.75 would round to 2501.
    EXPECT_EQ(check->coinFollow, 2500);

    auto* deal =
        dynamic_cast<lieng::DealingHandler*>(getPacket({{"cmd", 1},
                                                        {"lc", {{0, 47, 48}, {52, 52, 52}}},
                                                        {"fprc", 2},
                                                        {"cp", 2},
                                                        {"st", 1700000000123},
                                                        {"ty", 1},
                                                        {"p", 7},
                                                        {"nac", 90}}));
    // The hands stay separate and in the order sent, and the repeated 52 in the second one is kept
    // three times.
    EXPECT_EQ(deal->listCard, (std::vector<std::vector<int>>{{0, 47, 48}, {52, 52, 52}}));
    // The number does not fit in 32 bits; it is kept as decimal text with all its digits.
    EXPECT_EQ(deal->startMathTime, "1700000000123");
    EXPECT_EQ(deal->point, 7);

    auto* start = dynamic_cast<lieng::StartGameHandler*>(
        getPacket({{"cmd", 0},
                   {"dp", 2},
                   {"c", 1000},
                   {"upi",
                    {{{"uid", 9000000000},
                      {"c", 50000},
                      {"pn", 1},
                      {"pos", 4},
                      {"pst", 0},
                      {"plv", 0},
                      {"cfl", 0}},
                     {{"uid", 12}, {"c", 7000}, {"pn", 2}, {"pos", 1}, {"pst", 1}, {"plv", 1}}}}}));
    ASSERT_EQ(start->allUsersInfo.size(), 2u);
    // 9000000000 is above 2^32 = 4294967296, while a double holds whole numbers exactly up to
    // 2^53.
    EXPECT_EQ(start->allUsersInfo[0].uid, 9000000000.0);  // ids are not cut to 32 bits
    EXPECT_EQ(start->allUsersInfo[0].pos, 4);
    EXPECT_TRUE(start->allUsersInfo[1].folded);
    EXPECT_TRUE(start->allUsersInfo[1].left);
    // The stake comes from the "c" beside the player list; each player's record has a "c" of its
    // own, here 50000 and 7000.
    EXPECT_EQ(start->coinBet, 1000);

    auto* pots = dynamic_cast<lieng::GroupCoinHandler*>(
        getPacket({{"cmd", 23},
                   {"gdt",
                    {{{"gci", 0}, {"c", 300}, {"lpn", {1, 2, 3}}},
                     {{"gci", 1}, {"c", 100}, {"lpn", {1, 2}}}}}}));
    ASSERT_EQ(pots->groupCoins.size(), 2u);
    EXPECT_EQ(pots->groupCoins[1].gci, 1);
    // Each pot keeps its own players: player 3 shares in the first pot only.
    EXPECT_EQ(pots->groupCoins[1].lpn, (std::vector<int>{1, 2}));

    auto* show = dynamic_cast<lieng::OpenCardFakeHandler*>(
        getPacket({{"cmd", 30}, {"lpn", "1,1,1,2,2,2"}, {"lc", "0,4,8,47,48,51"}, {"ubh", true}}));
    // Both lists arrive as one comma-separated text and are kept as strings, so the last card is
    // "51" and not a number.
    EXPECT_EQ(show->listPlayerNo, (std::vector<std::string>{"1", "1", "1", "2", "2", "2"}));
    EXPECT_EQ(show->listCards.back(), "51");
    EXPECT_TRUE(show->upBoHet);
    // The message has no field for this flag, and a missing flag reads as false.
    EXPECT_FALSE(show->isLatTay);
    // Set by hand to a value other than -1, so the check after the next message proves a reset and
    // not an untouched default.
    show->statusLatBai = 1;
    EXPECT_TRUE(dispatch({{"cmd", 30}, {"lpn", ""}}));
    EXPECT_EQ(show->statusLatBai, -1);
    EXPECT_TRUE(show->listPlayerNo.empty());
}
