/*
 * Defines the constructor and destructor of VTSprite, both defaulted.
 */
#include "kit/manager/VTSprite.h"

namespace kit {

VTSprite::VTSprite() = default;
VTSprite::~VTSprite() = default;

}  // namespace kit
