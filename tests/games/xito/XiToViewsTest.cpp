// The pieces of the Xì tố table: voices, the seat view, card rows and the own hand, the deal
// and the top-up dialog.
#include <set>

#include "XiToFixture.h"
#include "kit/events/DealCardEvent.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using namespace xitotest;

// --- voices ---

TEST(XiToVoices, VariantsAndGendersPickTheirFrames) {
    // The fixed seed makes the draws repeat from run to run, so a variant missing from the set
    // below is a real failure and not bad luck.
    std::mt19937 gen(7);
    xito::SoundControler male(true,
                              [&] { return std::uniform_real_distribution<double>(0, 1)(gen); });
    // The set folds repeats together, so only the different frames remain. With four equally
    // likely variants, 200 calls practically cannot miss one, and a fifth frame would show up as
    // well.
    std::set<int> calls;
    for (int i = 0; i < 200; ++i) {
        male.playSoundTheo(true);
        calls.insert(male.played.back().second);
    }
    EXPECT_EQ(calls, (std::set<int>{4, 5, 6, 7}));
    male.playSoundTheo(false);
    EXPECT_EQ(male.played.back().second, 8);

    // A constant draw of 0.99, close to the top of the range, pins whatever the voice picks at
    // random, so each row below can name one exact frame.
    xito::SoundControler female(false, [] { return 0.99; });
    struct Case {
        std::function<void()> play;
        std::string clip;
        int frame;
    };
    // For the hand types the frame is the type plus 3: type 5 gives frame 8, type 11 gives 14 and
    // type 0 gives 3. Both controllers play Sound_CTT, but on different frames, such as 12 and 3
    // for playSoundUpBo.
    for (const Case& c :
         std::vector<Case>{{[&] { female.playSoundUpBo(); }, "Sound_CTT", 12},
                           {[&] { female.playSoundLoaiBai(5); }, "SoundLoaiBaiNu", 8},
                           {[&] { female.playSoundLoaiBai(11); }, "SoundLoaiBaiNu", 14},
                           {[&] { female.playSoundToMax(true); }, "Sound_CTT", 9},
                           {[&] { female.playSoundDonTay(); }, "Sound_CTT", 11},
                           {[&] { male.playSoundUpBo(); }, "Sound_CTT", 3},
                           {[&] { male.playSoundLoaiBai(0); }, "SoundLoaiBaiNam", 3}}) {
        // Sound_CTT does not tell the two controllers apart, so frame 3 marks the male rows. This
        // holds as long as no female row expects frame 3; such a row would be checked against the
        // wrong controller.
        const auto& who = c.clip == "SoundLoaiBaiNam" || c.frame == 3 ? male : female;
        c.play();
        EXPECT_EQ(who.played.back(), std::make_pair(c.clip, c.frame));
        // The list of played sounds and the clip itself are checked separately: the first shows
        // what was asked for, the second that the clip really moved to that frame.
        EXPECT_EQ(who.clip(c.clip)->currentFrame(), c.frame);
    }
}

class XiToSounds : public ModuleFixture {};

TEST_F(XiToSounds, AVoiceCutsOffOneOfTheSameClipAndPlaysThroughTheSoundLayer) {
    seatBoard(1, 2);
    auto& voices = *game->table().soundControler;
    // Seating the board may already have made sounds, so the record is emptied before the voices
    // under test.
    sounds.clear();
    voices.playSoundDonTay();
    voices.playSoundToMax(false);
    // Each new voice starts from the silent frame: the clip shows only the last one.
    EXPECT_EQ(voices.clip("Sound_CTT")->currentFrame(), 10);
    // Both names reach the sound layer, although the clip has already moved on to the second
    // voice.
    EXPECT_EQ(sounds, (std::vector<std::string>{"xito_dontay", "xito_tomax_nu"}));
    sounds.clear();
    // The frame is again the number plus 3, so 12 lands on 15.
    game->table().PLaySound(12);
    EXPECT_EQ(game->table().soundFrames().back(), 15);
    EXPECT_EQ(sounds, (std::vector<std::string>{"lieng_toit"}));
}

