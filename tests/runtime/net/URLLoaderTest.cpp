/*
 * Drives URLLoader against a local HTTP server and a temporary folder of packaged files, and
 * checks the exact order of the events it raises. The fixture's run() attaches a Probe, starts the
 * load, and turns the loop until the last recorded event is an end: "complete" or an "error:"
 * text. Tests that close, time out or destroy a loader hold their own Probe and drive the loop by
 * hand. The server lives as long as one test, so request counts and request(n) indexes depend on
 * the order of the loads before them.
 */
#include "runtime/net/URLLoader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Loop.h"
#include "support/HttpServer.h"
#include "support/TcpServer.h"
#include "support/TempDir.h"

using runtime::Event;
using runtime::HTTPStatusEvent;
using runtime::IOErrorEvent;
using runtime::Loop;
using runtime::ProgressEvent;
using runtime::URLLoader;
using runtime::URLRequest;

namespace {

// Records what a loader raised, in order; progress only by its last figures.
struct Probe {
    // The listeners capture this, so a probe must stay at one address while it listens; that is
    // why run() keeps it as a local and returns a copy of its events.
    explicit Probe(URLLoader& l) {
        listeners +=
            l.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
        listeners += l.addEventListener<HTTPStatusEvent>(
            HTTPStatusEvent::HTTP_STATUS,
            [this](auto& e) { events.push_back("status:" + std::to_string(e.status)); });
        listeners +=
            l.addEventListener<IOErrorEvent>(IOErrorEvent::IO_ERROR, [this](IOErrorEvent& e) {
                events.push_back(std::string("error:") + runtime::toString(e.kind));
            });
        listeners +=
            l.addEventListener<ProgressEvent>(ProgressEvent::PROGRESS, [this](ProgressEvent& e) {
                // Progress stays out of the events list because the number of chunks is not fixed,
                // and the tests compare that list exactly.
                ++progressEvents;
                loaded = e.bytesLoaded;
                total = e.bytesTotal;
            });
    }
    // Looks at the last event alone, and rfind(..., 0) == 0 means "starts with". After
    // "status:404" the load is still running; after "error:not found" it has ended.
    bool ended() const {
        return !events.empty() &&
               (events.back() == "complete" || events.back().rfind("error:", 0) == 0);
    }
    runtime::ListenerGroup listeners;  // a probe may go before its loader
    std::vector<std::string> events;
    int progressEvents = 0;
    uint64_t loaded = 0, total = 0;
};

struct URLLoaderTest : ::testing::Test {
    // With the manual clock, time passes through loop.advance(), so a test can let 60000 ms go by
    // without waiting for them.
    Loop loop{Loop::ClockMode::Manual};
    support::HttpServer server;
    support::TempDir packaged;

    // The packaged folder is set on the class, not on one loader, so it would carry over into the
    // next test if the destructor did not clear it.
    URLLoaderTest() { URLLoader::setPackagedFolder(packaged.path()); }
    ~URLLoaderTest() override { URLLoader::setPackagedFolder({}); }

    URLRequest get(const std::string& path) {
        URLRequest r;
        r.url = server.url(path);
        return r;
    }

    // Loads and waits for the end; the events raised.
    std::vector<std::string> run(URLLoader& loader, const URLRequest& request) {
        // The probe listens for this one load, so a loader can go through run() several times and
        // each result holds just its own events.
        Probe probe(loader);
        loader.load(request);
        // Holds for addresses that are refused at once too: "error:bad address" has to come later,
        // from the loop, so a caller can still add listeners after load().
        EXPECT_TRUE(probe.events.empty()) << "never raised from inside load()";
        EXPECT_TRUE(loop.runUntil([&] { return probe.ended(); })) << request.url;
        return probe.events;
    }

    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before a load starts. A name with a folder in it needs that folder made first.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(packaged / name, std::ios::binary) << bytes;
    }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(URLLoaderTest, GetsTextWithItsStatusAndSendsRequestHeaders) {
    server.reply("/hello", 200, "Xin chào");
    URLLoader loader;
    // The reply is registered for "/hello" while the request adds "?0.5", so the query plays no
    // part in finding the reply.
    URLRequest request = get("/hello?0.5");
    request.headers = {{"DeviceInfo", "{\"os\":\"Linux\",\"name\":\"máy\"}"}};
    EXPECT_EQ(run(loader, request), (Events{"status:200", "complete"}));
    EXPECT_EQ(loader.data(), "Xin chào");
    EXPECT_EQ(loader.status(), 200);
    EXPECT_FALSE(loader.loading());
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.request(0).method, "GET");
    EXPECT_EQ(server.request(0).header("DeviceInfo"), "{\"os\":\"Linux\",\"name\":\"máy\"}");
}

