/*
 * Loads one address at a time for each URLLoader by turning the request into a curl easy handle,
 * held in a Transfer, and running it on a curl multi handle shared by the loaders of one loop.
 * load() checks the request, drops the running transfer and calls startTransfer(); the loop then
 * calls CurlDriver::poll(), which moves bytes through onBody() and ends in Transfer::finish(),
 * while time-outs and early failures end in Transfer::fail(). The loader's LoaderState is shared
 * with transfers only through weak pointers, and its self, current and generation fields tell a
 * late transfer whether anyone still wants its events. A transfer must be stopped and released
 * before its final events are raised, because a listener may start another load or destroy the
 * loader.
 */
#include "runtime/net/URLLoader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "runtime/core/GuardedDispatch.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Paths.h"

namespace runtime {

namespace {

std::filesystem::path gPackagedFolder;

// The argument must be an unsigned char: std::isalnum has undefined behaviour for negative values
// other than EOF.
bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9" and a space "%20". keepSlash is for
// file paths, whose separators must survive; form values pass false, which turns "/" into "%2F".
std::string percentEncode(std::string_view text, bool keepSlash) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c) || (keepSlash && c == '/')) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high four bits come first, then the low four; c is unsigned, so both indexes
            // stay within 0 to 15.
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "scheme:" at the start, as RFC 3986 spells it; "" when there is none.
std::string schemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return "";
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
    }
    return lower(std::string_view(url).substr(0, colon));
}

// The address curl gets, or "" when it is not one we load.
std::string resolveAddress(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme == "http" || scheme == "https" || scheme == "file") return url;
    // Any other scheme is refused here, so only scheme-less text goes on to be read as a packaged
    // path.
    if (!scheme.empty() || url.empty()) return "";
    // A packaged file: the path part only, and never outside the packaged folder.
    std::filesystem::path relative(url.substr(0, url.find_first_of("?#")));
    relative = relative.lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return "";
    const auto folder = gPackagedFolder.empty() ? paths::assetsDir() : gPackagedFolder;
    return "file://" + percentEncode((std::filesystem::absolute(folder) / relative).string(), true);
}

// Curl reads a file:// address to its end inside one call: a pipe or a device (/dev/zero)
// would hold the loop for ever. Only regular files are read; an address curl cannot take
// apart is left to curl to refuse.
bool namesSomethingButAFile(const std::string& url) {
    if (schemeOf(url) != "file") return false;
    CURLU* parsed = curl_url();
    bool other = false;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* path = nullptr;
        // The path is decoded before it is looked up, so that "%20" in the address matches a space
        // in the name on disk.
        if (curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK && path) {
            std::error_code ec;
            // A missing file is not a regular file either, so it gives true as well and the load
            // ends as NotFound. The error_code overload keeps a failed lookup from throwing.
            other = !std::filesystem::is_regular_file(path, ec);
        }
        curl_free(path);
    }
    curl_url_cleanup(parsed);
    return other;
}

// Shared by curl's own following and by followedByHand(), so both ways of following stop at the
// same number.
constexpr int kMaxRedirects = 10;

bool hasLineBreak(const std::string& s) {
    // The length 3 is needed because the set itself holds a NUL, which would otherwise end the
    // literal. NUL counts as a break since headers go to curl through c_str(), which would cut the
    // line there.
    return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// Sorts only curl's own failures. An HTTP status such as 404 still arrives as CURLE_OK, because
// curl is not told to fail on it; finish() judges the status itself.
NetError kindOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return NetError::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return NetError::BadAddress;
        case CURLE_FILE_COULDNT_READ_FILE:
        case CURLE_REMOTE_FILE_NOT_FOUND:
            return NetError::NotFound;
        case CURLE_OPERATION_TIMEDOUT:
            return NetError::Timeout;
        default:
            return NetError::Io;
    }
}

void curlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer;
class CurlDriver;

// What a transfer may reach of its loader; the loader pointer is cleared when it goes.
struct LoaderState {
    // Null once the loader is being destroyed. The state can outlive the loader while a transfer
    // holds a locked pointer to it, so check this before each use.
    URLLoader* self = nullptr;
    // The transfer whose outcome the loader waits for; loading() is simply whether this is set. It
    // is the transfer's only lasting owner until the driver takes it in.
    std::shared_ptr<Transfer> current;
    std::string data;
    int status = 0;
    uint64_t generation = 0;  // moves on every load() and close()
};

