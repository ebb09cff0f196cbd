#pragma once

#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

// The start-up progress bar: a track, a bar whose width shows the percent and a caption
// "Loading N%" under it. Placed at the bottom centre of the screen when it joins the stage.
class ProgressBarControl : public runtime::Sprite {
  public:
    static constexpr double MAX_WIDTH = 330;

    ProgressBarControl();

    void reset();
    void stop();
    // Ignored once stopped; a ratio of 1 shows 99.
    void updatePercent(double ratio);
    // Applies also when stopped; never past 100.
    void updatePercentWithStep(double step = 1);

    double percent() const { return percent_; }
    bool stopped() const { return stopped_; }
    double barWidth() const;
    const std::shared_ptr<runtime::TextField>& label() const { return label_; }

  private:
    void onAddedToStage();
    void drawBar(double width);

    std::shared_ptr<runtime::Shape> track_;
    std::shared_ptr<runtime::Shape> bar_;
    std::shared_ptr<runtime::TextField> label_;
    double percent_ = 0;
    double barWidth_ = 0;
    bool stopped_ = false;
};

}  // namespace shell
