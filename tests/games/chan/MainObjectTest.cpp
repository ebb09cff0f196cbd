// The main object: installing the configuration, start-up, the card style and its record, the
// deal button through the host's dealer messages, the host's side channel and clearing.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/shared/table/TurnPrompt.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"

namespace {

using namespace chantest;

class MainObjectTest : public TableFixture {};

TEST_F(MainObjectTest, StartUpBuildsTheTableInItsOrder) {
    EXPECT_EQ(table().parent(), game.get());
    // Background, effect layer, the four hidden seat buttons and the deal tool come first.
    EXPECT_EQ(table().getChildIndex(table().effectLayer().get()), 1);
    EXPECT_EQ(table().chiaBaiTest()->x(), 5);
    EXPECT_EQ(table().chiaBaiTest()->y(), 150);
    EXPECT_EQ(play().BoBaiID(), 2);
    EXPECT_EQ(play().configText("{CantEat}"), "Không được ăn quân này");
    EXPECT_EQ(play().configText(""), "");
    EXPECT_EQ(play().configText("missing"), "");
    // A second start-up changes nothing.
    const int children = table().numChildren();
    game->initialise();
    EXPECT_EQ(table().numChildren(), children);
}

TEST_F(MainObjectTest, TheCardStyleIsAlwaysTheFanAndItsRecordIsKept) {
    auto store = runtime::SharedObject::getLocal("DANHCHAN_SHAREOBJECT_INTERFACE_CARD");
    for (bool flag : {true, false}) {
        game->setCardStyle(flag);
        EXPECT_EQ(play().BoBaiID(), 2);
        EXPECT_FALSE(game->getCardStyle());
    }
    EXPECT_EQ(store.get("BoBaiId"), json(2));
    EXPECT_TRUE(game->getInterfaceBoard());
    EXPECT_EQ(store.get("BoardType"), json(true));
    store.set("BoardType", false);
    EXPECT_FALSE(game->getInterfaceBoard());
}

using MainObjectStore = hosttest::HostFixture;

TEST_F(MainObjectStore, AFailingStoreStillAnswersTrue) {
    runtime::LocalStorage::openCurrent("/proc/no-such-dir/store.db");
    danhchan::DanhChan game(host->gameServices());
    EXPECT_TRUE(game.getInterfaceBoard());
}

class DealButtonTest : public TableFixture {
  protected:
    bool shown() { return table().dealCards_btn()->visible(); }
};

TEST_F(DealButtonTest, BeforeAnyDealerTheOwnerMayDealAtOnce) {
    // No "du" yet: the local owner is the dealer, and the button stands centred.
    game->setDisplayDealerButton(ME);
    ASSERT_TRUE(shown());
    const auto& b = *table().dealCards_btn();
    EXPECT_EQ(b.x(), std::trunc((1280 - b.width()) / 2));
    EXPECT_EQ(b.y(), std::trunc((720 - b.height()) / 2));
    EXPECT_EQ(table().getChildIndex(&b), table().numChildren() - 1);
    // Another dealer hides it.
    game->setDisplayDealerButton(1003);
    EXPECT_FALSE(shown());
}

TEST_F(DealButtonTest, AfterADrawTheNamedDealerSeesItAtOnceAfterAWin3sLater) {
    game->setDisplayDealerButton(1003);
    // A drawn match (result type 0) that names the local user: shown at once, although the
    // module still held another dealer.
    play().lastResultType = 0;
    game->setDisplayDealerButton(ME);
    EXPECT_TRUE(shown());
    EXPECT_EQ(play().dealerId, ME);
    // A won match: the button comes 3000 ms later.
    game->setDisplayDealerButton(1003);
    play().lastResultType = 1;
    game->setDisplayDealerButton(ME);
    EXPECT_FALSE(shown());
    loop.advance(2990);
    EXPECT_FALSE(shown());
    loop.advance(20);
    EXPECT_TRUE(shown());
}

TEST_F(DealButtonTest, DuringAMatchTheButtonStaysHidden) {
    host->global->setIsPlaying(true);
    game->setDisplayDealerButton(ME);
    EXPECT_FALSE(shown());
    host->global->setIsPlaying(false);
}

TEST_F(DealButtonTest, AClickAsksTheHostToStart) {
    std::vector<json> asked;
    host->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::REQUEST_START,
        [&](kit::DealCardEvent& e) { asked.push_back(e.data()); });
    game->setDisplayDealerButton(ME);
    ASSERT_TRUE(shown());
    pointer.tap(*table().dealCards_btn());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], json({{"lc", json::array()}}));
}

