#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/NetEvents.h"

namespace runtime {

// One part of a multipart/form-data body.
struct FormPart {
    std::string name;
    std::string value;        // text, or the file's bytes
    std::string fileName;     // non-empty: sent as a file part
    std::string contentType;  // optional, for file parts
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct URLRequest {
    // http, https or file:// address; a relative path is a packaged file under assets/ (its
    // "?" query, such as a cache-buster, is ignored; a path leaving assets/ is a bad address).
    std::string url;
    std::string method = "GET";  // "GET" or "POST"
    std::vector<std::pair<std::string, std::string>> headers;
    // Header names and values must not hold line breaks (the load fails with an I/O error).
    // POST body: form fields (sent application/x-www-form-urlencoded, each name and value
    // percent-encoded whole), or a raw body with its content type, or multipart parts.
    FormFields form;
    std::string body;
    std::string contentType;
    std::vector<FormPart> multipart;  // first of the three that is set wins
    double timeoutMs = 30000;         // on the loop's clock
    // A longer body ends the load with an I/O error: a hostile server cannot fill the memory.
    uint64_t maxBodyBytes = uint64_t{64} << 20;
    // Redirects are followed (up to 10, http and https only) to the request's own origin
    // (scheme, host and port); one elsewhere, https to http included, ends the load with an
    // I/O error, so nothing a request carries goes to another server. Set for downloads of
    // public files, such as pictures, that may follow any http(s) redirect.
    bool allowCrossOriginRedirects = false;
};

// Percent-encodes one form value or name (RFC 3986 unreserved characters kept).
std::string urlEncodeComponent(std::string_view text);
// "a=1&b=2" with every name and value encoded whole.
std::string urlEncodeForm(const FormFields& fields);

// Loads one address at a time through the loop's HTTP driver; a new load() drops the running
// one. Events always come from the loop, never from inside load(); listeners may destroy the
// loader. GET with form fields sends them as the query.
// Events: Event::COMPLETE (data() holds the body), ProgressEvent::PROGRESS, HTTPStatusEvent,
// IOErrorEvent (refused, 404 and other statuses >= 400, time-out, bad address, I/O). Exactly one
// of COMPLETE or IO_ERROR ends every load() that is not closed first.
class URLLoader : public EventDispatcher {
  public:
    URLLoader();
    ~URLLoader() override;

    void load(const URLRequest& request);
    // Cancels a running load; no further event.
    void close();
    bool loading() const;

    const std::string& data() const;  // the body, as bytes (text is UTF-8)
    int status() const;               // HTTP status of the last load, 0 for file:// or none

    // Where relative addresses are looked up; empty restores paths::assetsDir(). For tests.
    static void setPackagedFolder(const std::filesystem::path& folder);

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace runtime
