#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace support {

// One part of a multipart/form-data request.
struct HttpFilePart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

// A request as the server saw it.
struct HttpRequest {
    std::string method;
    std::string path;  // without the query
    std::string body;
    std::multimap<std::string, std::string> headers;  // names as sent
    // Query and application/x-www-form-urlencoded fields, decoded; by name, then in order.
    std::multimap<std::string, std::string> params;
    std::vector<HttpFilePart> files;  // multipart parts

    std::string header(const std::string& name) const;  // case-insensitive; "" when absent
    std::string param(const std::string& name) const;   // "" when absent
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
};

// A loopback HTTP server (cpp-httplib) on a free port of 127.0.0.1, run by threads of its own.
// Paths are matched exactly (the query aside); any other path is answered 404. Every request
// is recorded before it is handled, so a test can wait for it through loop.runUntil. All calls
// are thread-safe.
class HttpServer {
  public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();  // stops

    int port() const;
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "/") const;

    // Handles GET and POST on the path; the handler runs on a server thread.
    void on(const std::string& path, Handler handler);
    void reply(const std::string& path, int status, std::string body,
               std::string contentType = "text/plain; charset=utf-8");
    // Requests there get no answer until the server stops.
    void silent(const std::string& path);

    size_t requestCount() const;
    std::vector<HttpRequest> requests() const;
    HttpRequest request(size_t index) const;  // throws std::out_of_range

    // Releases silent requests, stops listening and joins the threads. Called by the destructor.
    void stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace support
