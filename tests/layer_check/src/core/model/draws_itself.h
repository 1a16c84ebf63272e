// A model header that reaches into the window: the layer check must refuse it.
#pragma once
#include "window/game_window.h"
