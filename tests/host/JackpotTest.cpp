/*
 * Drives the jackpot counter, its popup and its ticker through the host, and checks the card and
 * coin text helpers on their own. Tests set the game id first, since it decides which buttons, win
 * names and card pictures appear. They then fill the jackpot's public lists as a server answer
 * would, call show() or showHistoryJackpot(), and read the result back from the named children on
 * the display list. Requests going out are read with sent(), and time passes only through
 * loop.advance(), so movements can be checked half-way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "host/jackpot/CardUtilities.h"
#include "host/jackpot/CompoHistoryJackpot.h"
#include "host/jackpot/LichSuCuoc_mc.h"
#include "host/jackpot/Jackpot.h"
#include "host/jackpot/ScrollingMessage.h"
#include "kit/format/Format.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using host::CardChip;
using host::CardUtilities;
using host::CompoHistoryJackpot;
using host::LichSuCuoc_mc;
using nlohmann::json;

// The accessors go through the host on each call instead of keeping pointers, so a test reads
// whatever widget the host holds at that moment.
class JackpotTest : public hosttest::WidgetFixture {
  protected:
    host::Jackpot& jackpot() { return *host->gameScreen->jackPot(); }
    std::string counter() { return jackpot().jackpotCoin_txt->text(); }
    CompoHistoryJackpot& popup() { return *host->globalComponents->compoHistoryJackpot(); }
    // Frame 1 is the look of a player who has joined the jackpot, frame 2 of one who has not.
    int statusFrame() {
        return jackpot().jackpot_mc->getChildByName<runtime::MovieClip>("status")->currentFrame();
    }
    // The texts of the winner rows, top to bottom.
    std::vector<std::string> winnerRows(const char* field) {
        std::vector<std::string> out;
        auto& rows = popup().lichSuCuoc().rows();
        for (int i = 0; i < rows.numChildren(); ++i)
            out.push_back(std::static_pointer_cast<runtime::MovieClip>(rows.getChildAt(i))
                              ->getChildByName<runtime::TextField>(field)
                              ->text());
        return out;
    }
    // With the default winType the "wti" key is left out altogether, which stands for a record
    // that carries no win type. "bid" 12 and the match number appear together in a row, as in "12
    // (100)".
    static json winner(const std::string& nick, double match, int winType = -1) {
        json record = {{"id", 1},      {"uid", 7},     {"nn", nick},      {"bid", 12},
                       {"MID", match}, {"c", 1500000}, {"lc", "0,13,51"}, {"dt", "01/12 20:15"}};
        if (winType >= 0) record["wti"] = winType;
        return record;
    }
};

// The score counts in thousands and moves evenly to its target in 2.5 s, while the text shows it
// rounded to a whole thousand. For 1234567 the target is 1234.567, so the counter ends on
// 1.235.000.
TEST_F(JackpotTest, CounterMovesInWholeThousandsAndRestartsFromWhereItIs) {
    host->global->gameID = 40;
    EXPECT_EQ(counter(), "0");
    jackpot().setCoin(1234567);
    loop.advance(1250);  // half-way, to within the frame it starts on: 617.28 thousands
    // The tolerance of 9 is about one frame: 1234.567 over 2500 ms is 0.494 per ms, so 9 is some
    // 18 ms of movement.
    EXPECT_NEAR(jackpot().score, 617.28, 9);
    EXPECT_EQ(counter(), kit::Format::MobileCoinFormat(std::floor(jackpot().score + 0.5) * 1000));
    EXPECT_TRUE(counter().ends_with(".000"));
    // 1250 + 1300 = 2550 ms, just past the 2.5 s the movement takes.
    loop.advance(1300);
    EXPECT_DOUBLE_EQ(jackpot().score, 1234.567);
    EXPECT_EQ(counter(), kit::Format::MobileCoinFormat(1235000)) << "1234.567 shows as 1235";

    // A new value while it moves starts a new 2.5 s movement from the value reached.
    jackpot().setCoin(2234567);
    loop.advance(1250);
    const double reached = jackpot().score;
    // Half-way from 1234.567 to 2234.567. A restart from 0 would give about 1117 here.
    EXPECT_NEAR(reached, 1734.567, 9);
    jackpot().setCoin(0);
    loop.advance(1250);
    EXPECT_NEAR(jackpot().score, reached / 2, reached / 100) << "from the value reached, not 2234";
    loop.advance(1300);
    EXPECT_EQ(counter(), "0");
    // The score is placed on the target by hand, so the movement has no distance to cover and only
    // the rounding is tested: floor(0.5 + 0.5) * 1000 = 1000.
    jackpot().score = 0.5;
    jackpot().setCoin(500);
    loop.advance(2600);
    EXPECT_EQ(counter(), "1.000") << "a half goes up";
}

// show() turns the rate text into kinds only while the list of kinds is empty, and hide() empties
// both. New rates therefore reach the popup only after a hide().
TEST_F(JackpotTest, KindsAreBuiltOnceFromTheRateTextAndForgottenByHide) {
    host->global->gameID = 42;
    auto& j = jackpot();
    j.show();
    EXPECT_TRUE(j.visible());
    EXPECT_TRUE(j.btn_QuestionJackpot->visible());
    EXPECT_TRUE(j.listTypeJackPot.empty());

    // Kinds are split at ";" and name from percentage at ":". The last one has no ":", so its
    // percentage is empty instead of the kind being dropped.
    j.listRateJackpot = "Tứ quý:10;Thùng phá sảnh:50;Lẻ";
    j.show();
    ASSERT_EQ(j.listTypeJackPot.size(), 3u);
    EXPECT_EQ(j.listTypeJackPot[1], (host::JackpotKind{"Thùng phá sảnh", "50"}));
    EXPECT_EQ(j.listTypeJackPot[2], (host::JackpotKind{"Lẻ", ""}));
    auto& rows = popup().listJackpot().rows();
    ASSERT_EQ(rows.numChildren(), 3);
    auto second = std::static_pointer_cast<runtime::MovieClip>(rows.getChildAt(1));
    EXPECT_EQ(second->getChildByName<runtime::TextField>("txtJackpotItem")->text(),
              "Thùng phá sảnh");
    EXPECT_EQ(second->getChildByName<runtime::TextField>("txtPercent")->text(), "50%");
    // Rows are stacked without a gap: the second starts where the first one's height ends.
    EXPECT_DOUBLE_EQ(second->y(), rows.getChildAt(0)->height());

    j.listRateJackpot = "Khác:1";
    j.show();
    EXPECT_EQ(j.listTypeJackPot.size(), 3u) << "kinds stay until hidden";

    // The popup is opened first so that hide() can be seen to close it along with the counter.
    popup().Show();
    j.hide();
    EXPECT_FALSE(j.visible());
    EXPECT_FALSE(popup().visible());
    EXPECT_TRUE(j.listRateJackpot.empty());
    EXPECT_TRUE(j.listTypeJackPot.empty());

    // Tiến lên and Sâm keep the counter without its help button; a game without a jackpot
    // builds no kinds.
    for (int game : {40, 251, 201}) {
        host->global->gameID = game;
        j.show();
        EXPECT_FALSE(j.btn_QuestionJackpot->visible()) << game;
    }
    host->global->gameID = 200;
    j.listRateJackpot = "Tứ quý:10";
    j.show();
    EXPECT_TRUE(j.listTypeJackPot.empty());
}

// A tap only sends a request. The look follows the player's "hjb" variable, which
// processActiveJackpot() reads, so a tap the server has not answered leaves everything as it was.
TEST_F(JackpotTest, TappingTheCounterAsksToJoinOrLeaveButOnlyTheServerChangesItsLook) {
    host->global->gameID = 42;
    host->goToGameScreen();
    jackpot().show();

    // Player id -1 means the user watches without a seat.
    seatMe(-1);
    tap(*jackpot().jackpot_mc);
    EXPECT_TRUE(sent("jpat").empty()) << "a viewer asks nothing";

    auto me = seatMe(2);
    jackpot().processActiveJackpot();
    EXPECT_EQ(statusFrame(), 2);
    // The second tap asks to join again, not to leave, because "hjb" has not changed between the
    // two.
    tap(*jackpot().jackpot_mc);
    tap(*jackpot().jackpot_mc);
    EXPECT_EQ(sent("jpat"), (std::vector<json>{{{"iat", true}}, {{"iat", true}}}));
    EXPECT_EQ(statusFrame(), 2);

    // The variable alone is not enough: processActiveJackpot() has to run before the frame and the
    // popup's join and leave buttons follow it.
    me->setVariables(vars({{"hjb", true}}));
    jackpot().processActiveJackpot();
    EXPECT_EQ(statusFrame(), 1);
    EXPECT_TRUE(popup().getChildByName("LeaveJackpot")->visible());
    EXPECT_FALSE(popup().getChildByName("JoinJackpot")->visible());
    tap(*jackpot().jackpot_mc);
    EXPECT_EQ(sent("jpat").back(), (json{{"iat", false}}));
}

// The button toggles the popup. "jpi" goes out on the first opening and not on the closing click,
// while "jpr" goes out on either click for as long as the rate text is empty.
TEST_F(JackpotTest, HelpButtonOpensAndClosesThePopupAndAsksForWhatIsMissing) {
    host->global->gameID = 41;
    host->goToGameScreen();
    auto& j = jackpot();
    j.show();
    j.listHistoryJackpot = json::array({winner("an", 5), winner("binh", 6)});

    tap(*j.btn_QuestionJackpot);
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(CompoHistoryJackpot::gameId, 41);
    EXPECT_EQ(winnerRows("txtName"), (std::vector<std::string>{"binh", "an"}));
    EXPECT_EQ(sent("jpi").size(), 1u);
    EXPECT_EQ(sent("jpr").size(), 1u);

    // The popup covers the screen; a click reaches the button as a press in it would.
    runtime::MouseEvent click(runtime::MouseEvent::CLICK);
    j.btn_QuestionJackpot->dispatchEvent(click);
    EXPECT_FALSE(popup().visible());
    EXPECT_EQ(sent("jpi").size(), 1u);
    EXPECT_EQ(sent("jpr").size(), 2u) << "the kinds have still not come";

    // Stands for the server's answer. With the rate text filled, opening the popup sends no
    // further "jpr".
    j.listRateJackpot = "Tứ quý:10";
    tap(*j.btn_QuestionJackpot);
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(sent("jpr").size(), 2u);
}

// A text runs from its start on the right to x = -width in 8 s and by default makes three passes,
// so each message takes 24 s before the next in the queue begins.
TEST_F(JackpotTest, TickerPlaysOneTextAtATimeInOrder) {
    auto& ticker = *jackpot().ticker;
    ticker.showMessage("An thắng 1.000.000");
    ticker.showMessage("Bình thắng 2.000.000");
    ticker.showMessage("Chi thắng 3.000.000");
    // The first message is already playing, so only the other two wait.
    EXPECT_EQ(ticker.queued(), 2u);
    auto& text = *ticker.txt();
    const double width = text.width();
    EXPECT_DOUBLE_EQ(text.x(), width + 10) << "a short text starts inside the window";
    EXPECT_LT(text.x(), host::ScrollingMessage::WIDTH);
    loop.advance(4000);
    // Half of an 8 s pass: the start width + 10 and the end -width average to 5, whatever the
    // width of the text.
    EXPECT_NEAR(text.x(), (width + 10 + -width) / 2, 2);
    loop.advance(4100);  // the second pass starts again from the right
    EXPECT_GT(text.x(), width);
    loop.advance(16000);  // three passes: 24 s
    EXPECT_EQ(text.text(), "Bình thắng 2.000.000");
    EXPECT_EQ(ticker.queued(), 1u);
    loop.advance(24100);
    // Each wait is 100 ms longer than the three passes, enough to be past the change but still
    // early in the next text.
    EXPECT_EQ(text.text(), "Chi thắng 3.000.000");
    loop.advance(24100);
    EXPECT_FALSE(ticker.isPlaying());
    EXPECT_EQ(text.text(), "");
    EXPECT_DOUBLE_EQ(text.x(), 0);

    // The second argument 0 limits the text to one pass, so 8.1 s is enough to finish it.
    ticker.showMessage("Một người chơi có tên rất dài đã thắng Jackpot hôm nay", 0);
    EXPECT_GT(text.x(), host::ScrollingMessage::WIDTH) << "a long text starts outside";
    loop.advance(8100);
    EXPECT_FALSE(ticker.isPlaying()) << "no repeat: one pass";
}

// Records are stored oldest first and shown in reverse. The record of the current match is left
// out only while isPlaying is set, so the same list gives two rows during match 101 and three
// after it.
TEST_F(JackpotTest, WinnerRowsNewestFirstWithoutTheMatchBeingPlayed) {
    host->global->gameID = 40;
    auto& j = jackpot();
    j.listHistoryJackpot =
        json::array({winner("an", 100, 1), winner("binh", 101, 7), winner("chi", 102)});
    host->global->matchId = 101;
    host->global->setIsPlaying(true);
    j.showHistoryJackpot();
    EXPECT_EQ(winnerRows("txtName"), (std::vector<std::string>{"chi", "an"}));
    EXPECT_EQ(winnerRows("txtMatchID"), (std::vector<std::string>{"12 (102)", "12 (100)"}));
    EXPECT_EQ(winnerRows("txtGold")[0], "1.500.000");
    EXPECT_EQ(winnerRows("txtDate")[0], "01/12 20:15");
    // The record of "chi" has no "wti", so its cell stays empty; code 1 in game 40 reads "Sáu
    // Đôi".
    EXPECT_EQ(winnerRows("txtValueCard"), (std::vector<std::string>{"", "Sáu Đôi"}));

    host->global->setIsPlaying(false);
    j.showHistoryJackpot();
    EXPECT_EQ(winnerRows("txtName"), (std::vector<std::string>{"chi", "binh", "an"}));
    EXPECT_EQ(winnerRows("txtValueCard")[1], "Sảnh Rồng");

    // This game has no win names, so even records with a code give empty cells.
    host->global->gameID = 251;
    j.showHistoryJackpot();
    EXPECT_EQ(winnerRows("txtValueCard"), (std::vector<std::string>{"", "", ""}));

    // Xì tố draws the winning cards as chips instead of a name.
    host->global->gameID = 42;
    j.showHistoryJackpot();
    auto row =
        std::static_pointer_cast<runtime::MovieClip>(popup().lichSuCuoc().rows().getChildAt(0));
    EXPECT_EQ(row->getChildByName<runtime::TextField>("txtValueCard")->text(), "");
    auto holder = row->getChildByName<runtime::Sprite>("mcCardValue");
    ASSERT_EQ(holder->numChildren(), 1);
    auto chips = std::static_pointer_cast<runtime::Sprite>(holder->getChildAt(0));
    // One chip for each card of the record's "0,13,51".
    ASSERT_EQ(chips->numChildren(), 3);
    auto first = std::static_pointer_cast<runtime::MovieClip>(chips->getChildAt(0));
    auto second = chips->getChildAt(1);
    EXPECT_DOUBLE_EQ(second->x(), first->width() + 5);

    // An empty history must also remove the rows of the previous one.
    j.listHistoryJackpot = json::array();
    j.showHistoryJackpot();
    EXPECT_EQ(popup().lichSuCuoc().rows().numChildren(), 0);
}

// A card number n gives the rank n / 4, counted from "2" up to "A", and the suit n % 4 + 1. So 51
// is rank 12 and suit 4, {"A", 4}, and 7 is rank 1 and suit 4, {"3", 4}. Numbers outside 0 to 51
// and text that is no number are skipped, and the cards after them are still read.
TEST(JackpotCards, ChipsOfACardText) {
    const struct {
        const char* cards;
        std::vector<CardChip> chips;
    } cases[] = {
        {"0,1,2,3", {{"2", 1}, {"2", 2}, {"2", 3}, {"2", 4}}},
        {"32,36,40,44,48", {{"10", 1}, {"J", 1}, {"Q", 1}, {"K", 1}, {"A", 1}}},
        {"51", {{"A", 4}}},
        {"", {}},
        {"52,-1,x,7", {{"3", 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LichSuCuoc_mc::getCardValueAndType(c.cards), c.chips) << c.cards;
}

// The same code names a different hand in each game, so both are needed. A code outside the game's
// own range, including 0 and -1, or a game without names gives an empty string, not an error.
TEST(JackpotCards, WinTypeNamesByGame) {
    const struct {
        int game, code;
        const char* name;
    } cases[] = {
        {41, 1, "Đồng Hoa 6 Lá"},
        {41, 5, "Bài Ù + Ù 4K"},
        {41, 6, ""},
        {40, 1, "Sáu Đôi"},
        {40, 4, "Ván đầu Tứ Quý 3"},
        {40, 7, "Sảnh Rồng"},
        {40, 8, ""},
        {40, 0, ""},
        {40, -1, ""},
        {201, 4, "3 Xám Cô"},
        {201, 5, "Tứ quý 2"},
        {34, 2, "2 Thùng phá sãnh"},
        {34, 6, "3 Chi Sảnh"},
        {34, 7, ""},
        {251, 1, ""},
        {42, 1, ""},
        {200, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardUtilities::getWinTypeString(c.game, c.code), c.name)
            << c.game << " " << c.code;
}

// Works on the text, not on a number. The sign is not counted as a digit: "-900" gets no separator
// after the minus, and "-1500000" is grouped as 000, 500 and 1.
TEST(JackpotCards, FormatCoinPutsTheSeparatorEveryThreeFromTheRight) {
    EXPECT_EQ(CompoHistoryJackpot::formatCoin("2500"), "2.500");
    EXPECT_EQ(CompoHistoryJackpot::formatCoin("-900"), "-900");
    EXPECT_EQ(CompoHistoryJackpot::formatCoin("-1500000"), "-1.500.000");
    EXPECT_EQ(CompoHistoryJackpot::formatCoin("12500", ","), "12,500");
    EXPECT_EQ(CompoHistoryJackpot::formatCoin(""), "");
}

// Writes pictures for a person to compare; the few checks only make sure that each picture shows
// the intended side of the popup.
TEST_F(JackpotTest, Picture) {
    host->global->gameID = 42;
    host->goToGameScreen();
    auto& j = jackpot();
    j.listRateJackpot = "Tứ quý:10;Thùng phá sảnh:50;Sảnh rồng:100";
    j.show();
    j.setCoin(98765432);
    j.showMessage("An thắng Jackpot 1.500.000");
    // Past the 2.5 s movement, so the picture shows the final amount.
    loop.advance(2600);
    snapshot("jackpot-counter");

    j.listHistoryJackpot =
        json::array({winner("an", 100), winner("binh", 101), winner("chi", 102)});
    j.showHistoryJackpot();
    snapshot("jackpot-kinds");
    // Switches the popup from the kinds to the winners. The choice is not kept: the next
    // showHistoryJackpot() starts on the kinds again.
    tap(*popup().getChildByName("ViewMoreMC"));
    EXPECT_TRUE(popup().showsWinners());
    EXPECT_EQ(popup().getChildByName<runtime::TextField>("lbTitle")->text(), "THẮNG JACKPOT");
    snapshot("jackpot-winners");
    j.showHistoryJackpot();
    EXPECT_FALSE(popup().showsWinners()) << "every opening starts on the kinds";
}

}  // namespace
