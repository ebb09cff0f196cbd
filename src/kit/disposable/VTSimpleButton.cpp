/*
 * Hands the button's state objects to runtime::SimpleButton through the forwarding constructor of
 * DisposableDisplay.
 */
#include "kit/disposable/VTSimpleButton.h"

namespace kit {

// All four parameters have the same type, so swapping two still compiles; keep the order up, over,
// down, hit test.
VTSimpleButton::VTSimpleButton(std::shared_ptr<runtime::DisplayObject> upState,
                               std::shared_ptr<runtime::DisplayObject> overState,
                               std::shared_ptr<runtime::DisplayObject> downState,
                               std::shared_ptr<runtime::DisplayObject> hitTestState)
    : DisposableDisplay(std::move(upState), std::move(overState), std::move(downState),
                        std::move(hitTestState)) {}
VTSimpleButton::~VTSimpleButton() = default;

}  // namespace kit
