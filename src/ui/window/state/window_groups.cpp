/*
 * Turns a window reference into a reference to one of its base-class groups, so that a caller
 * needs only forward declarations of the window classes. The full definition of MainWindow is
 * included here because the implicit upcasts and the downcasts need it. No group is copied: each
 * reference points into the window object and is valid only as long as that object.
 */
#include "window/state/window_groups.h"

#include "window/main_window.h"

namespace qvk {

// Yields null when the window is of another class, so the result must be tested before use.
MainWindow* main_window_of(Window& window) { return dynamic_cast<MainWindow*>(&window); }
Window& window_of(MainWindow& window) { return window; }

ApplicationSupport& application_support(MainWindow& window) { return window; }
DirectXState& direct_x_state(MainWindow& window) { return window; }
DisplayOptionState& display_option_state(MainWindow& window) { return window; }
DisplayState& display_state(MainWindow& window) { return window; }
ErrorReporter& window_error_reporter(MainWindow& window) { return window; }
GamePlayState& game_play_state(MainWindow& window) { return window; }
GdiBufferState& gdi_buffer_state(MainWindow& window) { return window; }
MainMenuState& main_menu_state(MainWindow& window) { return window; }
NetworkState& network_state(MainWindow& window) { return window; }
SelectionState& selection_state(MainWindow& window) { return window; }
SpriteSheetState& sprite_sheet_state(MainWindow& window) { return window; }
SurfaceState& surface_state(MainWindow& window) { return window; }

// Succeeds for a MainWindow too, since that class derives from GameWindow.
GameWindow* game_window_of(Window& window) { return dynamic_cast<GameWindow*>(&window); }
ApplicationSupport& application_support(GameWindow& window) { return window; }
DisplayOptionState& display_option_state(GameWindow& window) { return window; }
GamePlayState& game_play_state(GameWindow& window) { return window; }
GdiBufferState& gdi_buffer_state(GameWindow& window) { return window; }
MapViewState& map_view_state(GameWindow& window) { return window; }
SpriteSheetState& sprite_sheet_state(GameWindow& window) { return window; }

} // namespace qvk
