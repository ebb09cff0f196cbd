/*
 * Shows notices and questions in one reused popup, called directly or by operation name. Each show
 * goes through RefreshWindow, which settles a replaced question, stops the timers, picks the frame
 * and fits the drawing to the text; only then does the show store its handlers, wire its buttons
 * or start the auto-hide. That order matters, because the refresh can run the previous question's
 * handler and undoes a running timer. The first timer waits out the delay, the second fades the
 * popup and hides it.
 */
#include "kit/popups/CompoNotify.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "runtime/core/Guarded.h"
#include "runtime/core/Timer.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/media/Sound.h"
#include "runtime/text/TextField.h"

namespace kit {

namespace {

using Args = runtime::NamedOperations::Args;

// Taken off the alpha at each 15 ms tick: from 1, fourteen ticks leave 0.02, the fifteenth goes
// below zero and the sixteenth hides, about 240 ms in all.
constexpr double kFadeStep = 0.07;

// An argument counts as missing in three ways: past the end of the list, an empty any, or a
// nullptr.
bool absent(const Args& args, size_t i) {
    return i >= args.size() || !args[i].has_value() || args[i].type() == typeid(std::nullptr_t);
}

std::string textArg(const Args& args, size_t i) {
    if (absent(args, i)) return "";
    // any_cast matches the exact type only, so each kind of text is tried in turn.
    if (const auto* text = std::any_cast<std::string>(&args[i])) return *text;
    if (const auto* text = std::any_cast<const char*>(&args[i])) return *text ? *text : "";
    if (const auto* text = std::any_cast<std::string_view>(&args[i])) return std::string(*text);
    throw runtime::BadArguments("argument " + std::to_string(i + 1) + " is not a text");
}

CompoNotify::Handler handlerArg(const Args& args, size_t i) {
    if (absent(args, i)) return {};
    // The any must hold a std::function<void()> itself; a bare lambda inside it is refused as not
    // a function.
    if (const auto* fn = std::any_cast<CompoNotify::Handler>(&args[i])) return *fn;
    throw runtime::BadArguments("argument " + std::to_string(i + 1) + " is not a function");
}

template <class T>
T valueArg(const Args& args, size_t i, T fallback) {
    if (absent(args, i)) return fallback;
    if (const auto* v = std::any_cast<T>(&args[i])) return *v;
    // Whole numbers may also come as double or int64_t; a fraction is cut off, so 2500.9 gives
    // 2500. A bool gets no such conversion, and a number in its place throws.
    if constexpr (std::is_same_v<T, int>) {
        if (const auto* v = std::any_cast<double>(&args[i])) return static_cast<int>(*v);
        if (const auto* v = std::any_cast<int64_t>(&args[i])) return static_cast<int>(*v);
    }
    throw runtime::BadArguments("argument " + std::to_string(i + 1) + " has another type");
}

}  // namespace

CompoNotify::CompoNotify()
    : mainMovie(runtime::ClipLibrary::create("Notify_mc")),
      timer1(std::make_shared<runtime::Timer>(5000)),
      timer2(std::make_shared<runtime::Timer>(15)) {
    mainMovie->gotoAndStop(Notify_NoButton);
    addChild(mainMovie);
    // This runs the override below, which stops both timers, so they have to exist by now; the
    // initializer list has made them.
    setVisible(false);

    // The layout lists the text field on every frame, so it stays one field whatever is shown.
    txt_Notify = mainMovie->getChildByName<runtime::TextField>("txt_Notify");
    if (!txt_Notify) throw std::runtime_error("the layout Notify_mc has no text field txt_Notify");
    txt_Notify->setMouseWheelEnabled(false);

    timer1->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) { onTimer1(); });
    timer2->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) { onTimer2(); });
    defineOperations();
}

CompoNotify::~CompoNotify() = default;

// Each operation reads its arguments by position, and missing ones take the same defaults as the
// direct call: "Show" with a text alone is Show(text, true, true, 5000).
void CompoNotify::defineOperations() {
    defineRawOperation("Show", [this](const Args& a) -> std::any {
        Show(textArg(a, 0), valueArg(a, 1, true), valueArg(a, 2, true), valueArg(a, 3, 5000));
        return {};
    });
    defineRawOperation("ShowWithNoAutoOFF", [this](const Args& a) -> std::any {
        ShowWithNoAutoOFF(textArg(a, 0));
        return {};
    });
    defineRawOperation("ShowWithAgree", [this](const Args& a) -> std::any {
        ShowWithAgree(textArg(a, 0), handlerArg(a, 1));
        return {};
    });
    defineRawOperation("ShowWithArgreeAndNoAgree", [this](const Args& a) -> std::any {
        ShowWithArgreeAndNoAgree(textArg(a, 0), handlerArg(a, 1), handlerArg(a, 2));
        return {};
    });
    defineRawOperation("ShowWithConfirm", [this](const Args& a) -> std::any {
        ShowWithConfirm(textArg(a, 0), handlerArg(a, 1));
        return {};
    });
    defineRawOperation("ShowWithAgreeAndCustomTitle", [this](const Args& a) -> std::any {
        ShowWithAgreeAndCustomTitle(textArg(a, 0), handlerArg(a, 1), textArg(a, 2));
        return {};
    });
    defineRawOperation("Hide", [this](const Args&) -> std::any {
        Hide();
        return {};
    });
}