TEST_F(XiToSounds, TheTimeUpSoundComesFiveSecondsAfterTheCountDownUnlessStoppedOrInTheLobby) {
    seatBoard(1, 2);
    auto& table = game->table();
    table.soundFrames().clear();
    table.PlaySoundCountDown();
    EXPECT_TRUE(table.countdownSoundPlaying());
    // The two steps stand on either side of the limit: nothing after 4999 ms, the sound at exactly
    // 5000.
    loop.advance(4999);
    EXPECT_TRUE(table.soundFrames().empty());
    loop.advance(1);
    EXPECT_EQ(table.soundFrames(), std::vector<int>{14});

    table.PlaySoundCountDown();
    table.StopSoundCountDown();
    EXPECT_FALSE(table.countdownSoundPlaying());
    loop.advance(6000);
    // The list still holds the 14 of the first run and is not cleared again, so an unchanged
    // single entry proves that the stopped countdown added nothing.
    EXPECT_EQ(table.soundFrames(), std::vector<int>{14});

    // Two ways into the lobby are covered: leaving while the countdown runs, and starting one when
    // already there. Neither may add a second 14.
    table.PlaySoundCountDown();
    host->goToLobbyScreen();
    loop.advance(6000);
    table.PlaySoundCountDown();
    loop.advance(6000);
    EXPECT_EQ(table.soundFrames(), std::vector<int>{14});
}

// --- the seat view ---

class XiToSeatView : public ModuleFixture {};

// One view is moved through all the indexes in turn, so each call must also overwrite what the one
// before it set. A position forgotten in one branch would show up as the value of the previous
// seat.
TEST_F(XiToSeatView, ChildrenStandWhereTheSeatIndexPutsThem) {
    seatBoard(1, 2);
    auto v = view(2);
    ASSERT_NE(v, nullptr);
    // cardsX and cardsY are shared by the two card containers, which add their own base heights of
    // 15 and 5. Index 3 with cardsY 30 therefore puts boxCards_mc at y 45 and ownerCards_mc at y
    // 35, and its frame also stands 30 lower than that of index 2, at 39 instead of 9.
    struct Case {
        int index;
        double cardsX, cardsY;
        runtime::Point anchor, win, border, label;
    };
    // What stands right of the panel (seats 1, 4, 5) moves over by the panel's extra width; the
    // bottom seat's cards stand a little lower, the top right seat's clear of the star button;
    // "Thắng" below the panel (the own right of the hand), the hand type under the cards.
    constexpr double X = xito::UserSeat_mc::PANEL_EXTRA;
    constexpr double Y = xito::UserSeat_mc::BOTTOM_CARDS_Y;
    for (const Case& c : {Case{1, 165 + X, Y, {250 + X, -80}, {740, 118}, {159 + X, 6}, {610, 45}},
                          Case{2, -281, 0, {-330, 75}, {130, 218}, {-287, 9}, {-189, 177}},
                          Case{3, -281, 30, {-330, 75}, {130, 218}, {-287, 39}, {-189, 210}},
                          Case{4, 157 + X, 0, {410, 75}, {130, 218}, {261, 9}, {267, 177}},
                          Case{5, 157 + X, 0, {410, 75}, {130, 218}, {261, 9}, {267, 177}}}) {
        SCOPED_TRACE(c.index);
        v->alignUI(c.index, 1, false);
        EXPECT_EQ(v->boxCards_mc->x(), c.cardsX);
        EXPECT_EQ(v->boxCards_mc->y(), 15 + c.cardsY);
        EXPECT_EQ(v->ownerCards_mc->x(), c.cardsX);
        EXPECT_EQ(v->ownerCards_mc->y(), 5 + c.cardsY);
        EXPECT_EQ(v->phinh_mc->x(), c.anchor.x);
        EXPECT_EQ(v->phinh_mc->y(), c.anchor.y);
        EXPECT_EQ(v->win_mc->x(), c.win.x);
        EXPECT_EQ(v->mWinBoder->x(), c.border.x);
        EXPECT_EQ(v->mWinBoder->y(), c.border.y);
        EXPECT_EQ(v->Result_effect()->x(), c.label.x);
        EXPECT_EQ(v->Result_effect()->y(), c.label.y);
    }
    // Outside 1 to 5: the containers and the frame at the origin, the rest left.
    v->alignUI(7, 1, false);
    EXPECT_EQ(v->boxCards_mc->x(), 0);
    EXPECT_EQ(v->ownerCards_mc->y(), 5);
    EXPECT_EQ(v->mWinBoder->x(), 0);
    // 410 is the value left by index 5, the last case of the loop, which shows that an index out
    // of range does not touch this anchor.
    EXPECT_EQ(v->phinh_mc->x(), 410);
    EXPECT_FALSE(v->statusUserTxt->visible());
}

