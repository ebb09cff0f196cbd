/*
 * Runs a display tree in a window or on an off-screen surface. Window events come in through poll
 * and handle, are mapped to stage coordinates and reach the pointer, key and text methods, which
 * pass them to display objects or to an overlay lying above them. The weak over, pressed and focus
 * references in Impl link one input call to the next. For output, drawIfChanged compares the
 * display generation with the one last drawn, and drawFrame records the tree, compares it with the
 * previous frame and shows the result.
 */
#include "runtime/display/Stage.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <signal.h>

#include <algorithm>
#include <asio.hpp>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "runtime/core/Guarded.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/NativeApplication.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Redraw.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/StageOverlay.h"

namespace runtime {

namespace {

// Letters, digits and function keys form unbroken runs in SDL's key codes, so an offset carries
// them over: SDLK_c is two past SDLK_a and becomes Keyboard::A + 2. Left and right keys, and both
// Enter keys, fold into one code. An unknown key gives 0.
uint32_t keyCodeOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Keyboard::A + uint32_t(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return Keyboard::NUMBER_0 + uint32_t(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return Keyboard::F1 + uint32_t(k - SDLK_F1);
    switch (k) {
        case SDLK_BACKSPACE:
            return Keyboard::BACKSPACE;
        case SDLK_TAB:
            return Keyboard::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Keyboard::ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Keyboard::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Keyboard::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return Keyboard::ALTERNATE;
        // Escape and a device's back button are one key to the program; keyDown gives it a default
        // action.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Keyboard::BACK;
        case SDLK_SPACE:
            return Keyboard::SPACE;
        case SDLK_PAGEUP:
            return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN:
            return Keyboard::PAGE_DOWN;
        case SDLK_END:
            return Keyboard::END;
        case SDLK_HOME:
            return Keyboard::HOME;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        case SDLK_DELETE:
            return Keyboard::DELETE;
        default:
            // SDL names a character key by its character, so ';' (59) stays 59. Keys without a
            // character have codes far above 127 and become 0. The range test also keeps toupper
            // within the arguments it accepts.
            return k > 0 && k < 128 ? uint32_t(std::toupper(k)) : 0;
    }
}

// SDL has separate bits for left and right keys; each KMOD mask covers both, so either side sets
// the flag.
uint32_t modifiersOf(Uint16 mod) {
    return ((mod & KMOD_SHIFT) ? Keyboard::MOD_SHIFT : 0) |
           ((mod & KMOD_CTRL) ? Keyboard::MOD_CTRL : 0) |
           ((mod & KMOD_ALT) ? Keyboard::MOD_ALT : 0);
}

// The application and the display objects get separate events, so keyDown builds two from the same
// arguments.
KeyboardEvent keyEvent(const char* type, uint32_t keyCode, uint32_t charCode, uint32_t modifiers) {
    KeyboardEvent e(type, keyCode, charCode);
    e.shiftKey = modifiers & Keyboard::MOD_SHIFT;
    e.ctrlKey = modifiers & Keyboard::MOD_CTRL;
    e.altKey = modifiers & Keyboard::MOD_ALT;
    return e;
}

// Whether a press could reach the object: it and its parents shown, none of them keeping
// presses from what is inside.
bool reachable(const InteractiveObject& object) {
    // For the object itself mouseEnabled counts, for its parents mouseChildren: a parent that
    // takes no press can still hold objects that do.
    if (!object.visible() || !object.mouseEnabled()) return false;
    for (const DisplayObjectContainer* p = object.parent(); p; p = p->parent())
        if (!p->visible() || !p->mouseChildren()) return false;
    return true;
}

// Walks depth first in child order, a parent ahead of its children, which fixes the Tab order for
// moveFocus. The container passed in is not added itself.
void collectFocusable(const DisplayObjectContainer& container,
                      std::vector<std::shared_ptr<InteractiveObject>>& out) {
    for (int i = 0; i < container.numChildren(); ++i) {
        auto child = container.getChildAt(i);
        // A hidden child ends the walk for its whole subtree.
        if (!child || !child->visible()) continue;
        if (auto* io = dynamic_cast<InteractiveObject*>(child.get());
            io && io->focusable() && reachable(*io))
            out.push_back(std::static_pointer_cast<InteractiveObject>(child));
        // mouseEnabled is not asked here: a container with it off is left out itself, yet its
        // children may still take the focus.
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->mouseChildren())
            collectFocusable(*c, out);
    }
}

// The character comes from the key, not from the text typed, which arrives separately as
// SDL_TEXTINPUT. Shift turns 'a' (97) into 'A' (65) and leaves other keys alone: Shift+1 gives 49,
// the code of '1'.
uint32_t charCodeOf(SDL_Keycode k, Uint16 mod) {
    switch (k) {
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_ESCAPE:
            return 27;
        default:
            break;
    }
    // Apart from the keys handled above, control codes, Delete (127) and everything beyond ASCII
    // report no character.
    if (k < 32 || k >= 127) return 0;
    if ((mod & KMOD_SHIFT) && k >= 'a' && k <= 'z') return uint32_t(k - 'a' + 'A');
    return uint32_t(k);
}

// Whether the window system draws GL only with Mesa's software rasteriser: an X server without
// direct rendering (a virtual or remote one), or software GL asked for. There SDL's own
// software renderer draws this stage for a fraction of the CPU and memory (no rasteriser
// threads, no compiler, no second copy of every texture), straight into the window's image.
bool onlySoftwareGl(SDL_Window* window) {
    // An empty value, or one starting with '0', does not count as asked for, and the check goes on
    // to the display.
    if (const char* s = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); s && *s && *s != '0') return true;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version in the struct beforehand.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    // Under another window system, Wayland for one, the X query cannot be made, so the answer is
    // no and SDL's usual choice stands.
    if (info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return false;
    // The library SDL has loaded already; asked through it, so nothing links against it.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    using Query = int (*)(Display*, const char*, int*, int*, int*);
    // XQueryExtension tells whether the server has an extension; either DRI3 or DRI2 counts as
    // direct rendering. If the function cannot be found, direct stays true and nothing is forced.
    auto query = reinterpret_cast<Query>(SDL_LoadFunction(x11, "XQueryExtension"));
    bool direct = true;
    if (query) {
        int op = 0, event = 0, error = 0;
        direct = query(info.info.x11.display, "DRI3", &op, &event, &error) ||
                 query(info.info.x11.display, "DRI2", &op, &event, &error);
    }
    // Gives back just the load made above; SDL's own keeps the library in place.
    SDL_UnloadObject(x11);
    return !direct;
#else
    return false;
#endif
}

}  // namespace

// The smaller ratio shows the whole stage and leaves bars on the other axis. A stage of 800x600 in
// a window of 1001x600 gets the scale min(1.25125, 1) = 1, x = floor(201 / 2) = 100 and y = 0.
StageFit StageFit::of(int stageWidth, int stageHeight, int windowWidth, int windowHeight) {
    StageFit f;
    // Guards the divisions and gives the default fit where a size is unknown, as for a headless
    // stage, whose view size stays 0.
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return f;
    f.scale = std::min(double(windowWidth) / stageWidth, double(windowHeight) / stageHeight);
    // Whole pixels for the bars, so that the picture's edges fall on pixel edges.
    f.x = std::floor((windowWidth - stageWidth * f.scale) / 2);
    f.y = std::floor((windowHeight - stageHeight * f.scale) / 2);
    return f;
}

// Holds the SDL objects and the input state, and is itself the loop's source of window input. The
// loop, the asio handlers and the list of drawing stages are given raw pointers to it or to its
// stage, so the destructor has to undo those ties first.
struct Stage::Impl : IoSource {
    Stage* stage = nullptr;
    bool headless = true;
    int width = 0, height = 0;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    Loop* loop = nullptr;
    // Expires with the loop, which may go before the stage does; the destructor must not touch the
    // loop after that.
    std::weak_ptr<void> loopAlive;
    // Set together with addDrawingStage, which the destructor then has to undo.
    bool onFrames = false;
    // The display generation of the last counted drawing; a different current one means that
    // something has changed since.
    uint64_t drawnGeneration = 0;
    bool mustDraw = true;         // the window system lost the picture (exposed, resized)
    bool softwareWindow = false;  // SDL's software renderer draws the window
    uint64_t framesDrawn = 0;
    // The window's pixels against the stage's (its size is the renderer's output size).
    StageFit fit;
    // The window's size as last requested or reported. A headless stage leaves both at 0.
    int viewWidth = 0, viewHeight = 0;
    double pointerRatioX = 1, pointerRatioY = 1;  // window units to output pixels
    // The window system's connection: the loop sleeps until it has input.
    std::unique_ptr<asio::posix::stream_descriptor> windowInput;
    bool windowInputArmed = false;
    std::unique_ptr<asio::signal_set> endSignals;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;

