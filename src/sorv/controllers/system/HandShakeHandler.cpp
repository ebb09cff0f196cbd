#include "sorv/SorvClient.h"
#include "sorv/SorvServerSocket.h"
#include "sorv/controllers/system/SystemHandlers.h"
#include "sorv/keys/JSONKeys.h"

namespace sorv {

void HandShakeHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    const auto& c = message.content;
    if (auto* arrival = client.receivingSocket()) arrival->handshakeAnswered();
    const std::string si = runtime::wire::textOnly(c, JSONKeys::SOCKET_KEY);
    // The server writes one character before the key.
    const std::string key = si.empty() ? si : si.substr(1);

    // A reply naming no registered socket (the client connected by host name, the server
    // reports an address) is about the connection it arrived on.
    auto& registry = client.listSockets();
    auto it = registry.find(key);
    std::shared_ptr<SorvServerSocket> socket;
    if (it != registry.end()) {
        socket = it->second;
    } else if (auto* arrival = client.receivingSocket()) {
        socket = arrival->weak_from_this().lock();
    }

    const auto* rs = runtime::wire::at(c, JSONKeys::RECONNECT_RESULT);
    if (rs && !rs->is_null()) {
        const bool result = runtime::wire::truthy(*rs);
        if (!result && socket) socket->stopReconnect();
        SorvEventData data;
        data.result = result;
        client.raise(SorvServerEvent::RECONNECT, std::move(data));
    }
    if (socket) socket->updateSessionToken(runtime::wire::textOnly(c, JSONKeys::SESSION_TOKEN));
}

}  // namespace sorv
