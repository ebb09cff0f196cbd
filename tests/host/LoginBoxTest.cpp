/*
 * Exercises the debug login form against a test server, in builds where NDEBUG is not defined. One
 * test reads the fields' starting values, one compares the login frame with the typed values, and
 * one clicks before any connection is open. The last two read what the server recorded, so each
 * waits for a number of frames before looking at them.
 */
#ifndef NDEBUG

#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "host/lobby/LoginBox.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/TextInput.h"

namespace {

using nlohmann::json;

class DebugLogin : public hosttest::SessionFixture {};

TEST_F(DebugLogin, HoldsNoBuiltInAccountAndMasksThePassword) {
    host::LoginBox box(*host);
    EXPECT_EQ(box.txtUserId->text(), "201");
    EXPECT_EQ(box.txtEmail->text(), "");
    EXPECT_EQ(box.txtPassword->text(), "");
    EXPECT_TRUE(box.txtPassword->displayAsPassword());
    EXPECT_EQ(box.txtGameId->text(), "40");
    EXPECT_EQ(box.txtZone->text(), "VTola");
    EXPECT_EQ(box.txtPassword->y(), 170);
    EXPECT_EQ(box.btnLogin->y(), 425);

    // A developer's own settings file may prefill them.
    runtime::Settings::current().set(host::LoginBox::EMAIL_SETTING, "dev@test.vn");
    runtime::Settings::current().set(host::LoginBox::PASSWORD_SETTING, "AB-CD");
    // A second box is built after the settings are stored, because the expectations are about what
    // construction puts in the fields.
    host::LoginBox prefilled(*host);
    EXPECT_EQ(prefilled.txtEmail->text(), "dev@test.vn");
    EXPECT_EQ(prefilled.txtPassword->text(), "AB-CD");
}

TEST_F(DebugLogin, SendsTheTypedValuesAsTheyAre) {
    connectAndLogin();
    host::LoginBox box(*host);
    box.txtUserId->setText("7");
    box.txtEmail->setText("dev@test.vn");
    box.txtPassword->setText("AB-CD");
    // A game id that is not a number goes out as the same string, under gid.
    box.txtGameId->setText("x");
    box.onLogin();
    ASSERT_TRUE(waitFrames(0, 3));
    const auto login = server.frames(0).back();
    EXPECT_EQ(login.requestId, 1);
    EXPECT_EQ(login.content, (json{{"un", "7"}, {"pw", "AB-CD"}, {"zn", "VTola"},
                                   {"ld", {{"uid", "7"}, {"em", "dev@test.vn"}, {"pass", "AB-CD"},
                                           {"gid", "x"}, {"ri", json::object()}}}}));
}

TEST_F(DebugLogin, AClickWhileNotConnectedStartsTheConnection) {
    server.answerHandshakes("tok");
    sorv::SorvClient::getInstance().defaultSocket = key();
    host->global->socketKey = key();
    // The box starts with 201 as its user id, so finding 1001 in the frame tells the session's
    // login from the click's.
    host->global->myUserId = 1001;
    host::LoginBox box(*host);
    box.onLogin();  // dropped: the socket is not open yet
    ASSERT_TRUE(waitFrames(0, 2));
    // The session's own login followed the connection.
    EXPECT_EQ(server.frames(0).at(0).content.at("un"), "1001");
}

}  // namespace

#endif
