// The table's widgets and sounds, the deal animation and the card pool.
#include <utility>

#include "LiengFixture.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/table/CardPool.h"
#include "host/api/SSCard.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace liengtest;

// gtest constructs a new fixture for each test, so every body below starts on a table of its own
// with the top-up already closed.
class LiengWidgets : public TableFixture {
  protected:
    LiengWidgets() { closeTopUp(); }
};

// Pile numbers outside 1 to 5 fall back to pile 1: the test asks for 0 and 6 and gets the same
// object both times, while 5 still has a pile of its own.
TEST_F(LiengWidgets, PilesByNumberAndTheirReleaseByTheSeatCount) {
    auto& w = widgets();
    EXPECT_EQ(&w.getGroupPhinh(0), &w.getGroupPhinh(1));
    EXPECT_EQ(&w.getGroupPhinh(6), &w.getGroupPhinh(1));
    EXPECT_NE(&w.getGroupPhinh(5), &w.getGroupPhinh(1));
    struct Case {
        int seats;
        int cleared;  // piles 1 to this one
    };
    // The release covers one pile fewer than the seats, but not more than the five there are: 4
    // seats clear piles 1 to 3 and leave 4 and 5 with their coins, while 6 and 9 seats both clear
    // all five. Each round fills the piles again first, so what the round before cleared can't
    // pass for this one's work.
    for (const Case c : {Case{4, 3}, Case{6, 5}, Case{9, 5}}) {
        host->global->maxPlayer = c.seats;
        for (int n = 1; n <= 5; ++n)
            w.getGroupPhinh(n).updateCoin(5000 * n, 1000, "", false);
        w.release();
        // A previousCoin of -1 marks a cleared pile. The comparison with n <= c.cleared checks
        // both directions, that the low piles are cleared and that the others are not.
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(w.getGroupPhinh(n).previousCoin == -1, n <= c.cleared)
                << c.seats << " seats, pile " << n;
        EXPECT_FALSE(w.groupPhinhWinner()->visible());
    }
}

TEST_F(LiengWidgets, TheShowHandButtonSendsOnlyForAPlayer) {
    auto& button = *widgets().btnShowHand();
    button.setVisible(true);
    // Player number 0 means that the user holds no place in the match. The click still hides the
    // button, but no move goes out.
    game->match().MPlayerNo = 0;
    click(button);
    EXPECT_FALSE(button.visible());
    // The loop gets time to deliver a move before the list is checked; without it the list could
    // be empty only because nothing had arrived yet.
    loop.advance(100);
    EXPECT_TRUE(moves().empty());
    game->match().MPlayerNo = 3;
    button.setVisible(true);
    click(button);
    EXPECT_EQ(waitMoves(1).back(), (json{{"cmd", 8}, {"pn", 3}}));
}

TEST_F(LiengWidgets, SoundsPlayFrameIdPlusThreeOnlyOnTheGameScreen) {
    game->table().playSound(lieng::LiengConstants::SOUND_TOIT);
    game->table().playSound(lieng::LiengConstants::SOUND_BOBAI);
    EXPECT_EQ(sounds(), (std::vector<int>{15, 3}));
    EXPECT_EQ(game->table().soundController->clip()->currentFrame(), 3);
    // Away from the game screen both ways of making sound are muted: the frame list keeps its two
    // old entries and no countdown is started.
    host->goToLobbyScreen();
    game->table().playSound(lieng::LiengConstants::SOUND_WIN);
    game->table().soundController->playSoundCountDown();
    EXPECT_EQ(sounds(), (std::vector<int>{15, 3}));
    EXPECT_TRUE(countDowns.names.empty());
}

