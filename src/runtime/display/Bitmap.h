#pragma once

#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace runtime {

// Shows a picture at (0, 0) of its own coordinates; it takes no pointer itself.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, bool smoothing = false)
        : bitmapData_(std::move(bitmapData)), smoothing_(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) {
        if (data != bitmapData_) bitmapData_ = std::move(data), displayChanged();
    }
    // Filtered scaling and rotation (otherwise nearest pixel).
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) {
        if (v != smoothing_) smoothing_ = v, displayChanged();
    }

    void draw(RenderContext& context) const override;

  protected:
    void addContentBounds(const Matrix& toSpace, Rectangle& acc) const override;
    bool hitContent(Point local) const override;

  private:
    std::shared_ptr<BitmapData> bitmapData_;
    bool smoothing_;
};

}  // namespace runtime
