// The module's entry: the shell loads modules/u.so and takes its main object.
#include "games/phom/module/U9La.h"
#include "host/api/GameModule.h"

VTOLA_GAME_MODULE(u::U9La)
