#pragma once

#include "shell/widgets/Fine.h"
#include "shell/PreLoader.h"
