// The third layer of the window chain: the drawing of the map and the panels of the game screen. Its
// routines live in window/draw/ (the map) and window/panels/ (the boxes, buttons and texts), one job a
// file. What the rules and the turn handlers call for drawing stays virtual, so that tests record it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/map_position.h"
#include "support/draw_text_routines.h"
#include "window/draw/number_boxes.h"
#include "window/draw/sprite_placement.h"
#include "window/game_initialization_window.h"
#include "window/panels/screen_layout.h"

namespace qvk {

class Country;
class Font;
class Hq;
class MapEdge;
class Resource;
class Tile;
class Unit;
class Weather;

// A text written centred in its box onto the map surface (a number, a mode letter), as a copy of the passes
// records it: its words, font and colour. Its pixels lie inside its box.
struct OverlayText {
    std::string text;
    FontPtr font;
    ColorRef color = 0;
    friend bool operator==(const OverlayText&, const OverlayText&) = default;
};

// One keyed copy of a sprite onto the map surface, as the passes above the ground asked for it: the
// sheet's pixels (their bitmap and count of writes) and colour key, the cell copied and where it lands; or
// a text written in the box of that size there. Two copies that compare equal leave the same pixels over
// the same ground.
struct OverlayBlit {
    Surface* source = nullptr; // alive only during the repaint that asked for the copy
    const Bitmap* pixels = nullptr;
    uint64_t version = 0;
    uint64_t key = 0;
    Rect from;
    Point at;
    std::string_view label; // a literal, as every caller names its copies
    std::optional<OverlayText> text;
    Rect box() const { return Rect::from_size(at.x, at.y, from.width(), from.height()); }
    bool operator==(const OverlayBlit& o) const
    {
        return pixels == o.pixels && version == o.version && key == o.key && from == o.from && at == o.at &&
               text == o.text;
    }
};

class GameDrawWindow : public GameInitializationWindow {
public:
    using GameInitializationWindow::GameInitializationWindow;

    // ---- lost surfaces (game_surfaces.cpp): a surface not made yet counts as lost ----
    virtual bool lost_surfaces();
    // Every surface let go and made anew.
    virtual void restore_lost_surfaces();

    // ---- sprites on the map (draw/map_sprites.cpp) ----
    // A sheet placed by its unit (the unit's picture, flag, marks) reads the unit standing at (x, y) on the map
    // surface; on the map buffer it draws for the unit given, `unit` (none: nothing is drawn).
    void draw_sprite_on_map_surface(const SurfacePtr& surface, const Sprite& sprite, int32_t x, int32_t y);
    void draw_sprite_to_buffer(const SurfacePtr& surface, const Sprite& sprite, int32_t x, int32_t y, int32_t dx,
                               int32_t dy, const Unit* unit = nullptr);
    // Sprite `number` of the sheet; a number the sheet does not hold draws nothing.
    void draw_sheet_sprite_on_map_surface(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number,
                                          int32_t x, int32_t y);
    void draw_sheet_sprite_to_buffer(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number, int32_t x,
                                     int32_t y, int32_t dx, int32_t dy, const Unit* unit = nullptr);

    // The display switches and styles as the settings file holds them (display_settings.cpp).
    void take_display_settings();

    // ---- the layers (draw/map_layers.cpp) ----
    enum class MapLayerKind { tile, national_tile, river, terrain, road, rail, resource, unit };
    virtual void draw_map_layers_on_map_surface();
    void draw_map_layer_on_map_surface(MapLayerKind layer);
    // Whether the position lies in the reach of the current order, drawn from the sheets' light pictures.
    bool light_sheet_rule(const MapPosition& p, const Map<Fog>& fog) const;
    const Map<Fog>& fog_map_in_force() const;
    // The map is seen by the side that does not move: the computer's turn, a replay, or this side of a
    // network game waiting while the other side moves.
    bool seen_by_side_not_to_move() const;

    // ---- borders, storms and grid (draw/map_borders.cpp) ----
    void draw_weather_zone_border_on_map_surface();
    void draw_primary_weather_border_on_map_surface();
    void draw_frozen_sea_border_on_map_surface();
    void draw_storms_on_map_surface();
    void draw_border_on_map_surface();
    void draw_grid_on_map_surface();

