#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Redraw.h"
#include "runtime/display/TweenTarget.h"

namespace runtime {

class DisplayObjectContainer;
class InteractiveObject;
class RenderContext;
class Stage;

// A node of the display tree. Make display objects with std::make_shared: containers own their
// children, a parent pointer does not own, and events and frames keep what they work on alive
// by shared_from_this (objects not held by a shared_ptr get no frame events).
//
// Coordinates: x, y, scale and rotation place the object in its parent; "global" means the
// coordinates of the tree's root, which is the stage for objects on the stage.
class DisplayObject : public EventDispatcher,
                      public TweenTarget,
                      public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    // A fresh object is named "instance" followed by a number.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is shown on, or nullptr when it is not on one.
    Stage* stage() const;

    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    void setX(double v) {
        if (std::isfinite(v) && v != matrix_.tx) matrix_.tx = v, displayChanged();
    }
    void setY(double v) {
        if (std::isfinite(v) && v != matrix_.ty) matrix_.ty = v, displayChanged();
    }
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double v);
    void setScaleY(double v);
    // Degrees, clockwise, read back in (-180, 180].
    double rotation() const;
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    // Virtual: popups act when they are hidden.
    virtual void setVisible(bool v) {
        if (v != visible_) visible_ = v, displayChanged();
    }

    // Size of the bounds in the parent's coordinates; setting one changes the scale (text
    // fields and components size their box instead).
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The whole placement in the parent (a, b, c, d, tx, ty); one with a non-finite entry is
    // ignored.
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m);
    // Local to global.
    Matrix concatenatedMatrix() const;

    // Bounds of everything drawn by this object and its descendants, in the coordinates of
    // targetSpace (nullptr: global).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Global point. Without shapeFlag, against the bounds; with it, against what is drawn,
    // leaving out invisible and masked-out parts.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    // The pointer's stage position in this object's coordinates (0, 0 off the stage).
    double mouseX() const;
    double mouseY() const;

    // Only what lies under the mask's drawing is shown and takes the pointer. A mask object is
    // not drawn itself and takes no pointer. Rendering clips to the mask's bounding box.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskOwner_ != nullptr; }

    // Kept for callers; the renderer redraws every frame the same either way.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    // On the display list the event travels stage to target (capture), at the target, then
    // back up when it bubbles. The path is fixed before the first listener runs.
    bool dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;

    // "x", "y", "alpha", "scaleX", "scaleY", "rotation", "width", "height" and the matrix
    // entries "a", "b", "c", "d", "tx", "ty".
    bool tweenGet(std::string_view property, double& value) const override;
    void tweenSet(std::string_view property, double value) override;

    // Draws this object's own content in its local coordinates (children are drawn by their
    // container). Subclasses with a picture of their own override it, and call invalidate()
    // when what it shows changes.
    virtual void draw(RenderContext& context) const;
    void invalidate() const { displayChanged(); }

    // What a pointer falls on: an interactive object that takes it, or drawn content that its
    // nearest interactive ancestor may take.
    struct PointerHit {
        InteractiveObject* target = nullptr;
        bool content = false;
    };
    // parentPoint: in the parent's coordinates.
    virtual PointerHit pointerHit(Point parentPoint);
    // Whether visible content of this subtree lies under a point of the parent's coordinates.
    bool hitInParent(Point parentPoint) const;

    // Bounds of this subtree's content mapped by toSpace into acc.
    virtual void addSubtreeBounds(const Matrix& toSpace, Rectangle& acc) const;
    // Whether visible content of this subtree lies under a local point.
    virtual bool hitSubtree(Point local) const;

    // This object as a shared_ptr; a non-owning one when no shared_ptr holds it.
    std::shared_ptr<DisplayObject> sharedSelf();

  protected:
    void listenerAdded(const std::string& type) override;
    // Called when the object joins (true) or leaves (false) a stage, before the events.
    virtual void stageChanged(bool /*onStage*/) {}

    // Own content only: its bounds mapped into acc, and whether it lies under a local point.
    virtual void addContentBounds(const Matrix& toSpace, Rectangle& acc) const;
    virtual bool hitContent(Point local) const;

    // False when a mask hides the local point.
    bool maskAllows(Point local) const;

  private:
    friend class DisplayObjectContainer;
    friend class Stage;

    void decompose() const;
    void recompose();
    void rescaleTo(double size, bool horizontal);

    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    Matrix matrix_;
    // Scale and skew kept beside the matrix, so that scale and rotation survive each other.
    mutable double scaleX_ = 1, scaleY_ = 1, skewX_ = 0, skewY_ = 0;  // skews in degrees
    mutable bool decomposed_ = true;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskOwner_ = nullptr;
    bool isStage_ = false;
    // While its container tells it that it is being removed; a listener removing it again
    // meanwhile takes it off at once (TakenOff) rather than starting over.
    enum class Leaving : uint8_t { No, Telling, TakenOff };
    Leaving leaving_ = Leaving::No;
    size_t liveIndex_ = 0;
};

// Sends an event to every display object that listens for its type (enter-frame, activate).
void broadcastDisplayEvent(Event& event);

}  // namespace runtime
