/*
 * Wraps the result list in a dialog that can be closed and dragged by its title. The owner sets
 * ResultData and NickName before Show, which connects the mouse listeners, binds the text to the
 * list and only then makes the dialog visible. Hide clears the list and disconnects, but keeps
 * ResultData, so another Show binds the same result again.
 */
#include "host/board/CompoMatchResult.h"

#include "host/board/MatchResult.h"
#include "host/util/Dragging.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/PushButton.h"

namespace host {

CompoMatchResult::CompoMatchResult() : mainMovie(std::make_shared<MatchResult>()) {
    addChild(mainMovie);
    setVisible(false);
}

CompoMatchResult::~CompoMatchResult() = default;

void CompoMatchResult::Show() {
    // Show may be called while the dialog is already open; dropping the old listeners first keeps
    // each press at one reaction.
    closeClick_.remove();
    titleDown_.remove();
    titleUp_.remove();
    closeClick_ = mainMovie->closeButton()->addEventListener(runtime::MouseEvent::CLICK,
                                                             [this](runtime::Event&) { Hide(); });
    // The listener hangs on the title inside this same body, so a shared pointer in it would keep
    // the body alive in a cycle.
    std::weak_ptr<MatchResult> body = mainMovie;
    titleDown_ = mainMovie->getTitle()->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                                                         [body](runtime::Event&) {
                                                             if (auto b = body.lock())
                                                                 Dragging::startDrag(b);
                                                         });
    titleUp_ = mainMovie->getTitle()->addEventListener(
        runtime::MouseEvent::MOUSE_UP, [](runtime::Event&) { Dragging::stopDrag(); });
    ParseDataMatchResult();
    setVisible(true);
}

void CompoMatchResult::Hide() {
    mainMovie->clearUI();
    closeClick_.remove();
    titleDown_.remove();
    titleUp_.remove();
    // The release listener is gone by now, so a drag still under way has to be ended here.
    if (Dragging::dragging(mainMovie.get())) Dragging::stopDrag();
    setVisible(false);
}

void CompoMatchResult::ParseDataMatchResult() {
    // Without result text nothing is bound and the list stays as it is.
    if (!ResultData.empty()) mainMovie->bindingdata(ResultData, NickName);
}

bool CompoMatchResult::isNotDisplayAgain() const {
    return mainMovie->checkBoxChecked();
}

void CompoMatchResult::setIsNotDisplayAgain(bool value) {
    mainMovie->setStatusCheckbox(value);
}

void CompoMatchResult::setResultStyle(int style) {
    mainMovie->resultStyle = style;
}

int CompoMatchResult::resultStyle() const {
    return mainMovie->resultStyle;
}

}  // namespace host