    // ---- unit marks (draw/unit_markers.cpp) ----
    // On the map surface the marks of the unit standing at (x, y); on the map buffer those of the unit given,
    // at (x, y) moved by (dx, dy): a unit drawn between tiles, or over its highlight, is drawn from what it is,
    // wherever the unit map has it. A strength is written as the fog `fog` over the tile lets it be seen.
    void draw_counter_on_map_surface(int32_t x, int32_t y);
    void draw_counter_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_flag_on_map_surface(int32_t x, int32_t y);
    void draw_unit_flag_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_strength_on_map_surface(int32_t x, int32_t y);
    void draw_unit_strength_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy, Fog fog);
    void draw_unit_level_on_map_surface(int32_t x, int32_t y);
    void draw_unit_level_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_mode_on_map_surface(int32_t x, int32_t y);
    void draw_unit_mode_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_activation_on_map_surface();
    void draw_unit_activation_to_buffer(int32_t x, int32_t y);

    // ---- resource marks and map labels (draw/resource_markers.cpp) ----
    void draw_resource_resource_flag_on_map_surface(int32_t x, int32_t y);
    void draw_resource_strength_on_map_surface(int32_t x, int32_t y);
    void draw_resource_strength_value_on_map_surface(int32_t x, int32_t y);
    void draw_resource_level_on_map_surface(int32_t x, int32_t y);
    void draw_resource_level_value_on_map_surface(int32_t x, int32_t y);
    void draw_text_on_map_surface(int32_t x, int32_t y);
    // A label's font, its face name cut to the platform's limit and its size and weight within what a
    // screen shows: the campaign file gives them.
    static LogicalFont map_label_font(const Font& font);

    // ---- selection and target cursor (draw/selection_marks.cpp) ----
    virtual void draw_unit_selection_highlight_on_map_surface(const MapPosition& p);
    virtual void draw_resource_selection_highlight_on_map_surface(const MapPosition& p);
    void draw_target_cursor_to_buffer(const MapPosition& p);
    void draw_target_cursor_on_map_surface(const std::optional<MapPosition>& source, const MapPosition& p);

    // ---- paths (draw/movement_path_drawing.cpp) ----
    void draw_weighted_unit_movement_path_to_buffer(const MapPosition& p);
    void draw_weighted_unit_unload_path_to_buffer(const MapPosition& p);
    void draw_unit_controlled_movement_path_to_buffer();

    // ---- convoys, raiders, intelligence, evaded damage (draw/convoys_and_reports.cpp) ----
    void draw_convoy_paths_on_map_surface();
    void draw_raiders_on_map_surface();
    void draw_intelligence_spotted_units_on_map_surface();
    void draw_damage_evaded_text_on_map_surface(int32_t x, int32_t y);

