#pragma once

#include <memory>

#include "kit/disposable/DisposableDisplay.h"
#include "runtime/display/MovieClip.h"

namespace runtime {
struct ClipLayout;
}

namespace kit {

// A drawn clip that releases what it set up on dispose(), and stops where it is.
class VTMovieClip : public DisposableDisplay<runtime::MovieClip> {
  public:
    VTMovieClip();
    // A clip of a layout (runtime::ClipLibrary::layout).
    explicit VTMovieClip(std::shared_ptr<const runtime::ClipLayout> layout);
    ~VTMovieClip() override;
};

}  // namespace kit
