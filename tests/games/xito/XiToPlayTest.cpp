// A Xì tố match as the local player sees it, driven by a scripted game server: the deal and the
// opening raise, the next cards, the betting actions with their notices, chips and sounds, the
// turn with its panel and clocks, pot lists, leaves and errors, and the table reset between
// matches.
#include "XiToFixture.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/bettingview/LabelButton.h"
#include "host/jackpot/Jackpot.h"
#include "host/seat/CompoTooltipChat.h"
#include "kit/events/DealCardEvent.h"
#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/text/TextField.h"

namespace {

using namespace xitotest;

class XiToPlay : public MatchFixture {
  protected:
    std::string chat(int position) {
        auto p = panel(position);
        if (!p || !p->tooltipChat_mc) return "";
        // The newest line comes first.
        const auto& text = p->tooltipChat_mc->messageText();
        return text.substr(0, text.find('\r'));
    }
    std::vector<int> frames() { return game->table().soundFrames(); }
};

TEST_F(XiToPlay, TheDealFliesFromTheFirstPlayerAndTheOpenerRaisesByItself) {
    pm(deal(3, 3, 1));
    // Cards fly to players 3, 1, 2 in turn; the local player's first card lands at x 437.
    auto& deal = *game->table().compoChiaBai();
    EXPECT_EQ(deal.entries(), 3u);
    EXPECT_TRUE(gui().mainBoard.isDealingCard);
    EXPECT_EQ(gui().CardOwner->cards(), (std::vector<int>{12, 30}));
    EXPECT_EQ(view(2)->getBoxCards()->cards(), (std::vector<int>{8, 521}));
    std::vector<int> order;
    auto listener = game->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::FINISH,
        [&](kit::DealCardEvent& e) { order.push_back(e.data().value("UserIndex", 0)); }, false, 10);
    loop.advance(1600);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 3, 1, 2}));
    EXPECT_FALSE(gui().mainBoard.isDealingCard);
    // The hand opened: the server's second card first; the others' hole card at the front.
    EXPECT_EQ(gui().CardOwner->cards(), (std::vector<int>{30, 12}));
    EXPECT_TRUE(gui().CardOwner->isOpened);
    loop.advance(700);
    EXPECT_EQ(view(2)->getBoxCards()->cards(), (std::vector<int>{521, 8}));
    // The local player opens: a tenth of the bet goes out with the start time, no panel.
    auto sent = moves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("cmd", 0), 3);
    EXPECT_EQ(sent[0].value("rac", 0.0), 10000);
    EXPECT_EQ(sent[0].value("st", ""), "1700000000123");
    EXPECT_FALSE(game->table().bets.boxTo->isShow());
    EXPECT_TRUE(game->table().icon_First_Raise()->visible());
    EXPECT_EQ(game->table().cardId, 2);
}

// The host's jackpot counter shows at the deal on a board with the jackpot rule "9" only.
TEST_F(XiToPlay, TheJackpotCounterStandsAtTheDealOnAJackpotBoard) {
    auto jackpot = host->gameScreen->jackPot();
    host->global->rules = "1,9";
    pm(deal(3, 1, 2));
    EXPECT_TRUE(jackpot->visible());
    host->global->rules = "1";
    pm(deal(3, 1, 2));
    EXPECT_FALSE(jackpot->visible());
}

TEST_F(XiToPlay, TheLocalCardTargetsFollowTheCardCount) {
    dealt(3, 1, 2);
    // The card the deal flew to the local seat at 400 + (cardId - 1) x 37.
    std::vector<double> targets;
    for (int next = 0; next < 3; ++next) {
        pm({{"cmd", 26},
            {"lc", {40 + next, 41 + next, 42 + next}},
            {"rfp", 2},
            {"pgf", 1},
            {"jouhc", true}});
        const auto entry = game->table().compoChiaBai()->entries();
        EXPECT_EQ(entry, 3u);
        targets.push_back(400 + (game->table().cardId - 1) * 37);
        loop.advance(1000);
    }
    EXPECT_EQ(targets, (std::vector<double>{474, 511, 548}));
    EXPECT_EQ(gui().CardOwner->cards().size(), 5u);
}