TEST_F(MainObjectTest, TheSideChannelHandlesOnlyTheSoloChange) {
    const int children = table().numChildren();
    for (const char* cmd : {"recodt", "typeboard", "UserWinJackpot"})
        game->handleUnknownObject(cmd, {{"lc", {1, 2, 3}}});
    EXPECT_EQ(table().numChildren(), children);
    auto before = panel(2);
    game->handleUnknownObject("isolo", json::object());
    // Cleared and laid out again: new panels in every seat.
    ASSERT_NE(panel(2), nullptr);
    EXPECT_NE(panel(2), before);
}

TEST_F(MainObjectTest, ClearingTheTableDropsTheSeatsTheHandAndTheDealer) {
    playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
    play().initBoxCards();
    play().initBoxCardOwner();
    game->setDisplayDealerButton(ME);
    game->clearUI();
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(panel(p), nullptr);
    EXPECT_EQ(play().CardOwner, nullptr);
    EXPECT_EQ(play().dealerId, 0);
    EXPECT_FALSE(table().dealCards_btn()->visible());
    EXPECT_EQ(table().effectLayer()->numChildren(), 0);
}

TEST_F(MainObjectTest, TheOwnClockRunningOutSaysSo) {
    playMatchOf({{ME, 1, 1}, {1002, 2, 2}});
    play().ShowPlayingNotice("{CantDown}");
    // Read without the getter, which hides the notice on every access.
    auto notice = table().getChildByName<runtime::TextField>("TextNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Không được đánh quân này");
    EXPECT_EQ(notice->alpha(), 1);
    EXPECT_EQ(table().getChildIndex(notice.get()), table().numChildren() - 1);
    kit::TimeOverEvent other(kit::TimeOverEvent::TIME_OUT, json{{"playerNo", 2}});
    game->dispatchEvent(other);
    EXPECT_EQ(notice->alpha(), 1);
    EXPECT_FALSE(table().getChildByName(games::TurnPrompt::NAME));
    kit::TimeOverEvent own(kit::TimeOverEvent::TIME_OUT, json{{"playerNo", 1}});
    game->dispatchEvent(own);
    // Told on the turn's line, raised and just above the notice line, which the card's reason
    // leaves with the card.
    auto prompt = table().getChildByName(games::TurnPrompt::NAME);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(table().turnPrompt().shown(), "Hết thời gian, bàn đã đi thay bạn.");
    EXPECT_TRUE(prompt->visible());
    EXPECT_EQ(table().getChildIndex(prompt.get()), table().numChildren() - 1);
    EXPECT_EQ(notice->alpha(), 0);
    const auto line = notice->getBounds(&table()), told = prompt->getBounds(&table());
    EXPECT_LE(told.y + told.height, line.y);
    EXPECT_GT(told.y + told.height, line.y - 20);
}

TEST_F(MainObjectTest, TheClockOfAPlayerStartsAloneWithTheTurnTime) {
    playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}});
    play().enableTimer(2, 7);
    play().enableTimer(3);
    // Player 3's clock runs the board's 20 s; player 2's was stopped first.
    std::vector<int> out;
    game->addEventListener<kit::TimeOverEvent>(
        kit::TimeOverEvent::TIME_OUT,
        [&](kit::TimeOverEvent& e) { out.push_back(e.data().value("playerNo", 0)); });
    loop.advance(19000);
    EXPECT_TRUE(out.empty());
    loop.advance(1500);
    EXPECT_EQ(out, std::vector<int>{3});
}

}  // namespace
