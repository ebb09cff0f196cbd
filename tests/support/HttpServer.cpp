/*
 * Runs a cpp-httplib server on a loopback port and answers from a table of handlers keyed by path.
 * Each GET or POST goes through Impl::handle, which records a copy of the request, picks the
 * handler under the mutex and runs it with the mutex released. Fixed replies and silent paths are
 * ordinary handlers in the same table. Stopping first wakes the silent handlers and then stops the
 * server thread.
 */
#include "support/HttpServer.h"

#include "ServerThread.h"

#include <strings.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace support {

namespace {

// Compares entry by entry because the header map is ordered by case-sensitive names, so a lookup
// by key would miss "content-type" for "Content-Type". The first match wins when a name repeats.
std::string find(const std::multimap<std::string, std::string>& map, const std::string& key,
                 bool ignoreCase) {
    for (const auto& [k, v] : map)
        if (ignoreCase ? ::strcasecmp(k.c_str(), key.c_str()) == 0 : k == key) return v;
    return "";
}

// Copies what is needed out of the library's request, since the record is kept after the request
// has been answered.
HttpRequest record(const httplib::Request& req) {
    HttpRequest r;
    r.method = req.method;
    r.path = req.path;
    r.body = req.body;
    r.headers.insert(req.headers.begin(), req.headers.end());
    r.params.insert(req.params.begin(), req.params.end());
    for (const auto& [name, part] : req.files)
        r.files.push_back({part.name, part.filename, part.content_type, part.content});
    return r;
}

}  // namespace

std::string HttpRequest::header(const std::string& name) const {
    return find(headers, name, true);
}

std::string HttpRequest::param(const std::string& name) const {
    return find(params, name, false);
}

struct HttpServer::Impl {
    httplib::Server server;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable released;
    // Guarded by mutex and never set back, so a silent path asked after stop() has begun gets its
    // 503 at once.
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<HttpRequest> requests;

    // Declared last, so it is destroyed before the server, the mutex and the tables that requests
    // use.
    standin::ServerThread running;

    void handle(const httplib::Request& req, httplib::Response& res) {
        HttpRequest r = record(req);
        Handler handler;
        {
            // Recording and lookup share one lock, but the handler is copied and run outside it: a
            // silent handler takes this same mutex itself and would hang.
            std::lock_guard lock(mutex);
            requests.push_back(r);
            auto it = handlers.find(r.path);
            if (it != handlers.end()) handler = it->second;
        }
        HttpReply reply;
        if (handler) {
            // Gets the local copy, not the element in requests, which may move when another
            // request makes the vector grow.
            reply = handler(r);
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            res.set_header(name, value);
        res.set_content(reply.body, reply.contentType);
    }
};

HttpServer::HttpServer() : impl_(std::make_unique<Impl>()) {
    auto* impl = impl_.get();
    auto handler = [impl](const httplib::Request& req, httplib::Response& res) {
        impl->handle(req, res);
    };
    // The pattern matches all paths, so unknown ones reach handle too and are recorded before
    // their 404.
    impl->server.Get(".*", handler);
    impl->server.Post(".*", handler);
    impl->running.prepare(impl->server);
    // Binding comes before the start, so the port is known when the constructor returns and a
    // failed bind throws with nothing started.
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    if (impl->port <= 0) throw std::runtime_error("HttpServer: cannot bind 127.0.0.1");
    impl->running.start(impl->server);
}

HttpServer::~HttpServer() {
    stop();
}

int HttpServer::port() const {
    return impl_->port;
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

// Replaces an earlier handler of the path; a request already being handled finishes with the copy
// it took.
void HttpServer::on(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

void HttpServer::reply(const std::string& path, int status, std::string body,
                       std::string contentType) {
    HttpReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    on(path, [reply](const HttpRequest&) { return reply; });
}

void HttpServer::silent(const std::string& path) {
    on(path, [impl = impl_.get()](const HttpRequest&) {
        std::unique_lock lock(impl->mutex);
        // Waiting gives the mutex up, so other requests go on. The condition covers both a stop
        // that came before the wait and a wake-up without cause.
        impl->released.wait(lock, [impl] { return impl->stopping; });
        HttpReply reply;
        reply.status = 503;
        return reply;
    });
}

size_t HttpServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

std::vector<HttpRequest> HttpServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

HttpRequest HttpServer::request(size_t index) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.at(index);
}

void HttpServer::stop() {
    {
        // Set under the mutex so that a handler between testing the flag and falling asleep cannot
        // miss the notification. The wake-up must come before running.stop(), since a silent
        // handler does not return until it is released.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->released.notify_all();
    impl_->running.stop();
}

}  // namespace support
