#include <gtest/gtest.h>

#include <memory>

#include "e2e/Desktop.h"
#include "e2e/Player.h"

namespace e2e {
namespace {

// The program beside its stand-ins in a window of its own, and the person logged in.
class Playing : public ::testing::Test {
  protected:
    // Pictures and logs are named with the prefix: cases running side by side keep their own.
    void logIn(const std::string& prefix) {
        ASSERT_TRUE(display.ready()) << "Xvfb did not start";
        install = std::make_unique<Installation>(display, prefix);
        ASSERT_TRUE(install->startStandins()) << "a stand-in did not start";
        client = &install->startClient();
        const std::string window = display.findWindow("VTola", 60000ms);
        ASSERT_FALSE(window.empty()) << "the program " << (client->running() ? "runs" : "ended")
                                     << "; its log:\n"
                                     << install->clientLog();
        person = std::make_unique<Player>(display, window, prefix);
        ASSERT_TRUE(person->logIn("tester", "123456")) << install->clientLog();
    }
    void endsWell() {
        EXPECT_EQ(install->clientLog().find("[vtola error]"), std::string::npos) << install->clientLog();
        EXPECT_TRUE(client->running()) << install->clientLog();
    }

    VirtualDisplay display;
    std::unique_ptr<Installation> install;
    Process* client = nullptr;
    std::unique_ptr<Player> person;
};

// A person's evening: log in to the stand-in, open Tiến lên, sit at a board of computer
// players and play a whole match to its result, then the next one, all through the window.
TEST_F(Playing, AMatchOfTienLenFromTheLoginScreenToItsResultAndTheNextDeal) {
    ASSERT_NO_FATAL_FAILURE(logIn("match-"));
    ASSERT_TRUE(person->openTienLen()) << install->clientLog();
    ASSERT_TRUE(person->joinAndSit()) << install->clientLog();
    int moves = 0;
    ASSERT_TRUE(person->playMatch(180s, &moves)) << install->clientLog();
    EXPECT_GT(moves, 0) << "the person never had a turn";
    ASSERT_TRUE(person->openResult()) << install->clientLog();

    ASSERT_TRUE(person->closeResult()) << install->clientLog();

    // The next match deals to the seat again, and the person has a turn in it.
    ASSERT_TRUE(person->waitNextDeal(60s)) << install->clientLog();
    EXPECT_TRUE(person->playMatch(60s, &moves, 1)) << install->clientLog();
    EXPECT_EQ(moves, 1) << "the person had no turn in the next match";

    endsWell();
}

// Mậu binh the same way: sit at a board of computer players, arrange the dealt hand (a drag that
// swaps two cards, the sort, the chi swap, the submit), watch the reveal to the match's result
// button, then arrange the next match's hand.
TEST_F(Playing, AMatchOfMauBinhFromTheLoginScreenToItsResultAndTheNextDeal) {
    ASSERT_NO_FATAL_FAILURE(logIn("binh-"));
    ASSERT_TRUE(person->openMauBinh()) << install->clientLog();
    ASSERT_TRUE(person->joinAndSit()) << install->clientLog();
    ASSERT_TRUE(person->arrangeMauBinh(120s)) << install->clientLog();
    ASSERT_TRUE(person->watchMauBinhReveal(120s)) << install->clientLog();

    // The next match deals to the seat again and is arranged and submitted as well.
    ASSERT_TRUE(person->arrangeMauBinh(90s)) << install->clientLog();

    endsWell();
}

}  // namespace
}  // namespace e2e