    // ---- copies to the buffer and the screen (draw/map_copies.cpp) ----
    virtual void draw_map_to_screen();
    virtual void draw_map_entry_to_screen(const MapPosition& p);
    virtual void draw_map_surface_to_buffer();
    virtual void draw_map_entry_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy);
    virtual void draw_map_to_screen_from_buffer();
    virtual void draw_map_entry_to_screen_from_buffer(const MapPosition& p, int32_t dx, int32_t dy);
    void draw_map_to_buffer_dc();
    // The message line cleared, then the whole screen as it stands into the client buffer: the backdrop of
    // a dialog or a menu opened over the game screen, and what the buffer restores after it closes.
    void draw_client_to_buffer_dc();
    virtual void reset_map_surface();
    virtual void center_map_on_map_position(const MapPosition& p, bool redraw);
    int32_t primary_to_client_x() const;
    int32_t primary_to_client_y() const;

    // ---- war map, chat and debug layers (draw/war_map_and_texts.cpp) ----
    void draw_war_map_to_buffer();
    virtual void reset_war_map_surface();
    void draw_chat_list_on_map_surface();
    void draw_ai_fow_values_on_map_surface();
    void draw_naval_connection_values_on_map_surface();
    void draw_land_supply_values_on_map_surface();

    // ---- the layout of the frame (panels/screen_layout.h), computed afresh on every ask ----
    ScreenLayout screen_layout() const;
    // Item 8p + k is slot k's rectangle on every page p; item 0 unused.
    std::vector<Rect> game_menu_buttons_rect_array() const { return screen_layout().game_menu_buttons_rect_array(); }
    Rect game_menu_buttons_rectangle() const { return screen_layout().game_menu_buttons_rectangle(); }

    // ---- the frame in the client buffer and its panels (panels/client_buffer_panels.cpp) ----
    // Draws the whole game screen anew into client_buffer_dc.
    virtual void draw_reset_buffer_dc();
    // The frame's first layers in client_buffer_dc, which must exist: black over it all, the background, the
    // info bar, the unit box and the resource box.
    void draw_panels_on_black_to_buffer_dc();
    // Copies client_buffer_dc to the window.
    virtual void draw_client_buffer_to_screen();
    void draw_background_to_buffer_dc();
    void draw_black_map_box_to_buffer_dc();
    void draw_info_bar_to_buffer_dc();
    virtual void draw_info_bar_to_screen();
    void draw_unit_box_to_buffer_dc();
    virtual void draw_unit_box_to_screen();
    void draw_date_mini_map_box_to_buffer_dc();
    virtual void draw_date_mini_map_box_to_screen();
    void draw_resource_box_to_buffer_dc();
    virtual void draw_resource_box_to_screen();
    void draw_flag_mpp_box_to_buffer_dc();
    virtual void draw_flag_mpp_box_to_screen();
    void draw_mpp_flags_to_buffer_dc();
    void draw_mpp_flags_to_screen();
    void draw_industry_to_buffer_dc();
    // The interceptor marker right of the info bar's middle text, the escort marker left of it: 72 pixels
    // from the column's middle, or further out when a middle text of `text_width` would run under it.
    void draw_interceptor_escort_to_screen(bool right, int32_t text_width = 0);
    // Where each panel picture stands in the client area.
    Point info_bar_place() const;
    Point unit_box_place() const;
    Point date_mini_map_box_place() const;
    Point resource_box_place() const;
    Point flag_mpp_box_place() const;
    // The major powers the flag and MPP box lists, in its order: the Allied, then the Axis, each by id;
    // with objectives on, surrendered powers are left out.
    std::vector<int32_t> mpp_flag_country_ids() const;

    // ---- the game menu buttons (panels/game_menu_button_drawing.cpp) ----
    // Button 1 to 56 in look 1 (normal), 2 (highlighted), 3 (pressed) or 4 (disabled), in its slot.
    void draw_game_menu_button_to_buffer_dc(int32_t button, int32_t state);
    virtual void draw_game_menu_button_to_screen(int32_t button, int32_t state);
    void draw_blank_game_menu_button_to_buffer_dc();
    virtual void draw_blank_game_menu_buttons_to_screen();
    // The whole column as the situation asks: the page's buttons, or the layout of a special mode.
    void draw_all_game_menu_buttons_to_buffer_dc();
    virtual void draw_all_game_menu_buttons_to_screen();
    // The column's eight slots as drawn now: a button number for each slot, 0 for a blank one, and the
    // look of each.
    struct GameMenuColumn {
        std::array<int32_t, 8> buttons{};
        std::array<int32_t, 8> states{};
    };
    GameMenuColumn game_menu_column() const;
    // A unit whose move can no longer be taken back (it came upon a hidden enemy), still selected for an attack
    // from where it stands: the column offers the next unit, as for any move made.
    bool unit_held_after_lasting_move() const { return unit_position_selected && unit_moved && unit_permanently_moved; }

    // ---- date, MPP, turn clock, working and message texts (panels/frame_texts.cpp) ----
    void draw_date_text_to_buffer_dc();
    virtual void draw_date_text_to_screen();
    void draw_mpp_text_to_buffer_dc();
    virtual void draw_mpp_text_to_screen();
    void draw_timer_text_to_buffer_dc();
    virtual void draw_working_text_to_screen(const std::string& text);
    void draw_message_text_to_buffer_dc(const std::string& text);
    // A text in the message line of the info bar.
    virtual void draw_message_text_to_screen(const std::string& text);
    virtual void draw_disabled_message_text_to_screen(const std::string& text);
    // The campaign's date as the "#INTERNATIONAL_DATE_FORMAT=" setting writes it.
    std::string date_text() const;
    // Whether the MPP stock of the major power is hidden from the side looking.
    bool mpp_hidden(int32_t country_id) const;
    // The time left of a timed network turn; without a connection, the turn's whole time (the main window
    // counts it down from the turn clock in network play).
    virtual Time network_time_remaining() { return play_time; }

    // ---- the mini map and its scroll box (panels/mini_map.cpp) ----
    void draw_sprite_on_mini_map_dc(int32_t x, int32_t y);
    virtual void draw_map_on_mini_map_dc();
    virtual void draw_update_mini_map_dc(const MapPosition& position);
    virtual void draw_mini_map_to_screen();
    void draw_mini_map_to_buffer_dc();
    virtual void draw_scroll_box_to_screen(int32_t x, int32_t y);
    void draw_scroll_box_to_buffer_dc(int32_t x, int32_t y);
    // The scroll box for the view offsets (x, y) on the screen: left, top, right and bottom corners.
    Rect scroll_box_rect(int32_t x, int32_t y) const;

    // ---- the info bar's texts (panels/info_bar_texts.cpp) ----
    virtual void draw_info_bar_text_to_screen(int32_t x, int32_t y);
    virtual void draw_map_position_text_to_screen(int32_t x, int32_t y);
    virtual void draw_estimated_combat_losses_text_to_screen(const MapPosition& source, const MapPosition& target);
    Array<std::string> target_class_text() const;
    Array<std::string> ground_condition_text() const;
    // The three columns the info bar shows for a position, and the industry text when shown.
    struct InfoBarTexts {
        std::string left, middle, right, industry;
        ColorRef left_color = white_color;
        bool industry_shown = false;
    };
    InfoBarTexts info_bar_texts(int32_t x, int32_t y) const;
    // A port the other side holds: a selected unit is never moved into it, though its reach may cover it.
    bool enemy_port_at(const MapPosition& p) const;

    // ---- the unit and defender texts (panels/unit_texts.cpp) ----
    virtual void draw_unit_text_to_screen(int32_t x, int32_t y);
    virtual void draw_defender_text_to_screen(int32_t x, int32_t y);
    // A line of the unit box: its text (without the leading blank) and colour; an empty text is no line.
    struct PanelLine {
        std::string text;
        ColorRef color = white_color;
    };
    // The lines of the unit text (or the defender's) by where they stand (panels/box_lines.h); the experience
    // line holds a text only when the values are hidden.
    using UnitLines = BoxLines<UnitBoxLine, unit_box_line_count, PanelLine>;
    UnitLines unit_lines(const Unit& unit, const MapPosition& p, bool defender) const;
    // Whether an enemy the side sees stands in the selected unit's strike range.
    bool enemy_in_strike_range() const;
    // The experience line (panels/experience_medals.cpp): medals, or the text when medals are off.
    void draw_unit_experience_medals_to_screen(const Rect& rectangle, const Unit& unit);
    bool computer_side_unit(const Unit& unit) const;

    // ---- the resource text (panels/resource_text.cpp) ----
    virtual void draw_resource_text_to_screen(int32_t x, int32_t y);
    // The four lines of the resource box; the defender variant when `defender`. An empty text is no line.
    using ResourceLines = BoxLines<ResourceBoxLine, resource_box_line_count, PanelLine>;
    ResourceLines resource_lines(const Resource& resource, const MapPosition& p, bool defender) const;

