#pragma once

#include <memory>
#include <string_view>

namespace runtime {

// What a tween animates: numeric properties by name ("x", "y", "alpha", "scaleX", ...).
// A tween whose target is gone stops by itself.
class TweenTarget {
  public:
    TweenTarget() = default;
    TweenTarget(const TweenTarget&) = delete;
    TweenTarget& operator=(const TweenTarget&) = delete;
    virtual ~TweenTarget() { token_.reset(); }

    // False when the name is not a property of this target (the tween then ignores it).
    virtual bool tweenGet(std::string_view property, double& value) const = 0;
    virtual void tweenSet(std::string_view property, double value) = 0;

    std::weak_ptr<void> tweenToken() const { return token_; }

  private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace runtime
