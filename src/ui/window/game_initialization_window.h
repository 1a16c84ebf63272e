// The second layer of the window chain: the program's texts, settings and support files, the display
// object, the game screen's surfaces, buffers and sprite sheets, the game in play and the state of
// selection, network play, tool tips, the display options and the game menu. Each role's attributes are
// one plain struct of window/state/; the routines that make the surfaces and buffers live in their own
// files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/application_support.h"
#include "window/map_geometry.h"
#include "window/state/direct_x_state.h"
#include "window/state/display_option_state.h"
#include "window/state/game_menu_state.h"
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

struct SheetSurface;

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
                                 public DisplayOptionState,
                                 public GameMenuState {
public:
    GameInitializationWindow() = default;
    // A window over another program folder (a game path ending with a backslash), for tests.
    explicit GameInitializationWindow(std::string program_folder) : ApplicationSupport(std::move(program_folder)) {}

    // The icons of the window and of the notification area: normal, and the blinking state.
    static constexpr int class_icon = 101;
    static constexpr int class_icon_green = 105;

    // ---- map geometry (window_geometry.cpp, over window/map_geometry.h) ----
    void initialize_game_rect();
    void initialize_map_rect();
    // What the geometry reads of the window now.
    MapView map_view() const;
    int32_t max_visible_horizontal_tiles() const { return qvk::max_visible_horizontal_tiles(map_view()); }
    int32_t max_visible_vertical_tiles() const { return qvk::max_visible_vertical_tiles(map_view()); }
    int32_t visible_map_pixel_width() const { return qvk::visible_map_pixel_width(map_view()); }
    int32_t visible_map_pixel_height() const { return qvk::visible_map_pixel_height(map_view()); }
    // The tile under a client point (none right of the last column), and a client point on a tile (none when
    // it is not on view).
    std::optional<MapPosition> map_mouse_position(int32_t x, int32_t y) const;
    std::optional<Point> mouse_map_position(const MapPosition& position) const;
    // Strictly inside: a point on an edge is outside.
    static bool mouse_on_rect(const Rect& rect, int32_t x, int32_t y);
    Rect mini_map_rect() const;

    // ---- surfaces, sprite sheets, device contexts and panel pictures (game_surfaces.cpp) ----
    // The entry of the Bitmaps list for a file name, or none.
    std::optional<std::string> bitmap_file_path(std::string_view file_name) const;
    // A sprite sheet's surface made anew from its row of the surface table (surface_table.h).
    void initialize_sheet_surface(const SheetSurface& sheet);
    // The three sheets whose pictures follow the "#3D_UNITS=" setting.
    void initialize_unit_surface();
    void initialize_unit_silhouettes_surface();
    void initialize_three_d_flag_surface();
    void initialize_primary_surface();
    void initialize_map_surface();
    void initialize_map_buffer_surface();
    void initialize_war_map_buffer_surface();
    // Every sprite sheet made anew, in the table's order.
    void refresh_surfaces();
    // Lets every surface go, the sheets last to first, the primary surface last.
    void release_surfaces();
    // Every surface forgets what its keyed copies learnt of its pixels: the cells a turn's scrolls over the
    // whole map cut from the sheets. Copies learn them again from what they copy next.
    void forget_learnt_runs();
    // Fills the rectangle with black, unless the surface is lost.
    void erase_surface(Surface& surface, const Rect& rect);
    void initialize_filled_tile_dc();
    void initialize_mini_map_dc();
    void initialize_mini_tile_dc();
    void initialize_game_menu_buttons_dc();
    void initialize_medal_sprite_dc();
    void initialize_flag_sprite_dc();
    void initialize_interceptor_escort_dc();
    void initialize_industry_dc();
    void initialize_background_bitmap();
    void initialize_info_bar_dc();
    void initialize_unit_box_bitmap();
    void initialize_resource_box_bitmap();
    void initialize_date_mini_map_box_bitmap();
    void initialize_flag_mpp_box_bitmap();
    // The seven pictures of the side to move, made again when the side changes.
    virtual void initialize_side_dependent_pictures();
    // Everything the game screen draws with, in the order a game start makes it.
    void initialize_game_screen_resources();

    // The off-screen copy of the whole client area, blank, of the play size (client_buffer.cpp).
    void initialize_client_buffer_dc();

    std::shared_ptr<Options> game_options() const override;
    std::string window_text(std::string_view key) const override;

private:
    BitmapPtr load_support_picture(const std::optional<std::string>& entry, std::string_view file_name) const;
    SurfacePtr make_map_sized_surface(bool keyed);
    void initialize_map_sized_surface(std::string_view routine, SurfacePtr GameInitializationWindow::*surface,
                                      bool keyed);
    void initialize_buffer_dc(std::optional<DeviceContext> GameInitializationWindow::*dc);
    std::string panel_file_name(BitmapPtr GameInitializationWindow::*panel) const;
    void initialize_panel_bitmap(std::string_view routine, BitmapPtr GameInitializationWindow::*panel);
};

} // namespace qvk
