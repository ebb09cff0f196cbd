/*
 * Shows a countdown in minutes and seconds, made of digit clips and driven by a one-second timer.
 * setTimeText sets the time and starts the timer, each tick takes off 1000 ms and redraws, and the
 * timer stops itself at zero. The clock starts hidden, and setting a time doesn't show it; its
 * owner has to.
 */
#include "host/board/CompoCountDown.h"

#include "runtime/core/Timer.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace host {

CompoCountDown::CompoCountDown()
    : mainMovie(runtime::ClipLibrary::create("TimerTour_mc")),
      timer_(std::make_shared<runtime::Timer>(1000)) {
    mainMovie->setName("TimerTour_mc");
    addChild(mainMovie);
    for (const char* name : {"min1", "min2", "min3"})
        mainMovie->getChildByName(name)->setVisible(false);
    timer_->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        time_ -= 1000;
        // Past the end the clock rests at 0:00 until the server sets a new time.
        if (time_ <= 0) {
            time_ = 0;
            timer_->stop();
        }
        draw();
    });
    setVisible(false);
}

CompoCountDown::~CompoCountDown() {
    // The tick handler uses this object, so the timer must not go on running after it is gone.
    timer_->stop();
}

void CompoCountDown::setTimeText(int64_t ms) {
    for (const char* name : {"min1", "min2", "min3"})
        mainMovie->getChildByName(name)->setVisible(false);
    timer_->stop();
    timer_->reset();
    // A negative time counts as 0; the first tick then stops the timer.
    time_ = ms < 0 ? 0 : ms;
    draw();
    timer_->start();
}

void CompoCountDown::showDigit(const char* name, int64_t digit, bool shown) {
    auto clip = mainMovie->getChildByName<runtime::MovieClip>(name);
    // Frames count from 1, so digit 0 is on frame 1 and 9 on frame 10. Only the last digit of the
    // number is used, so draw can pass 12 and get a 2.
    clip->gotoAndStop(static_cast<int>(digit % 10) + 1);
    clip->setVisible(shown);
}

void CompoCountDown::draw() {
    // For 754000 ms this gives 12 minutes and 34 seconds: min3 shows 1, min4 shows 2, and the
    // higher minute digits stay hidden.
    const int64_t minutes = time_ / 60000;
    const int64_t seconds = (time_ / 1000) % 60;
    showDigit("min4", minutes);
    showDigit("min3", minutes / 10, minutes > 9);
    showDigit("min2", minutes / 100, minutes > 99);
    showDigit("min1", minutes / 1000, minutes > 999);
    showDigit("sec1", seconds / 10);
    showDigit("sec2", seconds);
}

}  // namespace host
