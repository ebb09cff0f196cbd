#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace runtime {
class DisplayObject;
class Stage;
}  // namespace runtime

namespace support {

// What a player must see and touch on a screen, checked for the faults that make it unusable:
// a piece cut by the stage's edge, two pieces lying over each other, a control covered by what
// is drawn above it, a text cut by its own box, something drawn over what a player must read or
// decide on, a button the check was not told of. A game's tests name the pieces of each state of
// the table and call expectSound, which also keeps a picture of the state for a person to look
// at.
class LayoutCheck {
  public:
    explicit LayoutCheck(runtime::Stage& stage);

    // A piece that must show whole: inside the stage and clear of the pieces of every other
    // group. Pieces of one group may overlap one another (the cards of a hand, a seat panel and
    // its badge). Its box is what shows of it: hidden children and masks are left out. A piece
    // that does not show at all (null, hidden itself or by a parent, off the stage, drawing
    // nothing) is a fault too, so add what the state shows.
    LayoutCheck& piece(const std::string& group, const runtime::DisplayObject* object,
                       const std::string& name = "");
    LayoutCheck& piece(const std::string& group,
                       const std::shared_ptr<runtime::DisplayObject>& object,
                       const std::string& name = "") {
        return piece(group, object.get(), name);
    }
    template <class T>
    LayoutCheck& piece(const std::string& group, const std::shared_ptr<T>& object,
                       const std::string& name = "") {
        return piece(group, static_cast<const runtime::DisplayObject*>(object.get()), name);
    }

    // A control over the rest (a dialog's button or check box): inside the stage, and a press at
    // its middle reaches it. It takes no part in the overlap rule.
    LayoutCheck& control(const runtime::DisplayObject* object, const std::string& name = "");
    template <class T>
    LayoutCheck& control(const std::shared_ptr<T>& object, const std::string& name = "") {
        return control(static_cast<const runtime::DisplayObject*>(object.get()), name);
    }

    // A piece a player reads or decides on (a seat's name and coin, the card in play): a piece
    // of its group, and besides nothing drawn above it lies over it (what is drawn beneath it,
    // its own background, may).
    LayoutCheck& uncovered(const std::string& group, const runtime::DisplayObject* object,
                           const std::string& name = "");
    template <class T>
    LayoutCheck& uncovered(const std::string& group, const std::shared_ptr<T>& object,
                           const std::string& name = "") {
        return uncovered(group, static_cast<const runtime::DisplayObject*>(object.get()), name);
    }

    // Every text showing under the object (the stage when null) shows whole: its lines fit the
    // field's box, none scrolled out of it.
    LayoutCheck& textsFit(const runtime::DisplayObject* root = nullptr);

    // Every button that shows on the stage (a simple button, or a sprite in button mode that
    // takes the pointer) was named to the check, as a piece or a control, and no two of them lie
    // over each other. Call it after naming the state's pieces.
    LayoutCheck& knownButtons();

    // The faults, one line each ("seat 1 'compoUserInfoPlay_1' lies over hand 'card_7' ...");
    // empty when there are none.
    std::vector<std::string> faults() const;
    // The stage drawn into test-output/<picture>.png, then every fault a failure of the test.
    void expectSound(const std::string& picture) const;

    // What shows of an object in stage coordinates: the box of its visible drawing, hidden
    // children and masked-out parts left out; empty when nothing shows.
    static runtime::Rectangle shownBox(const runtime::DisplayObject& object);

  private:
    struct Piece {
        std::string group;
        std::string name;
        runtime::Rectangle box;
    };
    void outside(const std::string& what, const runtime::Rectangle& box);

    runtime::Stage& stage_;
    std::vector<Piece> pieces_;
    // The objects named as pieces or controls, for knownButtons.
    std::vector<const runtime::DisplayObject*> named_;
    std::vector<std::string> faults_;
};

// Whether anything of the object shows on the stage: it and every parent visible, on a stage,
// and drawing something. What a state names only when it shows.
bool shows(const runtime::DisplayObject* object);
template <class T>
bool shows(const std::shared_ptr<T>& object) {
    return shows(static_cast<const runtime::DisplayObject*>(object.get()));
}

}  // namespace support