    std::string align;
    std::string scaleMode = "showAll";
    uint32_t color = 0x000000;
    // Weak, so that the stage keeps no object alive. An object can also be alive and off the
    // stage, so reads that need it on the stage go through liveOnStage.
    std::weak_ptr<InteractiveObject> focus;
    std::weak_ptr<InteractiveObject> over;
    std::weak_ptr<InteractiveObject> pressed;
    Point pointer;
    bool buttonDown = false;
    bool active = false;
    bool handShown = false;
    std::function<void()> backAction;

    // Not owned, in drawing order with the last on top. An overlay has to be taken out with
    // removeOverlay before it is destroyed.
    std::vector<StageOverlay*> overlays;
    // The overlay that got the press. Moves and the release go to it until the button is up, even
    // outside its bounds.
    StageOverlay* overlayPressed = nullptr;
    StageOverlay* overlayFocused = nullptr;
    // One bitmap, lent by drawInto to each overlay's picture in turn.
    std::shared_ptr<Bitmap> overlayPicture = std::make_shared<Bitmap>();

    // Searches from the overlay added last, which is drawn on top. The index is tested before it
    // is lowered, so the unsigned i still reaches 0 and an empty list is passed over.
    StageOverlay* overlayAt(Point p) const {
        for (size_t i = overlays.size(); i-- > 0;) {
            const Rectangle b = overlays[i]->overlayBounds();
            if (b.contains(p.x, p.y)) return overlays[i];
        }
        return nullptr;
    }

    // Overlays get positions counted from their own corner: with bounds at (100, 50), the stage
    // point (130, 70) becomes (30, 20).
    static Point localTo(const StageOverlay* o, Point p) {
        const Rectangle b = o->overlayBounds();
        return {p.x - b.x, p.y - b.y};
    }

    // Cuts the ties to the frame list and the loop, then destroys from the inside out: textures,
    // SDL renderer, surface, cursors, window and last the video system they depend on.
    ~Impl() override {
        if (onFrames) detail::removeDrawingStage(stage);
        if (loop && !loopAlive.expired()) {
            if (window) loop->removeSource(this);
            if (windowInput) {
                windowInput->release();  // SDL's descriptor, closed by SDL
                windowInput.reset();
            }
            endSignals.reset();
        } else {
            if (windowInput) windowInput->release();
            // Their loop's I/O context is gone with it.
            (void)windowInput.release();
            (void)endSignals.release();
        }
        renderer.reset();  // its textures first
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        if (hand) SDL_FreeCursor(hand);
        if (arrow) SDL_FreeCursor(arrow);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Makes the off-screen target at the current width and height, for a new headless stage and
    // again when it is resized. The software renderer draws into the surface's memory, so the old
    // one goes before its surface.
    void makeSurface() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        // Cleared because a failed surface creation would otherwise leave the destroyed renderer
        // to pass the test below.
        sdl = nullptr;
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
        if (!sdl)
            throw std::runtime_error(std::string("cannot make the off-screen surface: ") +
                                     SDL_GetError());
        renderer = std::make_unique<Renderer>(sdl);
    }

