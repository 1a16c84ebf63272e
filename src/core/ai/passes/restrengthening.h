// The computer's restrengthening (restrengthening.cpp): it reinforces its weakened units for MPP, and gives an
// experienced unit at full strength an elite point now and then: (1) units in capitals, (2) units in threatened
// towns and fortifications, (3) badly weakened land units, (4) land units whatever their strength, (5) units in
// ports. Each restrengthening is a replay record, played at once through the view.
#pragma once

#include "ai/passes/pass_context.h"
#include "model/map_position.h"

namespace qvk {

class Game;
class PassView;

void animate_restrengthening_of_units_in_capitals(Game& game, PassContext& context, PassView& view);
void animate_restrengthening_of_units_in_cities_and_fortifications(Game& game, PassContext& context, PassView& view);
void animate_restrengthening_of_land_units(Game& game, PassContext& context, PassView& view);
void animate_restrengthening_of_land_units_special(Game& game, PassContext& context, PassView& view);
void animate_restrengthening_of_naval_units(Game& game, PassContext& context, PassView& view);
// The land unit on the position is reinforced where it stands when it may be.
void animate_restrengthening_of_unit(Game& game, PassContext& context, PassView& view, const MapPosition& position);

} // namespace qvk
