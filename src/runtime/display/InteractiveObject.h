#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

// A display object that can be the target of pointer, keyboard and focus events.
class InteractiveObject : public DisplayObject {
  public:
    // Off: the object itself takes no pointer; what lies below it does.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Whether a press on it gives it the keyboard focus and the typed text (text inputs).
    virtual bool focusable() const { return false; }

    PointerHit pointerHit(Point parentPoint) override;

  protected:
    friend class Stage;
    // The stage tells the object whether the pointer is over it and whether it holds a press
    // that started on it.
    virtual void pointerStateChanged(bool /*over*/, bool /*down*/) {}
    // Whether the pointer over it shows the hand cursor.
    virtual bool showsHandCursor() const { return false; }
    // The focus came to it by the Tab key (a text input selects its text then).
    virtual void focusedByTab() {}

  private:
    bool mouseEnabled_ = true;
};

}  // namespace runtime