TEST_F(URLLoaderTest, GetsBytesWholeWithProgress) {
    // The pattern repeats after 251 bytes, which does not divide the usual block sizes: a lost
    // block of 4096 bytes would shift what follows by 80 and fail the comparison. It also brings
    // in zero bytes and bytes above 127.
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes.push_back(static_cast<char>(i % 251));
    server.reply("/pic", 200, bytes, "image/png");
    URLLoader loader;
    Probe probe(loader);
    loader.load(get("/pic"));
    ASSERT_TRUE(loop.runUntil([&] { return probe.ended(); }));
    EXPECT_EQ(probe.events.back(), "complete");
    EXPECT_EQ(loader.data(), bytes);
    EXPECT_GE(probe.progressEvents, 1);
    EXPECT_EQ(probe.loaded, bytes.size());
    EXPECT_EQ(probe.total, bytes.size());
}

TEST_F(URLLoaderTest, PostedFormFieldsArriveIntact) {
    server.reply("/api", 200, "ok");
    URLLoader loader;
    URLRequest request = get("/api");
    request.method = "POST";
    // Unescaped, these values would change the form: "a&b=c" would split into user=a and b=c,
    // "%41" would turn into "A" and "+" into a blank. The count of 3 parameters below catches such
    // a split.
    request.form = {{"user", "a&b=c"}, {"sign", "x=y&z=%41+"}, {"tên", "Nguyễn Văn A"}};
    EXPECT_EQ(run(loader, request), (Events{"status:200", "complete"}));
    const auto seen = server.request(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.params.size(), 3u);
    EXPECT_EQ(seen.param("user"), "a&b=c");
    EXPECT_EQ(seen.param("sign"), "x=y&z=%41+");
    EXPECT_EQ(seen.param("tên"), "Nguyễn Văn A");
}

TEST_F(URLLoaderTest, RedirectsStayOnTheOriginUnlessCrossingIsAllowed) {
    support::HttpServer other;
    other.reply("/api", 200, "elsewhere");
    // Makes a handler that answers with one fixed redirect. Status and target are captured by
    // value because the handler runs long after this call has returned.
    const auto redirect = [](int status, std::string to) {
        return [status, to](const support::HttpRequest&) {
            support::HttpReply r;
            r.status = status;
            r.headers = {{"Location", to}};
            return r;
        };
    };
    server.on("/elsewhere", redirect(307, other.url("/api")));
    // This target and the https one below keep the server's own port, so the refusal has to come
    // from the host name or the scheme: either one makes another origin.
    server.on("/by-name", redirect(302, "http://localhost:" + std::to_string(server.port()) + "/"));
    server.on("/to-https",
              redirect(301, "https://127.0.0.1:" + std::to_string(server.port()) + "/"));
    server.on("/hop", redirect(307, "/final"));
    server.on("/see-other", redirect(303, "/final"));
    server.on("/loop", redirect(302, "/loop"));
    server.reply("/final", 200, "here");

    URLRequest signed_ = get("/elsewhere");
    signed_.method = "POST";
    signed_.form = {{"nick", "an"}, {"sign", "abc"}};
    signed_.headers = {{"DeviceInfo", "Linux|1|Linux|Linux"}};
    for (const char* path : {"/by-name", "/to-https"}) {
        URLLoader loader;
        EXPECT_EQ(run(loader, get(path)), (Events{"error:I/O error"})) << path;
    }
    {
        // A 307 asks for the same POST to be sent again, here with the signed fields and the
        // DeviceInfo header. The refusal must therefore come before the other server is contacted,
        // not after its answer.
        URLLoader loader;
        EXPECT_EQ(run(loader, signed_), (Events{"error:I/O error"}));
        EXPECT_EQ(other.requestCount(), 0u) << "nothing of the request left its origin";
    }
    {
        URLLoader loader;  // on the origin: followed, a 307 keeping the POST and its fields
        URLRequest hop = signed_;
        hop.url = server.url("/hop");
        EXPECT_EQ(run(loader, hop), (Events{"status:200", "complete"}));
        EXPECT_EQ(loader.data(), "here");
        // Each followed redirect costs the server two requests, so the final one is found by
        // counting from the end. The listeners hear just the final status: "status:200" with no
        // "status:307" before it.
        const auto last = server.request(server.requestCount() - 1);
        EXPECT_EQ(last.method, "POST");
        EXPECT_EQ(last.param("sign"), "abc");
        // A 303 differs from the 307 above: the POST is followed by a plain GET.
        hop.url = server.url("/see-other");
        EXPECT_EQ(run(loader, hop), (Events{"status:200", "complete"}));
        EXPECT_EQ(server.request(server.requestCount() - 1).method, "GET");
        // The target is on the origin, so the origin rule does not stop it; the loader has to give
        // up by itself instead of going round for ever.
        EXPECT_EQ(run(loader, get("/loop")), (Events{"error:I/O error"}));
    }
    {
        URLLoader loader;  // a picture may go where the server sends it
        URLRequest picture = get("/elsewhere");
        picture.allowCrossOriginRedirects = true;
        EXPECT_EQ(run(loader, picture), (Events{"status:200", "complete"}));
        EXPECT_EQ(loader.data(), "elsewhere");
    }
}

