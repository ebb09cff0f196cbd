#include <gtest/gtest.h>
#include <signal.h>

#include "e2e/Desktop.h"
#include "e2e/Player.h"
#include "runtime/display/BitmapData.h"

namespace e2e {
namespace {

// The real program in a real window under a virtual X server, against the stand-ins.
class Desktop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(display.ready()) << "Xvfb did not start";
        ASSERT_TRUE(install.startStandins()) << "a stand-in did not start";
    }
    VirtualDisplay display;
    Installation install{display, "window-"};
};

TEST_F(Desktop, TheWindowOpensOnTheDesignGridAndTheProgramEndsCleanlyWhenAskedTo) {
    Process& client = install.startClient();
    const std::string window = display.findWindow("VTola", WINDOW_START);
    ASSERT_FALSE(window.empty()) << display.windowMissed(client, "VTola") << "\nits log:\n"
                                 << install.clientLog();
    const std::string geometry = display.xdotool({"getwindowgeometry", window});
    EXPECT_NE(geometry.find("1280x720"), std::string::npos) << geometry;
    auto shot = display.saveScreenshot("window.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);

    client.terminate();  // as the desktop asks a program to end
    EXPECT_EQ(client.waitExit(ANSWER), 0) << install.clientLog();
}

// A person clicks a field and types at once, while the program is still busy (loading the game
// host after the login screen, or just slow): the keys arrive together with the click that gives
// the field the focus, and none of them may be lost.
TEST_F(Desktop, KeysTypedRightAfterAClickReachTheFieldThoughTheProgramReadsThemTogether) {
    Process& client = install.startClient();
    const std::string window = display.findWindow("VTola", WINDOW_START);
    ASSERT_FALSE(window.empty()) << display.windowMissed(client, "VTola") << "\nits log:\n"
                                 << install.clientLog();
    Player person(display, window, "window-");
    ASSERT_TRUE(person.openLoginForm()) << install.clientLog();

    // Held still, the program reads the clicks and the keys all at once when it goes on.
    kill(client.pid(), SIGSTOP);
    person.fillLogin("tester", "123456");
    kill(client.pid(), SIGCONT);
    // Logged in: past the greeting notices, the menu (not "fill in the nick and password").
    EXPECT_TRUE(person.closeNotices()) << install.clientLog();
}

TEST_F(Desktop, AResizedWindowShowsTheWholeStageScaledWithBarsAndTakesClicksWhereItShows) {
    Process& client = install.startClient();
    const std::string window = display.findWindow("VTola", WINDOW_START);
    ASSERT_FALSE(window.empty()) << display.windowMissed(client, "VTola") << "\nits log:\n"
                                 << install.clientLog();
    Player person(display, window, "window-");
    ASSERT_TRUE(person.waitScreen(Player::loginScreen, 60s, "login"));

    // Narrower than the stage: three quarters of its size, bars above and below.
    display.xdotool({"windowsize", window, "960", "720"});
    constexpr double scale = 0.75, top = 90;
    auto mapped = [&](Area a) {
        return Area{int(a.x * scale), int(a.y * scale + top), int(a.width * scale),
                    int(a.height * scale)};
    };
    constexpr uint32_t LOGIN_GREEN = 0x2E7D32, BLACK = 0x000000;
    const Area button = mapped({870, 395, 300, 25});
    const bool scaled = waitFor(
        [&] {
            const Screen s = person.look();
            return s.count(button, LOGIN_GREEN) >= 3000 * scale * scale * 0.9 &&
                   s.count({0, 0, 960, 88}, BLACK) == 960 * 88 &&
                   s.count({0, 632, 960, 88}, BLACK) == 960 * 88;
        },
        ANSWER);
    display.saveScreenshot("window-resized.png");
    ASSERT_TRUE(scaled) << "the whole login screen, three quarters of its size, between bars";

    // "ĐĂNG NHẬP" where it shows now opens the login form, drawn at that scale too.
    display.click(window, int(1020 * scale), int(390 * scale + top));
    const Area fields = mapped({400, 250, 480, 40});
    EXPECT_TRUE(waitFor(
        [&] { return person.look().count(fields, 0xFFFFFF) >= 15000 * scale * scale * 0.9; }, ANSWER));
    display.saveScreenshot("window-resized-form.png");
}

}  // namespace
}  // namespace e2e
