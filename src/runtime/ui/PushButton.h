#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayEvents.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/UIComponent.h"

namespace runtime {

// A button with a centred label: a rounded face that lightens under the pointer and darkens
// while pressed, with the hand cursor. A press and release on it is a "click"; the handler
// given at construction is one listener of it.
class PushButton : public UIComponent {
  public:
    explicit PushButton(std::string_view label = "",
                        std::function<void(MouseEvent&)> onClick = nullptr);

    std::string label() const { return label_->text(); }
    void setLabel(std::string_view label);
    void setTextFormat(const TextFormat& format);

    TextField& textField() { return *label_; }

  protected:
    void draw() override;
    void pointerStateChanged(bool over, bool down) override;

  private:
    std::shared_ptr<TextField> label_;
    bool over_ = false, down_ = false;
};

}  // namespace runtime
