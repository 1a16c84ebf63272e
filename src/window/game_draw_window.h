// The third layer of the window chain: the drawing of the map and the panels of the game screen. Its
// routines live in window/draw/ (the map) and window/panels/ (the boxes, buttons and texts), one job a
// file. What the rules and the turn handlers call for drawing stays virtual, so that tests record it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/map_position.h"
#include "window/draw/sprite_placement.h"
#include "window/game_initialization_window.h"

namespace qvk {

class Country;
class Font;
class Hq;
class MapEdge;
class Resource;
class Tile;
class Unit;
class Weather;

class GameDrawWindow : public GameInitializationWindow {
public:
    using GameInitializationWindow::GameInitializationWindow;

    // ---- lost surfaces (game_surfaces.cpp): a surface not made yet counts as lost ----
    virtual bool lost_surfaces();
    // Every surface let go and made anew.
    virtual void restore_lost_surfaces();

    // ---- sprites on the map (draw/map_sprites.cpp) ----
    void draw_sprite_on_map_surface(const SurfacePtr& surface, const Sprite& sprite, int32_t x, int32_t y);
    void draw_sprite_to_buffer(const SurfacePtr& surface, const Sprite& sprite, int32_t x, int32_t y, int32_t dx,
                               int32_t dy);
    // Sprite `number` of the sheet; a number the sheet does not hold draws nothing.
    void draw_sheet_sprite_on_map_surface(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number,
                                          int32_t x, int32_t y);
    void draw_sheet_sprite_to_buffer(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number, int32_t x,
                                     int32_t y, int32_t dx, int32_t dy);

    // ---- the layers (draw/map_layers.cpp) ----
    enum class MapLayerKind { tile, national_tile, river, terrain, road, rail, resource, unit };
    virtual void draw_map_layers_on_map_surface();
    void draw_map_layer_on_map_surface(MapLayerKind layer);
    // Whether the position lies in the reach of the current order, drawn from the sheets' light pictures.
    bool light_sheet_rule(const MapPosition& p, const Map<int>& fog) const;
    const Map<int>& fog_map_in_force() const;

    // ---- borders, storms and grid (draw/map_borders.cpp) ----
    void draw_weather_zone_border_on_map_surface();
    void draw_primary_weather_border_on_map_surface();
    void draw_frozen_sea_border_on_map_surface();
    void draw_storms_on_map_surface();
    void draw_border_on_map_surface();
    void draw_grid_on_map_surface();

    // ---- unit marks (draw/unit_markers.cpp) ----
    void draw_counter_on_map_surface(int32_t x, int32_t y);
    void draw_counter_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_flag_on_map_surface(int32_t x, int32_t y);
    void draw_unit_flag_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_strength_on_map_surface(int32_t x, int32_t y);
    void draw_unit_strength_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_level_on_map_surface(int32_t x, int32_t y);
    void draw_unit_level_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_mode_on_map_surface(int32_t x, int32_t y);
    void draw_unit_mode_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy);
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

    // ---- paths (draw/movement_paths.cpp) ----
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
    void draw_map_surface_to_buffer();
    void draw_map_entry_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_map_to_screen_from_buffer();
    void draw_map_entry_to_screen_from_buffer(const MapPosition& p, int32_t dx, int32_t dy);
    void draw_map_to_buffer_dc();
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

    // ---- the mini map and the panels (stand-ins that draw nothing, until the panels are built) ----
    virtual void draw_map_on_mini_map_dc() {}
    virtual void draw_mini_map_to_screen() {}
    virtual void draw_update_mini_map_dc(const MapPosition&) {}
    virtual void draw_scroll_box_to_screen(int32_t /*x*/, int32_t /*y*/) {}
    virtual void draw_map_position_text_to_screen(int32_t /*x*/, int32_t /*y*/) {}
    // Draws the whole game screen anew into client_buffer_dc.
    virtual void draw_reset_buffer_dc() {}
    // Copies client_buffer_dc to the window.
    virtual void draw_client_buffer_to_screen() {}
    virtual void draw_all_game_menu_buttons_to_screen() {}
    virtual void draw_unit_box_to_screen() {}
    virtual void draw_resource_box_to_screen() {}
    // A text in the message line of the info bar.
    virtual void draw_message_text_to_screen(const std::string&) {}

protected:
    // Whether the window holds the keyboard focus (the real window's; tests may say otherwise).
    virtual bool window_has_focus() const { return has_focus(); }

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
    bool lit_by_movement_range(const MapPosition& p, const Map<int>& fog, bool enemy_resources_free) const;
    bool storm_light_test(const MapPosition& p) const;
    RangeMark range_mark(const Unit* escort, const MapPosition& p, bool own, bool enemy, int32_t country_id,
                         const Map<int>& fog) const;
    bool resource_values_visible(const Resource& r, const MapPosition& p) const;
    void draw_weather_overlay_on_map_surface(int32_t x, int32_t y, bool lit);
    void draw_unit_mark_on_map_surface(const Unit& unit, int32_t group, int32_t military_sprite, int32_t x, int32_t y);
    void paint_resource(const Resource& r, const Tile* t, const Unit* u, const MapPosition& p, bool lit,
                        const Unit* escort, const Map<int>& fog);
    void paint_unit_marks(const Unit& u, const MapPosition& p, bool markers_shown, const Hq* selected_hq,
                          const Unit* escort, const Map<int>& fog);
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
    void draw_unit_sprite(bool to_buffer, const SurfacePtr& surface, const SpriteArray& sheet, int32_t n, int32_t x,
                          int32_t y, int32_t dx, int32_t dy);
    void draw_counter(bool to_buffer, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_flag(bool to_buffer, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_strength(bool to_buffer, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_strength_value(bool to_buffer, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_level(bool to_buffer, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void draw_unit_mode(bool to_buffer, int32_t x, int32_t y, int32_t dx, int32_t dy);
    // A number centred on its box the way the strength boxes write it: one digit centred, 10 and more as a
    // "1" and the rest side by side.
    void draw_number_in_box(DeviceContext& dc, int32_t value, Point anchor, int32_t half_width, int32_t half_height,
                            int32_t one_step, int32_t ones_offset_11, int32_t ones_offset, ColorRef color, bool hidden);
    void draw_unit_stack(const Unit& u, const MapPosition& p, bool to_buffer, bool cursor_column, const Hq* selected_hq,
                         const Unit* escort, const Map<int>& fog);
    void draw_target_cursor(bool to_buffer, const std::optional<MapPosition>& attacker, const MapPosition& p);
    std::vector<MapPosition> movement_path_to(const MapPosition& p) const;
    Point draw_path_segments(const std::vector<MapPosition>& path, ColorRef colour);
    void draw_path_end(const Point& end, const std::string& cost, int32_t sprite, bool blit_end, std::string_view label);
    void draw_convoy_route(DeviceContext& dc, const LinkedList<MapPosition>& route);
    void draw_raider_marker(const Unit& raider, int32_t x, int32_t y);
    // The tiles and what lies on the ground, up to the railways: the first passes of the map and the war map.
    void paint_ground_layers();
    void paint_war_map_block();
    void draw_integer_map_values(const Map<int32_t>& values);
    void copy_to_screen(Surface& source, const Rect& source_rect, int32_t x, int32_t y, std::string_view label);
    std::optional<Rect> entry_box(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t rise, int32_t height) const;
};

} // namespace qvk
