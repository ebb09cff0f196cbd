#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime {

// A vector drawing; it takes no pointer itself (its interactive parent does).
class Shape : public DisplayObject {
  public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    void draw(RenderContext& context) const override;

  protected:
    void addContentBounds(const Matrix& toSpace, Rectangle& acc) const override;
    bool hitContent(Point local) const override;

  private:
    Graphics graphics_;
};

}  // namespace runtime
