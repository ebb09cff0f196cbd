/*
 * Checks the dialog shown after a match: how a result text becomes rows, which style a game gets,
 * whose names are hidden and where the dialog stands in the window. A test takes the dialog from
 * the host's components, sets ResultData and sometimes NickName, and calls ParseDataMatchResult to
 * build the list. Child counts include the fillers as well as the players' rows. Where a test
 * picks a game, it sets the game id before fetching the dialog, because the style follows from it.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/MatchResult.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/PushButton.h"

namespace {

class ResultDialog : public hosttest::HostFixture {
  protected:
    ResultDialog() { install(); }
    std::shared_ptr<host::CompoMatchResult> dialog() {
        return host->globalComponents->compoMatchResult();
    }
    // Fetches the dialog on each call, so it follows whichever one the components hold at that
    // moment.
    const runtime::DisplayObjectContainer& rows() { return *dialog()->mainMovie->listContent(); }
    std::shared_ptr<runtime::DisplayObjectContainer> row(int i) {
        // The cast is not checked at run time, so i must be the index of a player's row and not of
        // a filler.
        return std::static_pointer_cast<runtime::DisplayObjectContainer>(rows().getChildAt(i));
    }
    std::string name(int i) { return row(i)->getChildByName<runtime::TextField>("lbName")->text(); }
    // Records are split by semicolons and their fields by commas: name, amount, then a title that
    // may hold markup. Bob's title is left blank.
    const std::string text = "Ann,15000,<b>Nhất</b>;Bob,-15000,";
};

TEST_F(ResultDialog, KeepsItsTextAcrossHideAndShowAndShowsNothingWithoutOne) {
    auto d = dialog();
    d->Show();
    EXPECT_TRUE(d->visible());
    EXPECT_EQ(rows().numChildren(), 0);
    d->ResultData = text;
    d->NickName = "Bob";
    d->ParseDataMatchResult();
    EXPECT_EQ(rows().numChildren(), 5);  // two rows, three fillers
    runtime::MouseEvent click(runtime::MouseEvent::CLICK, true);
    d->mainMovie->closeButton()->dispatchEvent(click);
    EXPECT_FALSE(d->visible());
    EXPECT_EQ(rows().numChildren(), 0);
    // Closing emptied the list but kept ResultData, so Show builds the same five children again
    // without another call to ParseDataMatchResult.
    d->Show();
    EXPECT_EQ(rows().numChildren(), 5);
    EXPECT_EQ(name(1), "2. Bob ");
    // The "do not show again" box, unticked when the dialog is made.
    EXPECT_FALSE(d->isNotDisplayAgain());
    d->setIsNotDisplayAgain(true);
    EXPECT_TRUE(d->isNotDisplayAgain());
}

TEST_F(ResultDialog, TheStyleFollowsTheGameWithItsFillersAndCards) {
    struct Case {
        int gameId;
        int style;
        const char* text;
        int children;  // rows and fillers
        int cards;     // drawn in the first row's strip
    } cases[] = {
        {40, host::CompoMatchResult::RESULT_STYLE_2ROW, "Ann,1,;Bob,-1,", 5, 0},
        {42, host::CompoMatchResult::RESULT_STYLE_1ROW, "Ann,1,;Bob,-1,", 3, 0},
        {200, host::CompoMatchResult::RESULT_STYLE_HaveListCard, "Ann,1,,0^5^49;Bob,-1,,0^5", 5, 3},
        {40, host::CompoMatchResult::RESULT_STYLE_2ROW, "A,1,;B,1,;C,1,;D,1,;E,1,;F,1,", 6, 0},
    };
    // Two players get three fillers in the two-row and card styles, giving 5 children, and one
    // filler in the one-row style, giving 3. Six players need none. Card ids are joined by ^, so
    // 0^5^49 draws three cards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameId);
        host->global->gameID = c.gameId;
        auto d = dialog();
        EXPECT_EQ(d->resultStyle(), c.style);
        d->ResultData = c.text;
        d->ParseDataMatchResult();
        ASSERT_EQ(rows().numChildren(), c.children);
        const auto strip = row(0)->getChildByName<runtime::DisplayObjectContainer>("listCardMC");
        // A row without a strip counts as no cards, which lets the styles with and without strips
        // share one check.
        EXPECT_EQ(strip ? strip->numChildren() : 0, c.cards);
        if (c.style == host::CompoMatchResult::RESULT_STYLE_1ROW) {
            const auto filler = rows().getChildAt(rows().numChildren() - 1);
            EXPECT_FALSE(filler->visible());
            EXPECT_EQ(filler->y(), 500);
        }
        if (c.style == host::CompoMatchResult::RESULT_STYLE_HaveListCard) {
            const auto second = row(1)->getChildByName<runtime::DisplayObjectContainer>("listCardMC");
            EXPECT_EQ(second->numChildren(), 0);  // fewer than three ids draw nothing
        }
    }
}

TEST_F(ResultDialog, AHiddenNameStageHidesEveryNameButTheOwn) {
    auto room = board(5, "Giai", {{"rti", 5}});
    enter(room, 1001, 1, {}, true);
    host->global->tourId = 1;
    // Asserted before the dialog is filled, because the replaced name below is only expected while
    // this stage is on.
    ASSERT_TRUE(host->global->isVongGiauMat());
    auto d = dialog();
    d->ResultData = text;
    d->NickName = "Bob";
    d->ParseDataMatchResult();
    // Ann is not the NickName, so her name is replaced while her place number stays; Bob still
    // reads his own.
    EXPECT_EQ(name(0), "1. Tivon");
    EXPECT_EQ(name(1), "2. Bob ");
}

// Six rows with their cards fit the list unscrolled, each hand between its name and coin; the
// dialog is placed by its frame and shows whole, where the empty one does.
TEST_F(ResultDialog, ADialogOfSixRowsWithCardsStaysWholeInTheWindow) {
    host->global->gameID = 200;
    auto d = dialog();
    const double top = d->y();
    d->ResultData = "A,1,,0^5^9;B,1,,1^6^10;C,1,,2^7^11;D,1,,3^8^12;E,1,,4^9^13;F,1,,5^10^14";
    d->ParseDataMatchResult();
    EXPECT_LE(rows().height(), host::MatchResult::LIST_HEIGHT);
    d = dialog();  // as "Kết quả" reads it again to show it
    d->Show();
    EXPECT_EQ(d->y(), top);
    const auto frame = d->mainMovie->localToGlobal({0, 0});
    EXPECT_GE(frame.y, 0);
    // FRAME_HEIGHT is in the dialog's own units, so it is multiplied by the scale before being
    // added to a stage coordinate.
    EXPECT_LE(frame.y + host::MatchResult::FRAME_HEIGHT * d->scaleY(), stage->stageHeight());
}

}  // namespace
