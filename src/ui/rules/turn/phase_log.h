// The debug log of one phase of the end of turn, opened by the window (rules/turn/turn_phase_log.h).
#pragma once

#include <string>
#include <utility>

#include "rules/turn/turn_phase_log.h"
#include "window/game_window.h"

namespace qvk {

class PhaseLog : public TurnPhaseLog {
public:
    PhaseLog(GameWindow& window, std::string file_name, void (GameWindow::*set_header)())
        : TurnPhaseLog(*window.game, window.debug_logging(), std::move(file_name), [&] { (window.*set_header)(); })
    {}
};

} // namespace qvk
