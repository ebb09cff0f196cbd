#include "runtime/ui/UIComponent.h"

#include <algorithm>
#include <cmath>

namespace runtime {

void UIComponent::initialize() {
    if (configured_) return;
    configured_ = true;
    configUI();
    draw();
}

void UIComponent::setSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    draw();
}

void UIComponent::setEnabled(bool enabled) {
    enabled_ = enabled;
    setMouseEnabled(enabled);
    draw();
}

}  // namespace runtime
