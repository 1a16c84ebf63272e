// The window's debug displays of the computer player's thinking: the texts are the core's
// (ai/passes/assessment_displays.h), shown in a message box.
#include "ai/passes/assessment_displays.h"

#include "rules/game.h"
#include "support/failure.h"
#include "support/options.h"
#include "window/main_window.h"
#include "window/message_box.h"

namespace qvk {

void MainWindow::display_artificial_intelligence_info()
{
    guarded_window(*this, "display_artificial_intelligence_info", [&] {
        if (!game->options->ai) return;
        message_box().show(this, artificial_intelligence_info(*game, *this), "Artificial Intelligence Information",
                           MessageBoxIcon::information);
    });
}

void MainWindow::display_unit_plan_info()
{
    guarded_window(*this, "display_unit_plan_info", [&] {
        if (!game->options->ai) return;
        message_box().show(this, unit_plan_info(*game, *this, last_unit_position_selected), "Unit Plan Information",
                           MessageBoxIcon::information);
    });
}

} // namespace qvk
