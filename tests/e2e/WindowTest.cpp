#include <gtest/gtest.h>

#include "e2e/Desktop.h"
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
    const std::string window = display.findWindow("VTola", 30000ms);
    ASSERT_FALSE(window.empty()) << "the program " << (client.running() ? "runs" : "ended")
                                 << "; its log:\n"
                                 << install.clientLog();
    const std::string geometry = display.xdotool({"getwindowgeometry", window});
    EXPECT_NE(geometry.find("1280x720"), std::string::npos) << geometry;
    auto shot = display.saveScreenshot("window.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);

    client.terminate();  // as the desktop asks a program to end
    EXPECT_EQ(client.waitExit(10000ms), 0) << install.clientLog();
}

}  // namespace
}  // namespace e2e
