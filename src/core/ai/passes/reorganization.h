// The computer's reorganisation after its combat passes: idle land units go towards plan goals and towns,
// air units rebase, ships go to convoy routes, ports or plan goals.
#pragma once

#include "ai/passes/pass_context.h"
#include "model/map_position.h"

namespace qvk {

class Game;
class PassView;

// The land units (land_reorganization.cpp), the aircraft (air_reorganization.cpp) and the warships
// (naval_reorganization.cpp) of the side that can still move, each moved through the pass step.
void handle_land_unit_reorganization(Game& game, PassContext& context, PassView& view);
void handle_air_unit_reorganization(Game& game, PassContext& context, PassView& view);
void handle_naval_unit_reorganization(Game& game, PassContext& context, PassView& view);

// Whether a unit may leave the position: there is no village, town, fortification or fortress on it, or no
// enemy unit of the kinds that could take it can reach it (HQs counted when `hq_threats`), and, with
// `threatened_city_test`, it is no town the enemy threatens by land.
bool position_may_be_left(Game& game, const MapPosition& position, bool threatened_city_test, bool hq_threats);

} // namespace qvk
