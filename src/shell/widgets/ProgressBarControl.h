#pragma once

#include <functional>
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

    // Where the bar goes, asked when it joins the stage: the shell's scales, the screen's size
    // and the bar's height above the bottom edge.
    struct Placement {
        double scaleX = 1, scaleY = 1;
        double width = 1280, height = 720;
        double fromBottom = 100;
    };
    // Without a placement, the design grid's.
    explicit ProgressBarControl(std::function<Placement()> placement = {});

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

    std::function<Placement()> placement_;
    std::shared_ptr<runtime::Shape> track_;
    std::shared_ptr<runtime::Shape> bar_;
    std::shared_ptr<runtime::TextField> label_;
    double percent_ = 0;
    double barWidth_ = 0;
    bool stopped_ = false;
};

}  // namespace shell
