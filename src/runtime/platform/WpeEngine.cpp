#include "runtime/platform/WpeEngine.h"

#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"

namespace runtime {

namespace {

// The first of the proxy variables that is set, as curl reads them.
const char* proxyFromEnvironment() {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "http_proxy", "all_proxy", "ALL_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return nullptr;
}

// Proxies as the environment gives them, as for the program's own transfers. Set explicitly so
// that the network process never asks the desktop's settings store, which writes a file into
// the user's cache folder.
void applyProxy(WebKitWebContext* context) {
    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(context);
    const char* proxy = proxyFromEnvironment();
    if (!proxy) {
        webkit_website_data_manager_set_network_proxy_settings(
            data, WEBKIT_NETWORK_PROXY_MODE_NO_PROXY, nullptr);
        return;
    }
    std::vector<std::string> ignore;
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const char* v = std::getenv(name);
        if (!v) continue;
        std::stringstream in(v);
        for (std::string host; std::getline(in, host, ',');)
            if (!host.empty()) ignore.push_back(host);
        break;
    }
    std::vector<const char*> hosts;
    for (const auto& h : ignore)
        hosts.push_back(h.c_str());
    hosts.push_back(nullptr);
    WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(proxy, hosts.data());
    webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM,
                                                           settings);
    webkit_network_proxy_settings_free(settings);
}

void cancelDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
    webkit_download_cancel(download);
}

std::weak_ptr<WpeEngine>& running() {
    static std::weak_ptr<WpeEngine> engine;
    return engine;
}

// Runs GLib's default main context from a loop's I/O polling.
class GlibPump : public IoSource {
  public:
    // Polled by this loop from now on (and no longer by a loop that came before).
    void attach(Loop& loop) {
        if (loop_ == &loop && !alive_.expired()) return;
        if (loop_ && !alive_.expired()) loop_->removeSource(this);
        loop_ = &loop;
        alive_ = loop.aliveToken();
        loop.addSource(this);
    }

    void poll() override {
        GMainContext* main = g_main_context_default();
        for (int i = 0; i < 256 && g_main_context_iteration(main, FALSE); ++i) {
        }
    }

    bool busy() const override {
        return busy_ > 0 || g_main_context_pending(g_main_context_default());
    }

    // The engine's sources have descriptors and timeouts of their own that the loop does not
    // see: looked at often while it runs, and a while after it ended (its processes end).
    double pollWithinMs() const override {
        if (!running().expired()) return 10;
        if (loop_ && !alive_.expired() && loop_->now() - endedAt_ < 10000) return 100;
        return IoSource::pollWithinMs();
    }

    void engineEnded() {
        if (loop_ && !alive_.expired()) endedAt_ = loop_->now();
    }

    int busy_ = 0;

  private:
    Loop* loop_ = nullptr;
    std::weak_ptr<void> alive_;
    double endedAt_ = -1e18;
};

GlibPump& pump() {
    static GlibPump* p = new GlibPump();  // never destroyed: loops may outlive static objects
    return *p;
}

}  // namespace

std::shared_ptr<WpeEngine> WpeEngine::acquire() {
    Loop& loop = Loop::current();
    if (auto engine = running().lock()) {
        // Held past the loop it started on (what a gone loop's tween keeps): its work is run
        // from this loop from now on, or nothing of it would move again.
        pump().attach(loop);
        return engine;
    }
    static const bool backendReady =
        wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    if (!backendReady) {
        log::error("the web view cannot start: WPE's shared-memory backend is missing");
        return nullptr;
    }
    // The engine's processes draw with the software GL driver, whose shader cache would go into
    // the user's cache folder; they take the setting from this process at their start.
    g_setenv("MESA_SHADER_CACHE_DISABLE", "true", FALSE);
    std::shared_ptr<WpeEngine> engine(new WpeEngine());
    engine->context_ = webkit_web_context_new_ephemeral();
    if (!engine->context_) {
        log::error("the web view cannot start: no web context");
        return nullptr;
    }
    // Must be set before the first view of the context exists.
    webkit_web_context_set_sandbox_enabled(engine->context_, TRUE);
    webkit_web_context_set_cache_model(engine->context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    applyProxy(engine->context_);
    g_signal_connect(engine->context_, "download-started", G_CALLBACK(cancelDownload), nullptr);
    pump().attach(loop);
    running() = engine;
    return engine;
}

WpeEngine::~WpeEngine() {
    // The processes end as the pump goes on running what this sets off.
    if (context_) g_object_unref(context_);
    pump().engineEnded();
}

void WpeEngine::holdBusy() {
    ++pump().busy_;
}

void WpeEngine::releaseBusy() {
    if (pump().busy_ > 0) --pump().busy_;
}

}  // namespace runtime
