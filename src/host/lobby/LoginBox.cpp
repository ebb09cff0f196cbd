/*
 * Builds a column of text fields with a button under it, and turns what was typed into a debug
 * login request. The fields are read when the button is pressed, so nothing typed is kept
 * elsewhere.
 */
#include "host/lobby/LoginBox.h"

#ifndef NDEBUG

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/ServerRequests.h"
#include "host/session/JSONKeys.h"
#include "host/util/Widgets.h"
#include "runtime/core/Settings.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/TextInput.h"
#include "sorv/SorvClient.h"

namespace host {

LoginBox::LoginBox(GameLoader& gameLoader) : gameLoader_(gameLoader) {
    const auto& settings = runtime::Settings::current();
    txtUserId = input(0, "201");
    txtEmail = input(1, settings.text(EMAIL_SETTING));
    txtPassword = input(2, settings.text(PASSWORD_SETTING));
    txtPassword->setDisplayAsPassword(true);
    txtGameId = input(3, "40");
    txtZone = input(4, "VTola");
    btnLogin = widgets::button("LOGIN", 300, 100, [this] { onLogin(); });
    btnLogin->setName("btnLogin");
    // Five fields at 85 units each take rows 0 to 4, so the button starts at 5 * 85 = 425. Another
    // field would have to move it down.
    btnLogin->setY(425);
    addChild(btnLogin);
}

LoginBox::~LoginBox() = default;

std::shared_ptr<runtime::TextInput> LoginBox::input(int index, const std::string& value) {
    auto field = std::make_shared<runtime::TextInput>();
    field->setSize(300, 80);
    // Each field is 80 high, which leaves a gap of 5; index 3 lands at 255.
    field->setY(85.0 * index);
    field->setText(value);
    addChild(field);
    return field;
}

void LoginBox::onLogin() {
    gameLoader_.playSoundClick();
    auto& socket = sorv::SorvClient::getInstance();
    auto& g = *gameLoader_.global;
    // Connects only when a default socket is named and not connected yet.
    if (!socket.defaultSocket.empty() && !socket.isConnected(socket.defaultSocket))
        socket.connectSocket(socket.defaultSocket, g.timeToDelayReconnect);
    // The values stay text, the game id included. The zone is not part of this data and goes as an
    // argument of its own.
    const nlohmann::json loginData = {{JSONKeys::USER_ID, txtUserId->text()},
                                      {JSONKeys::EMAIL, txtEmail->text()},
                                      {JSONKeys::PASSWORD, txtPassword->text()},
                                      {JSONKeys::GAME_ID, txtGameId->text()},
                                      {JSONKeys::ROOM_INFO, g.roomToJoinInfo}};
    gameLoader_.requests()->loginForDebug(txtUserId->text(), txtPassword->text(), txtZone->text(),
                                          loginData);
}

}  // namespace host

#endif
