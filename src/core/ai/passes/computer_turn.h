// The computer's turn: the whole turn of the side to move, played by the computer in one fixed order of
// assessments, plan steps and passes, each of which acts for the side to move and tells the view what it does.
//
// Nine blocks, each opened by a fresh assessment of the war so that every block sees the map the blocks
// before it left. Every step is announced through the view's pass_step_begun as it begins and is followed by
// one pending message of the platform, so that a window paints and takes input meanwhile. A pass that finds
// nothing to do is announced all the same, so its place in the order stays visible.
#pragma once

#include <string_view>

namespace qvk {

class Game;
class PassView;
struct PassContext;

// The computer plays the whole turn of the side to move.
void animate_and_handle_artificial_intelligence(Game& game, PassContext& context, PassView& view);

} // namespace qvk