TEST_F(XiToPlay, TheOpeningRaiseIsZeroBelowATenthOfTenThousand) {
    host->global->betCoin = 5000;
    room = board(7, "Ban 7", {{"bc", 5000}}, ME);
    enter(room, ME, 1, {{"c", 1000000}}, true);
    enter(room, ME + 1, 2, {{"c", 400000}});
    host->gameScreen->updatePosition(room, false);
    closeTopUp();
    dealt(2, 1, 1);
    auto sent = moves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("rac", -1.0), 0);
}

TEST_F(XiToPlay, NextCardsFlyAfterAPauseOrAtOnce) {
    dealt(3, 1, 2);
    pm({{"cmd", 26}, {"lc", {40, 41, 42}}, {"rfp", 2}, {"pgf", 1}, {"jouhc", false}});
    EXPECT_EQ(gui().mainBoard.currentRound, 2);
    EXPECT_EQ(gui().CardOwner->cards().size(), 3u);
    // Added hidden until its card lands; the flight starts 1100 ms on.
    EXPECT_FALSE(gui().CardOwner->spriteOf(40)->visible());
    loop.advance(1050);
    EXPECT_EQ(game->table().cardId, 2);
    loop.advance(100);
    EXPECT_EQ(game->table().cardId, 3);
    loop.advance(800);
    EXPECT_TRUE(gui().CardOwner->spriteOf(40)->visible());
    // The reveal button comes with the third card.
    EXPECT_TRUE(game->table().latTay_btn()->visible());
}

class XiToPlayHiddenFifth : public MatchFixture {
  protected:
    XiToPlayHiddenFifth() : MatchFixture(1, 3, {{"bc", 100000}, {"rules", "2"}}) {}
};

TEST_F(XiToPlayHiddenFifth, TheOthersFifthCardStaysFaceDownUntilTheReveal) {
    dealt(3, 1, 2);
    for (int k = 0; k < 2; ++k) {
        pm({{"cmd", 26},
            {"lc", {40 + 3 * k, 41 + 3 * k, 42 + 3 * k}},
            {"rfp", 2},
            {"pgf", 1},
            {"jouhc", true}});
        loop.advance(1000);
    }
    pm({{"cmd", 26}, {"lc", {50}}, {"rfp", 2}, {"pgf", 1}, {"jouhc", true}});
    loop.advance(1000);
    EXPECT_EQ(gui().CardOwner->cards().back(), 50);
    EXPECT_EQ(view(2)->getBoxCards()->cards()[4], 524);
    EXPECT_EQ(view(3)->getBoxCards()->cards()[4], 524);
    // The end turns up the hole card where it still lies, else the fifth.
    gui().ReceiveFaceCard({{"lc", {33, 34}}, {"lpn", {2, 3}}});
    EXPECT_EQ(view(2)->getBoxCards()->cards()[0], 33);
    EXPECT_EQ(view(3)->getBoxCards()->cards()[0], 34);
    gui().ReceiveFaceCard({{"lc", {35}}, {"lpn", {2}}});
    EXPECT_EQ(view(2)->getBoxCards()->cards()[4], 35);
}

TEST_F(XiToPlay, BetsShowTheirNoticeChipsAndSoundByAmount) {
    dealt(3, 1, 2);
    struct Case {
        json message;
        int pn;
        std::string notice;
        int sound;
    };
    // A tenth of the bet is the small sound, anything above it the large one.
    for (const Case& c : std::vector<Case>{
             {{{"cmd", 3}, {"pn", 2}, {"rac", 10000}, {"np", 3}, {"nac", 91}, {"cfl", 10000}},
              2,
              "Tố 10.000",
              15},
             {{{"cmd", 1}, {"pn", 3}, {"ucc", 10001}, {"np", 1}, {"nac", 91}, {"ccn", 10000}},
              3,
              "Theo 10.001",
              16},
             {{{"cmd", 3}, {"pn", 3}, {"rac", 20000}, {"np", 1}, {"nac", 91}, {"cfl", 20000}},
              3,
              "Tố thêm  20.000",
              16},
             {{{"cmd", 4}, {"pn", 2}, {"np", 3}, {"nac", 90}, {"cfl", 0}}, 2, "Không tố", -1}}) {
        SCOPED_TRACE(c.notice);
        const double before = panel(c.pn)->Coin();
        game->table().soundFrames().clear();
        pm(c.message);
        EXPECT_EQ(chat(c.pn), c.notice);
        if (c.sound > 0) {
            ASSERT_FALSE(frames().empty());
            EXPECT_EQ(frames().front(), c.sound);
            const double amount = c.message.value("rac", c.message.value("ucc", 0.0));
            EXPECT_EQ(panel(c.pn)->Coin(), before - amount);
        }
    }
    EXPECT_EQ(view(3)->coinText(), "30.001");
    EXPECT_GT(game->table().bets.huPhinh->waitingChips(), 0);
    EXPECT_EQ(gui().mainBoard.GroupCoin(1), 40001);
}