TEST_F(URLLoaderTest, PostsRawAndMultipartBodies) {
    server.reply("/up", 200, "ok");
    URLLoader loader;
    URLRequest raw = get("/up");
    raw.method = "POST";
    raw.body = "{\"cmd\":2}";
    raw.contentType = "application/json";
    EXPECT_EQ(run(loader, raw).back(), "complete");
    EXPECT_EQ(server.request(0).body, "{\"cmd\":2}");
    EXPECT_EQ(server.request(0).header("Content-Type"), "application/json");

    URLRequest multi = get("/up");
    multi.method = "POST";
    // The part with an empty file name and type is a plain field, the other a file. The explicit
    // length 6 keeps the zero byte and the one after it, which a plain C string would cut off.
    multi.multipart = {{"id", "42", "", ""},
                       {"avatar", std::string("\x89PNG\0\1", 6), "me.png", "image/png"}};
    EXPECT_EQ(run(loader, multi).back(), "complete");
    const auto files = server.request(1).files;
    ASSERT_EQ(files.size(), 2u);
    // Parts are told apart by name, so the test does not depend on the order in which the server
    // lists them.
    for (const auto& f : files) {
        if (f.name == "id") {
            EXPECT_EQ(f.content, "42");
        } else {
            EXPECT_EQ(f.name, "avatar");
            EXPECT_EQ(f.fileName, "me.png");
            EXPECT_EQ(f.contentType, "image/png");
            EXPECT_EQ(f.content, std::string("\x89PNG\0\1", 6));
        }
    }
}

TEST_F(URLLoaderTest, FailuresAreErrorEvents) {
    server.reply("/gone", 404, "no such page");
    server.reply("/broken", 500, "oops");
    const std::string refused = "http://127.0.0.1:" + std::to_string(support::unusedPort()) + "/";
    writeFile("secret.txt", "outside");
    const auto pipe = packaged / "pipe";  // reading it would wait for a writer for ever
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // An HTTP failure raises its status first and then the error; with no HTTP answer there is
    // just the error. "sub/../../secret.txt" goes down one folder and up two, which ends outside
    // the packaged folder and is refused as an address. "%7A" is "z", so the last case names
    // /dev/zero again and shows that the check looks at the decoded path.
    const struct {
        std::string url;
        Events events;
    } cases[] = {
        {server.url("/gone"), {"status:404", "error:not found"}},
        {server.url("/broken"), {"status:500", "error:HTTP error"}},
        {refused, {"error:refused"}},
        {"", {"error:bad address"}},
        {"http://", {"error:bad address"}},
        {"ftp://127.0.0.1/file", {"error:bad address"}},
        {"javascript:alert(1)", {"error:bad address"}},
        {"../secret.txt", {"error:bad address"}},
        {"sub/../../secret.txt", {"error:bad address"}},
        {"/etc/hostname", {"error:bad address"}},
        {"missing.txt", {"error:not found"}},
        {"pipe", {"error:not found"}},
        {"file://" + pipe.string(), {"error:not found"}},
        {"file:///dev/zero", {"error:not found"}},
        {"file:///dev/%7Aero", {"error:not found"}},
    };
    for (const auto& c : cases) {
        URLLoader loader;
        URLRequest request;
        request.url = c.url;
        EXPECT_EQ(run(loader, request), c.events) << "'" << c.url << "'";
        EXPECT_FALSE(loader.loading());
    }

    URLLoader loader;
    URLRequest injected = get("/gone");
    injected.headers = {{"DeviceInfo", "x\r\nX-Admin: 1"}};
    // The server has seen just /gone and /broken so far, hence the count of 2 below: the refused
    // case went to another port and the rest were no HTTP requests.
    EXPECT_EQ(run(loader, injected), Events{"error:I/O error"});
    EXPECT_EQ(server.requestCount(), 2u) << "a header with a line break is never sent";

    server.reply("/long", 200, std::string(5000, 'x'));
    URLRequest capped = get("/long");
    // The limit is inclusive: 5000 bytes fail against 4096, after the status has already been
    // raised, and pass against exactly 5000.
    capped.maxBodyBytes = 4096;
    EXPECT_EQ(run(loader, capped), (Events{"status:200", "error:I/O error"}));
    capped.maxBodyBytes = 5000;
    EXPECT_EQ(run(loader, capped).back(), "complete");
}

