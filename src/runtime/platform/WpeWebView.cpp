// The web view on WPE WebKit: the page renders off-screen into shared memory (premultiplied
// ARGB), and each frame is copied into a picture that the stage draws above its display tree.
#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <cstring>

#include "runtime/core/Guarded.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageOverlay.h"
#include "runtime/platform/WebView.h"
#include "runtime/platform/WpeEngine.h"

namespace runtime {

namespace {

// Microseconds since an arbitrary start, cut to 32 bits of milliseconds: 5000000 becomes 5000. The
// count wraps to 0 after about 49.7 days, so only differences between event times mean anything.
uint32_t nowMs() {
    return uint32_t(g_get_monotonic_time() / 1000);
}

// The runtime's key codes of keys that type no text, as the engine's key symbols.
uint32_t keySymbol(uint32_t keyCode) {
    // A key missing from this table gives 0, which overlayKey takes as "send nothing". Adding a
    // key that also types text would make the page receive it twice, once from overlayKey and once
    // from overlayText.
    switch (keyCode) {
        case Keyboard::BACKSPACE:
            return 0xff08;
        case Keyboard::TAB:
            return 0xff09;
        case Keyboard::ENTER:
            return 0xff0d;
        case Keyboard::SHIFT:
            return 0xffe1;
        case Keyboard::CONTROL:
            return 0xffe3;
        case Keyboard::ALTERNATE:
            return 0xffe9;
        case Keyboard::PAGE_UP:
            return 0xff55;
        case Keyboard::PAGE_DOWN:
            return 0xff56;
        case Keyboard::END:
            return 0xff57;
        case Keyboard::HOME:
            return 0xff50;
        case Keyboard::LEFT:
            return 0xff51;
        case Keyboard::UP:
            return 0xff52;
        case Keyboard::RIGHT:
            return 0xff53;
        case Keyboard::DOWN:
            return 0xff54;
        case Keyboard::DELETE:
            return 0xffff;
        default:
            return 0;  // letters, digits and the space come as text
    }
}

// The code points of a UTF-8 text; a broken sequence is skipped.
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> out;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        // The two values stand for an invalid sequence and one cut short by the end of the text.
        // Only one byte is skipped, so reading picks up again at the next valid character: the
        // bytes "a", 0xFF, "b" give the code points of "a" and "b".
        if (c == gunichar(-1) || c == gunichar(-2)) {
            ++p;
            continue;
        }
        out.push_back(c);
        p = g_utf8_next_char(p);
    }
    return out;
}

