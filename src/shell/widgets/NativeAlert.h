#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

// The desktop's form of the device's own alert dialog: drawn in the window over everything
// the shell shows, with a title, a plain-text message and one or two buttons, each of which
// closes it first.
class NativeAlert : public runtime::Sprite {
  public:
    using Button = std::pair<std::string, std::function<void()>>;

    // Covers a screen of that size (the dialog stands in its middle).
    NativeAlert(const std::string& title, const std::string& message, std::vector<Button> buttons,
                double screenWidth, double screenHeight);

    void close();
    std::string message() const { return message_->text(); }
    std::string title() const { return title_->text(); }

  private:
    std::shared_ptr<runtime::TextField> title_;
    std::shared_ptr<runtime::TextField> message_;
};

}  // namespace shell
