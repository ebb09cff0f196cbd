#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace sorv {

// One extension command; on the wire {"c": command, "p": content} in a controller-1 message.
struct RequestCommand {
    std::string command;
    nlohmann::json content;

    RequestCommand() = default;
    RequestCommand(std::string command, nlohmann::json content)
        : command(std::move(command)), content(std::move(content)) {}
};

}  // namespace sorv
