#pragma once

#include "host/components/DialogBase.h"

namespace host {

// The tournament countdown.
class CompoCountDown : public DialogBase {
  public:
    CompoCountDown() : DialogBase(300, 90, "", false) {}
    double TimeText = 0;
};

}  // namespace host