TEST_F(XiToSeatView, TheBetsOfARoundAddUp) {
    seatBoard(1, 2);
    auto v = view(2);
    // The sum is kept in the view between calls, so the test starts it from nothing.
    v->reset();
    v->UpdateBoxCoinAndVisible(1000, true);
    v->UpdateBoxCoinAndVisible(2000, true);
    EXPECT_EQ(v->coinText(), "3.000");
    EXPECT_TRUE(v->coinBox_mc->visible());
    // A zero bet with the box shown adds nothing and keeps the 3.000; the same zero with the box
    // hidden is what clears the sum.
    v->UpdateBoxCoinAndVisible(0, true);
    EXPECT_EQ(v->coinText(), "3.000");
    v->UpdateBoxCoinAndVisible(0, false);
    EXPECT_EQ(v->coinText(), "0");
    EXPECT_FALSE(v->coinBox_mc->visible());
    // Setting the text does not bring the status field into view.
    v->SetStatusText("Theo");
    EXPECT_FALSE(v->statusUserTxt->visible());
}

TEST_F(XiToSeatView, AHandBadgeDependsOnThatSeatsOwnCards) {
    seatBoard(1, 3);
    matchOf();
    game->table().initBoxCards(false);
    // The local player folded with three cards; the others hold five.
    gui().CardOwner->AddCards({1, 2, 3});
    view(2)->getBoxCards()->AddCards({4, 5, 6, 7, 8});
    view(3)->getBoxCards()->AddCards({9, 10, 11});
    // Only seat 2 has been given five cards; seat 3 and the own hand have three. All three seats
    // get the same type 4, so the difference in the badges comes from each seat's own row, not
    // from the argument or the local player's hand.
    view(2)->showResult(4);
    view(3)->showResult(4);
    view(1)->showResult(4);
    EXPECT_TRUE(view(2)->Result_effect()->visible());
    auto left = view(2)->Result_effect()->getChildByName<runtime::MovieClip>("huLeft");
    ASSERT_NE(left, nullptr);
    // The type passed to showResult is used directly as the frame, without an offset.
    EXPECT_EQ(left->currentFrame(), 4);
    EXPECT_FALSE(view(3)->Result_effect()->visible());
    EXPECT_FALSE(view(1)->Result_effect()->visible());
}

TEST_F(XiToSeatView, ASecondJackpotWinReplaysTheSameClip) {
    seatBoard(1, 2);
    auto v = view(1);
    v->showEffectWinJackpot(5000, 1);
    auto first = v->jackpotClip();
    ASSERT_NE(first, nullptr);
    // Moves the clip off its first frame, so that the return to frame 1 proves a replay; without
    // this, a clip that was never restarted could pass too.
    first->gotoAndStop(40);
    v->showEffectWinJackpot(8000, 4);
    EXPECT_EQ(v->jackpotClip(), first);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(first->x(), 280 + xito::UserSeat_mc::PANEL_EXTRA);
    if (auto t = first->getChildByName<runtime::TextField>("txt")) {
        EXPECT_EQ(t->text(), "8.000");
    }
    // A reset drops the clip altogether, so a later win has to make a new one.
    v->reset();
    EXPECT_EQ(v->jackpotClip(), nullptr);
}

// --- card rows and the own hand ---

class XiToRows : public ModuleFixture {
  protected:
    XiToRows() {
        // The function given to the pool maps each id above 51 to 52, so the placeholder ids 521
        // and 524 come out as the same value as the plain face-down 52.
        box = std::make_shared<kit::VTSprite>();
        pool = std::make_unique<games::CardPool>([](int id) { return id > 51 ? 52 : id; });
    }
    std::unique_ptr<xito::BoxCards> row() {
        // 39 is the step between cards and 2 the height of the row, as the positions checked below
        // show. The row gets a bare pointer to the pool, which must outlive it; the fixture keeps
        // the pool until the test body has ended.
        return std::make_unique<xito::BoxCards>(box, 39, 2, pool.get());
    }
    std::shared_ptr<kit::VTSprite> box;
    std::unique_ptr<games::CardPool> pool;
};

