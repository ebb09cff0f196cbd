#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/text/TextField.h"
#include "runtime/ui/UIComponent.h"

namespace runtime {

// A line of text that takes presses as one object (the text itself is not selectable). It
// sizes itself to its text from the left unless told otherwise; with auto-size off its text
// sits in the component's box.
class Label : public UIComponent {
  public:
    explicit Label(std::string_view text = "");

    std::string text() const { return field_->text(); }
    void setText(std::string_view text);
    void setHtmlText(std::string_view html);
    // The text's colour, now and for text set later.
    void setColor(uint32_t rgb);
    // The format of the text there is and of text set later.
    void setTextFormat(const TextFormat& format);

    TextFieldAutoSize autoSize() const { return field_->autoSize(); }
    void setAutoSize(TextFieldAutoSize autoSize);
    bool wordWrap() const { return field_->wordWrap(); }
    void setWordWrap(bool v);

    TextField& textField() { return *field_; }

  protected:
    void draw() override;

  private:
    void fit();

    std::shared_ptr<TextField> field_;
};

}  // namespace runtime
