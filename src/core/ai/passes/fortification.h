// The computer's fortification work: engineers of Fortify plans start building on their plan's site, or go
// there and start on arrival (fortification.cpp).
#pragma once

#include "ai/passes/pass_context.h"

namespace qvk {

class Game;
class PassView;

void animate_fortification(Game& game, PassContext& context, PassView& view);

} // namespace qvk
