// The second layer of the window chain: the program's texts, settings and support files, the display
// object, the game screen's surfaces, buffers and sprite sheets, the game in play and the state of
// selection, network play, tool tips and the display options. Each role's attributes are one plain struct
// of window/state/; the routines that make the surfaces and buffers live in their own files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/application_support.h"
#include "window/state/direct_x_state.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/network_state.h"
#include "window/state/rule_table_state.h"
#include "window/state/selection_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/support_state.h"
#include "window/state/surface_state.h"
#include "window/state/tool_tip_state.h"
#include "window/strategy_game_window.h"

namespace qvk {

class GameInitializationWindow : public StrategyGameWindow,
                                 public ApplicationSupport,
                                 public SupportState,
                                 public DirectXState,
                                 public SurfaceState,
                                 public GdiBufferState,
                                 public SpriteSheetState,
                                 public RuleTableState,
                                 public GamePlayState,
                                 public NetworkState,
                                 public SelectionState,
                                 public ToolTipState,
                                 public DisplayOptionState {
public:
    GameInitializationWindow() = default;
    // A window over another program folder (a game path ending with a backslash), for tests.
    explicit GameInitializationWindow(std::string program_folder) : ApplicationSupport(std::move(program_folder)) {}

    // The icons of the window and of the notification area: normal, and the blinking state.
    static constexpr int class_icon = 101;
    static constexpr int class_icon_green = 105;

    // ---- map geometry (stand-ins until the map geometry is built: the rectangles stay empty) ----
    virtual void initialize_game_rect() {}
    virtual void initialize_map_rect() {}

    // The off-screen copy of the whole client area, blank, of the play size (client_buffer.cpp).
    void initialize_client_buffer_dc();

    // Lets every surface go: the primary and map surfaces, the buffers and the sheets.
    void release_surfaces();

    std::shared_ptr<Options> game_options() const override;
    std::string window_text(std::string_view key) const override;
};

} // namespace qvk