TEST_F(XiToRows, FaceDownCardsArePlaceholdersAndTheHoleCardMovesToTheFront) {
    auto r = row();
    // A face-down 52 is stored as 520 plus its index, which keeps several hidden cards apart in
    // one row: at index 1 it becomes 521, at index 4 it becomes 524. The id stays the same when
    // the card moves.
    r->AddCards({7, 52});
    EXPECT_EQ(r->cards(), (std::vector<int>{7, 521}));
    ASSERT_NE(r->spriteOf(521), nullptr);
    EXPECT_FALSE(r->ChangedCard());
    r->ChangePos2Cards(false);
    EXPECT_EQ(r->cards(), (std::vector<int>{521, 7}));
    EXPECT_EQ(r->spriteOf(521)->x(), 0);
    EXPECT_EQ(r->spriteOf(521)->y(), 2);
    EXPECT_EQ(r->spriteOf(7)->x(), 39);
    EXPECT_TRUE(r->ChangedCard());
    // The swap happens once. A second call must not put the hole card back behind the 7.
    r->ChangePos2Cards(false);
    EXPECT_EQ(r->cards(), (std::vector<int>{521, 7}));
    // Next cards, the hidden fifth, and the reveals at the end.
    r->addCard(9);
    r->addCard(10);
    r->addCard(52);
    EXPECT_EQ(r->cards()[4], 524);
    // Taken before the turn, because the sprite of 524 can no longer be found once 30 has replaced
    // it.
    const double fifthX = r->spriteOf(524)->x();
    r->Lattay(4, 30);
    EXPECT_EQ(r->cards()[4], 30);
    EXPECT_EQ(r->spriteOf(30)->x(), fifthX);
    EXPECT_EQ(r->spriteOf(524), nullptr);
    // The hole card is turned at the front although its placeholder is still 521 from its old
    // place at index 1.
    r->Lattay(0, 31);
    EXPECT_EQ(r->cards()[0], 31);
    // No hole card left to turn: nothing changes.
    r->Lattay(0, 32);
    EXPECT_EQ(r->cards(), (std::vector<int>{31, 7, 9, 10, 30}));
}

TEST_F(XiToRows, AFoldCoversTheRowAndTheResultRaisesItsCombination) {
    auto r = row();
    r->AddCards({1, 2, 3});
    // Card 2 belongs to the combination: it rises from the row's height of 2 to -10 and stays
    // uncovered, while card 1 is covered. The 40 is not in this row and is passed over.
    r->EffectFlyCard(std::vector<int>{2, 40});
    EXPECT_EQ(r->spriteOf(2)->y(), -10);
    EXPECT_FALSE(r->spriteOf(2)->coverShown());
    EXPECT_TRUE(r->spriteOf(1)->coverShown());
    auto none = row();
    box = std::make_shared<kit::VTSprite>();
    auto other = std::make_unique<xito::BoxCards>(box, 39, 2, pool.get());
    other->AddCards({5, 6});
    // No card of this row is in the combination, so the whole row is covered.
    other->EffectFlyCard(std::vector<int>{40});
    EXPECT_TRUE(other->spriteOf(5)->coverShown());
    EXPECT_TRUE(other->spriteOf(6)->coverShown());
    other->UpBo();
    ASSERT_NE(other->upBo(), nullptr);
    EXPECT_TRUE(other->upBo()->visible());
    EXPECT_EQ(other->upBo()->currentFrame(), 23);
    EXPECT_EQ(other->upBo()->x(), 82.8);
    // An empty row has nothing to fold.
    auto empty =
        std::make_unique<xito::BoxCards>(std::make_shared<kit::VTSprite>(), 39, 2, pool.get());
    empty->UpBo();
    EXPECT_EQ(empty->upBo(), nullptr);
}