void CompoNotify::Show(std::string_view text, bool closeButton, bool autoHide, int delay) {
    RefreshWindow(Notify_NoButton, text);
    // After the refresh, which stops both timers and would cancel a delay started earlier.
    if (autoHide) startAutoHide(delay);
    if (auto close = mainMovie->getChildByName("btnClose")) {
        close->setVisible(closeButton);
        if (closeButton) wire("btnClose", &CompoNotify::onClose);
    }
}

void CompoNotify::ShowWithNoAutoOFF(std::string_view text) {
    Show(text, true, false);
}

void CompoNotify::ShowWithAgree(std::string_view text, Handler onAgree) {
    RefreshWindow(Notify_AcceptButton, text);
    // Stored only after the refresh: the replaced question's handler may itself show a notice and
    // set other handlers, which this show must override.
    _agreeHandler = std::move(onAgree);
    wire("btnAgree", &CompoNotify::onAgree);
}

void CompoNotify::ShowWithArgreeAndNoAgree(std::string_view text, Handler onAgree,
                                           Handler onNotAgree) {
    RefreshWindow(Notify_Accept_NotAcceptButton, text);
    _agreeHandler = std::move(onAgree);
    _notAgreeHandler = std::move(onNotAgree);
    // Set after the refresh; set before it, the new question would be taken for a replaced one and
    // answered at once.
    questionOpen_ = true;
    wire("btnAgree", &CompoNotify::onAgree);
    wire("btnNotAgree", &CompoNotify::onNotAgree);
}

void CompoNotify::ShowWithConfirm(std::string_view text, Handler onAgree) {
    RefreshWindow(Notify_ConfirmButton, text);
    _agreeHandler = std::move(onAgree);
    wire("btnAgree", &CompoNotify::onAgree);
    // The same button as frame 1's, which a Show without it may have hidden.
    if (auto close = mainMovie->getChildByName("btnClose")) close->setVisible(true);
    wire("btnClose", &CompoNotify::onClose);
}

void CompoNotify::ShowWithAgreeAndCustomTitle(std::string_view text, Handler onAgree,
                                              std::string_view /*title*/) {
    RefreshWindow(Notify_AcceptButton, text);
    _agreeHandler = std::move(onAgree);
    wire("btnAgree", &CompoNotify::onAgree);
    startAutoHide(5000);
}

void CompoNotify::Hide() {
    setVisible(false);
}

void CompoNotify::setTimeOut(int seconds) {
    timeOut = seconds * 1000;
    // Milliseconds from here on: 3 becomes 3000. The timer gets at least 1 ms, even for zero or a
    // negative number.
    timer1->setDelay(std::max(1, timeOut));
}

// Hide, the close button and the end of the fade all come through here, so stopping the timers in
// this one place covers them.
void CompoNotify::setVisible(bool visible) {
    // Before the hand-over: the next notice may start the timers again from inside it.
    if (!visible) {
        timer1->stop();
        timer2->stop();
    }
    PopupItemSprite::setVisible(visible);
}

void CompoNotify::RefreshWindow(int frame, std::string_view text) {
    // A question that a later notice replaces is answered "not agree", so whoever waits for
    // the answer (the server, often) is not left waiting.
    if (questionOpen_) {
        // Cleared before the handler runs, because that handler may show another notice and come
        // through here again; the question would otherwise be answered twice. The outer show then
        // continues, and its own text is the one left on the popup.
        questionOpen_ = false;
        unwire("btnAgree");
        unwire("btnNotAgree");
        if (auto pending = std::exchange(_notAgreeHandler, {}))
            runtime::guarded("the answer to a replaced question", pending);
    }
    runtime::sound::playNamed(runtime::sound::SHOW_POPUP);
    timer1->stop();
    timer2->stop();
    mainMovie->gotoAndStop(Notify_NoButton);
    mainMovie->gotoAndStop(frame);
    txt_Notify->setHtmlText(text);
    // An earlier fade may have been cut short or run to its end, leaving the popup partly or
    // wholly transparent.
    setAlpha(1);
    setVisible(true);
    // Needs the new text in the field already, since every size is taken from the height of that
    // text.
    arrangeSize(frame);
    // The named operation may move the popup to another parent or take it out, so the parent is
    // compared again before the child order is changed.
    if (auto* owner = parent()) {
        runtime::callByName(owner, "setToCenterPoint",
                            {std::shared_ptr<runtime::DisplayObject>(sharedSelf())});
        // Raised by the owner itself unless it is a drawn clip.
        if (dynamic_cast<runtime::MovieClip*>(owner) && this->parent() == owner)
            owner->setChildIndex(this, owner->numChildren() - 1);
    }
}

