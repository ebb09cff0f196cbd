#pragma once

#include "shell/widgets/Fine.h"
#include "shell/screens/menu/MenuGame.h"
