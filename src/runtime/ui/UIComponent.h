#pragma once

#include <memory>
#include <utility>

#include "runtime/display/Sprite.h"

namespace runtime {

// Base of the ready-made components: a sprite with a size of its own, a set-up hook run once
// (configUI) and a redraw hook (draw) run after it and whenever the size or the enabled state
// changes. Make a component whose hooks matter with UIComponent::create<T>(...), which runs
// configUI() and then draw() on the finished object.
class UIComponent : public Sprite {
  public:
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        component->initialize();
        return component;
    }

    // The component's own size, in its coordinates; width()/height() are its bounds.
    double componentWidth() const { return width_; }
    double componentHeight() const { return height_; }
    void setSize(double width, double height);
    // Size the component, not its scale.
    void setWidth(double w) override { setSize(w, height_); }
    void setHeight(double h) override { setSize(width_, h); }

    // A disabled component takes no pointer itself and shows its disabled look (its redraw
    // hook sees enabled() false and turns off what inside it would take input).
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Runs the redraw hook now.
    void drawNow() { draw(); }

    using Sprite::draw;

  protected:
    UIComponent(double width, double height) : width_(width), height_(height) {}

    virtual void configUI() {}
    virtual void draw() {}

    double width_, height_;

  private:
    void initialize();

    bool enabled_ = true;
    bool configured_ = false;
};

}  // namespace runtime
