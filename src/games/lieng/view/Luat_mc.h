#pragma once

#include <memory>

#include "kit/widgets/CheckBox.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/core/Timer.h"

namespace lieng {

// The body of the Liêng rules panel: the solo check box and its refusal text.
class Luat_mc : public runtime::Sprite {
  public:
    static constexpr const char* SOLO_REFUSAL =
        "Trong bàn hiện tại nhiều hơn 2 người \n không thể cài đặt chơi Solo";
    static constexpr double FADE_STEP_MS = 300;
    static constexpr int FADE_STEPS = 5;

    Luat_mc();

    std::shared_ptr<kit::CheckBox> chk_Solo;
    std::shared_ptr<runtime::TextField> error_txt;
    runtime::Timer error_timer{FADE_STEP_MS, FADE_STEPS};
};

}  // namespace lieng
