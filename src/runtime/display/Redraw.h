#pragma once

#include <cstdint>

namespace runtime {

class Stage;

// Something that may show on a stage changed (a property, a child, a drawing, a picture):
// stages that draw on frames draw the next frame, and nothing while nothing changes. What a
// stage's own drawing changes (pictures made while drawing) asks for nothing.
void displayChanged();
// Counts the changes; a stage that drew at the latest count shows what there is.
uint64_t displayGeneration();
// The next display frame runs even when nothing changed (clips that play, enter-frame
// listeners): it is their frame that makes the change.
void requestDisplayFrame();

// The flag of a picture that is made again when it is next drawn; raising it asks for that
// frame (a text's picture after its text changed).
class RedrawFlag {
  public:
    RedrawFlag(bool raised = true) : raised_(raised) {}
    RedrawFlag(const RedrawFlag&) = default;
    RedrawFlag& operator=(bool raised) {
        raised_ = raised;
        if (raised) displayChanged();
        return *this;
    }
    RedrawFlag& operator=(const RedrawFlag& other) { return *this = other.raised_; }
    operator bool() const { return raised_; }

  private:
    bool raised_;
};

namespace detail {
// Stages that draw on the loop's frames; drawn after every other handler of the frame.
void addDrawingStage(Stage* stage);
void removeDrawingStage(Stage* stage);
// While a stage draws: changes made by the drawing itself are in the picture already.
class QuietWhileDrawing {
  public:
    QuietWhileDrawing();
    ~QuietWhileDrawing();
    QuietWhileDrawing(const QuietWhileDrawing&) = delete;
    QuietWhileDrawing& operator=(const QuietWhileDrawing&) = delete;

  private:
    bool before_;
};
}  // namespace detail

}  // namespace runtime
