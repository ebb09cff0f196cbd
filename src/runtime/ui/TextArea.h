#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/UIComponent.h"

namespace runtime {

// A box of several wrapped lines on a white ground with a thin frame, scrolled by the wheel
// and by code; a thumb at the right shows where the view is once the text is taller than the
// box. Editable unless told otherwise; what the player types raises "change".
class TextArea : public UIComponent {
  public:
    TextArea();

    std::string text() const { return field_->text(); }
    void setText(std::string_view text);
    void setHtmlText(std::string_view html);
    void appendText(std::string_view text);

    bool editable() const { return field_->type() == TextFieldType::Input; }
    void setEditable(bool v);
    bool wordWrap() const { return field_->wordWrap(); }
    void setWordWrap(bool v);
    void setTextFormat(const TextFormat& format);

    // Lines, from 1, as the text field counts them.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const { return field_->maxScrollV(); }
    // Shows the last line (from the next frame, or the next read of scrollV, on).
    void scrollToEnd();

    TextField& textField() { return *field_; }

    // Brings the thumb up to date first: the text is laid out once per frame, however many
    // lines were appended.
    void draw(RenderContext& context) const override;

  protected:
    void draw() override;

  private:
    void drawThumb() const;
    void applyPending() const;
    mutable RedrawFlag thumbDirty_ = true;
    mutable bool toEnd_ = false;

    std::shared_ptr<TextField> field_;
    std::shared_ptr<Shape> thumb_;
};

}  // namespace runtime
