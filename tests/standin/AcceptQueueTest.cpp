// The loopback HTTP servers queue a burst of connections whole. On a busy machine their
// listening thread comes late to its accepts; a connection past the queue is dropped by the
// kernel and tried again by its client only a second later, then three, then seven.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <filesystem>

#include "WebStandin.h"
#include "support/HttpServer.h"

namespace {

// How many connections the kernel queues for accepts on the port's listening socket of this
// process (0 when it has none there).
unsigned acceptQueueOn(int port) {
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port)
            continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening)
            continue;
        // Of a listening socket the kernel reports the queue's bound in this field.
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0) return info.tcpi_sacked;
    }
    return 0;
}

}  // namespace

TEST(AcceptQueue, TheWebStandInAndTheTestsHttpServerQueueABurstOfConnections) {
    standin::WebStandin::Options options;
    options.dataDir = std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
    standin::WebStandin web(options);
    support::HttpServer http;
    // A menu's pictures and commands at once, from several clients, with room to spare.
    EXPECT_GE(acceptQueueOn(web.port()), 512u);
    EXPECT_GE(acceptQueueOn(http.port()), 512u);
}
