#include <gtest/gtest.h>

#include <thread>

#include "e2e/Desktop.h"
#include "e2e/Player.h"

namespace e2e {
namespace {

TEST(Explore, XiTo) {
    LoggedInProgram program("xito-", "tester", "123456", GameScreens::xiTo());
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.closeNotices()) << install.clientLog();
    program.display.saveScreenshot("xito-explore-menu.png");
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinAndSit()) << install.clientLog();
    ASSERT_TRUE(person.topUpStack()) << install.clientLog();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        program.display.saveScreenshot("xito-explore-" + std::to_string(i) + ".png");
    }
}

}  // namespace
}  // namespace e2e
