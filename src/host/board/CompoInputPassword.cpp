/*
 * Prompts for a board's password and turns a press of btnOk into a bubbling event with the room
 * id, the position and the typed text. show() keeps its target in the public fields, so
 * showWrongPassword() can open the prompt again without being told the board. Both empty the
 * password field, and they differ in the label lbWrong.
 */
#include "host/board/CompoInputPassword.h"

#include "kit/events/EnterPasswordEvent.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextUnits.h"

namespace host {

CompoInputPassword::CompoInputPassword()
    : mainMovie(runtime::ClipLibrary::create("CompoInputPassMC")) {
    mainMovie->setName("CompoInputPassMC");
    addChild(mainMovie);
    addWeakEventListener(*mainMovie->getChildByName("btnClose"), runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) { hide(); });
    addWeakEventListener(*mainMovie->getChildByName("btnOk"), runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) { onOk(); });
    setVisible(false);
}

CompoInputPassword::~CompoInputPassword() = default;

runtime::TextField& CompoInputPassword::field(const char* name) const {
    // The name must belong to a text field of the clip, since the result is dereferenced at once.
    return *mainMovie->getChildByName<runtime::TextField>(name);
}

void CompoInputPassword::show(double roomID, int32_t pos, const std::string& roomname,
                              const std::string& boardname) {
    setVisible(true);
    field("lbWrong").setVisible(false);
    roomId = roomID;
    position = pos;
    roomName = roomname;
    boardName = boardname;
    // Length is counted in UTF-16 units, not in the bytes of the string: "Phong 12" has 8, so its
    // first 6 are kept and it shows as "Phong ...". A name of exactly 6 stays whole.
    field("lbRoomName")
        .setText(runtime::utf16::length(roomname) > 6
                     ? std::string(runtime::utf16::prefix(roomname, 6)) + "..."
                     : roomname);
    field("lbRoomID").setText(boardname);
    field("txtPass").setText("");
}

void CompoInputPassword::showWrongPassword() {
    setVisible(true);
    field("txtPass").setText("");
    field("lbWrong").setVisible(true);
}

void CompoInputPassword::hide() {
    setVisible(false);
}

void CompoInputPassword::onOk() {
    const std::string password = field("txtPass").text();
    // An empty field sends nothing and leaves the prompt open.
    if (password.empty()) return;
    kit::EnterPasswordEvent event(kit::EnterPasswordEvent::ENTER_PASSWORD,
                                  {{"roomId", runtime::wire::fromNumber(roomId)},
                                   {"position", position},
                                   {"password", password}},
                                  true);
    dispatchEvent(event);
    hide();
}

}  // namespace host
