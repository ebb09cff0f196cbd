/*
 * Checks the path from a raw JSON message to the game's listener. The first tests call the static
 * MessageParser readers directly, with good, absent, mistyped and oversized values, and compare
 * the message structs they return. The later ones play messages through a MatchSkeleton built from
 * ProtocolFactory's table, where the command id picks a handler that passes a parsed message to
 * the Recorder. The Recorder keeps a list of names in order of arrival, so a test that plays
 * several rounds clears it between them. Log lines are captured as well, because an unknown
 * command shows itself there and nowhere else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/chan/match/ProtocolFactory.h"
#include "games/chan/protocol/MessageParser.h"
#include "games/shared/match/MatchSkeleton.h"
#include "support/LogCapture.h"

namespace {

using danhchan::MessageParser;
using danhchan::ProtocolFactory;
using nlohmann::json;
using namespace danhchan;

// Gives each reader a well-formed message in which neighbouring keys mostly hold different values,
// so a field filled from the wrong key shows up. A new key in a message needs its value added here
// as well as its default in the tests below.
TEST(ChanMessages, EveryKeyOfAGoodMessageIsRead) {
    const auto deal = MessageParser::randCard(json::parse(R"({"cmd":0,"lc":[3,99,0],"upi":
        [{"uid":9007199254740993,"pn":1,"pos":3},{"uid":12,"pn":2,"pos":1}],"dpn":2,"pgf":1,
        "gc":1500.5,"stm":"77","st":"10:00","dto":9,"cfp":45})"));
    // 0 and 99 are the two ends of the card range, so this also pins that both ends are accepted
    // and that the server's order is kept.
    EXPECT_EQ(deal.lc, (CardList{3, 99, 0}));
    // The player list is optional. The ASSERTs stop the test before an absent or short list is
    // dereferenced.
    ASSERT_TRUE(deal.upi);
    ASSERT_EQ(deal.upi->size(), 2u);
    // The id is 2^53 + 1, which a double cannot hold. Both the parsed value and this literal round
    // to 9007199254740992, so the check proves that a large id survives as a double, not that its
    // last digit does.
    EXPECT_EQ((*deal.upi)[0].uid, 9007199254740993.0);
    EXPECT_EQ((*deal.upi)[0].pos, 3);
    EXPECT_EQ((*deal.upi)[1].pn, 2);
    EXPECT_EQ(deal.dpn, 2);
    EXPECT_EQ(deal.pgf, 1);
    EXPECT_EQ(deal.gc, 1500.5);
    EXPECT_EQ(deal.stm, "77");
    EXPECT_EQ(deal.st, "10:00");
    EXPECT_EQ(deal.dto, 9);
    EXPECT_EQ(deal.cfp, 45);

    const auto an = MessageParser::an(
        json::parse(R"({"cmd":3,"lc":[44,45],"pn":2,"prp":1,"na":2,"b":3,"np":4,"ic":true})"));
    EXPECT_EQ(an.lc, (CardList{44, 45}));
    // Small int fields are compared as one vector, so a failure prints them side by side. The
    // order inside the braces has to match the expected list exactly.
    EXPECT_EQ(std::vector<int>({an.pn, an.prp, an.na, an.b, an.np}),
              std::vector<int>({2, 1, 2, 3, 4}));
    EXPECT_TRUE(an.ic);
    // "em" is optional and its presence marks a refused move, so a message without it has to come
    // out with no value rather than with an empty text.
    EXPECT_FALSE(an.em);

    const auto draw = MessageParser::bocNoc(json::parse(
        R"({"cmd":4,"c":17,"pn":3,"np":3,"na":92,"rct":1,"to":15,"end":true,"gn":true})"));
    EXPECT_EQ(std::vector<int>({draw.c, draw.pn, draw.np, draw.na, draw.rct, draw.to}),
              std::vector<int>({17, 3, 3, 92, 1, 15}));
    EXPECT_TRUE(draw.end && draw.gn);

    const auto back = MessageParser::traCua(
        json::parse(R"({"cmd":6,"pn":1,"c":8,"crv":3,"np":4,"na":90,"b":5,"to":20,"end":true})"));
    EXPECT_EQ(std::vector<int>({back.pn, back.c, back.crv, back.np, back.na, back.b, back.to}),
              std::vector<int>({1, 8, 3, 4, 90, 5, 20}));
    EXPECT_TRUE(back.end);

    // The claimed card travels in "c" and the other three in "lc", so the four cards 44 to 47 are
    // split 45 against 44, 46, 47.
    const auto chiu = MessageParser::chiu(
        json::parse(R"({"cmd":8,"c":45,"lc":[44,46,47],"pn":2,"nbc":1,"na":6,"np":2,"ndtc":3})"));
    EXPECT_EQ(chiu.c, 45);
    EXPECT_EQ(chiu.lc, (CardList{44, 46, 47}));
    EXPECT_EQ(std::vector<int>({chiu.pn, chiu.nbc, chiu.na, chiu.np, chiu.ndtc}),
              std::vector<int>({2, 1, 6, 2, 3}));

    const auto pot = MessageParser::gaNhai(json::parse(
        R"({"cmd":13,"luvg":[{"uid":5,"gc":-200},{"uid":6,"gc":400}],"msgg":"Gà","c":900,"tvg":1})"));
    ASSERT_EQ(pot.luvg.size(), 2u);
    EXPECT_EQ(pot.luvg[0].uid, 5);
    // Coin changes are signed: a player who pays into the pot has a negative amount, and the sign
    // must survive the reading.
    EXPECT_EQ(pot.luvg[0].gc, -200);
    EXPECT_EQ(pot.msgg, "Gà");
    EXPECT_EQ(pot.c, 900);
    EXPECT_EQ(pot.tvg, 1);

    const auto won = MessageParser::userU(
        json::parse(R"({"cmd":53,"lc":[1,2],"pn":3,"csl":[4,5,9],"cbu":[2],"ty":1})"));
    EXPECT_EQ(won.lc, (CardList{1, 2}));
    EXPECT_EQ(won.csl, (std::vector<int>{4, 5, 9}));
    EXPECT_EQ(won.cbu, CardList{2});
    EXPECT_EQ(won.pn, 3);
    EXPECT_EQ(won.ty, 1);

    // The parser fills "iuct" and "em" side by side and takes no decision. Whether the claim
    // counts as refused is settled later, when the message goes through its handler.
    const auto claim = MessageParser::haveUserU(
        json::parse(R"({"cmd":99,"uid":77,"c":12,"iuct":true,"to":10,"em":"Không được"})"));
    EXPECT_EQ(claim.uid, 77);
    EXPECT_EQ(claim.c, 12);
    EXPECT_TRUE(claim.iuct);
    EXPECT_EQ(claim.to, 10);
    EXPECT_EQ(claim.em, "Không được");

    const auto pile =
        MessageParser::chonNoc(json::parse(R"({"cmd":97,"chg":4,"cfp":3,"pgf":2,"na":2})"));
    EXPECT_EQ(std::vector<int>({pile.chg, pile.cfp, pile.pgf, pile.na}),
              std::vector<int>({4, 3, 2, 2}));

    const auto view = MessageParser::gameData(json::parse(R"({"mt":[{"uid":4,"pn":1,"pos":2,
        "pst":0,"sc":17,"b":2,"ccl":[[1,2],[40,41,42,43]],"bct":[7,8]}],"rct":12,"gc":50,"st":"x"})"));
    ASSERT_TRUE(view.mt);
    ASSERT_EQ(view.mt->size(), 1u);
    const auto& seat = view.mt->front();
    EXPECT_EQ(std::vector<int>({seat.pn, seat.pos, seat.pst, seat.sc, seat.b}),
              std::vector<int>({1, 2, 0, 17, 2}));
    // The eaten row is a list of groups, and groups may differ in length: here one of two cards
    // and one of four.
    EXPECT_EQ(seat.ccl, (std::vector<CardList>{{1, 2}, {40, 41, 42, 43}}));
    EXPECT_EQ(seat.bct, (CardList{7, 8}));
    EXPECT_EQ(view.rct, 12);
    EXPECT_EQ(view.gc, 50);

    // These messages carry no "cmd". The readers do not look at it, since choosing the reader is
    // the handler table's work.
    EXPECT_EQ(MessageParser::duoi(json::parse(R"({"na":90,"pn":1,"np":2,"c":30})")).c, 30);
    EXPECT_EQ(MessageParser::userLeave(json::parse(R"({"pn":3,"np":4,"na":90})")).np, 4);
    EXPECT_EQ(MessageParser::xemNoc(json::parse(R"({"lc":[5,6],"pn":1})")).lc, (CardList{5, 6}));
    EXPECT_TRUE(MessageParser::boChiu(json::parse(R"({"np":2,"na":90,"end":true})")).end);
    EXPECT_EQ(MessageParser::totalCoinChicken(json::parse(R"({"gc":3000})")).gc, 3000);
    EXPECT_EQ(MessageParser::chuaTronBai(json::parse(R"({"m":"Chưa trộn bài"})")).m,
              "Chưa trộn bài");
}

TEST(ChanMessages, MissingKeysReadAsNoCardNoClockNoIdAndZero) {
    // Besides an empty object this feeds null, an array, a text and a number. The library's
    // value() throws on anything that is not an object, so a reader has to check the kind first;
    // an exception here would fail the test.
    for (const json& content : {json::object(), json(), json::array(), json("text"), json(4)}) {
        SCOPED_TRACE(content.dump());
        const auto deal = MessageParser::randCard(content);
        EXPECT_TRUE(deal.lc.empty());
        EXPECT_FALSE(deal.upi);  // no player list, not an empty one
        EXPECT_EQ(deal.cfp, -1);
        EXPECT_EQ(deal.gc, 0);
        const auto discard = MessageParser::danhBai(content);
        // The default for a card is -1 because 0 is a real card. A default of 0 would turn an
        // absent key into a played card.
        EXPECT_EQ(discard.c, -1);
        EXPECT_EQ(discard.to, -1);
        EXPECT_EQ(discard.pn, 0);
        EXPECT_EQ(discard.np, 0);
        EXPECT_FALSE(discard.em);
        EXPECT_FALSE(MessageParser::bocNoc(content).end);
        EXPECT_EQ(MessageParser::traCua(content).c, -1);
        EXPECT_EQ(MessageParser::chiu(content).c, -1);
        const auto claim = MessageParser::haveUserU(content);
        // NaN compares unequal to everything, itself included, so EXPECT_EQ could not be used. For
        // the same reason an absent id cannot match any player's id by accident.
        EXPECT_TRUE(std::isnan(claim.uid));
        EXPECT_EQ(claim.to, -1);
        EXPECT_FALSE(claim.iuct);
        EXPECT_EQ(MessageParser::chonNoc(content).chg, 1);
        EXPECT_FALSE(MessageParser::gameData(content).mt);
        EXPECT_EQ(MessageParser::chuaTronBai(content).m, "");
        EXPECT_FALSE(games::readCommand(content));
    }
}

TEST(ChanMessages, MistypedValuesReadAsTheirDefaults) {
    // One message with nearly every value of the wrong kind serves all the readers. Numbers sent
    // as text are not converted: "c":"45" gives no card, not card 45.
    const json bad = json::parse(R"({"cmd":"2","c":"45","pn":"1","na":true,"to":"15","em":0,
        "lc":[44,"45",null,45.5,-3,100,101,{"a":1}],"upi":{"uid":1},"gc":"900","end":"yes",
        "chg":7,"luvg":[5,{"uid":"x","gc":"1"}],"csl":["4",9.7],"mt":[7,{"ccl":5,"bct":"7"}]})");
    EXPECT_FALSE(games::readCommand(bad));
    const auto discard = MessageParser::danhBai(bad);
    EXPECT_EQ(discard.c, -1);
    EXPECT_EQ(discard.pn, 0);
    EXPECT_EQ(discard.na, 0);
    EXPECT_EQ(discard.to, -1);
    EXPECT_EQ(discard.em, "");  // present, whatever its value: the move was refused
    // The eat's two cards by their places; the rest of the list is not read.
    EXPECT_EQ(MessageParser::an(bad).lc, (CardList{44, -1}));
    // An object where the player list should be counts as no list at all.
    const auto deal = MessageParser::randCard(bad);
    EXPECT_FALSE(deal.upi);
    EXPECT_EQ(deal.gc, 0);
    EXPECT_TRUE(
        MessageParser::bocNoc(bad).end);  // a non-empty text is true, as the runtime reads it
    // 7 is a number but out of range, so it is clamped to 5 instead of falling back to the default
    // of 1.
    EXPECT_EQ(MessageParser::chonNoc(bad).chg, 5);
    const auto pot = MessageParser::gaNhai(bad);
    // The bare 5 in the list still takes a place, as an entry of defaults. Entries therefore keep
    // their positions, and the damaged object is found at index 1.
    ASSERT_EQ(pot.luvg.size(), 2u);
    EXPECT_TRUE(std::isnan(pot.luvg[1].uid));
    EXPECT_EQ(pot.luvg[1].gc, 0);
    // Unlike card lists, this one drops nothing: the text "4" becomes 0 and 9.7 is cut to 9.
    EXPECT_EQ(MessageParser::userU(bad).csl, (std::vector<int>{0, 9}));
    const auto view = MessageParser::gameData(bad);
    ASSERT_TRUE(view.mt);
    ASSERT_EQ(view.mt->size(), 2u);
    EXPECT_TRUE((*view.mt)[1].ccl.empty());
    EXPECT_TRUE((*view.mt)[1].bct.empty());
    // The lower end of the same clamp: 0 and -3 both become 1, so the value handed on stays within
    // 1 to 5.
    for (int chg : {0, -3})
        EXPECT_EQ(MessageParser::chonNoc({{"chg", chg}}).chg, 1);
    EXPECT_EQ(MessageParser::chonNoc({{"chg", 6}}).chg, 5);
    // "rct" is optional in this message, so that "not sent" can be told from a count of 0.
    EXPECT_FALSE(MessageParser::chonNoc({{"chg", 2}}).rct);
    EXPECT_EQ(MessageParser::chonNoc({{"chg", 2}, {"rct", 37}}).rct, 37);
    // Asking for place 1 of a one-card list gives the no-card value instead of reading past the
    // end.
    EXPECT_EQ(cardAt({44}, 1), -1);
}

// Every card list holds only cards of the deck and no more than that list can hold: a hand, the
// winner's hand, a chíu's three, a group of the eaten row, a pile, a lane; the players of a
// match are four at most, and a hand's count of backs is a hand's.
TEST(ChanMessages, CardListsHoldOnlyCardsAndAtMostWhatTheListCanHold) {
    // All 8000 entries are valid cards, 0 to 99 over and over, so nothing but the size limits can
    // shorten these lists.
    json many = json::array(), groups = json::array(), players = json::array();
    for (int i = 0; i < 8000; ++i) {
        many.push_back(i % 100);
        groups.push_back({i % 100, (i + 1) % 100});
    }
    for (int p = 1; p <= 9; ++p) players.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
    const json c = {{"lc", many}, {"cbu", many}, {"upi", players},
                    {"mt", {{{"uid", 1}, {"sc", 2147483647}, {"ccl", groups}, {"bct", many}},
                            {{"uid", 2}, {"sc", -3}}, {{"uid", 3}}, {{"uid", 4}}, {{"uid", 5}}}}};
    struct Case {
        const char* list;
        size_t size;
        size_t most;
    };
    // Every reader gets the same content. The same "lc" comes out as 20, 3, 25 or 100 cards
    // depending on which message it is read as.
    const auto view = MessageParser::gameData(c);
    ASSERT_TRUE(view.mt);
    const auto& first = view.mt->front();
    const Case cases[] = {
        {"deal", MessageParser::randCard(c).lc.size(), 20},
        {"players", MessageParser::randCard(c).upi->size(), 4},
        {"returning hand", MessageParser::reconnect(c).lc.size(), 20},
        {"chíu", MessageParser::chiu(c).lc.size(), 3},
        {"winning hand", MessageParser::userU(c).lc.size(), 25},
        {"ù cards", MessageParser::userU(c).cbu.size(), 25},
        {"pile", MessageParser::xemNoc(c).lc.size(), 100},
        {"lane", first.bct.size(), 100},
        {"eaten groups", first.ccl.size(), 20},
        {"snapshot players", view.mt->size(), 4},
        {"backs", static_cast<size_t>(first.sc), 20},
    };
    // Equality, not "at most": a reader that cut the list too early would fail as well.
    for (const auto& k : cases)
        EXPECT_EQ(k.size, k.most) << k.list;
    // The group made at i = 19 is {19, 20}. Finding it last shows that the first twenty groups are
    // kept and the rest cut off.
    EXPECT_EQ(first.ccl.back(), (CardList{19, 20}));
    EXPECT_EQ((*view.mt)[1].sc, 0);
    // What names no card is dropped, and the cards after it are kept.
    const json damaged = {{"lc", {1, "2", 3.5, -1, 100, 101, nullptr, json::array(), 5}}};
    // 100 is the first number outside the deck. Here bad entries are skipped and the list closes
    // up, while an eat reads its two cards by place and puts -1 in the gap.
    EXPECT_EQ(MessageParser::randCard(damaged).lc, (CardList{1, 5}));
    // Filtering comes before the limit of three. Cutting first would leave "x", 44, 46 and so only
    // two cards; this way "x" goes, 44, 46, 47 stay and 45 is one too many.
    EXPECT_EQ(MessageParser::chiu({{"lc", {"x", 44, 46, 47, 45}}}).lc, (CardList{44, 46, 47}));
}

// Records what the handlers hand on.
struct Recorder : PlayMoveListener {
    std::vector<std::string> seen;
    // Holds copies of the messages, so their fields can still be compared after later ones have
    // been played.
    std::vector<DanhBaiMessage> discards;
    void accept(const RandCardMessage&) override { seen.push_back("deal"); }
    void accept(const DanhBaiMessage& m) override {
        seen.push_back("discard");
        discards.push_back(m);
    }
    void accept(const AnMessage&) override { seen.push_back("eat"); }
    void accept(const BocNocMessage&) override { seen.push_back("draw"); }
    void accept(const DuoiMessage&) override { seen.push_back("pass"); }
    void accept(const TraCuaMessage&) override { seen.push_back("give back"); }
    void accept(const ChiuMessage&) override { seen.push_back("chiu"); }
    void accept(const GaNhaiMessage&) override { seen.push_back("pot"); }
    void accept(const UserLeaveMessage&) override { seen.push_back("leave"); }
    void accept(const UserUMessage&) override { seen.push_back("won"); }
    void accept(const XemNocMessage&) override { seen.push_back("pile"); }
    void accept(const BoChiuMessage&) override { seen.push_back("give up chiu"); }
    void accept(const ChonNocMessage&) override { seen.push_back("pile group"); }
    void accept(const HaveUserUMessage&) override { seen.push_back("claim"); }
    void accept(const TotalCoinChickenMessage&) override { seen.push_back("pot total"); }
    void accept(const ChuaTronBaiMessage&) override { seen.push_back("notice"); }
    // Keeps the server's text in the entry, so a test can tell a refused claim from an accepted
    // one and check its wording too.
    void claimRefused(const std::string& em) override { seen.push_back("refused: " + em); }
};

// The match skeleton with the game's handlers, applying to a recorder.
struct ChanProtocolFactory : ::testing::Test {
    void play(const json& content) { match.playMove(content); }
    size_t handlerCount() const { return match.listHandler.listHandler.size(); }
    // Not a plain lookup: asking for a known id makes its handler if there is none yet, which
    // raises handlerCount().
    IProtocol* getHandler(int cmd) { return match.listHandler.handler(cmd); }
    // Must stay declared before match. Members are initialised in order of declaration, and match
    // is built from a table that is given this recorder.
    Recorder recorder;
    games::MatchSkeleton<int, IProtocol> match{ProtocolFactory::table(recorder)};
    support::LogCapture log;
};

// Plays each command twice, once plain and once with an empty "em". A command that honours
// refusals records one entry, the others two. The empty text matters: it is the key's presence
// that refuses the move, not its content.
TEST_F(ChanProtocolFactory, EachCommandReachesItsHandlerAndARefusedMoveIsDropped) {
    struct Case {
        int cmd;
        const char* accepted;
        bool droppedWithEm;
    };
    const Case cases[] = {
        {0, "deal", false},        {2, "discard", true},
        {3, "eat", true},          {4, "draw", true},
        {5, "pass", true},         {6, "give back", true},
        {8, "chiu", true},         {13, "pot", false},
        {50, "leave", false},      {53, "won", false},
        {55, "pile", false},       {95, "give up chiu", false},  // its "em" is not read
        {97, "pile group", false}, {100, "pot total", false},
        {999, "notice", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        recorder.seen.clear();
        play({{"cmd", c.cmd}});
        play({{"cmd", c.cmd}, {"em", ""}});
        const std::vector<std::string> once = {c.accepted};
        const std::vector<std::string> twice = {c.accepted, c.accepted};
        EXPECT_EQ(recorder.seen, c.droppedWithEm ? once : twice);
    }
    recorder.seen.clear();
    // The claim stands apart from the table because its refusal is not dropped: the listener hears
    // of it through claimRefused, with the server's text.
    play({{"cmd", 99}, {"uid", 3}, {"c", 5}});
    play({{"cmd", 99}, {"em", "Bạn chưa Ù được"}});
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"claim", "refused: Bạn chưa Ù được"}));
    EXPECT_FALSE(log.contains("There is no command name"));
}

// Handlers are made lazily, so the count starts at 0. Two plays and two lookups of command 0 leave
// one handler at the same address, and an id outside the table gives null without adding an entry.
TEST_F(ChanProtocolFactory, OneHandlerPerIdIsMadeOnFirstUseAndKept) {
    EXPECT_EQ(handlerCount(), 0u);
    IProtocol* deal = getHandler(0);
    ASSERT_NE(deal, nullptr);
    play({{"cmd", 0}});
    play({{"cmd", 0}, {"lc", {1, 2}}});
    EXPECT_EQ(getHandler(0), deal);
    EXPECT_EQ(handlerCount(), 1u);
    EXPECT_EQ(getHandler(1), nullptr);
    EXPECT_EQ(handlerCount(), 1u);
}

// Both discards pass through the single handler kept for command 2. The first must still read card
// 10 and next player 2 after the second, with card 11, has gone through.
TEST_F(ChanProtocolFactory, ADelayedStepKeepsItsOwnMessage) {
    play({{"cmd", 2}, {"c", 10}, {"np", 2}});
    play({{"cmd", 2}, {"c", 11}, {"np", 3}});
    ASSERT_EQ(recorder.discards.size(), 2u);
    EXPECT_EQ(recorder.discards[0].c, 10);
    EXPECT_EQ(recorder.discards[0].np, 2);
    EXPECT_EQ(recorder.discards[1].c, 11);
}

TEST_F(ChanProtocolFactory, IdsWithoutAHandlerAndMessagesWithoutACommandOnlyLeaveALogLine) {
    // Covers ids with no handler, a negative id, an id sent as text and contents with no command.
    // The text "0" must not be taken for command 0, nor may an absent command, or either would
    // start a deal.
    for (const json& content :
         {json{{"cmd", 1}}, json{{"cmd", 7}}, json{{"cmd", 10}}, json{{"cmd", 11}},
          json{{"cmd", 12}}, json{{"cmd", 96}}, json{{"cmd", -4}}, json{{"cmd", "0"}},
          json{{"lc", {1}}}, json::array(), json()})
        play(content);
    EXPECT_TRUE(recorder.seen.empty());
    // The log shows the command as JSON, so the text "0" keeps its quotes and an absent command
    // appears as null.
    for (const char* line : {"There is no command name = 1", "There is no command name = 7",
                             "There is no command name = 12", "There is no command name = -4",
                             "There is no command name = \"0\"", "There is no command name = null"})
        EXPECT_TRUE(log.contains(line)) << line;
    // Unknown ids must not leave empty entries behind, or the list would grow with each stray
    // message.
    EXPECT_EQ(handlerCount(), 0u);
}

}  // namespace
