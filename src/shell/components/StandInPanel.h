#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/popups/CompoWithLoading.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/PushButton.h"
#include "shell/components/ShellButton.h"

namespace shell {

// What a screen or panel of a later subsystem shows until that subsystem is built: a framed
// panel on the design grid with its title, a line saying the screen comes later and a close
// button. It is made, kept, shown and hidden like the screen it stands for, so the shell's
// flows around it (back key, mask, placement) already work.
class StandInPanel : public kit::CompoWithLoading {
  public:
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 360;
    static constexpr const char* NOTE = "Màn hình này sẽ có trong phiên bản sau.";

    explicit StandInPanel(std::string title, double width = WIDTH, double height = HEIGHT);

    virtual void show();
    // Shows with a detail line under the note (the nick a popup was opened for).
    void show(const std::string& detail);
    virtual void hide();

    const std::string& title() const { return title_; }
    std::string detail() const { return detail_->text(); }
    // Runs after the close button has hidden the panel.
    std::function<void()> onClose;
    // Runs at every press of a button of the panel.
    std::function<void()> playSoundClick;

    // A button in the panel's row of actions (the small support popup's icons).
    std::shared_ptr<runtime::PushButton> addAction(const std::string& name,
                                                   const std::string& label,
                                                   std::function<void()> action);
    const std::shared_ptr<ShellButton>& closeButton() const { return close_; }
    // Scaled alike on both axes and centred on a screen of that size.
    void centreOn(double scale, double screenWidth, double screenHeight) {
        centreOn(scale, scale, screenWidth, screenHeight);
    }
    void centreOn(double scaleX, double scaleY, double screenWidth, double screenHeight);

  private:
    std::string title_;
    double width_, height_;
    int actions_ = 0;
    std::shared_ptr<runtime::TextField> detail_;
    std::shared_ptr<ShellButton> close_;
};

}  // namespace shell