TEST_F(LiengWidgets, TheCountDownEndsInTheTimeUpSoundUnlessStopped) {
    auto& sound = *game->table().soundController;
    sound.playSoundCountDown();
    EXPECT_EQ(countDowns.names, std::vector<std::string>{"hetgio"});
    countDowns.end();
    EXPECT_EQ(sounds(), std::vector<int>{14});
    // The listener for the countdown's end must work once per start. A second end without a new
    // start would otherwise add another 14 to the list.
    countDowns.end();  // its end is heard once
    EXPECT_EQ(sounds(), std::vector<int>{14});

    sound.playSoundCountDown();
    // Taken before the stop, so that the flag checked below belongs to the countdown that was
    // running.
    auto first = countDowns.last;
    sound.stopSoundCountDown();
    EXPECT_TRUE(first->stopped);
    // An end that arrives after the stop must not bring the time-up sound, so the list still holds
    // the single 14 from the first countdown.
    countDowns.end();
    EXPECT_EQ(sounds(), std::vector<int>{14});
    sound.stopSoundCountDown();  // harmless again
}

// Puts a dealing clip on the stage and records what it reports: the data and time of each landed
// card, and the number and time of the ends of a whole deal. Times count from the last dealNow,
// while landed and ends run on over several deals unless a test clears them.
class LiengDeal : public ModuleFixture {
  protected:
    LiengDeal() {
        deal = std::make_shared<lieng::CompoChiaBai>();
        stage->addChild(deal);
        deal->addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH,
                                                   [this](kit::DealCardEvent& e) {
                                                       landed.push_back(e.data());
                                                       landedAt.push_back(loop.now() - started);
                                                       ASSERT_NE(e.Card_mc(), nullptr);
                                                   });
        deal->addEventListener(kit::DealCardEvent::FINISH_ALL, [this](runtime::Event&) {
            ++ends;
            endedAt = loop.now() - started;
        });
    }
    void dealNow() {
        // The start time is set before the call because DealCards can report the end before it
        // returns, as it does when there are no cards per receiver; endedAt would then be measured
        // from an older start.
        started = loop.now();
        deal->DealCards();
    }
    // Counts clips by name among the children of mainMovie. Landed clips stay there under the same
    // name, so this is the number of flights made so far, unlike deal->flying(), which tells
    // whether a card is on its way now.
    int flying() {
        int n = 0;
        for (int i = 0; i < deal->mainMovie->numChildren(); ++i)
            n += deal->mainMovie->getChildAt(i)->name() == lieng::CompoChiaBai::FLYING;
        return n;
    }
    std::shared_ptr<lieng::CompoChiaBai> deal;
    std::vector<json> landed;
    std::vector<double> landedAt;
    int ends = 0;
    double started = 0, endedAt = 0;
};

TEST_F(LiengDeal, CardsGoOutInPassesOneAtATime) {
    deal->Speed = 0.18;
    deal->NumCards(3);
    // Receivers are separated by a bar, and the fourth value of each comes back as UserIndex in
    // the notices, here 3 and then 1.
    deal->LoadData("100,200,0,3,1,1|300,400,0,1,0.8,0.8");
    dealNow();
    loop.advance(1500);
    ASSERT_EQ(landed.size(), 6u);
    // A pass gives one card to each receiver before the next pass begins, and the receivers keep
    // the order in which they were loaded, so 3 comes before 1 in every pass.
    const int expected[6][2] = {{0, 3}, {0, 1}, {1, 3}, {1, 1}, {2, 3}, {2, 1}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(landed[i]["CurrentNumCard"], expected[i][0]) << i;
        EXPECT_EQ(landed[i]["UserIndex"], expected[i][1]) << i;
    }
    EXPECT_EQ(ends, 1);
    // Two receivers with three cards each make six flights of 0.18 seconds, one after the other: 6
    // x 180 = 1080 ms. Flights that overlapped would end well before that.
    EXPECT_NEAR(endedAt, 1080, 40);
    // Nobody removed the landed clips here: each flight made its own.
    EXPECT_EQ(flying(), 6);
}

TEST_F(LiengDeal, WithoutCardsOrReceiversTheDealEndsAtOnceOrNotAtAll) {
    deal->DealCards();  // nothing loaded: no end either
    loop.advance(500);
    EXPECT_EQ(ends, 0);
    deal->LoadData("100,200,0,1,1,1");
    dealNow();  // no cards per receiver
    // The loop has not been advanced since dealNow, so this end was sent from inside DealCards.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(landed.empty());
}

