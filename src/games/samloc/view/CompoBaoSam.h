#pragma once

#include <functional>
#include <memory>

#include "kit/disposable/VTSprite.h"
#include "runtime/core/Timer.h"

namespace runtime {
class MovieClip;
class SimpleButton;
class TextField;
}  // namespace runtime

namespace samloc {

// The question after the deal: declare sâm, or not, within ten seconds. An answer (its sâm
// button, or its skip or close button) is passed on with the seconds left and hides the
// dialog; a dialog left alone hides itself after the tenth second and sends nothing.
class CompoBaoSam : public kit::VTSprite {
  public:
    static constexpr int COUNT = 10;
    static constexpr const char* CLIP = "CompoBaoSam_mc";
    using Answer = std::function<void(bool isSam, int secondsLeft)>;

    explicit CompoBaoSam(Answer onAnswer);
    ~CompoBaoSam() override;

    // Shown, counting down from where the counter stands.
    void startCountDown();
    // Hidden, the count stopped.
    void hide();
    // Back to ten, hidden.
    void reset();
    int counter() const { return counter_; }

    std::shared_ptr<runtime::MovieClip> mainMovie;
    std::shared_ptr<runtime::SimpleButton> sam_btn();
    std::shared_ptr<runtime::SimpleButton> boQua_btn();
    std::shared_ptr<runtime::SimpleButton> close_btn();
    std::shared_ptr<runtime::TextField> countDown_txt();

  private:
    void answer(bool isSam);
    void showCounter();

    Answer answer_;
    runtime::Timer timer_{1000, COUNT};
    int counter_ = COUNT;
};

}  // namespace samloc