// One load: the easy handle and everything it points into.
struct Transfer {
    Loop* loop = nullptr;
    // Expires with the loop. Check it before using the raw loop pointer, since a transfer may
    // outlive its loop.
    std::weak_ptr<void> loopAlive;
    std::weak_ptr<LoaderState> owner;
    // While a transfer is in the driver's map the two own each other; stop() breaks that cycle by
    // taking the transfer out.
    std::shared_ptr<CurlDriver> driver;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    // Curl gets a pointer to these bytes, not a copy, so they must not change or move while the
    // transfer runs. The header list and the mime parts are likewise kept here until the transfer
    // goes.
    std::string postFields;
    std::string body;
    // Body size at the last progress event; poll() raises another only when the body has grown
    // since.
    uint64_t reported = 0;
    uint64_t maxBody = 0;
    bool tooLong = false;
    uint32_t timer = 0;
    bool done = false;
    URLRequest request;  // with the address curl was given
    int redirects = 0;   // followed so far by hand

    ~Transfer() {
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    // A timer of 0 means none is pending. The timer callbacks set it to 0 before they call fail(),
    // so an id that has already fired is not cleared again.
    void cancelTimer() {
        if (timer && !loopAlive.expired()) loop->clearTimeout(timer);
        timer = 0;
    }

    // Ends the transfer without an event; the caller may then raise one.
    void stop();
    void finish(CURLcode code);
    void fail(NetError kind, const std::string& text);
    // A redirect that curl was told not to follow: followed here when it stays on the origin.
    bool followedByHand(long status);

    // Does nothing once the loader is gone. It does not ask whether this transfer is still
    // current, since final events are raised after release(); callers that raise twice must check
    // the generation in between.
    template <class E>
    void raise(E& event) {
        auto state = owner.lock();
        if (!state || !state->self) return;
        dispatchGuarded(*state->self, event, "URL loader");
    }

    bool isCurrent() const {
        auto state = owner.lock();
        return state && state->self && state->current.get() == this;
    }

    // Makes loading() false before the final events, so that a listener can call load() at once. A
    // newer transfer in current is left alone. The returned state may be null when the loader has
    // gone.
    std::shared_ptr<LoaderState> release() {
        auto state = owner.lock();
        if (state && state->current.get() == this) state->current.reset();
        return state;
    }
};

// The loop's HTTP driver: one curl multi handle for every loader on that loop, polled with
// the loop's other I/O. Curl never calls back into a loader: events are raised after
// curl_multi_perform returns, so a listener may start, close or destroy loaders freely.
class CurlDriver : public IoSource, public std::enable_shared_from_this<CurlDriver> {
  public:
    explicit CurlDriver(Loop& loop)
        : loop_(&loop), loopAlive_(loop.aliveToken()), multi_(curl_multi_init()) {
        if (!multi_) throw std::runtime_error("curl_multi_init failed");
        loop.addSource(this);
    }

    ~CurlDriver() override {
        for (auto& [easy, t] : transfers_)
            curl_multi_remove_handle(multi_, easy);
        transfers_.clear();
        curl_multi_cleanup(multi_);
        if (!loopAlive_.expired()) loop_->removeSource(this);
        auto& all = drivers();
        // Only an expired entry is erased. A live one belongs to a newer driver that forLoop() has
        // put in this place.
        auto it = all.find(loop_);
        if (it != all.end() && it->second.expired()) all.erase(it);
    }

    static std::shared_ptr<CurlDriver> forLoop(Loop& loop) {
        auto& all = drivers();
        auto it = all.find(&loop);
        if (it != all.end()) {
            auto driver = it->second.lock();
            // A new Loop can have the address of one that has died, so a match on the pointer is
            // not enough; the driver's own loop must still be alive.
            if (driver && !driver->loopAlive_.expired()) return driver;
        }
        auto driver = std::make_shared<CurlDriver>(loop);
        all[&loop] = driver;
        return driver;
    }

    // The map entry keeps the Transfer, and so the buffers curl points into, alive for as long as
    // curl holds the handle. On false nothing has been stored.
    bool add(const std::shared_ptr<Transfer>& t) {
        if (curl_multi_add_handle(multi_, t->easy) != CURLM_OK) return false;
        transfers_[t->easy] = t;
        return true;
    }

    // The caller must hold its own shared_ptr to t, since erasing drops the map's and t.easy is
    // read again afterwards. A transfer that was never added, or is already out, is left
    // untouched, so stop() can be called at any stage.
    void remove(Transfer& t) {
        if (transfers_.erase(t.easy)) curl_multi_remove_handle(multi_, t.easy);
    }

