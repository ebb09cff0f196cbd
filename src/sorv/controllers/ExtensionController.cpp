#include "sorv/controllers/ExtensionController.h"

#include "sorv/SorvClient.h"
#include "sorv/utils/WireValue.h"

namespace sorv {

ExtensionController::ExtensionController() : client_(SorvClient::getInstance()) {}

void ExtensionController::handleMessage(const Message& message) {
    const auto* p = wire::at(message.content, "p");
    SorvEventData data;
    data.command = RequestCommand(wire::text(message.content, "c"), p ? *p : nullptr);
    client_.raise(SorvServerEvent::RECEIVE_EXTENSION_DATA, std::move(data));
}

}  // namespace sorv