TEST_F(XiToPlay, OnlyARaiseToNothingLeftPlaysTheAllInVoice) {
    pm(deal(3, 1, 2, {12, 30}, 50000));
    loop.advance(1600);
    auto& voices = game->table().soundControler->played;
    pm({{"cmd", 1}, {"pn", 2}, {"ucc", 50000}, {"np", 3}, {"nac", 91}, {"ccn", 50000}});
    EXPECT_EQ(panel(2)->Coin(), 0);
    for (const auto& v : voices)
        EXPECT_NE(v.second, 10) << "a call that empties the stack";
    pm({{"cmd", 3}, {"pn", 3}, {"rac", 50000}, {"np", 1}, {"nac", 91}, {"cfl", 0}});
    ASSERT_FALSE(voices.empty());
    // u1003 is no "Nam": the female all-in voice.
    EXPECT_EQ(voices.back(), std::make_pair(std::string("Sound_CTT"), 10));
}

TEST_F(XiToPlay, AFoldInTheFirstRoundPutsFivePercentIntoThePot) {
    dealt(3, 1, 2);
    pm({{"cmd", 5}, {"pn", 2}, {"np", 3}, {"nac", 91}, {"ucc", 10000}});
    EXPECT_EQ(gui().mainBoard.GroupCoin(1), 5000);
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(2)->isAvailable);
    ASSERT_NE(view(2)->getBoxCards()->upBo(), nullptr);
    pm({{"cmd", 26}, {"lc", {40, 42}}, {"rfp", 3}, {"pgf", 1}, {"jouhc", true}});
    loop.advance(1000);
    pm({{"cmd", 5}, {"pn", 3}, {"np", 1}, {"nac", 92}, {"ucc", 0}});
    EXPECT_EQ(gui().mainBoard.GroupCoin(1), 5000);
}

TEST_F(XiToPlay, TheLocalTurnOpensThePanelByTheNextAction) {
    dealt(3, 1, 2);
    pm({{"cmd", 3}, {"pn", 2}, {"rac", 10000}, {"np", 1}, {"nac", 91}, {"cfl", 10000}});
    EXPECT_TRUE(game->table().bets.boxTo->isShow());
    EXPECT_TRUE(game->table().bets.boxTo->UpBo_bt->visible());
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_EQ(frames().back(), 13);
    // The panel's call goes out as the local player's.
    pointer.tap(*game->table().bets.boxTo->Theo_bt);
    auto sent = moves();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().value("cmd", 0), 1);
    pm({{"cmd", 1}, {"pn", 1}, {"ucc", 10000}, {"np", 3}, {"nac", 91}, {"ccn", 10000}});
    EXPECT_FALSE(game->table().bets.boxTo->UpBo_bt->visible());
    loop.advance(1100);
    EXPECT_FALSE(game->table().bets.boxTo->visible());
}

