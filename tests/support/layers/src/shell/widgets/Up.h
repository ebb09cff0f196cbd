#pragma once

#include "shell/PreLoader.h"
#include "shell/PreloaderAPI.h"
