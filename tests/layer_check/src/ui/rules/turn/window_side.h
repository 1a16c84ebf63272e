// A UI file (here a window-side turn handler) may include the window: the layer check must let it pass.
#pragma once
#include "window/game_window.h"