TEST_F(LiengDeal, AnEmptyLoadKeepsTheReceiversAndANewLoadCutsTheFlight) {
    deal->Speed = 0.1;
    deal->NumCards(1);
    deal->LoadData("100,200,0,1,1,1|300,400,0,2,1,1");
    dealNow();
    loop.advance(500);
    ASSERT_EQ(landed.size(), 2u);
    deal->LoadData("");
    landed.clear();
    dealNow();
    loop.advance(500);
    EXPECT_EQ(landed.size(), 2u);  // the same two again

    landed.clear();
    dealNow();
    // A flight lasts 100 ms at this speed, so after 50 ms the first card is still halfway.
    loop.advance(50);  // the first card is in flight
    deal->LoadData("500,500,0,7,1,1");
    EXPECT_FALSE(deal->flying());
    loop.advance(500);
    EXPECT_TRUE(landed.empty());  // no notice for the card cut off; its clip stays
    dealNow();
    loop.advance(500);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0]["UserIndex"], 7);
}

TEST_F(LiengDeal, ANoticeThatDealsOnItselfKeepsOneCardInFlight) {
    deal->Speed = 0.1;
    deal->NumCards(2);
    deal->LoadData("100,200,0,1,1,1|300,400,0,2,1,1");
    bool once = true;
    deal->addEventListener(kit::DealCardEvent::FINISH, [this, &once](runtime::Event&) {
        // The exchange returns the old value and stores false, so only the first landing calls
        // DealCards again; the three later ones return here.
        if (!std::exchange(once, false)) return;
        deal->DealCards();
        EXPECT_TRUE(deal->flying());
    });
    dealNow();
    loop.advance(2000);
    // Two receivers with two cards each make four landings. The call from inside the notice
    // neither starts the deal over nor puts a second card in the air, so the order is unbroken and
    // the end comes once.
    ASSERT_EQ(landed.size(), 4u);
    const int expected[4][2] = {{0, 1}, {0, 2}, {1, 1}, {1, 2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(landed[i]["CurrentNumCard"], expected[i][0]) << i;
        EXPECT_EQ(landed[i]["UserIndex"], expected[i][1]) << i;
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(LiengDeal, ThePoolReusesCardsByLiengIdAndClearDropsThem) {
    auto& pool = *game->table().bets.cardPool;
    auto back = pool.createCardById(52);
    back->reset();  // one idle back in the pool
    auto first = pool.createCardById(52);
    auto second = pool.createCardById(52);
    EXPECT_EQ(first, back);
    EXPECT_NE(second, back);
    // Liêng ids are drawn as the framework's: 0 the two of spades, 48 the ace.
    EXPECT_EQ(pool.createCardById(0)->bg->id(), 4);
    EXPECT_EQ(pool.createCardById(48)->bg->id(), 0);
    // The reset makes all cards idle but keeps them, and they are handed out again in the order
    // they were made, so first and second come back in turn.
    pool.reset();
    EXPECT_EQ(pool.createCardById(52), first);
    EXPECT_EQ(pool.createCardById(52), second);
    pool.clearUI();
    EXPECT_EQ(first->cardId, -1);
    EXPECT_NE(pool.createCardById(4), first);
}

TEST_F(LiengDeal, AFaceDownTrioKeepsItsBacksOverTheMatchStartsReset) {
    // Two seats' trios, then a new match resets the pool; a player who sits down during it gets a
    // trio of backs no other seat shows.
    auto& pool = *game->table().bets.cardPool;
    lieng::FakeCard_mc a, b;
    pool.reset();
    lieng::FakeCard_mc late;
    // These draws come after the reset; had it freed the trios' cards, they could be given out
    // here and lose their parent.
    for (int i = 0; i < 3; ++i)
        pool.createCardById(52);  // what other rows take meanwhile
    for (const auto* trio : {&a, &b})
        for (const auto& card : {trio->card1, trio->card2, trio->card3}) {
            EXPECT_EQ(card->parent(), trio);
            for (const auto& mine : {late.card1, late.card2, late.card3})
                EXPECT_NE(card, mine);
        }
}

}  // namespace
