/*
 * Keeps an ordered list of owned children, drawn from first to last and searched for the pointer
 * from last to first. Children point back with a plain parent pointer, which must agree with the
 * list whenever events are sent. Adding links the child first and then tells it; removing tells it
 * while it is still linked and unlinks it afterwards. Listeners run in the middle of both and may
 * change the tree, so parent, index and stage are checked again after each round of events.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

namespace runtime {

namespace {

// Lists a parent before its descendants. The shared pointers keep each of them alive while
// listeners rearrange the tree.
void collectSubtree(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o.sharedSelf());
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i)
            collectSubtree(*c->getChildAt(i), out);
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive the container and would keep a dangling parent pointer.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

void DisplayObjectContainer::checkInsertable(const DisplayObject* child) const {
    if (!child) throw std::invalid_argument("cannot add a null display object");
    if (child->isStage_) throw std::invalid_argument("the stage cannot be added to a container");
    // contains() is also true for the object itself. Without this check the parent chain could
    // become a loop, and walks such as stage() would not end.
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(child); c && c->contains(this))
        throw std::invalid_argument(
            "a display object cannot be added to itself or to one of its descendants");
}

void DisplayObjectContainer::checkIndex(int index, int limit) const {
    // The limit is inclusive: numChildren() when inserting, numChildren() - 1 for an existing
    // child. In an empty container the latter is -1, so every index is refused.
    if (index < 0 || index > limit)
        throw std::out_of_range("child index " + std::to_string(index) + " is out of range 0.." +
                                std::to_string(limit));
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
    checkInsertable(child.get());
    // A child already here moves to the top without events. With three children its index is 2,
    // while a new child gets 3.
    return addChildAt(child, child->parent_ == this ? numChildren() - 1 : numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, int index) {
    checkInsertable(child.get());
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index throws with nothing changed.
    checkIndex(index, numChildren());
    if (child->parent_) child->parent_->removeChild(child.get());
    // Listeners of the removal may have changed this container meanwhile.
    if (child->parent_) return child;
    // The removal's listeners may have shortened the list since the index was checked.
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + index, child);
    // Linked before the event is sent, so that ADDED bubbles through this container.
    child->parent_ = this;
    displayChanged();

    Event added(DisplayEvent::ADDED, true);
    child->dispatchEvent(added);
    // A listener of ADDED may have taken the child away again; it is then not announced from here.
    if (child->parent_ == this && stage()) {
        std::vector<std::shared_ptr<DisplayObject>> subtree;
        collectSubtree(*child, subtree);
        for (auto& o : subtree) {
            if (!o->stage()) continue;  // taken off again by an earlier listener
            o->stageChanged(true);
            Event e(DisplayEvent::ADDED_TO_STAGE);
            o->dispatchEvent(e);
        }
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int i = indexOf(child);
    if (i < 0) throw std::invalid_argument("the display object is not a child of this container");
    // Holds the child through its events and after it is erased from the list.
    std::shared_ptr<DisplayObject> keep = children_[i];
    using Leaving = DisplayObject::Leaving;
    if (keep->leaving_ == Leaving::Telling) {
        // Removed again by a listener of its removal: off at once, without a second round of
        // events; the first call goes on telling the subtree that it left the stage.
        children_.erase(children_.begin() + i);
        keep->parent_ = nullptr;
        keep->leaving_ = Leaving::TakenOff;
        displayChanged();
        return keep;
    }
    // Runs on every way out, exceptions included. It puts back the earlier state rather than No:
    // if a listener takes the child off, adds it again and removes it once more, that inner call
    // must hand TakenOff back to the outer one.
    struct Restore {
        DisplayObject& object;
        Leaving before;
        ~Restore() { object.leaving_ = before; }
    } restore{*keep, keep->leaving_};
    keep->leaving_ = Leaving::Telling;
    // Still on its way out of this container: neither put back nor put elsewhere by a listener.
    auto stillLeaving = [&] {
        return keep->leaving_ == Leaving::TakenOff ? keep->parent_ == nullptr
                                                   : keep->parent_ == this;
    };
    auto* keepContainer = dynamic_cast<DisplayObjectContainer*>(keep.get());

    Event removed(DisplayEvent::REMOVED, true);
    // Sent while the child is still linked, so it bubbles through this container and up.
    keep->dispatchEvent(removed);
    if (Stage* s = stage(); s && stillLeaving()) {
        std::vector<std::shared_ptr<DisplayObject>> subtree;
        collectSubtree(*keep, subtree);
        for (auto& o : subtree) {
            if (!stillLeaving()) break;
            // Taken out of the subtree, or off the stage, by an earlier listener: told then.
            if (o != keep && !(keepContainer && keepContainer->contains(o.get()))) continue;
            // Applies only while the child is still linked; once a listener has taken it off, its
            // subtree has no stage but must still hear that it left.
            if (keep->parent_ == this && o->stage() != s) continue;
            s->forget(o.get());
            o->stageChanged(false);
            Event e(DisplayEvent::REMOVED_FROM_STAGE);
            o->dispatchEvent(e);
        }
    }
    if (keep->leaving_ == Leaving::TakenOff) return keep;  // a listener has already done it
    // Looked up again, because listeners may have added, removed or reordered children.
    i = indexOf(keep.get());
    if (i >= 0) {
        children_.erase(children_.begin() + i);
        keep->parent_ = nullptr;
        displayChanged();
    }
    return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    checkIndex(index, numChildren() - 1);
    return removeChild(children_[index].get());
}

// Takes the range from begin up to but not including end: 1 and 3 remove the children at 1 and 2,
// both from index 1 as the rest move down. An end past the last child is cut to the count. The
// loop checks the count each time because listeners may remove children too.
void DisplayObjectContainer::removeChildren(int begin, int end) {
    end = std::min(end, numChildren());
    if (begin < 0 || begin > end)
        throw std::out_of_range("child range " + std::to_string(begin) + ".." +
                                std::to_string(end) + " is out of range");
    for (int n = end - begin; n > 0 && begin < numChildren(); --n)
        removeChildAt(begin);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren() - 1);
    return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    // With duplicate names the lowest child wins.
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    return indexOf(child);
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = indexOf(child);
    if (from < 0)
        throw std::invalid_argument("the display object is not a child of this container");
    checkIndex(index, numChildren() - 1);
    auto first = children_.begin();
    if (from != index) displayChanged();
    // Shifts the children in between by one and keeps their order. Moving index 0 to 2 turns A, B,
    // C, D into B, C, A, D; moving 3 to 1 gives A, D, B, C.
    if (from < index)
        std::rotate(first + from, first + from + 1, first + index + 1);
    else if (from > index)
        std::rotate(first + index, first + from, first + from + 1);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int i = indexOf(a), j = indexOf(b);
    if (i < 0 || j < 0)
        throw std::invalid_argument("the display object is not a child of this container");
    if (i != j) displayChanged();
    std::swap(children_[i], children_[j]);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    checkIndex(a, numChildren() - 1);
    checkIndex(b, numChildren() - 1);
    if (a != b) displayChanged();
    std::swap(children_[a], children_[b]);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Walks up from the object, so the cost depends on its depth and not on the size of this
    // subtree. An object contains itself.
    for (const DisplayObject* p = object; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void DisplayObjectContainer::draw(RenderContext& context) const {
    for (size_t i = 0; i < children_.size(); ++i)
        context.drawChild(*children_[i]);
}

DisplayObject::PointerHit DisplayObjectContainer::pointerHit(Point parentPoint) {
    if (!visible() || isMask() || !matrix().invertible()) return {};
    Point local = matrix().inverted().transformPoint(parentPoint);
    if (!maskAllows(local)) return {};
    // With mouseChildren_ off the whole subtree acts as one surface, and the container itself is
    // the target.
    if (!mouseChildren_) {
        if (mouseEnabled() && hitSubtree(local)) return {this, true};
        return {};
    }
    for (size_t i = children_.size(); i-- > 0;) {
        PointerHit h = children_[i]->pointerHit(local);
        if (h.target) return h;
        // Drawn content without a taker of its own belongs to this container; when this one
        // takes no pointer either, the press goes on to what lies below.
        if (h.content && mouseEnabled()) return {this, true};
    }
    // The container's own content lies behind its children, so it is asked last.
    if (mouseEnabled() && hitContent(local)) return {this, true};
    return {};
}

void DisplayObjectContainer::addSubtreeBounds(const Matrix& toSpace, Rectangle& acc) const {
    addContentBounds(toSpace, acc);
    for (auto& c : children_)
        c->addSubtreeBounds(c->matrix().then(toSpace), acc);
}

bool DisplayObjectContainer::hitSubtree(Point local) const {
    if (hitContent(local)) return true;
    for (size_t i = children_.size(); i-- > 0;)
        if (!children_[i]->isMask() && children_[i]->hitInParent(local)) return true;
    return false;
}

}  // namespace runtime
