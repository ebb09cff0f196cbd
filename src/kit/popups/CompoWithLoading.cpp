/*
 * Covers an area with a shaded overlay, a loading bar and an optional text while something loads.
 * The overlay is built by the first startLoad and reused; endLoad only hides it, clears its
 * drawing and stops the clips. While shown, it swallows mouse presses. A positive time-out runs on
 * the current loop, and when it expires the component sends LOADING_TIME_OUT and then ends the
 * loading itself.
 */
#include "kit/popups/CompoWithLoading.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "kit/events/CustomEvent.h"
#include "runtime/core/Guarded.h"
#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace kit {

namespace {

constexpr double kBarWidth = 205;
constexpr double kBarHeight = 20;

// Half of a difference, truncated to a 32-bit whole number first.
double halfOf(double difference) {
    const double whole = std::isfinite(difference) ? std::trunc(difference) : 0;
    // Clamped because converting a double outside the int32_t range is undefined. The shift rounds
    // down: 7.9 gives 3, and -7 gives -4.
    const auto clamped = static_cast<int32_t>(std::clamp(whole, -2147483648.0, 2147483647.0));
    return static_cast<double>(clamped >> 1);
}

}  // namespace

CompoWithLoading::CompoWithLoading() : txt_loading(runtime::ClipLibrary::create("Txt_loading")) {
    txt_loading->gotoAndStop(1);
    txt_loading->setVisible(false);
    addChildAt(txt_loading, 0);
}

CompoWithLoading::~CompoWithLoading() {
    // The pending call points at this object.
    if (timeOutId && loop_ && !loopAlive_.expired()) loop_->clearTimeout(timeOutId);
}

void CompoWithLoading::startLoad(double x, double y, double width, double height, int childIndex,
                                 int timeOut, double alpha, bool withText) {
    if (!bg) {
        bg = std::make_shared<runtime::Sprite>();
        loadding = runtime::ClipLibrary::create("Loading3_mc");
        if (auto* onStage = stage()) {
            // Scaled from a 1280 by 720 screen: at 1920 by 1080 the bar is 307.5 by 30. This is
            // measured once, when the overlay is built.
            loadding->setWidth(kBarWidth / 1280 * onStage->fullScreenWidth());
            loadding->setHeight(kBarHeight / 720 * onStage->fullScreenHeight());
        } else {
            loadding->setWidth(kBarWidth);
            loadding->setHeight(kBarHeight);
        }
        bg->addChild(loadding);
        addChild(bg);
        ++childIndex;
    }
    loadding->gotoAndPlay(2);
    // endLoad removes this listener, so a later start adds it again; a start during a running load
    // keeps the one it has.
    if (!onDown_.active()) {
        // Nothing after the overlay hears a press: not its other listeners, not its ancestors.
        onDown_ = bg->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                                       [](runtime::Event& e) { e.stopImmediatePropagation(); });
    }
    // Centred within the overlay, not the component: a width of 1000 and a bar of 205 give 397.
    loadding->setX(halfOf(width - loadding->width()));
    loadding->setY(halfOf(height - loadding->height()));
    bg->setVisible(true);
    bg->setX(x);
    bg->setY(y);

    if (withText) {
        txt_loading->setVisible(true);
        txt_loading->gotoAndPlay(2);
    } else {
        txt_loading->gotoAndStop(1);
        txt_loading->setVisible(false);
    }
    // Under the bar, wherever the overlay is.
    txt_loading->setX(x + loadding->x() - 50);
    txt_loading->setY(y + loadding->y() + 50);

    // An index out of range is brought to the nearest end, such as 9 among three children to 2.
    // The text is raised afterwards, so it ends up above the overlay.
    setChildIndex(bg.get(), std::clamp(childIndex, 0, numChildren() - 1));
    setChildIndex(txt_loading.get(), numChildren() - 1);

    auto& g = bg->graphics();
    // A second start without an endLoad between them would otherwise draw over the old rectangle
    // and darken the shade.
    g.clear();
    g.beginFill(0x000000, alpha);
    g.drawRect(0, 0, width, height);
    g.endFill();

    if (timeOut > 0) {
        loop_ = &runtime::Loop::current();
        // The token tells later whether the loop still exists, so that endLoad and the destructor
        // do not use a pointer to one that is gone.
        loopAlive_ = loop_->aliveToken();
        // A restart replaces the pending time-out, so the earlier one cannot end the new load.
        if (timeOutId > 0) loop_->clearTimeout(timeOutId);
        timeOutId = loop_->setTimeout([this] { onTimeOut(); }, timeOut);
    }
    isLoading_ = true;
}

void CompoWithLoading::onTimeOut() {
    // A listener may let go of this component (the shell removes the game host).
    auto keep = sharedSelf();
    CustomEvent timedOut(CustomEvent::LOADING_TIME_OUT, nlohmann::json::object(), true);
    // Sent before endLoad, so listeners still find the overlay up and isLoading_ true; guarded, so
    // a failing listener does not leave it up.
    runtime::guarded("the loading time-out", [&] { dispatchEvent(timedOut); });
    endLoad();
}

void CompoWithLoading::endLoad() {
    if (timeOutId > 0 && loop_ && !loopAlive_.expired()) loop_->clearTimeout(timeOutId);
    // May be called before any startLoad, when neither the overlay nor the bar exists yet.
    if (bg) {
        onDown_.remove();
        bg->setVisible(false);
        bg->graphics().clear();
    }
    if (loadding) loadding->gotoAndStop(1);
    txt_loading->gotoAndStop(1);
    txt_loading->setVisible(false);
    isLoading_ = false;
}

}  // namespace kit
