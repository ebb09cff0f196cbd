#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Event.h"

namespace runtime {

// Why a transfer or a connection failed.
enum class NetError {
    Refused,     // nobody listens there
    NotFound,    // HTTP 404, or a file:// path that does not exist
    Timeout,     // no answer within the time-out
    BadAddress,  // unparsable address, unknown scheme, unresolvable host
    Http,        // another HTTP status of 400 or more
    Io,          // anything else on the way (reset, TLS failure, read error)
};

const char* toString(NetError kind);

class IOErrorEvent : public EventOf<IOErrorEvent> {
  public:
    static constexpr const char* IO_ERROR = "ioError";
    IOErrorEvent(std::string type, NetError kind, std::string text)
        : EventOf(std::move(type)), kind(kind), text(std::move(text)) {}
    NetError kind;
    std::string text;  // developer's description, never shown to a player
};

// Refusal for reasons of access. The desktop never raises it, but listeners may exist.
class SecurityErrorEvent : public EventOf<SecurityErrorEvent> {
  public:
    static constexpr const char* SECURITY_ERROR = "securityError";
    SecurityErrorEvent(std::string type, std::string text)
        : EventOf(std::move(type)), text(std::move(text)) {}
    std::string text;
};

class ProgressEvent : public EventOf<ProgressEvent> {
  public:
    static constexpr const char* PROGRESS = "progress";
    ProgressEvent(std::string type, uint64_t loaded, uint64_t total)
        : EventOf(std::move(type)), bytesLoaded(loaded), bytesTotal(total) {}
    uint64_t bytesLoaded;
    uint64_t bytesTotal;  // 0 when unknown
};

class HTTPStatusEvent : public EventOf<HTTPStatusEvent> {
  public:
    static constexpr const char* HTTP_STATUS = "httpStatus";
    HTTPStatusEvent(std::string type, int status) : EventOf(std::move(type)), status(status) {}
    int status;
};

}  // namespace runtime
