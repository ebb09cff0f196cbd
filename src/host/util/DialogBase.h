#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class TextField;
}

namespace host {

// The frame the host's dialogs share: a panel of a design size with a title and a close
// button, shown and hidden but never detached.
class DialogBase : public kit::VTSprite {
  public:
    DialogBase(double width, double height, const std::string& title, bool closeButton = true);
    ~DialogBase() override;

    virtual void Show();
    virtual void Hide();
    std::function<void()> playSoundClick;
    double panelWidth() const { return width_; }
    double panelHeight() const { return height_; }

  protected:
    void clickSound() const {
        if (playSoundClick) playSoundClick();
    }

    double width_;
    double height_;
    std::shared_ptr<runtime::TextField> title_;
};

}  // namespace host
