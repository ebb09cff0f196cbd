// The board password prompt, the tournament countdown and the stand-up question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/board/CompoCountDown.h"
#include "host/board/CompoInputPassword.h"
#include "kit/popups/CompoNotify.h"
#include "host/board/StandUpPopUpMC.h"
#include "kit/events/DataEvent.h"
#include "kit/events/EnterPasswordEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The popups come from the host's shared components after install(), and are worked with taps and
// typed text, or directly through their own methods. Results are read from the named parts of
// their movies, so those names must stay in step with the artwork.
class SmallPopups : public hosttest::HostFixture {
  protected:
    SmallPopups() { install(); }
    runtime::TextField& passwordText(const char* name) {
        return *host->globalComponents->compoInputPassword()
                    ->mainMovie->getChildByName<runtime::TextField>(name);
    }
    // The clock as the player reads it: the digits shown, ":" between minutes and seconds.
    std::string clock() {
        // The digits are read in display order and hidden ones are skipped, so 125 seconds reads
        // "2:05" and not "0002:05".
        auto& movie = *host->globalComponents->compoCountDown()->mainMovie;
        std::string out;
        for (const char* name : {"min1", "min2", "min3", "min4", "sec1", "sec2"}) {
            auto digit = movie.getChildByName<runtime::MovieClip>(name);
            if (std::string(name) == "sec1") out += ":";
            // Frame 1 of a digit shows 0, so the digit is the frame number less one: frame 6 reads
            // as 5.
            if (digit->visible()) out += std::to_string(digit->currentFrame() - 1);
        }
        return out;
    }
};

TEST_F(SmallPopups, PasswordPromptAsksAgainAfterAWrongPassword) {
    std::vector<nlohmann::json> entered;
    // Each confirmed password is collected with its data, so the tests can tell both that OK was
    // accepted and what was sent with it.
    host->addEventListener(kit::EnterPasswordEvent::ENTER_PASSWORD, [&](runtime::Event& e) {
        entered.push_back(static_cast<kit::DataEvent&>(e).data());
    });
    auto prompt = host->globalComponents->compoInputPassword();
    prompt->show(6, 2, "Phòng Vip 1", "Bàn 6");
    EXPECT_TRUE(prompt->visible());
    // The long room name is shortened with dots, while "Tự do" further down fits and stays whole.
    EXPECT_EQ(passwordText("lbRoomName").text(), "Phòng ...");
    EXPECT_EQ(passwordText("lbRoomID").text(), "Bàn 6");
    EXPECT_FALSE(passwordText("lbWrong").visible());

    // OK on an empty field does nothing.
    tap(*prompt->mainMovie->getChildByName("btnOk"));
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(prompt->visible());

    typeInto(passwordText("txtPass"), "sai");
    tap(*prompt->mainMovie->getChildByName("btnOk"));
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0], (nlohmann::json{{"roomId", 6}, {"position", 2}, {"password", "sai"}}));
    // The prompt closes as soon as the password is handed over; it does not wait for an answer.
    EXPECT_FALSE(prompt->visible());
    // Without a game server the host tells the player so; that notice would take the next tap.
    host->globalComponents->compoNotify()->Hide();

    // This call names no room, so the prompt has to remember the one from the last show(). The
    // field is emptied and the error line appears, but "Bàn 6" stays.
    prompt->showWrongPassword();
    EXPECT_TRUE(prompt->visible());
    EXPECT_TRUE(passwordText("lbWrong").visible());
    EXPECT_EQ(passwordText("txtPass").text(), "");
    EXPECT_EQ(passwordText("lbRoomID").text(), "Bàn 6");
    typeInto(passwordText("txtPass"), "dung");
    snapshot("compo_input_password");
    tap(*prompt->mainMovie->getChildByName("btnOk"));
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[1]["password"], "dung");

    prompt->show(7, -1, "Tự do", "Bàn 7");
    EXPECT_EQ(passwordText("lbRoomName").text(), "Tự do");
    tap(*prompt->mainMovie->getChildByName("btnClose"));
    EXPECT_FALSE(prompt->visible());
}

TEST_F(SmallPopups, CountdownShowsTheMinuteDigitsItNeeds) {
    auto countdown = host->globalComponents->compoCountDown();
    // Part seconds are dropped, so 59999 ms shows 0:59, and a negative time shows 0:00. The
    // minutes take as many digits as they need: 60000000 ms is 1000 minutes.
    struct Case {
        int64_t ms;
        const char* shown;
    } cases[] = {{125000, "2:05"},      {605000, "10:05"}, {6000000, "100:00"},
                 {60000000, "1000:00"}, {59999, "0:59"},   {-5000, "0:00"}};
    for (const auto& c : cases) {
        countdown->setTimeText(c.ms);
        EXPECT_EQ(clock(), c.shown) << c.ms;
    }
    // Counting down past 100 minutes drops the leading digit.
    countdown->setTimeText(6000000);
    loop.advance(60000);
    EXPECT_EQ(clock(), "99:00");
    // A new time restarts the rhythm from it.
    loop.advance(500);
    // The clock is half a second into a tick here. If the old rhythm went on, the next tick would
    // come after 500 ms; instead 2:05 still stands after 900 ms and changes at 1000 ms.
    countdown->setTimeText(125000);
    loop.advance(900);
    EXPECT_EQ(clock(), "2:05");
    loop.advance(100);
    EXPECT_EQ(clock(), "2:04");
    // At the end it rests at 0:00.
    countdown->setTimeText(2000);
    // Five seconds pass on a two-second countdown, so the time left must stop at 0 rather than go
    // below it.
    loop.advance(5000);
    EXPECT_EQ(clock(), "0:00");
    EXPECT_EQ(countdown->timeLeft(), 0);
    countdown->setTimeText(605000);
    countdown->setVisible(true);
    snapshot("compo_countdown");
}

TEST_F(SmallPopups, StandUpQuestionChoosesNowOrAfterTheMatch) {
    auto popup = host->globalComponents->standUpPopUp_mc();
    auto now = popup->BackGroundMC->getChildByName("standUp_mc");
    auto after = popup->BackGroundMC->getChildByName("standAfter_mc");
    // Each option has a radio mark and a label that change together: frame 2 when chosen, frame 1
    // when not.
    const auto frame = [&](const std::shared_ptr<runtime::DisplayObject>& option,
                           const char* part) {
        return std::static_pointer_cast<runtime::DisplayObjectContainer>(option)
            ->getChildByName<runtime::MovieClip>(part)
            ->currentFrame();
    };
    EXPECT_FALSE(popup->isDungDayLien());
    popup->setVisible(true);
    tap(*now);
    EXPECT_TRUE(popup->isDungDayLien());
    EXPECT_EQ(frame(now, "rdo"), 2);
    EXPECT_EQ(frame(now, "txt"), 2);
    EXPECT_EQ(frame(after, "rdo"), 1);
    snapshot("standup_popup");
    tap(*after);
    EXPECT_FALSE(popup->isDungDayLien());
    EXPECT_EQ(frame(after, "txt"), 2);
    // "Now" is chosen again first, so that the reset has something to undo; the answer must return
    // to standing up after the match.
    tap(*now);
    popup->resetStateBtn();
    EXPECT_FALSE(popup->isDungDayLien());
    ASSERT_TRUE(popup->dongY_btn());
    ASSERT_TRUE(popup->Hide_btn());
}

}  // namespace