    bool busy() const override { return !transfers_.empty(); }

    void poll() override {
        if (transfers_.empty()) return;
        auto keep = shared_from_this();  // a listener may drop the last loader
        int running = 0;
        curl_multi_perform(multi_, &running);

        // Results are copied out before any finish() runs, because a CURLMsg does not outlive the
        // removal of its handle.
        std::vector<std::pair<CURL*, CURLcode>> ended;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
            if (msg->msg == CURLMSG_DONE) ended.emplace_back(msg->easy_handle, msg->data.result);

        // Progress first, then endings; each listener may change the set of transfers. The
        // snapshot keeps every easy handle alive, so none of the ended ones is reused meanwhile.
        std::vector<std::shared_ptr<Transfer>> snapshot;
        for (auto& [easy, t] : transfers_)
            snapshot.push_back(t);
        for (auto& t : snapshot) {
            if (t->done || t->body.size() == t->reported) continue;
            t->reported = t->body.size();
            curl_off_t total = -1;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // Curl gives -1 when the length is unknown; the event then carries a total of 0.
            ProgressEvent event(ProgressEvent::PROGRESS, t->reported,
                                total > 0 ? static_cast<uint64_t>(total) : 0);
            t->raise(event);
        }
        for (auto [easy, code] : ended) {
            auto it = transfers_.find(easy);
            // A progress listener, or one for a transfer that ended earlier in this loop, may have
            // closed this one.
            if (it == transfers_.end()) continue;
            // This copy keeps the transfer alive through finish(), whose stop() erases the map
            // entry.
            auto t = it->second;
            t->finish(code);
        }
    }

  private:
    static std::map<Loop*, std::weak_ptr<CurlDriver>>& drivers() {
        static std::map<Loop*, std::weak_ptr<CurlDriver>> all;
        return all;
    }

    Loop* loop_;
    std::weak_ptr<void> loopAlive_;
    CURLM* multi_;
    std::map<CURL*, std::shared_ptr<Transfer>> transfers_;
};

void Transfer::stop() {
    done = true;
    cancelTimer();
    if (driver) driver->remove(*this);
}

// Ends a transfer that curl has completed: it leaves the driver first, then either follows a
// redirect or stores the result and raises the status event and one final event.
void Transfer::finish(CURLcode code) {
    if (done) return;
    stop();
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // A transfer that its loader has closed or replaced ends silently. Past this check the state
    // is known to exist, so the result of release() can be used.
    if (!isCurrent()) return;
    if (code == CURLE_OK && followedByHand(status)) return;
    auto state = release();
    state->status = static_cast<int>(status);
    // Set before any event and on errors too, so a listener can read the body of a 404 page.
    // fail() sets neither field, so a load that timed out keeps the empty data and status 0 that
    // load() gave it.
    state->data = std::move(body);
    if (status > 0) {
        // If the load runs as generation 1 and the listener calls close() or load(), the counter
        // becomes 2 and the final event is dropped. Destroying the loader counts too, as its
        // destructor calls close(); the local state pointer keeps the counter readable even then.
        const uint64_t generation = state->generation;
        HTTPStatusEvent event(HTTPStatusEvent::HTTP_STATUS, static_cast<int>(status));
        raise(event);
        // Closed or loading anew from the status listener: this load says no more.
        if (state->generation != generation) return;
    }
    // Comes before the curl code, because onBody() stops curl with a write error that would
    // otherwise be reported without the real reason.
    if (tooLong) {
        IOErrorEvent event(IOErrorEvent::IO_ERROR, NetError::Io,
                           "body longer than " + std::to_string(maxBody) + " bytes");
        raise(event);
    } else if (code != CURLE_OK) {
        IOErrorEvent event(IOErrorEvent::IO_ERROR, kindOf(code), curl_easy_strerror(code));
        raise(event);
    } else if (status >= 400) {
        IOErrorEvent event(IOErrorEvent::IO_ERROR,
                           status == 404 ? NetError::NotFound : NetError::Http,
                           "HTTP status " + std::to_string(status));
        raise(event);
    } else {
        Event event(Event::COMPLETE);
        raise(event);
    }
}

// The way out for time-outs and for failures found before curl starts. It is called from timers,
// whose callbacks hold the transfer while it runs.
void Transfer::fail(NetError kind, const std::string& text) {
    if (done) return;
    stop();
    if (!isCurrent()) return;
    auto state = release();
    IOErrorEvent event(IOErrorEvent::IO_ERROR, kind, text);
    raise(event);
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // A body of exactly maxBody bytes is accepted; the first block that would pass it is dropped
    // whole.
    if (t->body.size() + size * count > t->maxBody) {
        t->tooLong = true;
        return 0;  // curl ends the transfer with a write error
    }
    try {
        t->body.append(data, size * count);
        return size * count;
    } catch (...) {
        // An exception must not travel through curl's C code, so running out of memory is turned
        // into a failed write.
        return 0;  // curl ends the transfer with a write error
    }
}

// Scheme, host and port of an http(s) address; "" when it has none.
std::string originOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string origin;
    // These start as null because a failed step leaves the later ones unset, and curl_free()
    // accepts null.
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
        origin = lower(scheme) + "://" + lower(host) + ":" + port;
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return origin;
}