TEST_F(URLLoaderTest, SilentServerEndsAtTheTimeOutOnTheLoopClock) {
    server.silent("/slow");
    URLLoader loader;
    Probe probe(loader);
    URLRequest request = get("/slow");
    request.timeoutMs = 2000;
    loader.load(request);
    // The request must have reached the server before the clock moves, so that the time-out
    // measures the silence and not the connecting.
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 1; }));
    loop.advance(1999);
    EXPECT_TRUE(probe.events.empty());
    // 1999 + 2 = 2001 ms crosses the limit of 2000. The error must be raised within advance()
    // itself, as the loop is not run again before the check.
    loop.advance(2);
    EXPECT_EQ(probe.events, Events{"error:time-out"});
    EXPECT_FALSE(loader.loading());
}

TEST_F(URLLoaderTest, LoadsPackagedAndFileAddresses) {
    writeFile("config4.txt", "cấu hình");
    std::filesystem::create_directory(packaged / "thư mục");
    writeFile("thư mục/a b.xml", "<a/>");
    URLLoader loader;
    const struct {
        std::string url;
        std::string body;
    } cases[] = {
        {"config4.txt", "cấu hình"},
        {"config4.txt?0.123456", "cấu hình"},
        {"./thư mục/../config4.txt", "cấu hình"},
        {"thư mục/a b.xml", "<a/>"},
        {"file://" + (packaged / "config4.txt").string(), "cấu hình"},
    };
    for (const auto& c : cases) {
        URLRequest request;
        request.url = c.url;
        EXPECT_EQ(run(loader, request), Events{"complete"}) << c.url;
        EXPECT_EQ(loader.data(), c.body) << c.url;
        EXPECT_EQ(loader.status(), 0);
    }
    URLRequest missing;
    missing.url = "file://" + (packaged / "none.txt").string();
    EXPECT_EQ(run(loader, missing), Events{"error:not found"});
}

TEST_F(URLLoaderTest, CloseAndDestructionStopATransferSilently) {
    server.silent("/slow");
    URLLoader loader;
    Probe probe(loader);
    loader.load(get("/slow"));
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(loader.loading());
    loader.close();
    EXPECT_FALSE(loader.loading());
    // Gives a leftover timer or a late answer the chance to raise something after close().
    loop.advance(60000);
    EXPECT_TRUE(probe.events.empty());

    // Closed from its status listener: the load ends there.
    server.reply("/next", 200, "next");
    {
        URLLoader early;
        Probe seen(early);
        early.addEventListener(HTTPStatusEvent::HTTP_STATUS, [&](Event&) { early.close(); });
        early.load(get("/next"));
        ASSERT_TRUE(loop.runUntil([&] { return !seen.events.empty(); }));
        loop.advance(60000);
        EXPECT_EQ(seen.events, Events{"status:200"});
    }

    // A new load on the same loader after a close, started from a listener of another one.
    URLLoader first;
    // The loader closed above is loaded again from inside another loader's dispatch. Its probe is
    // still attached and still empty, so what it records now belongs to the new load.
    first.addEventListener(Event::COMPLETE, [&](Event&) { loader.load(get("/next")); });
    first.load(get("/next"));
    ASSERT_TRUE(loop.runUntil([&] { return probe.ended(); }));
    EXPECT_EQ(probe.events.back(), "complete");
    EXPECT_EQ(loader.data(), "next");

    auto doomed = std::make_unique<URLLoader>();
    doomed->load(get("/slow"));
    // Fifth request of this test: /slow, then /next for early, first and loader, and now /slow for
    // doomed.
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 5; }));
    doomed.reset();
    // A callback left behind by the destroyed loader would run during this advance.
    loop.advance(60000);

    // A listener may destroy its own loader.
    auto self = std::make_unique<URLLoader>();
    bool done = false;
    self->addEventListener(Event::COMPLETE, [&](Event&) {
        // done is written after the reset, so the running listener has to outlive the loader that
        // held it.
        self.reset();
        done = true;
    });
    self->load(get("/next"));
    ASSERT_TRUE(loop.runUntil([&] { return done; }));
}
