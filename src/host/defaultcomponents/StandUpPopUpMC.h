#pragma once

#include "host/components/DialogBase.h"
#include "runtime/net/WireValue.h"

namespace host {

// The stand-up question: now, or after the match.
class StandUpPopUpMC : public DialogBase {
  public:
    StandUpPopUpMC() : DialogBase(700, 360, "Đứng dậy", false) {}
    double UserId = runtime::wire::NaN;
    // The choice: stand up at once (true) or after the match (false, the first state).
    bool isDungDayLien = false;
    void resetStateBtn() { isDungDayLien = false; }
};

}  // namespace host
