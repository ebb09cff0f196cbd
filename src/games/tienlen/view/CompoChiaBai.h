#pragma once

#include "games/shared/table/CompoChiaBai.h"

namespace tlmn {

using games::CompoChiaBai;

}  // namespace tlmn