// Sizes run from the text outwards. With a text 40 high the field gets 45 and the background 190,
// so the field sits at 72 (145 / 2, cut to a whole number). On a frame with buttons they go to 72
// + 45 + 50 = 167, and the background grows to 337. The text keeps its place from the first
// background height.
void CompoNotify::arrangeSize(int frame) {
    auto background = mainMovie->getChildByName("background");
    const double textHeight = txt_Notify->textHeight();
    txt_Notify->setHeight(textHeight + 5);
    if (!background) return;
    setBackgroundHeight(*background, textHeight + 150);
    txt_Notify->setY(std::trunc((background->height() - txt_Notify->height()) / 2));
    if (frame == Notify_NoButton) return;
    const double buttonsY = txt_Notify->y() + txt_Notify->height() + 50;
    for (const char* name : {"btnAgree", "btnNotAgree"})
        if (auto button = mainMovie->getChildByName(name)) button->setY(buttonsY);
    setBackgroundHeight(*background, buttonsY + 170);
}

// Stretched to its text, the drawn frame would squeeze its rounded corners and its border line
// apart: its rectangle is drawn again at that height instead.
void CompoNotify::setBackgroundHeight(runtime::DisplayObject& background, double height) {
    auto* shape = dynamic_cast<runtime::Shape*>(&background);
    const auto layout = runtime::ClipLibrary::layout("Notify_mc");
    // Frames count from 1 and the layout's list from 0, so frame 3 reads element 2.
    const int frame = mainMovie->currentFrame();
    const nlohmann::json* entry = nullptr;
    if (shape && frame >= 1 && frame <= static_cast<int>(layout->frames.size()))
        for (const auto& child : *layout->frames[static_cast<size_t>(frame - 1)].children)
            if (child.key == "background") entry = child.entry.get();
    // Without a Shape or a layout entry for it there is nothing to redraw from, and the background
    // is simply resized.
    if (!entry) return background.setHeight(height);
    using namespace runtime::clipfield;
    // The outline straddles the rectangle's edge. For a height of 190 and a line of 4 the
    // rectangle is 186 high, and 2 of the line stick out above and below. A height smaller than
    // the line gives a rectangle of height 0, not a negative one.
    const double line = number(*entry, "lineWidth").value_or(0);
    const double width = number(*entry, "width").value_or(background.width());
    auto& g = shape->graphics();
    g.clear();
    if (line > 0) g.lineStyle(line, colour(*entry, "lineColor").value_or(0));
    g.beginFill(colour(*entry, "color").value_or(0), number(*entry, "fillAlpha").value_or(1));
    // As the layout draws it, the line half outside; with it the frame is the height asked for.
    g.drawRoundRect(0, 0, width, std::max(0.0, height - line),
                    number(*entry, "corner").value_or(0));
    g.endFill();
    // The shape is now drawn at its final size; a scale left from an earlier resize would stretch
    // it again.
    shape->setScaleX(1);
    shape->setScaleY(1);
}

void CompoNotify::startAutoHide(int delay) {
    timeOut = delay;
    timer1->setDelay(std::max(1, delay));
    // Reset first, so a notice gets its full delay whatever the timer had done before.
    timer1->reset();
    timer1->start();
}

void CompoNotify::clickSound() {
    if (playSoundClick) runtime::guarded("the click sound", playSoundClick);
}

void CompoNotify::onClose() {
    clickSound();
    Hide();
}

void CompoNotify::onAgree() {
    answer(_agreeHandler, "btnAgree");
}

void CompoNotify::onNotAgree() {
    answer(_notAgreeHandler, "btnNotAgree");
}

void CompoNotify::answer(const Handler& handler, const char* button) {
    clickSound();
    // Cleared before the handler runs: a show from inside it would otherwise also answer this
    // question with "not agree".
    questionOpen_ = false;
    if (handler) {
        // Unwired before the handler, not after: a show from inside it wires the button again, and
        // a later unwire would remove that new subscription.
        unwire(button);
        // It runs before the popup hides; a failing one still lets it hide. A copy: it may
        // show the popup again with another handler.
        runtime::guarded("the answer to a notice", Handler(handler));
    }
    Hide();
}

void CompoNotify::onTimer1() {
    // Stopped here so that the delay counts once and does not restart the fade at its next tick.
    timer1->stop();
    timer2->reset();
    timer2->start();
}

void CompoNotify::onTimer2() {
    if (alpha() <= 0) {
        timer2->stop();
        Hide();
    } else {
        setAlpha(alpha() - kFadeStep);
    }
}

void CompoNotify::wire(const char* button, void (CompoNotify::*action)()) {
    auto target = mainMovie->getChildByName(button);
    if (!target) return;
    auto& handle = wired_[button];
    // One subscription lasts over many shows. That works because the action looks up the stored
    // handler at the moment of the click, so a second ShowWithAgree needs only to replace
    // _agreeHandler.
    if (handle.active()) return;
    handle = target->addEventListener(runtime::MouseEvent::CLICK,
                                      [this, action](runtime::Event&) { (this->*action)(); });
}

void CompoNotify::unwire(const char* button) {
    auto found = wired_.find(button);
    // The inactive handle stays in the map, where the next wire fills it again; a button that was
    // never wired is ignored.
    if (found != wired_.end()) found->second.remove();
}

}  // namespace kit
