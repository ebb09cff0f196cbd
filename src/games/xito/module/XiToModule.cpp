// The module's entry: the shell loads modules/xito.so and takes its main object.
#include "games/xito/module/XiTo4.h"
#include "host/api/GameModule.h"

VTOLA_GAME_MODULE(xito::XiTo4)