// "%XX" sequences decoded as a browser does for a script address; any other "%" stays.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%41%2" becomes "A%2". The output is not
        // decoded again: "%2541" becomes "%41", since the index has already moved past "%25" when
        // "41" is read.
        if (text[i] == '%' && i + 2 < text.size() && g_ascii_isxdigit(text[i + 1]) &&
            g_ascii_isxdigit(text[i + 2])) {
            out += char(g_ascii_xdigit_value(text[i + 1]) * 16 + g_ascii_xdigit_value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Kinds of answer a page frame shows; anything else would be a download. Decided here so the
// engine never starts its media framework to ask, which writes a cache into the user's folder.
bool showable(const char* mime) {
    // A missing type becomes the empty text and is refused. The two rfind calls look at position 0
    // only, so they are prefix tests; the other types must match exactly.
    const std::string type = mime ? mime : "";
    return type.rfind("text/", 0) == 0 || type.rfind("image/", 0) == 0 ||
           type == "application/xhtml+xml" || type == "application/xml" ||
           type == "application/json";
}

// Addresses the engine shows a page from; it refuses any other (a store's scheme, a page
// command), and only the page's own refusal is reported, as a load error.
bool showsPages(const std::string& uri) {
    // An address without a scheme yields null here, and so matches nothing in the list. The
    // returned text belongs to the caller and is freed once copied.
    gchar* scheme = g_uri_parse_scheme(uri.c_str());
    const std::string s = scheme ? scheme : "";
    g_free(scheme);
    for (const char* known : {"http", "https", "about", "data", "blob", "file"})
        if (g_ascii_strcasecmp(s.c_str(), known) == 0) return true;
    return false;
}

// The address of the page that asks for a navigation, as the engine sends it along.
std::string referrerOf(WebKitURIRequest* request) {
    // A request that is not HTTP may carry no headers at all; that and a missing header both give
    // an empty text.
    SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(request);
    const char* referrer = headers ? soup_message_headers_get_one(headers, "Referer") : nullptr;
    return referrer ? referrer : "";
}

// The array's size counts the closing zero, so 11 characters are compared, in any letter case.
// loadURL cuts off the same 11 characters to get the script, so the two must change together.
bool isJavascriptUrl(const std::string& url) {
    static const char prefix[] = "javascript:";
    return url.size() >= sizeof prefix - 1 &&
           g_ascii_strncasecmp(url.c_str(), prefix, sizeof prefix - 1) == 0;
}

// A frame copied from the engine's buffer: premultiplied to straight alpha, which the
// renderer's pictures hold. Pages are opaque almost everywhere, so that pixel is copied as is.
void copyFrame(BitmapData& into, const uint8_t* data, int width, int height, int stride) {
    // The engine may still deliver a frame of the former size after setViewPort has put in a new
    // picture, so only the area common to both is written.
    const int w = std::min(width, into.width());
    const int h = std::min(height, into.height());
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and may exceed four times the width, while the picture's rows
        // follow each other without a gap and are counted in pixels.
        const auto* src = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        uint32_t* dst = into.pixels() + size_t(y) * into.width();
        for (int x = 0; x < w; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            if (a == 0xFF) {
                dst[x] = p;
            } else if (a == 0) {
                // Full transparency has no colour to recover, and the division below would be by
                // zero.
                dst[x] = 0;
            } else {
                // Each channel is divided by the alpha: 0x80400000 has alpha 128 and red 64, 64 *
                // 255 / 128 is 127, and the pixel becomes 0x807F0000. The cap at 255 keeps a
                // channel larger than its alpha from spilling into the neighbouring bits.
                const uint32_t r = std::min<uint32_t>(((p >> 16) & 0xFF) * 255 / a, 255);
                const uint32_t g = std::min<uint32_t>(((p >> 8) & 0xFF) * 255 / a, 255);
                const uint32_t b = std::min<uint32_t>((p & 0xFF) * 255 / a, 255);
                dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    into.markChanged();
}

// Declared ahead because FrameSink points to the view, and the view in turn holds a FrameSink.
class WpeWebView;

// What the engine's buffer callbacks reach; outlives the view while the engine still holds
// the backend (a script call in flight keeps the engine's view alive).
struct FrameSink {
    // Null once the view is destroyed; onShmBuffer then drops the picture but still answers the
    // engine.
    WpeWebView* owner = nullptr;
    wpe_view_backend_exportable_fdo* exportable = nullptr;
};

// Joins three parties: the engine, which calls in through signals and the sink's buffer callback;
// the stage, which passes input in and takes the picture out; and the program, which loads pages
// and runs scripts. It must be owned by a shared_ptr, because the signal handlers and runScript
// call shared_from_this and weak_from_this. Nothing but destruction may follow a start() that
// returned false, as the other methods use the backend, the view and the picture unchecked.
class WpeWebView final : public WebView,
                         public StageOverlay,
                         public std::enable_shared_from_this<WpeWebView> {
  public:
    explicit WpeWebView(std::shared_ptr<WpeEngine> engine) : engine_(std::move(engine)) {}

    // False when the engine made no view.
    bool start() {
        // Only the shared memory callback is filled in, so frames reach the program as plain
        // pixels and not as GPU images.
        static const wpe_view_backend_exportable_fdo_client client = {
            nullptr, nullptr, &WpeWebView::onShmBuffer, nullptr, nullptr};
        // The sink has to exist before the exportable, which takes it as callback data, so its own
        // pointer to the exportable is filled in afterwards. The size of 1 by 1 matches the first
        // picture; setViewPort later changes both together.
        sink_ = new FrameSink{this, nullptr};
        sink_->exportable = wpe_view_backend_exportable_fdo_create(&client, sink_, 1, 1);
        if (!sink_->exportable) {
            // No backend wrapper owns the sink yet, so it is deleted by hand here. Once the
            // wrapper below exists, its callback is the one that frees it.
            delete sink_;
            sink_ = nullptr;
            return false;
        }
        backend_ = wpe_view_backend_exportable_fdo_get_view_backend(sink_->exportable);
        // The wrapper takes over the exportable and the sink, and its callback destroys both when
        // the engine lets go of the backend, which can be after this object is gone. The
        // exportable goes first, as it still refers to the sink.
        WebKitWebViewBackend* backend = webkit_web_view_backend_new(
            backend_,
            [](gpointer data) {
                auto* sink = static_cast<FrameSink*>(data);
                wpe_view_backend_exportable_fdo_destroy(sink->exportable);
                delete sink;
            },
            sink_);
        view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend,
                                             "web-context", engine_->context(), nullptr));
        if (!view_) return false;
        WebKitSettings* settings = webkit_web_view_get_settings(view_);
        webkit_settings_set_enable_developer_extras(settings, FALSE);
        webkit_settings_set_enable_page_cache(settings, FALSE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
        // The portal's pages play nothing; without media the engine leaves its media
        // framework (and the cache that writes) alone.
        webkit_settings_set_enable_media(settings, FALSE);
        webkit_settings_set_enable_webaudio(settings, FALSE);
        webkit_settings_set_enable_mediasource(settings, FALSE);
        webkit_settings_set_enable_media_stream(settings, FALSE);
        // The handlers receive a bare pointer that holds no reference, which is why the destructor
        // has to disconnect them.
        g_signal_connect(view_, "decide-policy", G_CALLBACK(&WpeWebView::onDecidePolicy), this);
        g_signal_connect(view_, "load-changed", G_CALLBACK(&WpeWebView::onLoadChanged), this);
        g_signal_connect(view_, "load-failed", G_CALLBACK(&WpeWebView::onLoadFailed), this);
        // One cancellable serves every script call of this view, so the destructor ends them all
        // at once.
        cancellable_ = g_cancellable_new();
        picture_ = std::make_shared<BitmapData>(1, 1, false, 0xFFFFFFFF);
        return true;
    }

    // The order matters. The stage holds a bare pointer, so it is told first, and a load in
    // progress gives back its hold on the loop. Cancelled scripts still reach onScriptDone, which
    // gives back their own holds.
    ~WpeWebView() override {
        if (auto stage = stage_.lock()) stage->removeOverlay(this);
        setLoading(false);
        if (cancellable_) {
            g_cancellable_cancel(cancellable_);
            g_object_unref(cancellable_);
        }
        // Must come before the view is released: dropping the last reference frees the backend and
        // the sink with it, and this write would then touch freed memory.
        if (sink_) sink_->owner = nullptr;
        if (view_) {
            // Disconnected before the load is stopped, because stopping can raise load signals,
            // and shared_from_this throws in a handler once the object is being destroyed.
            g_signal_handlers_disconnect_by_data(view_, this);
            webkit_web_view_stop_loading(view_);
            g_object_unref(view_);
        }
    }

    Rectangle viewPort() const override { return viewPort_; }

    void setViewPort(const Rectangle& rect) override {
        viewPort_ = rect;
        // Fractions are cut off and an empty rectangle still gets one pixel: 300.7 by 0 becomes
        // 300 by 1.
        const int w = std::max(1, int(rect.width));
        const int h = std::max(1, int(rect.height));
        // A view that only moves keeps its picture and costs the engine no new layout.
        if (w == picture_->width() && h == picture_->height()) return;
        // The new picture is white until the engine sends the next frame. Anyone still holding the
        // old one keeps an image that no longer changes.
        picture_ = std::make_shared<BitmapData>(w, h, false, 0xFFFFFFFF);
        wpe_view_backend_dispatch_set_size(backend_, uint32_t(w), uint32_t(h));
    }

    std::shared_ptr<Stage> stage() const override { return stage_.lock(); }

    void setStage(const std::shared_ptr<Stage>& stage) override {
        auto old = stage_.lock();
        // Setting the same stage again must not add the overlay a second time.
        if (old == stage) return;
        if (old) old->removeOverlay(this);
        stage_ = stage;
        constexpr uint32_t shown =
            wpe_view_activity_state_visible | wpe_view_activity_state_in_window;
        // The engine is told that the page is visible only while there is a stage. Leaving the
        // stage takes the focus away as well, since no overlayFocus call needs to come for a view
        // that is no longer shown.
        if (stage) {
            stage->addOverlay(this);
            wpe_view_backend_add_activity_state(backend_, shown);
        } else {
            wpe_view_backend_remove_activity_state(backend_,
                                                   shown | wpe_view_activity_state_focused);
        }
    }

    void loadURL(const std::string& url) override {
        // A script address runs in the page that is already there: no load begins, the picture
        // stays, and the location listeners are not asked.
        if (isJavascriptUrl(url)) {
            runScript(percentDecoded(url.substr(11)), {});
            return;
        }
        // Marks the coming navigation as the program's own, so onDecidePolicy lets it through
        // without asking the listeners.
        ownLoad_ = true;
        // Taken now and not only when the engine reports the start, so that the loop already waits
        // briefly while the engine picks up the request.
        setLoading(true);
        // The old page is not seen again, even for a moment when the view shows next.
        picture_->fillRect(picture_->rect(), 0xFFFFFFFF);
        webkit_web_view_load_uri(view_, url.c_str());
    }

    void runScript(const std::string& script,
                   std::function<void(bool, const std::string&)> done) override {
        // The call record belongs to the engine's pending operation until onScriptDone takes it
        // back and frees it. It refers to the view weakly, so a slow script does not keep a
        // discarded view alive.
        auto* call = new ScriptCall{weak_from_this(), std::move(done)};
        // One hold per call, given back by onScriptDone whatever the outcome; several scripts may
        // be pending at once.
        WpeEngine::holdBusy();
        webkit_web_view_run_javascript(view_, script.c_str(), cancellable_,
                                       &WpeWebView::onScriptDone, call);
    }

    // A load ended this way arrives in onLoadFailed as cancelled, and listeners hear neither an
    // error nor a completion.
    void stop() override { webkit_web_view_stop_loading(view_); }

    std::string location() const override {
        const gchar* uri = webkit_web_view_get_uri(view_);
        return uri ? uri : "";
    }

    std::shared_ptr<BitmapData> getBitmap() const override {
        // A copy, because frame() overwrites the view's own picture in place; overlayPicture hands
        // out that live one.
        auto copy = std::make_shared<BitmapData>(picture_->width(), picture_->height(), false);
        copy->copyPixels(*picture_, picture_->rect(), {0, 0});
        return copy;
    }

    uint64_t frameCount() const override { return frames_; }

    // StageOverlay
    Rectangle overlayBounds() const override {
        // The size comes from the picture and not from the view port, so the stage draws it
        // unscaled: a port 300.7 wide is drawn 300 wide.
        return {viewPort_.x, viewPort_.y, double(picture_->width()), double(picture_->height())};
    }
    std::shared_ptr<BitmapData> overlayPicture() const override { return picture_; }

    void overlayPointer(Pointer what, Point local, int wheelDelta) override {
        const int x = int(local.x), y = int(local.y);
        if (what == Pointer::Wheel) {
            wpe_input_axis_event e{
                wpe_input_axis_event_type_motion, nowMs(), x, y, 0, wheelDelta, modifiers_};
            wpe_view_backend_dispatch_axis_event(backend_, &e);
            return;
        }
        // A wheel turn has already returned above; what is left is a move, a press or a release.
        wpe_input_pointer_event e{};
        e.time = nowMs();
        e.x = x;
        e.y = y;
        if (what == Pointer::Move) {
            e.type = wpe_input_pointer_event_type_motion;
            // While the button is held, each move says so, which is how the page tells dragging
            // from hovering.
            e.modifiers = modifiers_ | (buttonDown_ ? wpe_input_pointer_modifier_button1 : 0);
        } else {
            // Everything that is neither a wheel turn nor a move nor a press counts as the
            // release. The state is updated before the modifiers are built, so a press carries the
            // button flag and a release does not.
            buttonDown_ = what == Pointer::Press;
            e.type = wpe_input_pointer_event_type_button;
            e.button = 1;
            e.state = buttonDown_ ? 1 : 0;
            e.modifiers = modifiers_ | (buttonDown_ ? wpe_input_pointer_modifier_button1 : 0);
        }
        wpe_view_backend_dispatch_pointer_event(backend_, &e);
    }

    void overlayKey(bool down, uint32_t keyCode) override {
        const uint32_t symbol = keySymbol(keyCode);
        // Keys that type text are dropped here and arrive through overlayText.
        if (!symbol) return;
        uint32_t flag = 0;
        if (keyCode == Keyboard::SHIFT) flag = wpe_input_keyboard_modifier_shift;
        if (keyCode == Keyboard::CONTROL) flag = wpe_input_keyboard_modifier_control;
        if (keyCode == Keyboard::ALTERNATE) flag = wpe_input_keyboard_modifier_alt;
        // Updated before the key is sent: the press of Shift already carries the shift flag, and
        // its release no longer does. The flags stay in modifiers_ for the pointer, wheel and text
        // events that follow.
        if (flag) modifiers_ = down ? (modifiers_ | flag) : (modifiers_ & ~flag);
        key(symbol, down);
    }

    void overlayText(const std::string& text) override {
        // Each character is sent as a full press and release, so the page sees ordinary typing:
        // "ab" makes four key events.
        for (uint32_t c : codePoints(text)) {
            const uint32_t symbol = wpe_unicode_to_key_code(c);
            key(symbol, true);
            key(symbol, false);
        }
    }

    void overlayFocus(bool focused) override {
        if (focused)
            wpe_view_backend_add_activity_state(backend_, wpe_view_activity_state_focused);
        else
            wpe_view_backend_remove_activity_state(backend_, wpe_view_activity_state_focused);
    }

  private:
    // What a pending script needs when its answer comes. An empty function means that nobody waits
    // for the answer.
    struct ScriptCall {
        std::weak_ptr<WpeWebView> view;
        std::function<void(bool, const std::string&)> done;
    };

    void key(uint32_t symbol, bool down) {
        // The zero is the hardware key code, which is not known here; the page gets the key from
        // the symbol alone.
        wpe_input_keyboard_event e{nowMs(), symbol, 0, down, modifiers_};
        wpe_view_backend_dispatch_keyboard_event(backend_, &e);
    }

    // Holds the pump's attention while a page loads.
    void setLoading(bool loading) {
        // Loading counts as one hold however often it is announced: loadURL and the engine's start
        // signal both pass true, yet only the first takes a hold, and a second false gives none
        // back.
        if (loading == loading_) return;
        loading_ = loading;
        if (loading)
            WpeEngine::holdBusy();
        else
            WpeEngine::releaseBusy();
    }

    // Whether the listeners let the page go there.
    bool mayLeaveFor(const std::string& uri, const std::string& referrer) {
        // The listeners answer by preventing the event's default action; if none does, or there
        // are no listeners, the navigation may go on.
        LocationChangeEvent e(LocationChangeEvent::LOCATION_CHANGING, uri, referrer);
        guarded("a web view's location listener", [&] { dispatchEvent(e); });
        return !e.isDefaultPrevented();
    }

    void dispatchGuarded(Event& e) {
        guarded("a web view's listener", [&] { dispatchEvent(e); });
    }

    // The memory is shared with the engine's process, so it is read only between the begin and end
    // calls, which protect the reader if that process shrinks it meanwhile. The picture is
    // overwritten in place, so the stage's pointer to it stays valid.
    void frame(wl_shm_buffer* buffer) {
        wl_shm_buffer_begin_access(buffer);
        const auto* data = static_cast<const uint8_t*>(wl_shm_buffer_get_data(buffer));
        copyFrame(*picture_, data, wl_shm_buffer_get_width(buffer),
                  wl_shm_buffer_get_height(buffer), wl_shm_buffer_get_stride(buffer));
        wl_shm_buffer_end_access(buffer);
        ++frames_;
    }

    static void onShmBuffer(void* data, wpe_fdo_shm_exported_buffer* exported) {
        auto* sink = static_cast<FrameSink*>(data);
        if (sink->owner) {
            // A buffer that is not shared memory yields null; its frame is skipped but still
            // released below.
            if (wl_shm_buffer* buffer = wpe_fdo_shm_exported_buffer_get_shm_buffer(exported))
                sink->owner->frame(buffer);
        }
        wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(sink->exportable,
                                                                             exported);
        // Both answers go out even when the view is gone or the frame was skipped. Without the
        // release the engine would not get its buffer back, and without the completion it would
        // wait before drawing the next frame.
        wpe_view_backend_exportable_fdo_dispatch_frame_complete(sink->exportable);
    }

    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data) {
        // A listener called from here may drop the program's last reference to the view, so this
        // one keeps it alive until the handler returns. The other signal handlers do the same.
        auto self = static_cast<WpeWebView*>(data)->shared_from_this();
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            WebKitURIResponse* answer = webkit_response_policy_decision_get_response(response);
            if (showable(webkit_uri_response_get_mime_type(answer)))
                webkit_policy_decision_use(decision);
            else
                webkit_policy_decision_ignore(decision);
            // TRUE says that the decision has been made here. FALSE, further down, leaves it to
            // the engine's default handling.
            return TRUE;
        }
        auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(navigation);
        WebKitURIRequest* request = webkit_navigation_action_get_request(action);
        const gchar* raw = webkit_uri_request_get_uri(request);
        const std::string uri = raw ? raw : "";
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
            // The flag covers one navigation: loadURL(A) passes unasked, but when A redirects to B
            // the listeners are asked about B. Later links in the page are asked about as well.
            if (self->ownLoad_ && !webkit_navigation_action_is_redirect(action)) {
                self->ownLoad_ = false;
                return FALSE;
            }
            // Not told which frame asks: the engine's refusal tells the page's own from a
            // frame's, which nobody hears.
            if (!showsPages(uri)) return FALSE;
            if (self->mayLeaveFor(uri, referrerOf(request))) return FALSE;
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        // A new window: the one view shows the page itself. Which frame asks for one is not
        // known, so one for an address that is no web page is refused.
        webkit_policy_decision_ignore(decision);
        // The listeners are asked before loadURL, which sets ownLoad_, so they are not asked again
        // when the engine decides on that same load.
        if (showsPages(uri) && self->mayLeaveFor(uri, referrerOf(request))) self->loadURL(uri);
        return TRUE;
    }

    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
        auto self = static_cast<WpeWebView*>(data)->shared_from_this();
        switch (event) {
            case WEBKIT_LOAD_STARTED:
                // Cleared here too, so that a mark no navigation decision has used up does not let
                // a later click pass unasked.
                self->ownLoad_ = false;
                self->failed_ = false;
                self->setLoading(true);
                break;
            case WEBKIT_LOAD_FINISHED: {
                // Given back before the listeners run: one of them may start another load, and
                // that load's hold must not be the one released.
                self->setLoading(false);
                // The engine reports a finish after a failure too, and a failed page must not be
                // announced as complete.
                if (self->failed_) break;
                Event complete(Event::COMPLETE);
                self->dispatchGuarded(complete);
                break;
            }
            default:
                break;
        }
    }

    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                                 gpointer data) {
        auto self = static_cast<WpeWebView*>(data)->shared_from_this();
        // Set for stopped loads as well, so they end without a completion event.
        self->failed_ = true;
        // A load that was stopped or refused on purpose is no error to report.
        const bool stopped =
            g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
            g_error_matches(error, WEBKIT_POLICY_ERROR,
                            WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
        if (!stopped) {
            WebViewErrorEvent e(WebViewErrorEvent::ERROR, uri ? uri : "",
                                error ? error->message : "");
            self->dispatchGuarded(e);
        }
        // Handled: the engine shows no error page of its own.
        return TRUE;
    }

    static void onScriptDone(GObject* source, GAsyncResult* result, gpointer data) {
        // Takes ownership back from the engine, so the record is freed on each way out below.
        std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
        GError* error = nullptr;
        WebKitJavascriptResult* value =
            webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        std::string text;
        if (value) {
            JSCValue* js = webkit_javascript_result_get_js_value(value);
            // A script without a result answers with an empty text and true; a failed one answers
            // with an empty text and false, without the engine's message.
            if (js && !jsc_value_is_undefined(js)) {
                gchar* s = jsc_value_to_string(js);
                if (s) text = s;
                g_free(s);
            }
            webkit_javascript_result_unref(value);
        }
        const bool ok = !error;
        // Both outcomes are read before the error is freed.
        const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        if (error) g_error_free(error);
        // Comes before the early returns, so the hold is given back even if the view has gone or
        // nobody waits.
        WpeEngine::releaseBusy();
        if (cancelled || !call->done) return;
        // Keeps the view alive while the answer runs, as the callback may drop the last other
        // reference.
        auto view = call->view.lock();
        if (!view) return;
        guarded("a web view's script answer", [&] { call->done(ok, text); });
    }

    // Keeps the shared web context alive for as long as this view; it is released after the
    // destructor's body has let go of the view.
    std::shared_ptr<WpeEngine> engine_;
    // Not owned once start() has made the backend wrapper, whose callback deletes it.
    FrameSink* sink_ = nullptr;
    // Belongs to the exportable and must not be freed here.
    wpe_view_backend* backend_ = nullptr;
    WebKitWebView* view_ = nullptr;
    GCancellable* cancellable_ = nullptr;
    Rectangle viewPort_;
    std::weak_ptr<Stage> stage_;
    std::shared_ptr<BitmapData> picture_;
    uint64_t frames_ = 0;
    // The modifier keys held down, kept by overlayKey and sent with each input event.
    uint32_t modifiers_ = 0;
    bool buttonDown_ = false;
    // True from loadURL until the engine's first navigation decision or the start of a load.
    bool ownLoad_ = false;
    bool failed_ = false;
    bool loading_ = false;
};

}  // namespace

}  // namespace runtime

// What runtime::WebView::create finds in this library once it has opened it.
extern "C" void vtola_make_web_view(std::shared_ptr<runtime::WebView>& out) {
    using namespace runtime;
    // Emptied first, so each early return leaves the caller with null as the sign of failure.
    out.reset();
    auto engine = WpeEngine::acquire();
    if (!engine) return;
    auto view = std::make_shared<WpeWebView>(engine);
    if (!view->start()) {
        log::error("the web view cannot start: the engine made no view");
        return;
    }
    out = std::move(view);
}
