// The stack top-up: when the dialog opens, what its chip buttons add within the limits, and the
// request its confirm sends.
#include "LiengFixture.h"
#include "host/session/GlobalComponents.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/text/TextField.h"
#include "support/Ink.h"
#include "support/LayoutCheck.h"

namespace {

using namespace liengtest;
using bettingview::DonTayScreen;

// Tests the dialog that moves gold into the table stack. Each test sets the own gold, the own
// panel's stack and, where it matters, the bet, then opens the dialog with `ask` and reads the
// outcome from the caption, the notice or the sent moves. Gold counts the stack as part of it, so
// what can still be moved is gold minus stack, bounded by ten bets minus stack.
class LiengTopUp : public TableFixture {
  protected:
    // The own seat starts without a stack and is offered the dialog at once; closing it here lets
    // a test decide when it opens.
    LiengTopUp() : TableFixture(1, 3) { closeTopUp(); }
    // Reaching the dialog this way does not show it, which is why the tests can use it to check
    // that it is hidden.
    DonTayScreen& dialog() { return game->table().bets.showDonTay(); }
    void setGold(double gold) {
        sorv::SorvClient::getInstance().getME()->setVariables(
            hosttest::HostFixture::vars({{"c", gold}, {"nn", "an"}}));
    }
    // The default id is this game's own; a null `eventId` leaves the key out of the request
    // altogether.
    void ask(json eventId = 200) {
        json data = {{"UserId", ME}, {"NoMoreCoin", true}};
        if (!eventId.is_null()) data["eventId"] = eventId;
        kit::IconUserFullEvent e(kit::IconUserFullEvent::CAST_MONEY, data);
        game->dispatchEvent(e);
    }
    // Gives an empty string both when no notice was ever created and when it is hidden, so "no
    // notice" compares equal to "".
    std::string notice() {
        auto notify = host->globalComponents->_compoNotify();
        if (!notify || !notify->visible()) return "";
        return notify->mainMovie->getChildByName<runtime::TextField>("txt_Notify")->text();
    }
    void hideNotice() {
        if (auto notify = host->globalComponents->_compoNotify()) notify->Hide();
    }
    void press(const std::string& chip) {
        auto button = dialog().dialog->getChildByName(chip);
        ASSERT_NE(button, nullptr) << chip;
        click(*button);
    }
    std::string caption() { return dialog().btDonOK->caption(); }
};

TEST_F(LiengTopUp, TheDialogOpensOnlyWithRoomLeft) {
    struct Case {
        const char* what;
        double gold, stack;
        json eventId;
        bool opens;
        const char* notice;
    };
    const char* all = "Tác vụ không thành công. Bạn đã chuyển tất cả vào game";
    const char* limit =
        "Không thể chuyển tiền thêm vì tiền tẩy của bạn đã vượt quá mức cho phép (10 lần tiền "
        "cược)";
    // The bet is 1,000 here, so ten bets are 10,000. Gold 20,500 with 20,000 on the table leaves
    // 500, under a thousand: the "all" text is expected although that stack is past ten bets too,
    // so the gold is judged first. A stack of 9,500 also leaves 500 and gets the same text.
    const Case cases[] = {
        {"another game's request", 500000, 0, 42, false, ""},
        {"room left", 500000, 3000, 200, true, ""},
        {"a request without a game id", 500000, 3000, nullptr, true, ""},
        {"all the gold on the table", 20500, 20000, 200, false, all},
        {"ten bets on the table", 500000, 10000, 200, false, limit},
        {"under a thousand short of ten bets", 500000, 9500, 200, false, all},
    };
    for (const auto& c : cases) {
        // The dialog and notice of the previous case must be gone, or they would pass for this
        // case's outcome.
        dialog().hide();
        hideNotice();
        setGold(c.gold);
        panel(1)->setCoin(c.stack);
        ask(c.eventId);
        EXPECT_EQ(dialog().visible(), c.opens) << c.what;
        EXPECT_EQ(notice(), c.notice) << c.what;
        if (c.opens) {
            EXPECT_EQ(dialog().TransferToUserID, ME) << c.what;
        }
    }
    // A viewer's request only hides the top-up button.
    dialog().hide();
    // Shown first, so that finding it hidden afterwards proves the request did it.
    widgets().chuyenTienBtn()->setVisible(true);
    // Player id -1 turns the own user into a viewer. It is not set back, so this part has to
    // follow the cases that need a seated player.
    sorv::SorvClient::getInstance().getME()->setPlayerId(-1);
    ask();
    EXPECT_FALSE(dialog().visible());
    EXPECT_FALSE(widgets().chuyenTienBtn()->visible());
}

TEST_F(LiengTopUp, ChipsAddBetsWithinTenBetsAndTheGoldOutsideTheTable) {
    struct Case {
        const char* what;
        double bet, gold, stack;
        std::vector<std::string> chips;
        const char* caption;
    };
    // The amount is capped by the smaller of ten bets minus stack and gold minus stack, then cut
    // to thousands: 100,000 - 12,345 = 87,655 gives 87.000, and 25,000 gold with no stack stops
    // ten bets of 10,000 at 25.000.
    const Case cases[] = {
        {"two single bets of 5,000", 5000, 1e6, 0, {"ph1", "ph1"}, "Đôn tẩy 10.000"},
        {"Max on a stack of three bets", 10000, 1e6, 30000, {"phMax"}, "Đôn tẩy 70.000"},
        // What the caption shows is what is sent: the cap cut to whole thousands.
        {"a cap off the thousands", 10000, 1e6, 12345, {"ph10"}, "Đôn tẩy 87.000"},
        {"the gold outside the table bounds it", 10000, 25000, 0, {"ph10"}, "Đôn tẩy 25.000"},
    };
    for (const auto& c : cases) {
        // Each expected caption counts from zero, so no amount may carry over from the case
        // before.
        dialog().close();
        // The bet is held both by the host and in the room's variables; the two are set together
        // to agree.
        host->global->betCoin = c.bet;
        room->setVariables(hosttest::HostFixture::vars({{"bc", c.bet}, {"ttp", 3}}));
        setGold(c.gold);
        panel(1)->setCoin(c.stack);
        ask();
        ASSERT_TRUE(dialog().visible()) << c.what;
        for (const auto& chip : c.chips)
            press(chip);
        EXPECT_EQ(caption(), c.caption) << c.what;
    }
}

TEST_F(LiengTopUp, TheConfirmSendsTheAmountAndADealKeepsItForTheNextOpening) {
    host->global->betCoin = 10000;
    room->setVariables(hosttest::HostFixture::vars({{"bc", 10000}, {"ttp", 3}}));
    setGold(1e6);
    panel(1)->setCoin(0);
    ask();
    press("ph5");
    EXPECT_EQ(caption(), "Đôn tẩy 50.000");
    EXPECT_NE(dialog().txtCurrentCoin->text().find("1.000.000"), std::string::npos);
    // A deal hides it; the amount stays for the next opening.
    pm(start(3));
    pm(deal(3));
    EXPECT_FALSE(dialog().visible());
    ask();
    EXPECT_EQ(caption(), "Đôn tẩy 50.000");
    // During the match the player is told when the gold reaches his stack.
    click(*dialog().btDonOK);
    EXPECT_FALSE(dialog().visible());
    // Five bets of 10,000 go out as `dtc` 50000, the figure the caption showed.
    EXPECT_EQ(waitMoves(1).back(), (json{{"cmd", 28}, {"uid", ME}, {"dtc", 50000}}));
    EXPECT_EQ(notice(), "50.000G sẽ được chuyển vào tẩy sau khi kết thúc ván");
    // Nothing to send: the dialog stays and sends nothing.
    ask();
    // The confirm above used up the amount, so the reopened dialog stands at zero.
    click(*dialog().btDonOK);
    EXPECT_TRUE(dialog().visible());
    loop.advance(100);
    // The one move is still the first confirm's; the short wait gives a wrongly sent second one
    // time to show up.
    EXPECT_EQ(moves().size(), 1u);
}

// A seated player without a stack is not dealt in: the deal leaves his top-up open and working.
TEST_F(LiengTopUp, ADealLeavesTheDialogToASeatedPlayerWhoSitsTheMatchOut) {
    host->global->betCoin = 10000;
    room->setVariables(hosttest::HostFixture::vars({{"bc", 10000}, {"ttp", 3}}));
    setGold(1e6);
    panel(1)->setCoin(0);
    ask();
    ASSERT_TRUE(dialog().visible());
    json others = players(3);
    others.erase(others.begin());  // players 1002 and 1003 only
    pm({{"cmd", 0}, {"dp", 1}, {"upi", others}, {"c", 1000}});
    loop.advance(1000);
    // One hand for each of the two players dealt in, with 52 standing for a card seen from the
    // back.
    json lc = json::array({{52, 52, 52}, {52, 52, 52}});
    pm({{"cmd", 1}, {"lc", lc}, {"fprc", 1}, {"cp", 1}, {"st", "1"}, {"nac", 90}, {"dto", 20}});
    loop.advance(3000);
    // Player number 0 means the own user has no part in this match.
    EXPECT_EQ(game->match().MPlayerNo, 0);
    EXPECT_TRUE(dialog().visible());
    press("ph1");
    click(*dialog().btDonOK);
    EXPECT_EQ(waitMoves(1).back(), (json{{"cmd", 28}, {"uid", ME}, {"dtc", 10000}}));
}

// The confirm over the own seat panel: the tap that confirms reaches nothing under the dialog.
TEST_F(LiengTopUp, TheConfirmingTapGoesNoFurtherThanTheDialog) {
    setGold(1e6);
    panel(1)->setCoin(0);
    ask();
    press("ph1");
    int reached = 0;
    // Listening on the stage catches both halves of a tap wherever it lands. An event whose target
    // lies inside the dialog is ignored by walking up its parents; anything else counts as having
    // got through.
    for (const char* kind : {runtime::MouseEvent::MOUSE_UP, runtime::MouseEvent::CLICK})
        stage->addEventListener(kind, [&](runtime::Event& e) {
            for (auto* t = dynamic_cast<runtime::DisplayObject*>(e.target()); t; t = t->parent())
                if (t == &dialog()) return;
            ++reached;
        });
    // The confirm hides the dialog during the tap, so a later event of the same tap could
    // otherwise land on the seat panel beneath.
    click(*dialog().btDonOK);
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(reached, 0);
}

// The backdrop dims the table: the own panel and its running clock show through it.
TEST_F(LiengTopUp, TheTableAndTheOwnClockShowThroughTheBackdrop) {
    setGold(1e6);
    panel(1)->setCoin(0);
    ask();
    ASSERT_TRUE(dialog().visible());
    panel(1)->StartClock(15);
    loop.advance(200);
    const runtime::Rectangle below = support::LayoutCheck::shownBox(*panel(1));
    const runtime::Rectangle dialogBox = support::LayoutCheck::shownBox(*dialog().dialog);
    // The strip of the own seat below the dialog box.
    const runtime::Rectangle strip{below.x, dialogBox.bottom(), below.width,
                                   below.bottom() - dialogBox.bottom()};
    ASSERT_GT(strip.height, 10);
    // Two pictures with no time passing between them differ only by the panel, so each differing
    // pixel in the strip is the panel seen through the backdrop.
    const auto shown = stage->snapshot();
    panel(1)->setVisible(false);
    const auto hidden = stage->snapshot();
    int differ = 0;
    for (int y = int(strip.y); y < int(strip.bottom()); ++y)
        for (int x = int(strip.x); x < int(strip.right()); ++x)
            differ += support::isInk(shown->getPixel32(x, y), hidden->getPixel32(x, y));
    EXPECT_GT(differ, 200);  // an opaque backdrop: none
}

}  // namespace
