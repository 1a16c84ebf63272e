// The window's routine of the error copy of the last autosave: the copy is the core's
// (rules/turn/store_error_saved_game.h).
#include "rules/turn/store_error_saved_game.h"

#include "support/options.h"
#include "support/support_files.h"
#include "window/strategy_game_window.h"

namespace qvk {

void StrategyGameWindow::store_error_saved_game()
{
    qvk::store_error_saved_game(*this, execution_path(), game_options().get(),
                                [this](std::string_view key) { return window_text(key); });
}

} // namespace qvk
