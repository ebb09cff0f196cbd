#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace runtime {

// Owns its children, drawn in index order (the last on top). Indices out of range and children
// that are not children throw std::out_of_range / std::invalid_argument.
class DisplayObjectContainer : public InteractiveObject {
  public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(children_.size()); }

    // Adding a child of another container takes it from there first; adding a child of this
    // container moves it (to the top, or to index) without removed/added events.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) {
        return removeChild(child.get());
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children at indices [begin, end), from the first to the last.
    void removeChildren(int begin = 0, int end = 0x7FFFFFFF);

    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first direct child with that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;

    // Off: the children take no pointer; a press on them goes to this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    void draw(RenderContext& context) const override;
    PointerHit pointerHit(Point parentPoint) override;
    void addSubtreeBounds(const Matrix& toSpace, Rectangle& acc) const override;
    bool hitSubtree(Point local) const override;

  private:
    void checkInsertable(const DisplayObject* child) const;
    void checkIndex(int index, int limit) const;
    int indexOf(const DisplayObject* child) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace runtime