    // Hints come before the calls that read them: signal handling before SDL_InitSubSystem, the
    // renderer's choice before SDL_CreateRenderer. The loop source, the fit and the frame
    // registration wait until window and renderer exist. A missing display, window or renderer
    // throws.
    void openWindow(const std::string& title) {
        // Asked before SDL starts: its Wayland probe would print its own complaint first.
        if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") &&
            !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error("cannot open the window: no display was found");
        // The end signals are the loop's (below), which sleeps until something wakes it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open the window (no display?): ") +
                                     SDL_GetError());
        // From here on the destructor owes SDL a matching SDL_QuitSubSystem.
        videoStarted = true;
        // Without a display SDL falls back to drivers that show nothing; unless asked for by
        // SDL_VIDEODRIVER, that is no window at all.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
            throw std::runtime_error("cannot open the window: no display was found");
        // Lets the click that brings the window to the front count as a press too, instead of
        // being used up by the focus change.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE);
        // SDL_RENDER_DRIVER, when set, is the user's choice.
        if (window && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && onlySoftwareGl(window))
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        // The software renderer's picture goes to the window as an X image, not through GL.
        if (chosen && std::string(chosen) == "software" &&
            !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Index -1 leaves the driver to SDL, which follows the hint set above where it can.
        // Without a window sdl stays null, so one test covers both failures.
        if (window) sdl = SDL_CreateRenderer(window, -1, 0);
        if (!sdl)
            throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        renderer = std::make_unique<Renderer>(sdl);
        SDL_RendererInfo info;
        // softwareWindow decides how drawFrame works: a software window keeps its picture, so just
        // the changed regions are drawn and sent.
        if (SDL_GetRendererInfo(sdl, &info) == 0) {
            log::info(std::string("drawing with SDL's ") + info.name + " renderer");
            softwareWindow = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        }
        arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        // Text input stays on: keys read together with the click that focuses a field (the
        // program busy a moment) would lose their text if it were turned on only by that click.
        // Text goes to the focused field or page only, when its event is handled.
        SDL_StartTextInput();
        loop->addSource(this);
        watchWindowInput();
        endSignals = std::make_unique<asio::signal_set>(loop->io(), SIGINT, SIGTERM);
        awaitEndSignal();
        viewWidth = width;
        viewHeight = height;
        // Needs the renderer, whose output size in pixels may differ from the window's size.
        updateFit();
        onFrames = true;
        detail::addDrawingStage(stage);
    }

    // The handler holds its own copy of the loop's token, so it can test that without touching
    // this. An error, such as the cancelling when the signal set is destroyed, ends it first. The
    // wait is not renewed: one signal asks the loop to quit.
    void awaitEndSignal() {
        endSignals->async_wait([this, alive = loopAlive](const asio::error_code& ec, int) {
            if (ec || alive.expired()) return;
            loop->quit();
        });
    }

    // Gives the X connection's descriptor to asio, so that input wakes the sleeping loop.
    // Elsewhere windowInput stays null and pollWithinMs makes up for it with a short interval.
    void watchWindowInput() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info)) return;
#if defined(SDL_VIDEO_DRIVER_X11)
        if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
            windowInput = std::make_unique<asio::posix::stream_descriptor>(
                loop->io(), ConnectionNumber(info.info.x11.display));
        }
