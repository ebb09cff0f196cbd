/*
 * Turns a received application message into a RECEIVE_EXTENSION_DATA event, with the command name
 * taken from "c" and the body from "p". Without a "p", the event's content keeps its default
 * value.
 */
#include "sorv/controllers/ExtensionController.h"

#include "runtime/net/WireValue.h"
#include "sorv/SorvClient.h"

namespace sorv {

ExtensionController::ExtensionController() : client_(SorvClient::getInstance()) {}

void ExtensionController::handleMessage(Message& message) {
    SorvEventData data;
    data.command.command = runtime::wire::textOnly(message.content, "c");
    if (message.content.is_object()) {
        // The body can be large: moved, not copied.
        if (auto p = message.content.find("p"); p != message.content.end())
            data.command.content = std::move(*p);
    }
    client_.raise(SorvServerEvent::RECEIVE_EXTENSION_DATA, std::move(data));
}

}  // namespace sorv
