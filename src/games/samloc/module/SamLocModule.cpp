// The module's entry: the shell loads modules/SamLoc.so and takes its main object.
#include "games/samloc/module/SamLoc.h"
#include "host/api/GameModule.h"

VTOLA_GAME_MODULE(samloc::SamLoc)