#endif
        armWindowInput();
    }

    // The descriptor's readiness only wakes the loop; poll() reads the events.
    void armWindowInput() {
        // A wait is good for one wake-up, so poll arms it again after reading. The flag keeps a
        // second wait from being queued while one is pending.
        if (!windowInput || windowInputArmed) return;
        windowInputArmed = true;
        windowInput->async_wait(asio::posix::stream_descriptor::wait_read,
                                [this](const asio::error_code& ec) {
                                    // Releasing the descriptor ends the wait with this error,
                                    // perhaps after the Impl is gone, so no member may be touched
                                    // on this path.
                                    if (ec == asio::error::operation_aborted) return;
                                    windowInputArmed = false;
                                });
    }

    // Relates window units, in which SDL reports the mouse, to the renderer's pixels: a window 800
    // units wide with 1600 pixels of output gives a pointer ratio of 2. It has to run after a
    // change of either the stage's or the window's size.
    void updateFit() {
        int ow = viewWidth, oh = viewHeight, ww = viewWidth, wh = viewHeight;
        if (window && sdl) {
            SDL_GetWindowSize(window, &ww, &wh);
            // Without an output size, one unit is taken as one pixel.
            if (SDL_GetRendererOutputSize(sdl, &ow, &oh) != 0) ow = ww, oh = wh;
        }
        pointerRatioX = ww > 0 ? double(ow) / ww : 1;
        pointerRatioY = wh > 0 ? double(oh) / wh : 1;
        fit = StageFit::of(width, height, ow, oh);
    }

    // Works in two steps: window units to output pixels, then out of the scaled and centred
    // picture into stage coordinates.
    Point stagePoint(int windowX, int windowY) const {
        return fit.toStage({windowX * pointerRatioX, windowY * pointerRatioY});
    }

    // Window input, on the loop's thread.
    void poll() override {
        SDL_Event e;
        // Empties the queue in one go, with a guarded call for each event, before waiting on the
        // descriptor again.
        while (SDL_PollEvent(&e))
            guarded("window event", [&] { handle(e); });
        armWindowInput();
    }
    // Events the window system's library read in meanwhile (while drawing) wait in its queue,
    // where the descriptor does not show them.
    bool busy() const override {
        SDL_PumpEvents();
        return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // With no descriptor to watch, nothing announces window input, so the loop is asked to look at
    // least every 10 ms.
    double pollWithinMs() const override {
        return windowInput ? IoSource::pollWithinMs() : 10;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                loop->quit();
                break;
            case SDL_WINDOWEVENT:
                // SDL sends SIZE_CHANGED for the user's resizing and for SDL_SetWindowSize alike.
                // Both change just the view here, as resize() sets the stage's own size itself.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    windowResized(e.window.data1, e.window.data2);
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    redrawWhole();
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    stage->setActive(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    stage->setActive(false);
                break;
            // The picture can be lost without any display object changing, so the generation would
            // not show it and the redraw has to be asked for.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                redrawWhole();
                break;
            case SDL_MOUSEMOTION: {
                const Point p = stagePoint(e.motion.x, e.motion.y);
                stage->pointerMove(p.x, p.y);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    const Point p = stagePoint(e.button.x, e.button.y);
                    stage->pointerPress(p.x, p.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    const Point p = stagePoint(e.button.x, e.button.y);
                    stage->pointerRelease(p.x, p.y);
                }
                break;
            case SDL_MOUSEWHEEL:
                // Uses the position of the last pointer event, which is already in stage
                // coordinates.
                stage->wheel(pointer.x, pointer.y, e.wheel.y);
                break;
            case SDL_KEYDOWN:
                stage->keyDown(keyCodeOf(e.key.keysym.sym),
                               charCodeOf(e.key.keysym.sym, e.key.keysym.mod),
                               modifiersOf(e.key.keysym.mod));
                break;
            case SDL_KEYUP:
                stage->keyUp(keyCodeOf(e.key.keysym.sym),
                             charCodeOf(e.key.keysym.sym, e.key.keysym.mod),
                             modifiersOf(e.key.keysym.mod));
                break;
            case SDL_TEXTINPUT:
                stage->textInput(e.text.text);
                break;
            default:
                break;
        }
    }

    // Changes the stage's own size. RESIZE goes out last, when surface, fit and size are all new,
    // so a listener can lay things out or draw at once. A zero, negative or unchanged size does
    // nothing.
    void resized(int w, int h) {
        if (w <= 0 || h <= 0 || (w == width && h == height)) return;
        width = w;
        height = h;
        if (headless) makeSurface();
        updateFit();
        redrawWhole();
        Event e(DisplayEvent::RESIZE);
        stage->dispatchEvent(e);
    }

    // The user's size for the window: the stage keeps its own and is scaled into it.
    void windowResized(int w, int h) {
        if (w <= 0 || h <= 0) return;
        viewWidth = w;
        viewHeight = h;
        // The scale and the bars follow the new view size; width and height stay, so no RESIZE is
        // sent.
        updateFit();
        redrawWhole();
    }

    // The flag makes drawIfChanged draw although the generation is the same. A stage that is not
    // drawn on frames keeps it until its next drawing is asked for.
    void redrawWhole() {
        mustDraw = true;
        if (onFrames) requestDisplayFrame();
    }

    // Gives null for an object that is gone, and also for one still alive that was taken off this
    // stage.
    std::shared_ptr<InteractiveObject> liveOnStage(const std::weak_ptr<InteractiveObject>& w) {
        auto o = w.lock();
        return o && o->stage() == stage ? o : nullptr;
    }
};

Stage::Stage() : impl_(std::make_unique<Impl>()) {
    isStage_ = true;
    // Event handling, the frame registration and the destructor reach the stage through this, so
    // it is set before create goes on.
    impl_->stage = this;
    setName("stage");
}

// The size is stored before makeSurface or openWindow, which read it. A headless stage has no loop
// here and joins the frame list just when drawOnFrames is set.
std::shared_ptr<Stage> Stage::create(const Options& options) {
    if (options.width <= 0 || options.height <= 0)
        throw std::invalid_argument("the stage needs a positive size");
    // Held by a shared pointer at once, so that a throw from the setup below still runs the
    // destructor.
    std::shared_ptr<Stage> stage(new Stage());
    Impl& impl = *stage->impl_;
    impl.headless = options.headless;
    impl.width = options.width;
    impl.height = options.height;
    if (options.headless) {
        impl.makeSurface();
        if (options.drawOnFrames) {
            impl.onFrames = true;
            detail::addDrawingStage(stage.get());
        }
    } else {
        impl.loop = &Loop::current();
        impl.loopAlive = impl.loop->aliveToken();
        impl.openWindow(options.title);
    }
    return stage;
}

std::shared_ptr<Stage> Stage::createHeadless(int width, int height) {
    Options options;
    options.width = width;
    options.height = height;
    options.headless = true;
    return create(options);
}

// Defined where Impl is complete, as destroying its unique pointer requires.
Stage::~Stage() = default;

bool Stage::headless() const {
    return impl_->headless;
}
int Stage::stageWidth() const {
    return impl_->width;
}
int Stage::stageHeight() const {
    return impl_->height;
}
const std::string& Stage::align() const {
    return impl_->align;
}
void Stage::setAlign(std::string align) {
    impl_->align = std::move(align);
}
const std::string& Stage::scaleMode() const {
    return impl_->scaleMode;
}
void Stage::setScaleMode(std::string mode) {
    impl_->scaleMode = std::move(mode);
}
uint32_t Stage::color() const {
    return impl_->color;
}
// The top byte is dropped: 0xFF102030 is kept as 0x102030, and setting it again asks for no
// redraw.
void Stage::setColor(uint32_t rgb) {
    if ((rgb & 0xFFFFFF) != impl_->color) displayChanged();
    impl_->color = rgb & 0xFFFFFF;
}

// The rate belongs to the loop, not to the stage. Without a loop 60 is reported, and setFrameRate
// has no effect.
double Stage::frameRate() const {
    Loop* loop = Loop::currentOrNull();
    return loop ? loop->frameRate() : 60.0;
}

void Stage::setFrameRate(double fps) {
    if (Loop* loop = Loop::currentOrNull()) loop->setFrameRate(fps);
}

std::shared_ptr<InteractiveObject> Stage::focus() const {
    return impl_->liveOnStage(impl_->focus);
}

// Moves the keyboard focus, or takes it away with null, and tells both sides. The new focus is
// stored before FOCUS_OUT is sent, so a listener already sees it.
void Stage::setFocus(const std::shared_ptr<InteractiveObject>& object) {
    // An object and an overlay do not hold the focus together. The overlay is cleared before it is
    // told, so a call back into the stage finds the change made.
    if (object && impl_->overlayFocused) {
        StageOverlay* page = impl_->overlayFocused;
        impl_->overlayFocused = nullptr;
        page->overlayFocus(false);
    }
    auto old = impl_->focus.lock();
    if (old == object) return;
    impl_->focus = object;
    displayChanged();  // the caret moves with the focus
    if (old && old->stage() == this) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        out.relatedObject = object;
        old->dispatchEvent(out);
    }
    // A FOCUS_OUT listener may have moved the focus on; this object then no longer has it and gets
    // no FOCUS_IN.
    if (object && impl_->focus.lock() == object) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        in.relatedObject = old;
        object->dispatchEvent(in);
    }
}