TEST_F(XiToRows, TheOwnHandPilesItsFirstTwoCardsUntilOpenedAndOffersTheReveal) {
    // reveal counts how often the reveal was offered. peek goes up on show and down on hide, so 1
    // means the peek is on offer and 0 that it was taken away exactly once; a second hide would
    // give -1.
    int reveal = 0, peek = 0;
    xito::BoxCardsOwner::Links links;
    links.showLatTay = [&] { ++reveal; };
    links.showXemTay = [&] { ++peek; };
    links.hideXemTay = [&] { --peek; };
    xito::BoxCardsOwner own(box, 47, 1, pool.get(), 2, links);
    own.AddCards({12, 30});
    EXPECT_EQ(own.spriteOf(12)->width(), 136);
    // The server's second card lies under the first.
    EXPECT_LT(box->getChildIndex(own.spriteOf(30).get()),
              box->getChildIndex(own.spriteOf(12).get()));
    own.ChangePos2Cards();
    own.HieuUngNanTay();
    EXPECT_EQ(peek, 1);
    own.XemTay();
    EXPECT_EQ(peek, 0);
    EXPECT_TRUE(own.isOpened);
    // Opening spreads the pile with the hidden second card in front: 30 at 0 and 12 one step of 47
    // to the right.
    EXPECT_EQ(own.cards(), (std::vector<int>{30, 12}));
    EXPECT_EQ(own.spriteOf(30)->x(), 0);
    EXPECT_EQ(own.spriteOf(12)->x(), 47);
    EXPECT_EQ(reveal, 0);
    // Two cards do not offer the reveal yet; the third one does.
    own.addCard(40);
    EXPECT_EQ(reveal, 1);
    own.UpdateUI(1);
    EXPECT_EQ(own.spriteOf(40)->width(), 140);
    // The third card stands two steps along, 2 times 47.
    EXPECT_EQ(own.spriteOf(40)->x(), 94);
    // A hand rebuilt with three cards at once shows the reveal too.
    xito::BoxCardsOwner again(std::make_shared<kit::VTSprite>(), 47, 1, pool.get(), 2, links);
    again.AddCards({1, 2, 3});
    EXPECT_EQ(reveal, 2);
}

// --- the deal and the pool ---

class XiToDeal : public ModuleFixture {
  protected:
    // Each landing is kept as a pair of card number and seat. A missing field is recorded as -1,
    // so it fails the comparison instead of passing as card 0.
    XiToDeal() {
        deal = std::make_shared<xito::CompoChiaBai>();
        stage->addChild(deal);
        deal->addEventListener(kit::DealCardEvent::FINISH, [this](runtime::Event& e) {
            const auto& d = static_cast<kit::DealCardEvent&>(e).data();
            landed.emplace_back(d.value("CurrentNumCard", -1), d.value("UserIndex", -1));
        });
        deal->addEventListener(kit::DealCardEvent::FINISH_ALL, [this](runtime::Event&) { ++ends; });
    }
    std::shared_ptr<xito::CompoChiaBai> deal;
    std::vector<std::pair<int, int>> landed;
    int ends = 0;
};

TEST_F(XiToDeal, PassesServeEveryEntryInTurn) {
    // The fourth field of an entry is the seat that comes back as UserIndex, here 3.
    deal->LoadData("400,500,0,3,1.5,1.5");
    // With no cards to deal the end is reported at once, without any time passing and without a
    // landing. Whoever waits for the end event is therefore not left hanging.
    deal->NumCards(0);
    deal->DealCards();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(landed.empty());
    deal->NumCards(2);
    deal->DealCards();
    loop.advance(2000);
    // The card number counts the passes from 0, so a single entry is served twice, as card 0 and
    // card 1.
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}}));
    EXPECT_EQ(ends, 2);
}

TEST_F(XiToDeal, TheFirstDealAtFiveSeatsLastsTwoAndAHalfSeconds) {
    deal->Speed = 0.25;
    std::string path;
    // Builds five entries joined by a bar, the first being 100,400,0,1,1.5,1.5 and the last for
    // seat 5.
    for (int pn = 1; pn <= 5; ++pn)
        path += (pn > 1 ? "|" : "") + std::to_string(100 * pn) + ",400,0," + std::to_string(pn) +
                ",1.5,1.5";
    deal->LoadData(path);
    deal->NumCards(2);
    deal->DealCards();
    // Two cards for five seats are ten flights of 0.25 s each, 2.5 s in all. At 2450 ms nine have
    // landed, the ninth at 2250, and the tenth is still on its way; 100 ms more take it past 2500.
    loop.advance(2450);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(landed.size(), 9u);
    loop.advance(100);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(landed.back(), std::make_pair(1, 5));
}