// Builds and starts one transfer; load() calls it with redirects 0 and followedByHand() with one
// more for each hop. It raises no event itself, so load() can return before a listener hears
// anything.
void startTransfer(const std::shared_ptr<LoaderState>& state, Loop& loop, const URLRequest& request,
                   int redirects) {
    auto t = std::make_shared<Transfer>();
    t->loop = &loop;
    t->loopAlive = loop.aliveToken();
    t->owner = state;
    t->redirects = redirects;
    // Has to be set before the first failSoon(): it keeps the transfer alive until the timer
    // fires, and fail() stays silent for a transfer that is not current.
    state->current = t;
    std::weak_ptr<Transfer> weak = t;

    // Failures found before curl starts still arrive from the loop.
    auto failSoon = [&](NetError kind, std::string text) {
        // The callback holds a weak pointer, so closing the loader meanwhile lets the transfer go
        // and no error is raised.
        t->timer = loop.setTimeout(
            [weak, kind, text] {
                if (auto t = weak.lock()) {
                    t->timer = 0;
                    t->fail(kind, text);
                }
            },
            0);
    };

    std::string url = resolveAddress(request.url);
    if (url.empty()) return failSoon(NetError::BadAddress, "not an address to load");
    if (namesSomethingButAFile(url)) return failSoon(NetError::NotFound, "no such file");
    for (const auto& [name, value] : request.headers)
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value))
            return failSoon(NetError::Io, "request header with a line break or no name");

    t->easy = curl_easy_init();
    if (!t->easy) return failSoon(NetError::Io, "curl_easy_init failed");
    CURL* e = t->easy;
    const bool post = request.method == "POST";
    // A GET has no body for its fields, so they join the query: "?" starts one, "&" extends one
    // that is already there.
    if (!post && !request.form.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + urlEncodeForm(request.form);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    t->request = request;
    // Keeps the final address, query included, because followedByHand() compares origins against
    // it.
    t->request.url = url;
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not redirect us onto the local disk.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Elsewhere, redirects are followed by hand, once their origin is checked.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.allowCrossOriginRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(kMaxRedirects));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    t->maxBody = request.maxBodyBytes;
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    // A raw pointer is enough: the transfer owns the handle and stays in the driver's map while
    // curl may write.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());

    // No "Expect: 100-continue" round trip before a body.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [name, value] : request.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());

    if (post) {
        if (!request.form.empty()) {
            t->postFields = urlEncodeForm(request.form);
        } else if (!request.body.empty() || request.multipart.empty()) {
            // Also taken when none of the three is set, which sends a POST with an empty body.
            t->postFields = request.body;
            if (!request.contentType.empty())
                t->headers =
                    curl_slist_append(t->headers, ("Content-Type: " + request.contentType).c_str());
        }
        if (!request.form.empty() || !request.body.empty() || request.multipart.empty()) {
            // The size is given because a raw body may hold NUL bytes, at which curl would
            // otherwise stop counting.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t->postFields.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postFields.data());
        } else {
            t->mime = curl_mime_init(e);
            for (const auto& part : request.multipart) {
                curl_mimepart* p = curl_mime_addpart(t->mime);
                curl_mime_name(p, part.name.c_str());
                // Curl copies the part's bytes, so the request need not outlive this call.
                curl_mime_data(p, part.value.data(), part.value.size());
                if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
                if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
        }
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    t->timer = loop.setTimeout(
        [weak] {
            if (auto t = weak.lock()) {
                t->timer = 0;
                t->fail(NetError::Timeout, "no answer in time");
            }
        },
        request.timeoutMs);
    t->driver = CurlDriver::forLoop(loop);
    if (!t->driver->add(t)) {
        // failSoon() overwrites the timer id, so the time-out has to be cancelled first or it
        // could no longer be cleared.
        t->cancelTimer();
        failSoon(NetError::Io, "curl_multi_add_handle failed");
    }
}

// Returns true when the response has been dealt with, by a new transfer or by a refusal already
// raised, and false when finish() should report it as it stands. finish() has called stop() by
// then, so the old handle is out of the driver.
bool Transfer::followedByHand(long status) {
    if (request.allowCrossOriginRedirects) return false;
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308)
        return false;
    char* location = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    // A redirect status without a target is reported like any other response; being below 400, it
    // ends in COMPLETE.
    if (!location) return false;
    URLRequest next = request;
    // Copied into the new request, since the text belongs to the easy handle. Curl has already
    // made a relative target absolute.
    next.url = location;
    const auto refuse = [this](const char* why) {
        // Released first, as in finish(), so that the error listener finds the loader idle.
        release();
        IOErrorEvent event(IOErrorEvent::IO_ERROR, NetError::Io, why);
        raise(event);
        return true;
    };
    const std::string from = originOf(request.url);
    if (from.empty() || originOf(next.url) != from)
        return refuse("redirect to another origin refused");
    // The first transfer counts 0, so ten hops are followed and the transfer numbered 10 refuses
    // the next.
    if (redirects >= kMaxRedirects) return refuse("too many redirects");
    // As curl follows: 303, and 301 or 302 after a POST, go on as a GET without a body.
    if (status == 303 || (next.method == "POST" && (status == 301 || status == 302))) {
        next.method = "GET";
        next.body.clear();
        next.contentType.clear();
        next.multipart.clear();
        next.form.clear();
    }
    if (next.method == "GET") next.form.clear();  // already in the address given
    auto state = owner.lock();
    if (!state) return true;
    // Replaces current without moving the generation on, so the whole chain stays one load and
    // loading() remains true. The redirect's own body goes with the old transfer.
    startTransfer(state, *loop, next, redirects + 1);
    return true;
}

}  // namespace

