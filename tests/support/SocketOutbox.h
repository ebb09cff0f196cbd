#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host/api/IOutbox.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"

namespace support {

// What the host's outbox does with a move: the socket client's default socket, if it is open.
struct SocketOutbox : host::IOutbox {
    bool send(const std::string& command, nlohmann::json content) override {
        return sorv::SF::socket && sorv::SF::socket->sendRequestIfConnected(
                                       sorv::RequestCommand(command, std::move(content)));
    }
    void sendExtCommandRequest() override {}
    runtime::ListenerHandle onConnectionClosed(std::function<void()>) override { return {}; }
    void trace(const std::string&) override {}
};

}  // namespace support