Point Stage::pointerPosition() const {
    return impl_->pointer;
}

bool Stage::pointerDown() const {
    return impl_->buttonDown;
}

bool Stage::handCursorShown() const {
    return impl_->handShown;
}

// Falls back to the stage itself when nothing takes the point, so callers get a target in any
// case. The pointer does not own it: they take sharedSelf before sending events, whose listeners
// may drop the object.
InteractiveObject* Stage::pointerTargetAt(Point p) {
    PointerHit h = DisplayObjectContainer::pointerHit(p);  // the stage stands at the origin
    return h.target ? h.target : this;
}

// Local coordinates are worked out for each target from the stored pointer position. The modifier
// keys are SDL's current ones and keep their defaults without a window.
void Stage::dispatchMouse(InteractiveObject& target, const char* type, bool bubbles, int delta,
                          InteractiveObject* related) {
    MouseEvent e(type, bubbles);
    e.stageX = impl_->pointer.x;
    e.stageY = impl_->pointer.y;
    Point local = target.globalToLocal(impl_->pointer);
    e.localX = local.x;
    e.localY = local.y;
    e.buttonDown = impl_->buttonDown;
    e.delta = delta;
    if (impl_->window) {
        SDL_Keymod mod = SDL_GetModState();
        e.ctrlKey = mod & KMOD_CTRL;
        e.altKey = mod & KMOD_ALT;
        e.shiftKey = mod & KMOD_SHIFT;
    }
    if (related)
        e.relatedObject = std::static_pointer_cast<InteractiveObject>(related->sharedSelf());
    target.dispatchEvent(e);
}

// Works out both flags from over, pressed and buttonDown, so callers have to update those first.
void Stage::refreshPointerState(InteractiveObject* o) {
    if (!o) return;
    bool over = impl_->over.lock().get() == o;
    bool down = impl_->buttonDown && impl_->pressed.lock().get() == o;
    o->pointerStateChanged(over, down);
}

// Moves the pointer from one target to another: MOUSE_OUT, ROLL_OUT from the inside outwards,
// ROLL_OVER from the outside inwards, then MOUSE_OVER. Ancestors of both get no roll events:
// between two children of one sprite, the sprite hears neither.
void Stage::updateOver(InteractiveObject* target) {
    auto old = impl_->liveOnStage(impl_->over);
    if (old.get() == target) return;
    auto keepTarget = std::static_pointer_cast<InteractiveObject>(target->sharedSelf());
    // Stored before the events, so that refreshPointerState no longer counts the old object as
    // under the pointer and a nested call compares with the new target.
    impl_->over = keepTarget;
    auto inside = [](const DisplayObject* outer, const DisplayObject* inner) {
        if (outer == inner) return true;
        auto* c = dynamic_cast<const DisplayObjectContainer*>(outer);
        return c && c->contains(inner);
    };
    if (old) {
        refreshPointerState(old.get());
        dispatchMouse(*old, MouseEvent::MOUSE_OUT, true, 0, target);
        // Gathered with owning references before the first ROLL_OUT, because a listener may change
        // the tree that the parent pointers run through.
        std::vector<std::shared_ptr<DisplayObject>> leaving;
        for (DisplayObject* p = old.get(); p && !inside(p, target); p = p->parent())
            leaving.push_back(p->sharedSelf());
        for (auto& p : leaving)
            if (auto* io = dynamic_cast<InteractiveObject*>(p.get()))
                dispatchMouse(*io, MouseEvent::ROLL_OUT, false, 0, target);
    }
    refreshPointerState(target);
    std::vector<std::shared_ptr<DisplayObject>> entering;
    // With no old target the climb goes up to the root, so the stage gets ROLL_OVER too.
    for (DisplayObject* p = target; p && !(old && inside(p, old.get())); p = p->parent())
        entering.push_back(p->sharedSelf());
    for (size_t i = entering.size(); i-- > 0;)  // outermost first
        if (auto* io = dynamic_cast<InteractiveObject*>(entering[i].get()))
            dispatchMouse(*io, MouseEvent::ROLL_OVER, false, 0, old.get());
    dispatchMouse(*target, MouseEvent::MOUSE_OVER, true, 0, old.get());
}

// One ancestor asking for the hand is enough, so a child of a sprite in button mode brings it up
// as well. The state is tracked without a window too, for handCursorShown.
void Stage::updateCursor() {
    bool hand = false;
    for (DisplayObject* p = impl_->liveOnStage(impl_->over).get(); p; p = p->parent()) {
        if (auto* io = dynamic_cast<InteractiveObject*>(p); io && io->showsHandCursor()) {
            hand = true;
            break;
        }
    }
    if (hand == impl_->handShown) return;
    impl_->handShown = hand;
    if (impl_->window && impl_->hand && impl_->arrow)
        SDL_SetCursor(hand ? impl_->hand : impl_->arrow);
}

StageOverlay* Stage::overlayUnderPointer() const {
    return impl_->overlayPressed ? impl_->overlayPressed : impl_->overlayAt(impl_->pointer);
}

