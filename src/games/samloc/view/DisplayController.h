#pragma once

#include <memory>

#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class SimpleButton;
}  // namespace runtime
namespace games {
class BoardMC;
class CompoChiaBai;
class TurnPrompt;
}  // namespace games

namespace samloc {

class CompoBaoSam;
class SamLocTable;

// The table's controls: each made on first use as a child of the table and kept while the
// table lives; only hiding and showing changes afterwards. The play, pass, deal and sâm
// controls and the turn's line lie above everything else on every access, so the one last used
// stays on top.
class DisplayController {
  public:
    explicit DisplayController(SamLocTable& table);
    DisplayController(const DisplayController&) = delete;
    DisplayController& operator=(const DisplayController&) = delete;

    // The board picture, at depth 0.
    const std::shared_ptr<games::BoardMC>& Board_mc();
    const std::shared_ptr<runtime::SimpleButton>& play_btn();
    const std::shared_ptr<runtime::SimpleButton>& pass_btn();
    // The start button; its press is the table's start request.
    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    const std::shared_ptr<runtime::SimpleButton>& ketQua_btn();
    // The deal animation, directly above the deal button.
    const std::shared_ptr<games::CompoChiaBai>& compoChiaBai();
    // The sâm question; its answer is the table's.
    const std::shared_ptr<CompoBaoSam>& compoBaoSam();
    // The sâm countdown on the table.
    const std::shared_ptr<runtime::MovieClip>& TimerSam();
    // The line that tells the player what the own turn asks and that its time ran out, above
    // the own hand between the own panel and the pass button.
    const std::shared_ptr<games::TurnPrompt>& turnPrompt();
    // The deal animation is on the table (without making it).
    bool dealShowing() const;
    // The sâm question, when it was made.
    CompoBaoSam* compoBaoSamIfMade() const { return compoBaoSam_.get(); }
    runtime::MovieClip* TimerSamIfMade() const { return timerSam_.get(); }
    void hideAllButtons();
    // On the own turn the play button shows whatever is selected, so the player sees what the
    // turn asks; it takes a press only while the selection may be played, dimmed otherwise.
    void offerPlay(bool playable);
    static constexpr double UNPLAYABLE_ALPHA = 0.45;
    // The play and pass buttons sit 17 units higher on a phone that needs it; never here.
    static bool raisedButtons() { return false; }

  private:
    std::shared_ptr<runtime::SimpleButton> pictureButton(const char* name, const char* up,
                                                         const char* down, runtime::Point downAt,
                                                         const char* label, runtime::Point at);

    SamLocTable& table_;
    std::shared_ptr<games::BoardMC> boardMc_;
    std::shared_ptr<runtime::SimpleButton> play_, pass_, dealCards_, ketQua_;
    std::shared_ptr<games::CompoChiaBai> compoChiaBai_;
    std::shared_ptr<CompoBaoSam> compoBaoSam_;
    std::shared_ptr<runtime::MovieClip> timerSam_;
    std::shared_ptr<games::TurnPrompt> turnPrompt_;
};

}  // namespace samloc
