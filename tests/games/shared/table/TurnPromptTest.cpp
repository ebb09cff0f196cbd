// The line that tells the player what the turn asks and what happened without him.
#include <gtest/gtest.h>

#include "games/shared/table/TurnPrompt.h"
#include "support/LayoutCheck.h"
#include "support/StageFixture.h"

namespace {

class TurnPromptTest : public support::StageFixture {
  protected:
    // The prompt's initializer runs before this body, so there is already an object to add to the
    // stage.
    TurnPromptTest() : StageFixture(1280, 720) { stage->addChild(prompt); }
    std::shared_ptr<games::TurnPrompt> prompt = std::make_shared<games::TurnPrompt>();
};

TEST_F(TurnPromptTest, ANoticeShowsForAWhileThenTheQuestionAgain) {
    EXPECT_FALSE(prompt->visible());
    prompt->ask("Đến lượt bạn: chọn bài để đánh");
    EXPECT_TRUE(prompt->visible());
    prompt->tell(games::TurnPrompt::TIME_RAN_OUT);
    EXPECT_EQ(prompt->shown(), games::TurnPrompt::TIME_RAN_OUT);
    // A question asked while the notice shows waits for it.
    prompt->ask("Đến lượt bạn: bốc hoặc ăn");
    EXPECT_EQ(prompt->shown(), games::TurnPrompt::TIME_RAN_OUT);
    // Ten past the notice's time, so it has run out; the question that comes up is the later one,
    // not the one asked first.
    loop.advance(games::TurnPrompt::TELL_MS + 10);
    EXPECT_EQ(prompt->shown(), "Đến lượt bạn: bốc hoặc ăn");
    prompt->clear();
    EXPECT_FALSE(prompt->visible());
    // clear() dropped the question as well: when this notice runs out there is nothing to go back
    // to, and the prompt hides.
    prompt->tell("Lá này không ăn được");
    loop.advance(games::TurnPrompt::TELL_MS + 10);
    EXPECT_FALSE(prompt->visible());
}

TEST_F(TurnPromptTest, ALongReasonFitsWhole) {
    prompt->ask("Lá đang chọn không tạo được chắn hay cạ với lá trên bàn, không ăn được");
    // What textsFit() finds is read from faults() afterwards, and the list is printed when it is
    // not empty.
    support::LayoutCheck check(*stage);
    check.piece("prompt", prompt).textsFit();
    EXPECT_TRUE(check.faults().empty()) << ::testing::PrintToString(check.faults());
}

}  // namespace
