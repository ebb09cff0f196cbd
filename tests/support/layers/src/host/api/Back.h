#pragma once

#include "host/api/Fine.h"
#include "host/root/GameLoader.h"
#include "games/tienlen/module/Module.h"
#include "shell/IShellServices.h"
#include "shell/screens/menu/MenuGame.h"
