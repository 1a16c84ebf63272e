// A turn rule of the core includes another of the core's turn rules: the layer check must let it pass.
#pragma once
#include "rules/turn/core_rule.h"
