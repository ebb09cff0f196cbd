// The module's entry: the shell loads modules/danhchan.so and takes its main object.
#include "games/chan/module/DanhChan.h"
#include "host/api/GameModule.h"

VTOLA_GAME_MODULE(danhchan::DanhChan)
