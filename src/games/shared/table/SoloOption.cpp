/*
 * Runs the solo checkbox: each change to ticked asks the player-count callback whether solo is
 * possible, and a refusal unticks the box and starts the timer that fades the red text.
 */
#include "games/shared/table/SoloOption.h"

#include <algorithm>

#include "host/api/IBoard.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace games {

void SoloOption::countPlayersOn(const host::IBoard& board) {
    // The lambda holds the board by reference, so the board must outlive this callback; the room
    // is looked up anew at each call.
    players = [&board]() -> std::optional<int> {
        auto room = board.joinedRoom();
        if (!room) return std::nullopt;
        const auto* ttp = room->getVariable("ttp");
        if (!ttp) return std::nullopt;
        return runtime::wire::int32Wrapped(*ttp);
    };
}

SoloOption::SoloOption(double textSize, double textWidth, double textHeight) {
    chk_Solo = std::make_shared<kit::CheckBox>("checkStyle");
    chk_Solo->setName("chk_Solo");
    chk_Solo->setLabel("Bàn Solo");
    chk_Solo->setButtonMode(true);

    error_txt = std::make_shared<runtime::TextField>();
    error_txt->setName("error_txt");
    error_txt->setWidth(textWidth);
    error_txt->setHeight(textHeight);
    error_txt->setSelectable(false);
    error_txt->setMouseEnabled(false);
    error_txt->setMultiline(true);
    error_txt->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = textSize, .color = 0xFF0000});
    error_txt->setText(REFUSAL);
    error_txt->setAlpha(0);
    error_timer.addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        // Ticks 1 to 5 give alpha 0.8, 0.6, 0.4, 0.2 and 0; max stops rounding from going below
        // zero.
        error_txt->setAlpha(std::max(0.0, 1 - 0.2 * error_timer.currentCount()));
    });
    chk_Solo->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) { onChange(); });
}

void SoloOption::placeIn(runtime::DisplayObjectContainer& body, runtime::Point box,
                         runtime::Point text) {
    chk_Solo->setX(box.x);
    chk_Solo->setY(box.y);
    body.addChild(chk_Solo);
    error_txt->setX(text.x);
    error_txt->setY(text.y);
    body.addChild(error_txt);
}

void SoloOption::hide() {
    chk_Solo->setVisible(false);
    // Unticked as well, so that isSolo() doesn't report a choice the user can no longer see.
    chk_Solo->setSelected(false);
}

void SoloOption::onChange() {
    if (!chk_Solo->selected()) return;
    const auto count = players ? players() : std::nullopt;
    // No callback, no room or no count lets the tick stand; 2 players pass, 3 are refused.
    if (!count || *count <= 2) return;
    chk_Solo->setSelected(false);
    error_txt->setAlpha(1);
    // Resetting the count first makes a second refusal during a fade start again from full alpha.
    error_timer.reset();
    error_timer.start();
}

}  // namespace games
