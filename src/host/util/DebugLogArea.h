#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/core/EventDispatcher.h"
#include "runtime/ui/TextArea.h"
#include "sorv/SF.h"

namespace runtime {
class Label;
class Stage;
}  // namespace runtime

namespace host {

// The on-screen debug log of the socket client: a see-through scrolling text area on the stage, with a label
// that hides it below the stage's bottom edge or shows it again, and one that drags it.
class DebugLogArea : public runtime::TextArea {
  public:
    static constexpr const char* NAME = "svf-debug_txt";
    static constexpr const char* TOGGLE_NAME = "ToogleLog";
    static constexpr const char* DRAG_NAME = "DragLog";
    static constexpr double WIDTH = 250;
    static constexpr double HEIGHT = 150;

    // The area of that stage, made on first use: at x 0 with its bottom on the stage's bottom
    // edge, just below the stage's topmost child.
    static std::shared_ptr<DebugLogArea> of(runtime::Stage& stage);

    std::shared_ptr<runtime::Label> toggleLabel() const { return toggle_; }
    std::shared_ptr<runtime::Label> dragLabel() const { return drag_; }

  protected:
    void configUI() override;

  private:
    void onToggle();
    void onDragPress();

    std::shared_ptr<runtime::Label> toggle_;
    std::shared_ptr<runtime::Label> drag_;
    runtime::ListenerGroup dragListeners_;
    double grabX_ = 0, grabY_ = 0;
};

// Shows the socket client's log (SF) on a stage: each line at the end of the stage's log area,
// which then comes above every other child; standard error once the stage is gone.
class StageLog : public sorv::SF::LogView {
  public:
    explicit StageLog(std::weak_ptr<runtime::Stage> stage) : stage_(std::move(stage)) {}
    void append(const std::string& line, bool clear) override;
    void place(double x, double y, double width, double height, bool dockBottom) override;

  private:
    std::weak_ptr<runtime::Stage> stage_;
};

}  // namespace host