// overlayFocused is set before setFocus(nullptr), whose null argument leaves it alone. The object
// losing the focus thus hears of it before the overlay is told. Null just takes the focus from the
// current overlay.
void Stage::focusOverlay(StageOverlay* overlay) {
    StageOverlay* old = impl_->overlayFocused;
    if (old == overlay) return;
    impl_->overlayFocused = overlay;
    if (old) old->overlayFocus(false);
    if (overlay) {
        setFocus(nullptr);
        overlay->overlayFocus(true);
    }
}

void Stage::addOverlay(StageOverlay* overlay) {
    if (!overlay || hasOverlay(overlay)) return;
    impl_->overlays.push_back(overlay);
    displayChanged();
}

// Drops the references without calling the overlay. One that was not added changes nothing.
void Stage::removeOverlay(StageOverlay* overlay) {
    auto& list = impl_->overlays;
    if (hasOverlay(overlay)) displayChanged();
    list.erase(std::remove(list.begin(), list.end(), overlay), list.end());
    if (impl_->overlayPressed == overlay) impl_->overlayPressed = nullptr;
    if (impl_->overlayFocused == overlay) impl_->overlayFocused = nullptr;
}

bool Stage::hasOverlay(const StageOverlay* overlay) const {
    const auto& list = impl_->overlays;
    return std::find(list.begin(), list.end(), overlay) != list.end();
}

void Stage::pointerMove(double x, double y) {
    impl_->pointer = {x, y};
    // While an overlay has the pointer, the stage counts as the object under it, so buttons
    // beneath return to up and the objects left get their roll-out.
    if (StageOverlay* o = overlayUnderPointer()) {
        updateOver(this);
        updateCursor();
        o->overlayPointer(StageOverlay::Pointer::Move, Impl::localTo(o, impl_->pointer), 0);
        return;
    }
    InteractiveObject* target = pointerTargetAt(impl_->pointer);
    // Listeners may remove the target; this reference keeps it alive until the method ends.
    auto keep = target->sharedSelf();
    updateOver(target);
    dispatchMouse(*target, MouseEvent::MOUSE_MOVE, true);
    updateCursor();
}

// An object gets its over state, then its down state, then MOUSE_DOWN, and the focus moves last,
// so a listener for the press still sees the old focus.
void Stage::pointerPress(double x, double y) {
    impl_->pointer = {x, y};
    impl_->buttonDown = true;
    if (StageOverlay* o = impl_->overlayAt(impl_->pointer)) {
        impl_->overlayPressed = o;
        updateOver(this);
        updateCursor();
        focusOverlay(o);
        // The calls above run listeners and overlay code, which may have removed this overlay.
        // removeOverlay has then cleared overlayPressed, and o must not be used.
        if (impl_->overlayPressed == o)
            o->overlayPointer(StageOverlay::Pointer::Press, Impl::localTo(o, impl_->pointer), 0);
        return;
    }
    focusOverlay(nullptr);
    InteractiveObject* target = pointerTargetAt(impl_->pointer);
    auto keep = std::static_pointer_cast<InteractiveObject>(target->sharedSelf());
    updateOver(target);
    auto previous = impl_->pressed.lock();
    impl_->pressed = keep;
    // A press can follow another without a release between them, so the earlier object has to lose
    // its down state here.
    if (previous && previous != keep) refreshPointerState(previous.get());
    refreshPointerState(target);
    dispatchMouse(*target, MouseEvent::MOUSE_DOWN, true);
    // A press gives the focus to the focusable object under it, or takes it away.
    std::shared_ptr<InteractiveObject> focusable;
    for (DisplayObject* p = target; p; p = p->parent()) {
        if (auto* io = dynamic_cast<InteractiveObject*>(p); io && io->focusable()) {
            focusable = std::static_pointer_cast<InteractiveObject>(io->sharedSelf());
            break;
        }
    }
    // If a MOUSE_DOWN listener took the target off the stage, the focus stays where it is.
    if (keep->stage() == this) setFocus(focusable);
    updateCursor();
}

// CLICK needs press and release on the same object. A release on something inside the pressed
// container gives neither CLICK nor RELEASE_OUTSIDE; one anywhere else sends RELEASE_OUTSIDE to
// the pressed object, after MOUSE_UP has gone to the object under the pointer.
void Stage::pointerRelease(double x, double y) {
    impl_->pointer = {x, y};
    const bool wasDown = impl_->buttonDown;
    impl_->buttonDown = false;
    if (StageOverlay* o = impl_->overlayPressed) {
        // Cleared before the call, so the overlay's handler finds the press already over.
        impl_->overlayPressed = nullptr;
        o->overlayPointer(StageOverlay::Pointer::Release, Impl::localTo(o, impl_->pointer), 0);
        return;
    }
    InteractiveObject* target = pointerTargetAt(impl_->pointer);
    auto keep = target->sharedSelf();
    updateOver(target);
    // Null when the pressed object has left the stage meanwhile; there is then no CLICK. The
    // stored reference is reset before MOUSE_UP, so a listener finds no press pending.
    auto pressed = impl_->liveOnStage(impl_->pressed);
    impl_->pressed.reset();
    if (pressed) refreshPointerState(pressed.get());
    dispatchMouse(*target, MouseEvent::MOUSE_UP, true);
    if (wasDown && pressed) {
        auto* container = dynamic_cast<DisplayObjectContainer*>(pressed.get());
        if (pressed.get() == target) {
            // A MOUSE_UP listener may have taken the target off the stage.
            if (target->stage() == this) dispatchMouse(*target, MouseEvent::CLICK, true);
        } else if (!(container && container->contains(target))) {
            dispatchMouse(*pressed, MouseEvent::RELEASE_OUTSIDE, true);
        }
    }
    updateCursor();
}

