#include "shell/widgets/ProgressBarControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/display/Stage.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

constexpr double kBarHeight = 5;
constexpr double kCorner = 7;
constexpr uint32_t kBarColour = 0xF5B800;
constexpr uint32_t kTrackColour = 0x3B3B3B;

}  // namespace

ProgressBarControl::ProgressBarControl(std::function<Placement()> placement)
    : placement_(std::move(placement)),
      track_(std::make_shared<runtime::Shape>()),
      bar_(std::make_shared<runtime::Shape>()),
      label_(makeTextLine(runtime::TextFormat{.font = "Arial",
                                              .size = 20,
                                              .color = 0xFFFFFF,
                                              .align = runtime::TextFormatAlign::Center},
                          MAX_WIDTH, 40, false)) {
    auto& g = track_->graphics();
    g.beginFill(kTrackColour);
    g.drawRoundRect(0, 0, MAX_WIDTH, kBarHeight, kCorner);
    g.endFill();
    addChild(track_);
    addChild(bar_);
    label_->setDefaultTextFormat(runtime::TextFormat{
        .font = "Arial", .size = 20, .color = 0xFFFFFF, .align = runtime::TextFormatAlign::Center});
    label_->setSelectable(false);
    label_->setMouseEnabled(false);
    label_->setWidth(MAX_WIDTH);
    label_->setHeight(40);
    label_->setY(10);
    addChild(label_);
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE,
                     [this](runtime::Event&) { onAddedToStage(); });
}

void ProgressBarControl::onAddedToStage() {
    const Placement at = placement_ ? placement_() : Placement{};
    const double scale = std::max(at.scaleX, at.scaleY);
    setScaleX(scale);
    setScaleY(scale);
    setX((at.width - width()) / 2);
    setY(at.height - at.fromBottom);
    reset();
}

void ProgressBarControl::reset() {
    drawBar(0);
    label_->setText("");
    stopped_ = false;
    percent_ = 0;
}

void ProgressBarControl::stop() {
    stopped_ = true;
}

void ProgressBarControl::updatePercent(double ratio) {
    if (stopped_ || !std::isfinite(ratio)) return;
    percent_ = std::clamp(std::floor(ratio * 99), 0.0, 99.0);
    drawBar(std::floor(percent_ * MAX_WIDTH / 100));
    label_->setText("Loading " + std::to_string(static_cast<int>(percent_)) + "%");
}

void ProgressBarControl::updatePercentWithStep(double step) {
    if (!std::isfinite(step)) return;
    percent_ = std::clamp(percent_ + step, 0.0, 100.0);
    drawBar(std::floor(percent_ * MAX_WIDTH / 100));
    label_->setText("Loading " + std::to_string(static_cast<int>(std::round(percent_))) + "%");
}

double ProgressBarControl::barWidth() const {
    return barWidth_;
}

void ProgressBarControl::drawBar(double width) {
    barWidth_ = std::max(width, 0.0);
    auto& g = bar_->graphics();
    g.clear();
    if (barWidth_ <= 0) return;
    g.beginFill(kBarColour);
    g.drawRoundRect(0, 0, barWidth_, kBarHeight, kCorner);
    g.endFill();
}

}  // namespace shell
