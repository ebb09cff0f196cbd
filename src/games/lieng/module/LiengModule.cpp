// The module's entry: the shell loads modules/lieng.so and takes its main object.
#include "games/lieng/module/Lieng.h"
#include "host/api/GameModule.h"

VTOLA_GAME_MODULE(lieng::Lieng)
