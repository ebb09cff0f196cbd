#pragma once

#include "shell/PreLoader.h"
#include "shell/IGameLoader.h"
#include "shell/screens/Fine.h"
