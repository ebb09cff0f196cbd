/*
 * Defines the sprite's construction and destruction; its clean-up behaviour comes from
 * DisposableDisplay.
 */
#include "kit/disposable/VTSprite.h"

namespace kit {

VTSprite::VTSprite() = default;
VTSprite::~VTSprite() = default;

}  // namespace kit
