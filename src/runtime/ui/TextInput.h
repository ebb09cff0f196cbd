#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/text/TextField.h"
#include "runtime/ui/UIComponent.h"

namespace runtime {

// A one-line input box: white ground and thin frame (which can be left out), the text field
// filling it. What the player types raises "change" (from the field, bubbling).
class TextInput : public UIComponent {
  public:
    TextInput();

    std::string text() const { return field_->text(); }
    void setText(std::string_view text) { field_->setText(text); }

    bool editable() const { return editable_; }
    void setEditable(bool v);
    bool displayAsPassword() const { return field_->displayAsPassword(); }
    void setDisplayAsPassword(bool v) { field_->setDisplayAsPassword(v); }
    int maxChars() const { return field_->maxChars(); }
    void setMaxChars(int units) { field_->setMaxChars(units); }
    const std::optional<std::string>& restrict() const { return field_->restrict(); }
    void setRestrict(std::optional<std::string> chars) { field_->setRestrict(std::move(chars)); }
    void setTextFormat(const TextFormat& format);

    bool showsBackground() const { return background_; }
    void setShowsBackground(bool v);

    TextField& textField() { return *field_; }

  protected:
    void draw() override;

  private:
    std::shared_ptr<TextField> field_;
    bool editable_ = true;
    bool background_ = true;
};

}  // namespace runtime