protected:
    // Whether the window holds the keyboard focus (the real window's; tests may say otherwise).
    virtual bool window_has_focus() const { return has_focus(); }
    // Whether a pass of the unit layer that asks again for the copies of the one just before it makes only
    // what changes pixels (tests draw it whole, to compare).
    bool cut_repeated_unit_pass = true;
    // Whether the tile pass draws each tile's national colours right after its pictures, while its rows are
    // at hand (tests draw them in their own pass, to compare).
    bool national_colours_with_tiles = true;

    // A sheet's sprite put into a panel box on the screen: in full screen a keyed fast copy onto the primary
    // surface (its result logged under `label`), in a window through a memory context keyed on the sprite's
    // top-left pixel. A number the sheet does not hold draws nothing.
    void draw_box_sprite_to_screen(const SurfacePtr& sheet, const SpriteArray& sprites, int32_t number, Point at,
                                   std::string_view label);
    // A panel picture copied whole to (x, y) of the device context; nothing before it is loaded.
    static void draw_panel(DeviceContext& dc, const BitmapPtr& panel, int32_t x, int32_t y);
    // The info bar's area copied from the client buffer to the window.
    void draw_info_bar_from_buffer_to_screen();
    // The message line drawn into the buffer: the info bar, the text in its middle column, the turn clock.
    void draw_message_into_buffer(const std::string& text, ColorRef color);
    // The picture and lines of a unit in the unit box, or of the defender in the resource box.
    void draw_unit_with_lines(const Unit& unit, const MapPosition& p, bool defender);
    // The pictures and lines of a resource in the resource box (the defender's shorter form when asked).
    void draw_resource_with_lines(const Resource& resource, const MapPosition& p, bool defender);
    // One line of the unit box (or of the resource box with `in_resource_box`), " " and its text, kept inside
    // the box's picture: a line whose place runs past the box's right edge is cut there, and a text too long
    // for what is left is written smaller, or cut with "...".
    void draw_box_line(const PanelLine& line, const Rect& place, bool in_resource_box);
    // The twins' shared bodies, onto the device context given: the menu column (or its blank slots), the
    // flags of the major powers, the mini map stretched into its box, the date line.
    void draw_game_menu_slots(DeviceContext& dc, bool blank);
    void draw_mpp_flags(DeviceContext& dc);
    void stretch_mini_map(DeviceContext& dc);
    // The mini map as last stretched, and the pixels and count of writes it was stretched from: a scroll
    // copies it again rather than stretching the mini map anew.
    struct StretchedMiniMap {
        std::optional<DeviceContext> picture;
        std::weak_ptr<Bitmap> from;
        uint64_t version = 0;
    } stretched_mini_map;
    void draw_date_line(DeviceContext& dc);
    // The MPP values under the listed flags, onto `dc` over the buffer's background.
    void draw_mpp_values(DeviceContext& dc);

    // The number written on a unit's strength box at (x, y) shifted by (dx, dy), seen in the fog `fog`, or on
    // a resource's: its texts in their boxes and their colour; none where no resource stands.
    struct BoxedNumber {
        std::vector<BoxedText> texts;
        ColorRef color;
    };
    BoxedNumber strength_number(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy, Fog fog) const;
    std::optional<BoxedNumber> resource_strength_number(int32_t x, int32_t y) const;

    const Unit* unit_at(int32_t x, int32_t y) const;
    const Tile* tile_at(const MapPosition& p) const;
    const Weather* weather_zone_at(int32_t x, int32_t y) const;
    const Country* country(int32_t id) const;
    MapPosition selected_position() const;
    bool position_listed(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapPosition& p) const;
    const MapEdge* edge_to(const LinkedList<std::shared_ptr<MapEdge>>& list, const MapPosition& p) const;
    bool clear_weather_at(int32_t x, int32_t y) const;
    int32_t unit_picture_number(const Unit& unit) const;
    // Draws on a surface's device context, handed back on every way out; nothing while surfaces are lost.
    void with_surface_dc(const SurfacePtr& surface, const std::function<void(DeviceContext&)>& draw);
    // A keyed copy of a sprite, cut to both surfaces; the result goes to the DirectX logger under `label`.
    void blit_sprite(Surface& target, const Point& at, Surface& source, const Sprite& sprite, std::string_view label);