void Stage::wheel(double x, double y, int delta) {
    impl_->pointer = {x, y};
    // Asks for the overlay at the point itself, even while another one holds a press. The over
    // state is left as it was.
    if (StageOverlay* o = impl_->overlayAt(impl_->pointer)) {
        o->overlayPointer(StageOverlay::Pointer::Wheel, Impl::localTo(o, impl_->pointer), delta);
        return;
    }
    InteractiveObject* target = pointerTargetAt(impl_->pointer);
    auto keep = target->sharedSelf();
    dispatchMouse(*target, MouseEvent::MOUSE_WHEEL, true, delta);
}

// The application hears the key first, then the focused overlay, or else the focused object or the
// stage; the default actions come last. A preventDefault from the application carries over to the
// second event, and either one stops those actions.
void Stage::keyDown(uint32_t keyCode, uint32_t charCode, uint32_t modifiers) {
    KeyboardEvent app = keyEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers);
    NativeApplication::nativeApplication().dispatchEvent(app);
    KeyboardEvent e = keyEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers);
    if (app.isDefaultPrevented()) e.preventDefault();
    // The page takes the keys it was given by a press; the back key stays the program's.
    if (impl_->overlayFocused && keyCode != Keyboard::BACK) {
        impl_->overlayFocused->overlayKey(true, keyCode);
        return;
    }
    std::shared_ptr<InteractiveObject> target = focus();
    if (target)
        target->dispatchEvent(e);
    else
        dispatchEvent(e);
    // An action given to setBackAction takes the place of minimising the window.
    if (keyCode == Keyboard::BACK && !e.isDefaultPrevented()) {
        if (impl_->backAction)
            impl_->backAction();
        else if (impl_->window)
            SDL_MinimizeWindow(impl_->window);
    }
    // An object that uses Tab itself keeps the focus by preventing the default.
    if (keyCode == Keyboard::TAB && !e.isDefaultPrevented())
        moveFocus(modifiers & Keyboard::MOD_SHIFT);
}

// Steps through the order of collectFocusable and wraps at both ends. With three objects, going
// back from the first gives (0 + 2) % 3 = 2, and forward from the last (2 + 1) % 3 = 0. Adding n -
// 1 instead of subtracting 1 keeps the unsigned sum from passing below zero.
void Stage::moveFocus(bool backward) {
    std::vector<std::shared_ptr<InteractiveObject>> order;
    collectFocusable(*this, order);
    if (order.empty()) return;
    const auto current = focus();
    const auto at = std::find(order.begin(), order.end(), current);
    const size_t n = order.size();
    size_t next;
    // With no focus, or with it on an object that cannot be reached, Tab starts at the first
    // object and Shift+Tab at the last.
    if (at == order.end())
        next = backward ? n - 1 : 0;
    else
        next = (size_t(at - order.begin()) + (backward ? n - 1 : 1)) % n;
    auto target = order[next];
    if (target == current) return;
    setFocus(target);
    // A focus listener may have sent the focus elsewhere, so the target is told just when it
    // really has it.
    if (focus() == target) target->focusedByTab();
}

