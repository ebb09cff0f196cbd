#pragma once

#include <memory>

#include "kit/disposable/DisposableDisplay.h"
#include "runtime/display/SimpleButton.h"

namespace kit {

// A four-state button that releases what it set up on dispose(). Its states are not
// children, so it has no removeAllChild.
class VTSimpleButton : public DisposableDisplay<runtime::SimpleButton> {
  public:
    explicit VTSimpleButton(std::shared_ptr<runtime::DisplayObject> upState = nullptr,
                            std::shared_ptr<runtime::DisplayObject> overState = nullptr,
                            std::shared_ptr<runtime::DisplayObject> downState = nullptr,
                            std::shared_ptr<runtime::DisplayObject> hitTestState = nullptr);
    ~VTSimpleButton() override;
};

}  // namespace kit