std::string urlEncodeComponent(std::string_view text) {
    return percentEncode(text, false);
}

std::string urlEncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += urlEncodeComponent(name);
        out.push_back('=');
        out += urlEncodeComponent(value);
    }
    return out;
}

// Adds nothing to LoaderState; it exists because Impl is private to URLLoader and the helpers
// above could not name it.
struct URLLoader::Impl : LoaderState {};

URLLoader::URLLoader() : impl_(std::make_shared<Impl>()) {
    impl_->self = this;
}

URLLoader::~URLLoader() {
    // Cleared before close(), so that nothing still holding the state can raise an event on a
    // loader that is being destroyed.
    impl_->self = nullptr;
    close();
}

void URLLoader::setPackagedFolder(const std::filesystem::path& folder) {
    // Shared by all loaders and read when a transfer starts, so running loads are not affected.
    gPackagedFolder = folder;
}

void URLLoader::load(const URLRequest& request) {
    // The checks throw before close(), so a bad request leaves a running load as it was.
    if (request.method != "GET" && request.method != "POST")
        throw std::invalid_argument("URLLoader: method must be GET or POST, not " + request.method);
    // Written as a negation so that NaN is refused as well; isfinite() then refuses infinity.
    if (!(request.timeoutMs > 0) || !std::isfinite(request.timeoutMs))
        throw std::invalid_argument("URLLoader: time-out must be a positive number of ms");
    Loop& loop = Loop::current();
    close();
    curlGlobalInit();
    impl_->data.clear();
    impl_->status = 0;
    startTransfer(impl_, loop, request, 0);
}

void URLLoader::close() {
    // Moves on even when nothing is loading: inside a status listener current is already empty,
    // and this counter alone tells finish() to raise no more.
    ++impl_->generation;
    // Moving out empties current before stop() runs, and the local pointer keeps the transfer
    // alive until stop() is done. The data and status of an earlier load stay readable.
    if (auto t = std::move(impl_->current)) t->stop();
}

bool URLLoader::loading() const {
    return impl_->current != nullptr;
}

const std::string& URLLoader::data() const {
    return impl_->data;
}

int URLLoader::status() const {
    return impl_->status;
}

}  // namespace runtime
