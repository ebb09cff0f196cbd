#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace runtime {

// A container with a drawing of its own, under its children.
class Sprite : public DisplayObjectContainer {
  public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // With buttonMode on, the pointer over it shows the hand (unless useHandCursor is off).
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    void draw(RenderContext& context) const override;

  protected:
    void addContentBounds(const Matrix& toSpace, Rectangle& acc) const override;
    bool hitContent(Point local) const override;
    bool showsHandCursor() const override { return buttonMode_ && useHandCursor_; }

  private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace runtime