// A key release has no default action, so the application's preventDefault is not carried into the
// second event.
void Stage::keyUp(uint32_t keyCode, uint32_t charCode, uint32_t modifiers) {
    KeyboardEvent app = keyEvent(KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
    NativeApplication::nativeApplication().dispatchEvent(app);
    if (impl_->overlayFocused && keyCode != Keyboard::BACK) {
        impl_->overlayFocused->overlayKey(false, keyCode);
        return;
    }
    KeyboardEvent e = keyEvent(KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
    std::shared_ptr<InteractiveObject> target = focus();
    if (target)
        target->dispatchEvent(e);
    else
        dispatchEvent(e);
}

void Stage::textInput(const std::string& text) {
    if (impl_->overlayFocused) {
        impl_->overlayFocused->overlayText(text);
        return;
    }
    // Text input is on all the time, so text that comes while nothing has the focus is dropped
    // here.
    if (auto target = focus()) {
        TextEvent e(TextEvent::TEXT_INPUT, text);
        target->dispatchEvent(e);
    }
}

void Stage::setActive(bool active) {
    // A repeated report sends nothing, so listeners get ACTIVATE and DEACTIVATE by turns.
    if (impl_->active == active) return;
    impl_->active = active;
    const char* type = active ? DisplayEvent::ACTIVATE : DisplayEvent::DEACTIVATE;
    Event app(type);
    NativeApplication::nativeApplication().dispatchEvent(app);
    Event e(type);
    broadcastDisplayEvent(e);
}

bool Stage::active() const {
    return impl_->active;
}

// The stage takes its new size at once, while the window's own size event comes later and updates
// the view. If the window ends up with another size, the stage is scaled into it.
void Stage::resize(int width, int height) {
    if (impl_->window) SDL_SetWindowSize(impl_->window, width, height);
    impl_->resized(width, height);
}

void Stage::setBackAction(std::function<void()> action) {
    impl_->backAction = std::move(action);
}

// Clears the object out of focus, over and pressed. Its pointer state is reset directly, without
// MOUSE_OUT or ROLL_OUT, and after both references are gone.
void Stage::forget(DisplayObject* object) {
    if (impl_->focus.lock().get() == object) setFocus(nullptr);
    auto* io = dynamic_cast<InteractiveObject*>(object);
    if (!io) return;
    bool was = false;
    if (impl_->over.lock().get() == io) impl_->over.reset(), was = true;
    if (impl_->pressed.lock().get() == io) impl_->pressed.reset(), was = true;
    if (was) io->pointerStateChanged(false, false);
}

void Stage::drawFrame(bool present) {
    // The target keeps its picture: a surface, or the software renderer's window image (a GL
    // window's back buffer is undefined after each present). Only what differs from the
    // previous frame is drawn there, and nothing is shown when nothing differs.
    const bool whole = impl_->mustDraw || (impl_->window && !impl_->softwareWindow);
    impl_->renderer->beginFrame();
    // This call clears mustDraw, which is why whole was worked out before it.
    drawInto(*impl_->renderer, impl_->sdl, impl_->fit, true);
    const bool drew = impl_->renderer->endFrame(whole);
    if (present && drew && impl_->softwareWindow) {
        // The window's image goes to the X server only where it changed.
        SDL_RenderFlush(impl_->sdl);
        const auto& damage = impl_->renderer->damage();
        // When the partial update fails, the whole picture is presented instead.
        if (SDL_UpdateWindowSurfaceRects(impl_->window, damage.data(), int(damage.size())) != 0)
            SDL_RenderPresent(impl_->sdl);
    } else if (present && drew) {
        SDL_RenderPresent(impl_->sdl);
    } else {
        // Nothing is shown, but the queued drawing has to reach the surface before snapshot reads
        // its pixels.
        SDL_RenderFlush(impl_->sdl);
    }
}

// The renderer draws through its SDL renderer, the same as the one named.
void Stage::drawInto(Renderer& renderer, SDL_Renderer*, const StageFit& fit, bool count) {
    // What drawing changes (pictures of texts made as they are drawn) is in this picture.
    detail::QuietWhileDrawing quiet;
    // Read before drawing, so a generation raised later differs from the one stored below and
    // brings another frame.
    const uint64_t generation = displayGeneration();
    const bool scaled = fit.scale != 1 || fit.x != 0 || fit.y != 0;
    if (scaled) renderer.fill(nullptr, 0x000000);  // the bars
    if (scaled) {
        const SDL_FRect area{float(fit.x), float(fit.y), float(impl_->width * fit.scale),
                             float(impl_->height * fit.scale)};
        renderer.fill(&area, impl_->color);
    } else {
        renderer.fill(nullptr, impl_->color);
    }
    const Matrix base = fit.matrix();
    // Pictures are filtered when the stage is scaled or shifted; at its own size in the corner
    // they are not.
    renderer.render(*this, base, scaled);
    // A copy, because the overlays are called inside the loop and may add or remove one.
    auto overlays = impl_->overlays;
    for (StageOverlay* o : overlays) {
        auto picture = o->overlayPicture();
        const Rectangle b = o->overlayBounds();
        if (!picture || b.isEmpty()) continue;
        impl_->overlayPicture->setBitmapData(std::move(picture));
        renderer.render(*impl_->overlayPicture, Matrix::translation(b.x, b.y).then(base), scaled);
    }
    // Lets go of the last overlay's picture, which the shared bitmap would otherwise hold until
    // the next frame.
    impl_->overlayPicture->setBitmapData(nullptr);
    // An off-screen drawing for snapshot is not counted, so the window still gets the frame it is
    // due.
    if (count) {
        impl_->drawnGeneration = generation;
        impl_->mustDraw = false;
        ++impl_->framesDrawn;
    }
}

void Stage::render() {
    drawFrame(true);
}

// The flag stands for a lost picture, the generation for changed objects. True means that a frame
// was drawn, even if the comparison then found nothing to show.
bool Stage::drawIfChanged() {
    if (!impl_->mustDraw && impl_->drawnGeneration == displayGeneration()) return false;
    drawFrame(true);
    return true;
}

uint64_t Stage::framesDrawn() const {
    return impl_->framesDrawn;
}

StageFit Stage::fit() const {
    return impl_->fit;
}

// Returns the stage at its own size, fully opaque. A scaled window is drawn anew off screen;
// otherwise a normal frame is drawn and read back from the surface or the window.
std::shared_ptr<BitmapData> Stage::snapshot() {
    auto picture = std::make_shared<BitmapData>(impl_->width, impl_->height, false, 0xFF000000);
    const StageFit& f = impl_->fit;
    if (impl_->window && (f.scale != 1 || f.x != 0 || f.y != 0)) {
        // The window shows the stage scaled: its own pixels come from an off-screen drawing.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels(), impl_->width, impl_->height, 32,
                                               impl_->width * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* soft = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (soft) {
            {
                // The inner scope ends the Renderer, and its textures with it, before their SDL
                // renderer is destroyed.
                Renderer renderer(soft);
                drawInto(renderer, soft, StageFit{}, false);
                SDL_RenderFlush(soft);
            }
            SDL_DestroyRenderer(soft);
        }
        if (surface) SDL_FreeSurface(surface);
        for (int i = 0; i < impl_->width * impl_->height; ++i)
            picture->pixels()[i] |= 0xFF000000;
        picture->markChanged();
        return picture;
    }
    // Drawn without presenting, because a GL window's back buffer is undefined after a present and
    // has to be read before it.
    drawFrame(false);
    if (impl_->surface) {
        const auto* src = static_cast<const uint8_t*>(impl_->surface->pixels);
        for (int y = 0; y < impl_->height; ++y) {
            // Copied row by row: the surface's pitch may include padding, while the picture's rows
            // lie exactly width pixels apart.
            const auto* row =
                reinterpret_cast<const uint32_t*>(src + size_t(y) * impl_->surface->pitch);
            uint32_t* dst = picture->pixels() + size_t(y) * impl_->width;
            for (int x = 0; x < impl_->width; ++x)
                dst[x] = row[x] | 0xFF000000;
        }
    } else if (SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                    picture->pixels(), impl_->width * 4) != 0) {
        log::warn(std::string("cannot read the window's picture: ") + SDL_GetError());
    }
    picture->markChanged();
    // The frame was counted as drawn, so it has to be shown now that it has been read.
    if (impl_->window) SDL_RenderPresent(impl_->sdl);
    return picture;
}

bool Stage::saveSnapshot(const std::string& path) {
    std::string png = encodePNG(*snapshot());
    std::ofstream out(path, std::ios::binary);
    // A file that could not be opened fails in write too, so this one test covers encoding,
    // opening and writing.
    if (png.empty() || !out.write(png.data(), std::streamsize(png.size()))) {
        log::error("cannot write the snapshot to " + path);
        return false;
    }
    return true;
}

}  // namespace runtime
