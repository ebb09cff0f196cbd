/*
 * Constructs the clip, either plain or by handing a shared layout through DisposableDisplay to
 * runtime::MovieClip.
 */
#include "kit/disposable/VTMovieClip.h"

namespace kit {

VTMovieClip::VTMovieClip() = default;
VTMovieClip::VTMovieClip(std::shared_ptr<const runtime::ClipLayout> layout)
    : DisposableDisplay(std::move(layout)) {}
VTMovieClip::~VTMovieClip() = default;

}  // namespace kit