private:
    enum class RangeMark { none, intercept, escort };
    struct MapLayer {
        MapLayerKind kind;
        SpriteArray GameDrawWindow::*sprite_array;
        SurfacePtr GameDrawWindow::*surface;
        SurfacePtr GameDrawWindow::*light_surface;
    };
    struct ModeBox {
        int32_t sprite;
        const char* key;
    };

    static const MapLayer& map_layer(MapLayerKind kind);
    const GameObject* layer_object(MapLayerKind kind, int32_t x, int32_t y) const;
    SheetPlacement placement_of(const SurfacePtr& surface) const;
    bool placement_reads_unit(SheetPlacement placement) const;
    std::optional<Sprite> weather_variant(const SurfacePtr& surface, const Sprite& sprite, int32_t x, int32_t y) const;
    const SurfacePtr& mirrored_source(const SurfacePtr& surface, const Unit* unit) const;
    bool lit_by_movement_range(const MapPosition& p, const Map<Fog>& fog, bool enemy_resources_free) const;
    bool storm_light_test(const MapPosition& p) const;
    RangeMark range_mark(const Unit* escort, const MapPosition& p, bool own, bool enemy, int32_t country_id,
                         const Map<Fog>& fog) const;
    bool resource_values_visible(const Resource& r, const MapPosition& p) const;
    void draw_weather_overlay_on_map_surface(int32_t x, int32_t y, bool lit);
    void draw_unit_mark_on_map_surface(const Unit& unit, int32_t group, int32_t military_sprite, int32_t x, int32_t y);
    void paint_resource(const Resource& r, const Tile* t, const Unit* u, const MapPosition& p, bool lit,
                        const Unit* escort, const Map<Fog>& fog);
    void paint_unit_marks(const Unit& u, const MapPosition& p, bool markers_shown, const Hq* selected_hq,
                          const Unit* escort, const Map<Fog>& fog);
    template <class Visit>
    void walk_visible_tiles(Visit&& visit);
    template <class Visit>
    void walk_view_positions(Visit&& visit);
    void draw_weather_border(int32_t x, int32_t y, int32_t base, int32_t k);
    void draw_land_weather_borders(
        const std::function<std::optional<int32_t>(const Weather* own, const Weather* neighbour)>& group_base);
    int32_t counter_colour_column(const Unit& u) const;
    int32_t level_colour_column(const Unit& u) const;
    std::optional<ModeBox> mode_box(const Unit& u, bool on_buffer) const;
    void draw_unit_sprite(bool to_buffer, const Unit& u, const SurfacePtr& surface, const SpriteArray& sheet, int32_t n,
                          int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_counter(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_flag(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_strength(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy, Fog fog);
    void draw_unit_level(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_mode(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy);
    // The number's texts written in Arial 14 semibold, each centred in its box.
    void draw_boxed_number(bool to_buffer, const BoxedNumber& number);
    // A text centred in its box on the map surface or the map buffer; on the map surface one of the repaint's
    // recorded copies.
    void write_text_on_map(bool to_buffer, const std::string& text, const Rect& box, const FontPtr& font,
                           ColorRef color);
    void draw_unit_stack(const Unit& u, const MapPosition& p, bool to_buffer, bool cursor_column, const Hq* selected_hq,
                         const Unit* escort, const Map<Fog>& fog);
    void draw_target_cursor(bool to_buffer, const std::optional<MapPosition>& attacker, const MapPosition& p);
    Point draw_path_segments(const std::vector<MapPosition>& path, ColorRef colour);
    void draw_path_end(const Point& end, const std::string& cost, int32_t sprite, bool blit_end,
                       std::string_view label);
    void draw_convoy_route(DeviceContext& dc, const LinkedList<MapPosition>& route);
    void draw_raider_marker(const Unit& raider, int32_t x, int32_t y);
    // The tiles and what lies on the ground, up to the railways: the first passes of the map and the war map.
    void paint_ground_layers();
    // The national colours drawn in the tile pass, each right after its tile's pictures, where that leaves
    // the pixels the national pass would (draw/national_colours.cpp). Every picture of both passes lies in
    // its tile's diamond, and the diamonds of the tiles never share a pixel, so a tile's colours meet only
    // its own pictures and the weather borders drawn between the two passes: under a border's picture the
    // national pass draws the colours again.
    struct NationalColoursWithTiles {
        bool drawing = false;  // the tile pass draws them
        bool watching = false; // the weather borders are drawn: the tiles under their pictures are noted
        bool kept = false;     // what the tile pass drew stands: the national pass passes over those tiles
        int32_t first_x = 0, first_y = 0, columns = 0, rows = 0;
        std::vector<uint8_t> drawn; // a tile a byte, row by row: 1 drawn with the tile, 2 and under a border
        // Whether each picture of a sheet lies in its tile's diamond: 1 yes, 2 no, 0 not looked at yet.
        struct Sheet {
            const Surface* surface = nullptr;
            const Bitmap* bitmap = nullptr;
            uint64_t version = 0;
            std::vector<uint8_t> inside;
        };
        std::array<Sheet, 3> sheets;
    } national_with_tiles;
    void begin_national_colours_with_tiles();
    // After the tile's pictures in the tile pass (`light_drawn`: its light picture too).
    void draw_national_colours_with_tile(const Tile* t, bool light_drawn, int32_t x, int32_t y);
    // The tile's picture and its national colours over it in one copy; false when the tile pass draws them
    // one after the other.
    bool draw_tile_with_national_colours(const Tile* t, bool light, int32_t x, int32_t y);
    // Two plain pictures of a tile, `over` drawn over `under`, in one pass over their rows; false (nothing
    // drawn) when they must be drawn one after the other.
    bool draw_sprite_pair_on_map_surface(const SurfacePtr& under, const Sprite& under_sprite, const SurfacePtr& over,
                                         const Sprite& over_sprite, int32_t x, int32_t y);
    bool national_colours_drawn_with_tile(int32_t x, int32_t y) const;
    void note_picture_over_national_colours(const Rect& box);
    bool picture_in_its_tile(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number, int32_t x, int32_t y);
    int32_t national_picture_number(const Tile& t) const;
    // The same passes onto the map surface, copied from the ground kept since the last repaint when nothing
    // they read has changed since (draw/kept_ground.cpp); the key lists what they read.
    void paint_kept_ground_layers();
    std::vector<uint64_t> ground_key() const;
    void forget_kept_ground();
    // Which tiles the ground passes paint and how each is lit (the light sheets, the storms' light, the
    // weather borders' light), by map position, so that a scrolled view can tell the tiles it shares with
    // the kept ground from those it must paint again.
    struct GroundLight {
        int32_t first_x = 0, first_y = 0, last_x = -1, last_y = -1;
        std::vector<uint8_t> bits;
        // Each tile's owner (high half) and controller (low half), which its national colour and the weather
        // borders of its neighbours read: a tile taken paints its own ground again, not the whole view.
        std::vector<uint64_t> holders;
        bool painted(int32_t x, int32_t y) const
        {
            return x >= first_x && x <= last_x && y >= first_y && y <= last_y && !(x % 2 != 0 && y == last_y);
        }
        // Where a tile of the range stands in a list of one entry a tile, row by row.
        size_t index(int32_t x, int32_t y) const
        {
            return size_t(y - first_y) * size_t(last_x - first_x + 1) + size_t(x - first_x);
        }
        uint8_t at(int32_t x, int32_t y) const { return bits[index(x, y)]; }
        uint64_t holders_at(int32_t x, int32_t y) const { return holders[index(x, y)]; }
        bool operator==(const GroundLight&) const = default;
    };
    GroundLight ground_light() const;
    // The kept ground moved by the scroll from `kept` to `now`, and the ground passes painted again only
    // where the two views differ; false when the kept ground shares nothing with the view. With
    // `surface_moves` the map surface, as the last repaint left it, moves with the view in place; else it
    // takes the moved kept ground.
    bool shift_kept_ground(const GroundLight& kept, const GroundLight& now, bool surface_moves);
    // The box a tile's ground pictures may cover on the map surface: its cell, as large as the largest
    // cell of the ground sheets (a tile's pictures reach over its neighbours' cells), `ground_clip.cell`,
    // worked out by `ground_cell` when the ground is painted whole.
    Rect ground_box(int32_t x, int32_t y) const;
    Point ground_cell() const;
    // While the ground is painted again in part: the boxes painted (no sprite lands outside them) and the
    // tiles of the view whose ground box meets one of them (the others are passed over).
    struct GroundClip {
        bool active = false;
        std::vector<Rect> boxes;
        GroundLight view;
        std::vector<uint8_t> tiles;
        Point cell;
    } ground_clip;
    bool outside_ground_clip(int32_t x, int32_t y) const
    {
        if (!ground_clip.active) return false;
        return !ground_clip.tiles[ground_clip.view.index(x, y)];
    }
    void paint_war_map_block();
    // The part of the map surface a copy reads from it: what the map area shows, and while a block of the war
    // map is painted only the part of it that the block's shrink reads. A sprite that lands outside it is not
    // drawn.
    Rect map_surface_area_read() const;
    std::optional<Rect> war_map_block_read;
    // The war map as its last drawing left it: the key of what all its blocks read, each block's own key
    // (the light, holders and resources of its tiles and of those its borders look at), and the picture
    // they were shrunk into with its count of writes. A block whose keys are the same is not painted again.
    struct KeptWarMap {
        std::vector<uint64_t> key;
        std::vector<std::vector<uint64_t>> blocks;
        std::weak_ptr<Bitmap> picture;
        uint64_t version = 0;
    } kept_war_map;
    std::vector<uint64_t> war_map_key() const;
    std::vector<uint64_t> war_map_block_key() const;
    void draw_integer_map_values(const Map<int32_t>& values);
    void copy_to_screen(Surface& source, const Rect& source_rect, int32_t x, int32_t y, std::string_view label);
    std::optional<Rect> entry_box(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t rise, int32_t height) const;

    // The map surface as the ground passes left it at the last repaint that painted them, and their key.
    // A scroll moves only the point where the map surface's top left corner is kept (the kept ground
    // wraps around its edges) and paints what came into the view: past the part the window shows, the
    // kept ground is what an earlier repaint left there.
    SurfacePtr kept_ground_surface;
    Point kept_ground_origin;
    std::vector<uint64_t> kept_ground_key;
    GroundLight kept_ground_light;
    // A box of the map surface put back from the kept ground, or kept from the map surface.
    void restore_kept_ground(const Rect& box);
    void keep_ground(const Rect& box);
    // What the passes above the ground wrote onto the map surface at the last repaint: their copies in
    // order, or the whole surface once one drew through a device context. Together with the surface's
    // pixels as that repaint left them (their bitmap and its count of writes), the next repaint over the
    // same ground holds its own copies back, compares them with these, and restores the ground and copies
    // again only where the two differ.
    struct MapOverlay {
        bool recording = false;
        bool deferring = false; // the copies asked for are held back until the passes end
        bool known = false;
        bool unbounded = false;
        std::vector<OverlayBlit> blits;
        std::vector<OverlayBlit> last_blits;
        // Boxes whose ground was painted again under what the last repaint drew: drawn over again.
        std::vector<Rect> repainted;
        // The sheets' pixels the copies read, held so that no other bitmap takes their address.
        std::vector<BitmapPtr> sources;
        std::vector<BitmapPtr> last_sources;
        const Bitmap* bitmap = nullptr;
        uint64_t version = 0;
        // The copies the last pass of the unit layer asked for, blits[first, end), and the surface's count of
        // writes as it ended. A pass of the unit layer right after it is held back from `held` on, until it
        // is known whether it asks for the same copies.
        struct UnitPass {
            bool known = false;
            size_t first = 0;
            size_t end = 0;
            uint64_t version = 0;
        } unit_pass;
        bool holding = false;
        size_t held = 0;
    } map_overlay;
    // A pass of the unit layer begins (true when it is held back) and ends, from blits[first] on.
    bool begin_unit_pass();
    void end_unit_pass(size_t first);
    // True right after the last pass of the unit layer in this repaint, nothing written on the map since.
    bool unit_pass_repeatable() const;
    // The unit layer drawn again right after its last pass, with nothing it reads changed since: it would ask
    // for that pass's copies again, so only what they change is added (see copies_over_texts). False, with
    // nothing drawn, when the last pass cannot be taken so.
    bool repeat_unit_pass();
    // The copies that the last pass of the unit layer, drawn again over itself, changes: added from `held` on.
    void add_unit_pass_again();
    // The copies of the unit pass held back made at once (unless the whole repaint is held back): what
    // comes next is drawn as it comes.
    void stop_holding_unit_pass();
    // Notes a copy onto the map surface while the overlay is recorded; true when it is held back.
    bool note_map_overlay_blit(const Surface& target, Surface& source, const Rect& from, const Point& at,
                               std::string_view label);
    void note_map_overlay_drawn_through_dc(const SurfacePtr& target);
    // Notes a text written onto the map surface while the overlay is recorded; true when it is held back.
    bool note_map_overlay_text(const Surface& target, const OverlayText& text, const Rect& box);
    // The ground restored under the copies of the last repaint and the copies held back made at once: what
    // comes next is drawn straight onto the map surface.
    void release_held_map_overlay();
    // The part `piece` of a copy held back, made onto the map surface.
    void make_overlay_blit(const OverlayBlit& blit, const Rect& piece);
    // The copies held back compared with the last repaint's: the ground restored and the copies made again
    // over the cells where they differ.
    void repaint_changed_map_overlay();
    void finish_map_overlay();
    // Where the last repaint wrote on the map surface: the boxes it restored and drew over, or the whole
    // surface; with the surface's count of writes before and after it. A scroll moved the whole surface by
    // `shift` first.
    struct MapRepaintChanges {
        bool whole = true;
        Point shift;
        std::vector<Rect> boxes;
        const Bitmap* bitmap = nullptr;
        uint64_t before = 0;
        uint64_t after = 0;
    } map_changes;
    // A copy of the map surface's `area` into a destination as it was left: both ends and their counts of
    // writes. The next copy of the same area copies only what the repaints in between changed, as long as
    // nothing else wrote on either end.
    struct MapCopyMark {
        const Bitmap* source = nullptr;
        uint64_t source_version = 0;
        const Bitmap* destination = nullptr;
        uint64_t destination_version = 0;
        Rect area;
    };
    MapCopyMark buffer_copy_mark;
    MapCopyMark screen_copy_mark;
    // The boxes of `area` that a copy into `destination` must copy again (none when it holds them all), or
    // nothing when it must copy the whole area. After a scroll the destination's copy must move by `shift`
    // first; without `shift` to say so, the whole area is copied.
    std::optional<std::vector<Rect>> map_boxes_to_copy(const MapCopyMark& mark, const Bitmap& destination,
                                                       const Rect& area, Point* shift = nullptr) const;
    // Something drawn on the window inside `box`, where its count of writes was `before`: when the box lies
    // beside the map, the map's copy there is still whole.
    void note_drawn_beside_map(const Rect& box, uint64_t before);
    void mark_map_copy(MapCopyMark& mark, const Bitmap* destination, const Rect& area) const;
};

} // namespace qvk