TEST_F(XiToDeal, RemovingTheFlyingCardsStopsTheFlight) {
    deal->LoadData("100,400,0,1,1.5,1.5|200,400,0,2,1.5,1.5");
    deal->NumCards(2);
    deal->DealCards();
    loop.advance(100);
    deal->removeDealCards();
    // Long after the flights would have ended, neither a landing nor the final event may arrive,
    // since a late event would act on a table that has already been cleared.
    loop.advance(3000);
    EXPECT_TRUE(landed.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(deal->mainMovie->getChildByName(xito::CompoChiaBai::FLYING), nullptr);
    // A fresh deal starts from its first card.
    deal->LoadData("300,400,0,4,1.5,1.5");
    deal->NumCards(1);
    deal->DealCards();
    loop.advance(1000);
    // The card number starts again from 0, and only the new entry for seat 4 is served, with
    // nothing left of the two earlier ones.
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST_F(XiToDeal, TheBoardTypePlacesTheDeckAndTheOrigin) {
    deal->setBoardType(2);
    EXPECT_EQ(deal->cardPosY, 0);
    deal->setBoardType(1);
    EXPECT_EQ(deal->cardPosX, 449);
    EXPECT_EQ(deal->cardPosY, 130);
    auto deck = deal->mainMovie->getChildByName("ListCards");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->x(), 486);
}

TEST(XiToPool, SpritesAreReusedInTheOrderTheyWereMade) {
    games::CardPool pool([](int id) { return id > 51 ? 52 : id; });
    auto a = pool.createCardById(52);
    auto b = pool.createCardById(52);
    EXPECT_NE(a, b);
    // A reset rewinds the pool without throwing its sprites away: the first request afterwards
    // gets the first sprite again. Before it, two requests for the same id give two sprites, as a
    // row can hold several face-down cards.
    pool.reset();
    EXPECT_EQ(pool.createCardById(52), a);
}

// --- the top-up dialog ---

class XiToTopUp : public ModuleFixture {};

// The chips are multiples of the bet. With bet 10000, ph10 gives 100000, and ph1 on top changes
// nothing because ten bets is the limit; with only 25000 gold the gold is the limit. At bet 1000,
// two ph5 reach 10000, and the last ph1 is refused although 12000 gold would cover it. With rules
// 3, phMax goes beyond ten bets and takes the gold cut down to whole thousands, 1234567 becoming
// 1234000.
TEST_F(XiToTopUp, ChipsAddUpWithinTheCaps) {
    struct Case {
        double bet, gold;
        const char* rules;
        std::vector<std::string> presses;
        double amount;
    };
    for (const Case& c : {Case{10000, 1000000, "", {"ph10"}, 100000},
                          Case{10000, 1000000, "", {"ph10", "ph1"}, 100000},
                          Case{10000, 25000, "", {"ph10"}, 25000},
                          Case{1000, 12000, "", {"ph5", "ph5", "ph1"}, 10000},
                          Case{10000, 1234567, "3", {"phMax"}, 1234000}}) {
        SCOPED_TRACE(testing::Message() << c.bet << " " << c.gold << " " << c.rules);
        // The bet is given both to the host and to the board's variables, so that the two agree
        // whichever one the dialog reads.
        host->global->betCoin = c.bet;
        seatBoard(1, 2, {{"bc", c.bet}, {"rules", c.rules}}, c.gold);
        panel(1)->setCoin(0);
        game->ShowCompoTransferMoney();
        auto& d = game->table().bets.showDonTay();
        ASSERT_TRUE(d.visible());
        for (const auto& p : c.presses)
            d.pressChip(p);
        EXPECT_EQ(d.amount(), c.amount);
        // The dialog and the table's display are cleared, so that the next case does not start
        // from the chips already pressed.
        d.close();
        game->clearUI();
    }
}

}  // namespace
