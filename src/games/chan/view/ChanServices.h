#pragma once

#include <functional>

#include "games/chan/view/PendingSteps.h"

namespace runtime {
class DisplayObject;
}

namespace danhchan {

class ChanArt;

// What the rows and seat views of the table ask of the table they lie on.
class ChanServices {
  public:
    virtual ~ChanServices() = default;
    virtual PendingSteps& pending() = 0;
    // A flying clip off the effect layer (nothing when it is not there).
    virtual void RemoveMovieEffect(runtime::DisplayObject& clip) = 0;
    // The pictures they draw with.
    virtual const ChanArt& art() const = 0;
};

}  // namespace danhchan
