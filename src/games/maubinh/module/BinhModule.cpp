// The module's entry: the shell loads modules/binh.so and takes its main object.
#include "games/maubinh/module/BinhXapXam.h"
#include "host/api/GameModule.h"

VTOLA_GAME_MODULE(binh::BinhXapXam)
