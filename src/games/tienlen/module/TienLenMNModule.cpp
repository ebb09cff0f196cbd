// The module's entry: the shell loads modules/tlmn.so and takes its main object.
#include "games/tienlen/module/TienLenMN.h"
#include "host/api/GameModule.h"

VTOLA_GAME_MODULE(tlmn::TienLenMN)
