// The role groups of the one game window (the structs of window/state/ and the program's texts and
// settings), for a dialog or a panel that reads a few of the window's attributes: it includes the groups it
// uses and this header, not the whole window chain.
#pragma once

namespace qvk {

class ApplicationSupport;
class ErrorReporter;
class GameWindow;
class MainWindow;
class Window;
struct DirectXState;
struct DisplayOptionState;
struct DisplayState;
struct GamePlayState;
struct GdiBufferState;
struct MainMenuState;
struct MapViewState;
struct NetworkState;
struct SelectionState;
struct SpriteSheetState;
struct SurfaceState;

// The one game window when `window` is it, else none; and the other way, the window to open a dialog over.
MainWindow* main_window_of(Window& window);
Window& window_of(MainWindow& window);

ApplicationSupport& application_support(MainWindow& window);
DirectXState& direct_x_state(MainWindow& window);
DisplayOptionState& display_option_state(MainWindow& window);
DisplayState& display_state(MainWindow& window);
// The window as the reporter of a dialog's failures.
ErrorReporter& window_error_reporter(MainWindow& window);
GamePlayState& game_play_state(MainWindow& window);
GdiBufferState& gdi_buffer_state(MainWindow& window);
MainMenuState& main_menu_state(MainWindow& window);
NetworkState& network_state(MainWindow& window);
SelectionState& selection_state(MainWindow& window);
SpriteSheetState& sprite_sheet_state(MainWindow& window);
SurfaceState& surface_state(MainWindow& window);

// The same groups of any game window, for the splashes, which lie over the tests' recording windows too.
GameWindow* game_window_of(Window& window);
ApplicationSupport& application_support(GameWindow& window);
DisplayOptionState& display_option_state(GameWindow& window);
GamePlayState& game_play_state(GameWindow& window);
GdiBufferState& gdi_buffer_state(GameWindow& window);
MapViewState& map_view_state(GameWindow& window);
SpriteSheetState& sprite_sheet_state(GameWindow& window);

} // namespace qvk
