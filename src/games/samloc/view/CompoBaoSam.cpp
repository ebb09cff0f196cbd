/*
 * Shows the sâm question with its countdown and reports the answer once. Clicks and timer ticks
 * both work on counter_ and on the dialog's visibility, and visibility decides whether a click
 * still counts. The owner calls startCountDown to show the dialog and reset to restore the full
 * ten seconds, as hide leaves the counter where it stands.
 */
#include "games/samloc/view/CompoBaoSam.h"

#include "games/shared/table/DrawnButton.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

namespace samloc {

CompoBaoSam::CompoBaoSam(Answer onAnswer) : answer_(std::move(onAnswer)) {
    setName("compoBaoSam");
    mainMovie = runtime::ClipLibrary::createOrEmpty(CLIP);
    mainMovie->stop();
    addChild(mainMovie);
    // Without its layout the dialog still answers.
    for (const char* name : {"sam_btn", "boQua_btn", "close_btn"})
        if (!mainMovie->getChildByName(name)) {
            // The getters find buttons by name and the listeners below use the result unchecked,
            // so a missing button is drawn and added under its own name.
            auto b = games::drawnButton(name, 0x1565C0);
            b->setName(name);
            mainMovie->addChild(b);
        }
    sam_btn()->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { answer(true); });
    boQua_btn()->addEventListener(runtime::MouseEvent::CLICK,
                                  [this](runtime::Event&) { answer(false); });
    close_btn()->addEventListener(runtime::MouseEvent::CLICK,
                                  [this](runtime::Event&) { answer(false); });
    timer_.addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        // Ten ticks take the counter from 10 to 0; a further tick would go back to ten rather than
        // show -1.
        if (--counter_ < 0) counter_ = COUNT;
        showCounter();
    });
    timer_.addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                            [this](runtime::Event&) { hide(); });
    reset();
}

CompoBaoSam::~CompoBaoSam() {
    // The timer's listeners hold this, so ticking stops before the object goes.
    timer_.stop();
}

std::shared_ptr<runtime::SimpleButton> CompoBaoSam::sam_btn() {
    return mainMovie->getChildByName<runtime::SimpleButton>("sam_btn");
}
std::shared_ptr<runtime::SimpleButton> CompoBaoSam::boQua_btn() {
    return mainMovie->getChildByName<runtime::SimpleButton>("boQua_btn");
}
std::shared_ptr<runtime::SimpleButton> CompoBaoSam::close_btn() {
    return mainMovie->getChildByName<runtime::SimpleButton>("close_btn");
}
std::shared_ptr<runtime::TextField> CompoBaoSam::countDown_txt() {
    return mainMovie->getChildByName<runtime::TextField>("countDown_txt");
}

void CompoBaoSam::showCounter() {
    // The text is optional: unlike the buttons it gets no replacement, and the count runs on
    // without it.
    if (auto txt = countDown_txt()) txt->setText(std::to_string(counter_));
}

void CompoBaoSam::startCountDown() {
    showCounter();
    setVisible(true);
    timer_.start();
}

void CompoBaoSam::hide() {
    timer_.stop();
    setVisible(false);
}

void CompoBaoSam::reset() {
    counter_ = COUNT;
    showCounter();
    timer_.reset();
    setVisible(false);
}

void CompoBaoSam::answer(bool isSam) {
    // An answer after the dialog went (its own time-out) is none.
    if (!visible()) return;
    // The seconds are read and the dialog hidden before the callback runs, so a second click is
    // ignored and a callback that shows the dialog again is not undone. After three ticks left is
    // 7.
    const int left = counter_;
    hide();
    if (answer_) answer_(isSam, left);
}

}  // namespace samloc