// Over a chip the tooltip names what the chip adds (Max: the whole stack) beside it; off the
// chip it is hidden and empty.
TEST_F(XiToPlay, TheChipUnderThePointerShowsItsAmount) {
    dealt(3, 1, 2);
    pm({{"cmd", 4}, {"pn", 3}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    auto& box = *game->table().bets.boxTo;
    ASSERT_TRUE(box.isShow());
    ASSERT_TRUE(box.tooltip_mc);
    auto txt = box.tooltip_mc->getChildByName<runtime::TextField>("txt");
    ASSERT_TRUE(txt);
    struct Case {
        const char* chip;
        std::string text;
    };
    const double stack = panel(1)->Coin();
    for (const Case& c : {Case{"v2_btn1x", "10.000"}, Case{"v2_btn10x", "100.000"},
                          Case{"v2_btnMax", kit::Format::Coin(static_cast<int64_t>(stack))}}) {
        SCOPED_TRACE(c.chip);
        const auto& chip = *box.chips.at(c.chip);
        pointer.move(pointer.centreOf(chip));
        EXPECT_TRUE(box.tooltip_mc->visible());
        EXPECT_EQ(txt->text(), c.text);
        EXPECT_EQ(box.tooltip_mc->x(), chip.x() - 23);
        EXPECT_EQ(box.tooltip_mc->y(), chip.y());
        pointer.move({5, 5});
        EXPECT_FALSE(box.tooltip_mc->visible());
        EXPECT_EQ(txt->text(), "");
    }
}

TEST_F(XiToPlay, TheCountDownSoundComesFiveSecondsBeforeTheTurnEnds) {
    dealt(3, 1, 2);
    sounds.clear();
    pm({{"cmd", 4}, {"pn", 2}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    loop.advance(14900);
    EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "hetgio") == sounds.end());
    loop.advance(200);
    EXPECT_FALSE(std::find(sounds.begin(), sounds.end(), "hetgio") == sounds.end());
}

TEST_F(XiToPlay, AnEmptyStackOpensNoPanelButTheTurnStillSounds) {
    pm(deal(3, 1, 2, {12, 30}, 0));
    loop.advance(1600);
    game->table().soundFrames().clear();
    pm({{"cmd", 4}, {"pn", 2}, {"np", 1}, {"nac", 90}, {"cfl", 0}});
    EXPECT_FALSE(game->table().bets.boxTo->isShow());
    EXPECT_EQ(frames(), (std::vector<int>{13}));
}

// A deal closes the top-up for the player it deals in; a seated player it leaves out keeps the
// dialog, and its confirm still sends his top-up.
TEST_F(XiToPlay, ADealClosesTheTopUpOnlyForAPlayerDealtIn) {
    auto& topUp = game->table().bets.showDonTay();
    auto ask = [&] {
        panel(1)->setCoin(0);
        game->ShowCompoTransferMoney();
        ASSERT_TRUE(topUp.visible());
    };
    ask();
    json others = deal(3, 2, 2);
    others["upi"].erase(0);  // players 1002 and 1003 only
    pm(others);
    loop.advance(2 * 2 * 250 + 100);
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_TRUE(topUp.visible());
    topUp.pressChip("ph1");
    const double amount = topUp.amount();
    topUp.confirm();
    EXPECT_EQ(moves().back(), (json{{"cmd", 28}, {"uid", ME}, {"dtc", amount}}));

    ask();
    pm(deal(3, 2, 2));
    EXPECT_EQ(gui().MPlayerNo, 1);
    EXPECT_FALSE(topUp.visible());
}

class XiToPlayAutoCall : public MatchFixture {
  protected:
    XiToPlayAutoCall() : MatchFixture(1, 3, {{"bc", 100000}, {"rules", "1"}}) {}
};

TEST_F(XiToPlayAutoCall, TheSecondCardsCallIsTheServersInTheFirstRoundOnly) {
    dealt(3, 1, 2);
    game->table().soundFrames().clear();
    pm({{"cmd", 3}, {"pn", 2}, {"rac", 10000}, {"np", 1}, {"nac", 91}, {"cfl", 10000}});
    EXPECT_FALSE(game->table().bets.boxTo->isShow());
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_EQ(game->table().soundFrames(), (std::vector<int>{15}));
    // A call in round 1 is silent under the rule.
    const auto voices = game->table().soundControler->played.size();
    pm({{"cmd", 1}, {"pn", 1}, {"ucc", 10000}, {"np", 3}, {"nac", 91}, {"ccn", 10000}});
    EXPECT_EQ(game->table().soundControler->played.size(), voices);
    pm({{"cmd", 26}, {"lc", {40, 41, 42}}, {"rfp", 2}, {"pgf", 1}, {"jouhc", true}});
    loop.advance(1000);
    pm({{"cmd", 3}, {"pn", 2}, {"rac", 10000}, {"np", 1}, {"nac", 91}, {"cfl", 10000}});
    EXPECT_TRUE(game->table().bets.boxTo->isShow());
}

TEST_F(XiToPlay, PotListsSetTheirTotalsAndMarkTheSharers) {
    dealt(3, 1, 2);
    pm({{"cmd", 23},
        {"gdt", json::array({{{"gci", 0}, {"c", 30000}, {"lpn", {1, 2, 3}}},
                             {{"gci", 1}, {"c", 8000}, {"lpn", {1, 3}}}})}});
    EXPECT_EQ(gui().mainBoard.currentCoinGroup(), 2);
    EXPECT_EQ(gui().mainBoard.GroupCoin(1), 30000);
    EXPECT_EQ(gui().mainBoard.GroupCoin(2), 8000);
    EXPECT_EQ(view(3)->groupCoin_mc->currentFrame(), 3);
    EXPECT_EQ(view(2)->groupCoin_mc->currentFrame(), 2);
    // A list of one pot marks nobody.
    pm({{"cmd", 23}, {"gdt", json::array({{{"gci", 1}, {"c", 9000}, {"lpn", {2}}}})}});
    EXPECT_EQ(view(2)->groupCoin_mc->currentFrame(), 2);
    EXPECT_EQ(gui().mainBoard.GroupCoin(2), 9000);
    // A record that is no object is passed over; the list's other pots still count.
    pm({{"cmd", 23},
        {"gdt", json::array({5, "pot", {{"gci", 0}, {"c", 31000}, {"lpn", {1, 2, 3}}}, nullptr})}});
    EXPECT_EQ(gui().mainBoard.GroupCoin(1), 31000);
}

TEST_F(XiToPlay, ALeaveOffTurnPassesNoTurnAndAnErrorShowsItsText) {
    dealt(3, 1, 2);
    pm({{"cmd", 4}, {"pn", 2}, {"np", 3}, {"nac", 90}, {"cfl", 0}});
    EXPECT_TRUE(panel(3)->clockRunning());
    pm({{"cmd", 50}, {"pn", 2}, {"np", 1}, {"nac", 90}, {"cfl", 0}, {"ier", false}});
    EXPECT_TRUE(panel(3)->clockRunning());
    EXPECT_EQ(gui().mainBoard.currentPlayer, 1);
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(2)->isAvailable);
    pm({{"cmd", -1}, {"em", "Không đủ tiền"}});
    ASSERT_NE(host->globalComponents->_compoNotify(), nullptr);
    EXPECT_TRUE(host->globalComponents->_compoNotify()->visible());
    pm({{"cmd", 24}, {"pn", 3}, {"c", 5000}});
    pm({{"cmd", 28}, {"uid", ME + 2}, {"cdt", 20000}, {"crt", 777000}});
    EXPECT_EQ(panel(3)->Coin(), 777000);
    EXPECT_EQ(game->table().soundControler->played.back(),
              std::make_pair(std::string("Sound_CTT"), 11));
}

TEST_F(XiToPlay, UnknownCommandsChangeNothing) {
    dealt(3, 1, 2);
    const int round = gui().mainBoard.currentRound;
    pm({{"cmd", 29}, {"pn", 2}});
    pm({{"cmd", 53}});
    EXPECT_EQ(gui().mainBoard.currentRound, round);
}

TEST_F(XiToPlay, TheTableResetCancelsAPendingNextCard) {
    dealt(3, 1, 2);
    pm({{"cmd", 26}, {"lc", {40, 41, 42}}, {"rfp", 2}, {"pgf", 1}, {"jouhc", false}});
    EXPECT_GT(gui().pending(), 0u);
    // A new deal comes before the next card flew: nothing of the old match lands on it.
    pm(deal(3, 1, 2, {7, 9}));
    std::vector<int> landed;
    auto l = game->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::FINISH,
        [&](kit::DealCardEvent& e) { landed.push_back(e.data().value("CurrentNumCard", 0)); },
        false, 10);
    loop.advance(5000);
    EXPECT_EQ(landed.size(), 6u);
    EXPECT_EQ(gui().CardOwner->cards().size(), 2u);
    EXPECT_EQ(game->table().cardId, 2);
}

}  // namespace
