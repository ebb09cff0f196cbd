/*
 * Turns a failure kind into a short fixed text that the caller need not free.
 */
#include "runtime/net/NetEvents.h"

namespace runtime {

const char* toString(NetError kind) {
    switch (kind) {
        case NetError::Refused:
            return "refused";
        case NetError::NotFound:
            return "not found";
        case NetError::Timeout:
            return "time-out";
        case NetError::BadAddress:
            return "bad address";
        case NetError::Http:
            return "HTTP error";
        case NetError::Io:
            return "I/O error";
    }
    // Reached only by a value outside the listed kinds.
    return "I/O error";
}

}  // namespace runtime
