// The map repainted over the ground kept from the repaints before it, and copied into the map buffer and the
// window over the copies before, looks as the map of a window that paints and copies everything for the
// first time, whatever changed in between: units, owners, weather, the lit range of an order, the selection,
// the view, the switches of the display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "game_screen_window.h"
#include "model/combat_target_struct.h"
#include "model/hq.h"
#include "model/map_edge.h"
#include "model/tile.h"
#include "model/unit.h"
#include "model/weather.h"
#include "support/months_and_seasons.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace kept_ground_test {

// A unit on view, near the top left of the view centred on (50, 29), with a free tile beside it.
struct Placed {
    MapPosition unit, free;
};

Placed unit_beside_a_free_tile(const GameDrawWindow& window)
{
    const Campaign& c = *window.game->campaign;
    const MapView view = window.map_view();
    for (int32_t y = view.map_offset_y + 2; y < view.map_offset_y + 8; ++y)
        for (int32_t x = view.map_offset_x + 2; x < view.map_offset_x + 12; x += 2)
            if (c.unit_map.item(x, y) && c.tile_map.item(x, y + 1) && !c.unit_map.item(x, y + 1))
                return {MapPosition(x, y), MapPosition(x, y + 1)};
    throw std::runtime_error("no unit with a free tile below it on view");
}

// The pixels of the view: on the map surface, in the map buffer and in the window.
std::vector<ColorRef> view_pixels(const GameDrawWindow& window)
{
    std::vector<ColorRef> pixels;
    auto add = [&](const Bitmap& b, int32_t left, int32_t top) {
        for (int32_t y = top; y < top + window.map_rect.height(); ++y)
            for (int32_t x = left; x < left + window.map_rect.width(); ++x) pixels.push_back(b.pixel(x, y));
    };
    add(*window.map_surface->bitmap(), 64, 32);
    add(*window.map_buffer_surface->bitmap(), 64, 32);
    add(*window.client_dc->bitmap(), window.map_rect.left, window.map_rect.top);
    return pixels;
}

// A repaint of the map and its copies into the map buffer and the window.
void repaint(GameDrawWindow& window)
{
    window.draw_map_layers_on_map_surface();
    window.draw_map_surface_to_buffer();
    window.draw_map_to_screen();
}

// The view's scroll position, counted from the map's top left corner or (negative) from the last one a
// scroll reaches.
void scroll_to(GameDrawWindow& w, int32_t column, int32_t row)
{
    const MapView view = w.map_view();
    w.map_offset_x = column >= 0 ? column : w.map_width - max_visible_horizontal_tiles(view) + 1 + column;
    w.map_offset_x -= w.map_offset_x % 2;
    w.map_offset_y = row >= 0 ? row : w.map_height - max_visible_vertical_tiles(view) + row + 1;
}

// The screen with the weather on, or `as_played` with the display switches, fog and weather of the sample
// data's own settings.
void set_up(GameDrawWindow& window, std::optional<Point> start, bool as_played, int32_t width = 1024,
            int32_t height = 768)
{
    if (as_played)
        fixtures::set_up_game_screen_as_played(window, width, height);
    else
        testing_screens::set_up_game_screen(window, width, height);
    window.center_map_on_map_position(MapPosition(50, 29), false);
    if (start) scroll_to(window, start->x, start->y);
    if (!as_played) window.game->options->weather = true;
}

// A change, made `times` times over (the kept window repainted after each), from a view centred on (50, 29)
// or scrolled to `start`.
struct Case {
    const char* name;
    std::function<void(GameDrawWindow&)> change;
    int32_t times = 1;
    std::optional<Point> start = std::nullopt;
    bool as_played = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeptGround : public ::testing::TestWithParam<Case> {};

TEST_P(KeptGround, TheRepaintedMapIsTheMapPaintedAfresh)
{
    const Case& c = GetParam();
    GameDrawWindow kept{fixtures::sample_data_folder()};
    set_up(kept, c.start, c.as_played);
    // Twice: the second repaint draws over the kept ground, and its copies copy only what it changed.
    repaint(kept);
    repaint(kept);
    for (int32_t i = 0; i < c.times; ++i) {
        c.change(kept);
        repaint(kept);
    }
    const std::vector<ColorRef> first = view_pixels(kept);
    repaint(kept);

    GameDrawWindow fresh{fixtures::sample_data_folder()};
    set_up(fresh, c.start, c.as_played);
    for (int32_t i = 0; i < c.times; ++i) c.change(fresh);
    repaint(fresh);
    const std::vector<ColorRef> expected = view_pixels(fresh);
    EXPECT_TRUE(first == expected) << "the repaint after the change";
    EXPECT_TRUE(view_pixels(kept) == expected) << "the repaint after that";
}

void light_a_range(GameDrawWindow& w)
{
    const MapPosition from = unit_beside_a_free_tile(w).unit;
    w.unit_position_selected = true;
    w.last_unit_position_selected = from;
    auto origin = std::make_shared<MapPosition>(from);
    w.unit_movement_list.extend(std::make_shared<MapEdge>(origin, origin, 0.0f));
    for (int32_t dx = -3; dx <= 3; ++dx)
        for (int32_t dy = -2; dy <= 2; ++dy)
            w.unit_movement_list.extend(
                std::make_shared<MapEdge>(origin, std::make_shared<MapPosition>(from.x + dx, from.y + dy), 3.0f));
}

void turn_the_weather(GameDrawWindow& w)
{
    const Campaign& c = *w.game->campaign;
    for (int32_t i = 1; i <= c.weather_zone_list.count(); ++i) {
        Weather& zone = *c.weather_zone_list.i_th(i);
        zone.primary = GroundState((ground_state_index(zone.primary) + 1) % 3);
        zone.secondary = Sky((sky_index(zone.secondary) + 1) % 4);
        zone.sea = SeaState((sea_state_index(zone.sea) + 1) % 3);
    }
}

// The view scrolled as the arrow keys scroll it: two columns or one row a step, while the map reaches
// beyond the view that way.
std::function<void(GameDrawWindow&)> scroll(int32_t columns, int32_t rows)
{
    return [=](GameDrawWindow& w) {
        const MapView view = w.map_view();
        if (columns < 0 ? w.map_offset_x > 0 : w.map_width - w.map_offset_x > max_visible_horizontal_tiles(view))
            w.map_offset_x += columns;
        if (rows < 0 ? w.map_offset_y > 0 : w.map_height - w.map_offset_y > max_visible_vertical_tiles(view))
            w.map_offset_y += rows;
    };
}

// The unit found by `unit_beside_a_free_tile` moved onto its free tile.
void move_a_unit_down(GameDrawWindow& w)
{
    Campaign& c = *w.game->campaign;
    const Placed p = unit_beside_a_free_tile(w);
    std::shared_ptr<Unit> unit = c.unit_map.item(p.unit.x, p.unit.y);
    c.unit_map.put(nullptr, p.unit.x, p.unit.y);
    c.unit_map.put(unit, p.free.x, p.free.y);
}

// A unit of the view that `wanted` accepts; a test whose unit is missing fails.
MapPosition unit_on_view(const GameDrawWindow& w, const std::function<bool(const Unit&)>& wanted)
{
    const Campaign& c = *w.game->campaign;
    const MapView view = w.map_view();
    for (int32_t y = view.map_offset_y + 1; y < view.map_offset_y + max_visible_vertical_tiles(view) - 1; ++y)
        for (int32_t x = view.map_offset_x + 1; x < view.map_offset_x + max_visible_horizontal_tiles(view) - 1; ++x)
            if (const Unit* u = c.unit_map.item(x, y).get(); u && wanted(*u)) return MapPosition(x, y);
    throw std::runtime_error("no such unit on view");
}

Unit& unit_at(GameDrawWindow& w, const MapPosition& p) { return *w.game->campaign->unit_map.item(p.x, p.y); }

void select(GameDrawWindow& w, const MapPosition& p)
{
    w.unit_position_selected = true;
    w.last_unit_position_selected = p;
    w.selected_unit_is_moveable = true;
}

// The free tile that `unit_beside_a_free_tile` finds given new holders, worked out from its own.
template <class Holders>
void rehold_free_tile(GameDrawWindow& w, Holders&& holders)
{
    Campaign& c = *w.game->campaign;
    const MapPosition p = unit_beside_a_free_tile(w).free;
    const auto [owner, controller] = holders(*c.tile_map.item(p.x, p.y));
    c.write_tile_holders(p.x, p.y, owner, controller);
}

// That tile taken by the other side.
void take_free_tile(GameDrawWindow& w)
{
    rehold_free_tile(w, [](const Tile& t) { return std::pair{t.country_id, t.control_id == 1 ? 2 : 1}; });
}

// The unit beside a free tile selected, or let go when one is selected.
void select_or_let_go(GameDrawWindow& w)
{
    if (w.unit_position_selected)
        w.unit_position_selected = false;
    else
        select(w, unit_beside_a_free_tile(w).unit);
}

// An air unit of the side to move selected, its ranges marked over every tile within three of it.
void mark_air_ranges(GameDrawWindow& w)
{
    const MapPosition from = unit_on_view(w, [&](const Unit& u) {
        return u.id == UnitIdConstants::air_fleet && w.game->friendly_unit(u) && u.combat_target_info;
    });
    select(w, from);
    w.intercept_range_highlights = true;
    w.escort_range_highlights = true;
    const CombatTargetStruct& info = *unit_at(w, from).combat_target_info;
    auto origin = std::make_shared<MapPosition>(from);
    for (int32_t dx = -6; dx <= 6; ++dx)
        for (int32_t dy = -4; dy <= 4; ++dy)
            w.air_fleet_range_list.extend(
                std::make_shared<MapEdge>(origin, std::make_shared<MapPosition>(from.x + dx, from.y + dy),
                                          float(std::min(info.land_spotting_range(), info.strike_range()))));
}

// Every seventh pixel of a sheet's pixels in another colour, as a sheet loaded again may differ.
void touch_sheet(Surface& sheet)
{
    Bitmap& b = *sheet.bitmap();
    for (int32_t y = 0; y < b.height(); y += 7)
        for (int32_t x = y % 5; x < b.width(); x += 7) b.set_pixel(x, y, b.pixel(x, y) ^ 0x00405060);
}

// A unit hidden by the fog, and another only spotted: its strength is kept from view.
void hide_a_unit_and_keep_anothers_strength(GameDrawWindow& w)
{
    Campaign& c = *w.game->campaign;
    const MapPosition hidden = unit_beside_a_free_tile(w).unit;
    const MapPosition kept_from_view =
        unit_on_view(w, [&](const Unit& u) { return &u != c.unit_map.item(hidden.x, hidden.y).get(); });
    c.fog_of_war_map.put(Fog::hidden, hidden.x, hidden.y);
    c.fog_of_war_map.put(Fog::spotted, kept_from_view.x, kept_from_view.y);
}

// An enemy unit on view with no unit of the side to move beside it, hidden by the fog and reported by the
// intelligence: the fog's own pass spots it before it draws the unit layer again.
void report_a_hidden_enemy(GameDrawWindow& w)
{
    Campaign& c = *w.game->campaign;
    using T = TypeIdConstants;
    const MapView view = w.map_view();
    for (int32_t y = view.map_offset_y + 1; y < view.map_offset_y + max_visible_vertical_tiles(view) - 1; ++y)
        for (int32_t x = view.map_offset_x + 1; x < view.map_offset_x + max_visible_horizontal_tiles(view) - 1; ++x) {
            const std::shared_ptr<Unit>& u = c.unit_map.item(x, y);
            if (!u || !w.game->enemy_unit(*u)) continue;
            const MapPosition p(x, y);
            const TypeId medium = u->type_id == T::land ? T::land : T::water,
                         other = medium == T::land ? T::water : T::land;
            if (w.game->adjacent_units(1, p, medium, medium, false, false) ||
                w.game->adjacent_units(1, p, medium, other, false, false))
                continue;
            c.fog_of_war_map.put(Fog::hidden, x, y);
            c.intelligence_map.put(u, x, y);
            return;
        }
    throw std::runtime_error("no enemy unit on view away from the side to move's");
}

const Case cases[] = {
    {"nothing", [](GameDrawWindow&) {}},
    {"a unit moves", move_a_unit_down},
    {"a tile changes hands under national colours",
     [](GameDrawWindow& w) {
         w.national_colors = true;
         Campaign& c = *w.game->campaign;
         const MapPosition p = unit_beside_a_free_tile(w).free;
         const Tile& t = *c.tile_map.item(p.x, p.y);
         c.write_tile_holders(p.x, p.y, t.country_id == 1 ? 2 : 1, t.control_id == 1 ? 2 : 1);
     }},
    {"the weather turns", turn_the_weather},
    {"the season turns",
     [](GameDrawWindow& w) {
         turn_the_weather(w);
         Campaign& c = *w.game->campaign;
         c.season = c.season == Season::winter ? Season::spring : Season::winter;
     }},
    {"the weather is switched off", [](GameDrawWindow& w) { w.game->options->weather = false; }},
    {"a range of movement is lit", light_a_range},
    {"a lit range under fog",
     [](GameDrawWindow& w) {
         light_a_range(w);
         w.game->options->fog_of_war = !w.game->options->fog_of_war;
     }},
    {"a replay hides the light",
     [](GameDrawWindow& w) {
         light_a_range(w);
         w.playing_replay = true;
     }},
    {"a terrain is selected",
     [](GameDrawWindow& w) {
         w.terrain_position_selected = true;
         w.last_terrain_position_selected = unit_beside_a_free_tile(w).free;
     }},
    {"the view scrolls right", scroll(2, 0)},
    {"the view scrolls left", scroll(-2, 0)},
    {"the view scrolls down", scroll(0, 1)},
    {"the view scrolls up", scroll(0, -1)},
    {"the view scrolls right three times", scroll(2, 0), 3},
    {"the view scrolls up and left three times", scroll(-2, -1), 3},
    {"the view scrolls several tiles", scroll(6, 3)},
    {"the view scrolls more than its width", scroll(20, 0)},
    {"the view scrolls more than its height", scroll(0, -14)},
    {"the view scrolls to the top left corner", scroll(-2, -1), 2, Point{2, 1}},
    {"the view scrolls to the last row", scroll(0, 1), 3, Point{20, -3}},
    {"the view scrolls to the last columns", scroll(2, 0), 3, Point{-5, 10}},
    {"the view scrolls into the far corner", scroll(2, 1), 3, Point{-5, -3}},
    {"a lit range scrolls",
     [](GameDrawWindow& w) {
         light_a_range(w);
         w.map_offset_y += 1;
     }},
    {"grid and borders",
     [](GameDrawWindow& w) {
         w.grid = true;
         w.borders = true;
     }},
    {"values written on the units",
     [](GameDrawWindow& w) {
         w.unit_strength_values = true;
         w.resource_strength_values = true;
         w.research_values = true;
     }},
    {"military symbols", [](GameDrawWindow& w) { w.three_d_units = false; }},
    {"units hidden", [](GameDrawWindow& w) { w.temporarily_hiding_units = true; }},
    {"units hidden and shown again",
     [](GameDrawWindow& w) { w.temporarily_hiding_units = !w.temporarily_hiding_units; }, 2},
    {"a unit is selected", [](GameDrawWindow& w) { select(w, unit_beside_a_free_tile(w).unit); }},
    {"a unit is selected and let go", select_or_let_go, 2},
    {"a unit is destroyed",
     [](GameDrawWindow& w) {
         const MapPosition p = unit_beside_a_free_tile(w).unit;
         w.game->campaign->unit_map.put(nullptr, p.x, p.y);
     }},
    {"a unit moves twice", move_a_unit_down, 2},
    {"a unit's strength falls with the values written",
     [](GameDrawWindow& w) {
         w.unit_strength_values = true;
         unit_at(w, unit_beside_a_free_tile(w).unit).strength -= 1;
     },
     2},
    {"the values are written and then no more",
     [](GameDrawWindow& w) { w.unit_strength_values = !w.unit_strength_values; }, 2},
    {"a unit has acted",
     [](GameDrawWindow& w) {
         Unit& u = unit_at(w, unit_on_view(w, [&](const Unit& u) {
                               return w.game->friendly_unit(u) && (u.action_points != 0 || u.strikes != 0);
                           }));
         u.action_points = 0;
         u.strikes = 0;
     },
     1, Point{54, 22}},
    {"the fog hides a unit",
     [](GameDrawWindow& w) {
         w.game->options->fog_of_war = true;
         const MapPosition p = unit_beside_a_free_tile(w).unit;
         w.game->campaign->fog_of_war_map.put(Fog::hidden, p.x, p.y);
     }},
    {"the fog hides a unit and keeps another's strength",
     [](GameDrawWindow& w) {
         w.game->options->fog_of_war = true;
         w.unit_strength_values = true;
         hide_a_unit_and_keep_anothers_strength(w);
     }},
    {"an air unit's ranges are marked", mark_air_ranges, 1, Point{54, 22}},
    {"a unit's sheet is painted anew", [](GameDrawWindow& w) { touch_sheet(*w.unit_surface); }},
    {"the counters' sheet is painted anew twice", [](GameDrawWindow& w) { touch_sheet(*w.counter_surface); }, 2},
    {"the values are written as the view scrolls",
     [](GameDrawWindow& w) {
         w.unit_strength_values = true;
         scroll(2, 0)(w);
     }},
    {"a unit moves as the view scrolls up and left",
     [](GameDrawWindow& w) {
         move_a_unit_down(w);
         scroll(-2, -1)(w);
     },
     2},
    {"a box is drawn over the map surface",
     [](GameDrawWindow& w) { w.map_surface->blt_color_fill(Rect::from_size(300, 200, 120, 90), 0x00336699); }},
};

// With the sample data's own settings (the values, the mode letters and the fog on): each display switch
// flipped, and the changes of play.
std::vector<Case> as_played_cases()
{
    using S = DisplayOptionState;
    static constexpr std::pair<const char*, bool S::*> switches[] = {
        {"3D units flipped", &S::three_d_units},
        {"grid flipped", &S::grid},
        {"national colours flipped", &S::national_colors},
        {"borders flipped", &S::borders},
        {"experience medals flipped", &S::unit_experience_medals},
        {"unit strength values flipped", &S::unit_strength_values},
        {"resource strength values flipped", &S::resource_strength_values},
        {"research values flipped", &S::research_values},
        {"attachment highlights flipped", &S::hq_attachment_highlights},
        {"intercept highlights flipped", &S::intercept_range_highlights},
        {"escort highlights flipped", &S::escort_range_highlights},
    };
    std::vector<Case> out;
    for (const auto& [name, member] : switches)
        out.push_back({name, [member](GameDrawWindow& w) { w.*member = !(w.*member); }, 2, std::nullopt, true});
    const Case changes[] = {
        {"nothing", [](GameDrawWindow&) {}},
        {"fog of war flipped", [](GameDrawWindow& w) { w.game->options->fog_of_war = !w.game->options->fog_of_war; }},
        {"weather flipped", [](GameDrawWindow& w) { w.game->options->weather = !w.game->options->weather; }},
        {"a unit moves", move_a_unit_down},
        {"a unit moves twice", move_a_unit_down, 2},
        {"a tile changes hands", take_free_tile},
        {"a tile changes owner",
         [](GameDrawWindow& w) {
             rehold_free_tile(w, [](const Tile& t) { return std::pair{t.country_id == 1 ? 2 : 1, t.control_id}; });
         }},
        {"a tile loses its owner and gets it back",
         [](GameDrawWindow& w) {
             static int32_t owner = 0;
             rehold_free_tile(w, [](const Tile& t) {
                 if (t.country_id != 0) owner = t.country_id;
                 return std::pair{t.country_id == 0 ? owner : 0, t.control_id};
             });
         },
         2},
        {"a tile on a weather zone's edge loses its owner and gets it back",
         [](GameDrawWindow& w) {
             // A tile whose neighbour below lies in another weather zone, both owned, in the middle of the
             // view: the neighbour draws its weather border toward it.
             Campaign& c = *w.game->campaign;
             static std::optional<std::pair<MapPosition, int32_t>> edge;
             if (!edge) {
                 auto zone = [&](int32_t x, int32_t y) {
                     const int32_t z = c.weather_map.item(x, y);
                     return c.weather_zone_list.valid_index(z) ? climate_index(c.weather_zone_list.i_th(z)->zone) : -1;
                 };
                 for (int32_t y = 0; y + 1 < c.tile_map.height() && !edge; ++y)
                     for (int32_t x = 0; x < c.tile_map.width() && !edge; x += 2) {
                         const Tile *t = c.tile_map.item(x, y).get(), *below = c.tile_map.item(x, y + 1).get();
                         if (t && below && t->country_id != 0 && below->country_id != 0 && zone(x, y) >= 0 &&
                             zone(x, y + 1) >= 0 && zone(x, y) != zone(x, y + 1))
                             edge = {MapPosition(x, y), t->country_id};
                     }
                 if (!edge) throw std::runtime_error("no weather zone's edge on the map");
             }
             const auto [p, owner] = *edge;
             w.center_map_on_map_position(p, false);
             const Tile& t = *c.tile_map.item(p.x, p.y);
             c.write_tile_holders(p.x, p.y, t.country_id == 0 ? owner : 0, t.control_id);
         },
         2},
        {"tiles change hands as the view scrolls",
         [](GameDrawWindow& w) {
             take_free_tile(w);
             scroll(2, 1)(w);
         },
         2},
        {"a unit's strength falls",
         [](GameDrawWindow& w) { unit_at(w, unit_beside_a_free_tile(w).unit).strength -= 1; }, 2},
        {"an HQ's mode letter changes",
         [](GameDrawWindow& w) {
             // The side to move's first HQ, in the middle of the view.
             const Campaign& c = *w.game->campaign;
             for (int32_t y = 0; y < c.unit_map.height(); ++y)
                 for (int32_t x = 0; x < c.unit_map.width(); ++x)
                     if (auto* hq = dynamic_cast<Hq*>(c.unit_map.item(x, y).get()); hq && w.game->friendly_unit(*hq)) {
                         w.center_map_on_map_position(MapPosition(x, y), false);
                         hq->mode = hq->mode == 1 ? 2 : 1;
                         return;
                     }
             throw std::runtime_error("no HQ of the side to move");
         },
         2},
        {"a unit is selected and let go", select_or_let_go, 2},
        {"the view scrolls right", scroll(2, 0)},
        {"the view scrolls down", scroll(0, 1)},
        {"the view scrolls several tiles", scroll(6, 3)},
        {"a unit moves as the view scrolls up and left",
         [](GameDrawWindow& w) {
             move_a_unit_down(w);
             scroll(-2, -1)(w);
         },
         2},
    };
    for (Case c : changes) {
        c.as_played = true;
        out.push_back(c);
    }
    return out;
}

// A window that draws every pass of the unit layer whole, the second one over the first too.
class WholeUnitPasses : public GameDrawWindow {
public:
    template <class Folder>
    explicit WholeUnitPasses(Folder&& folder) : GameDrawWindow(std::forward<Folder>(folder))
    {
        cut_repeated_unit_pass = false;
    }
};

class UnitPassAgain : public ::testing::TestWithParam<Case> {};

// The fog draws the unit layer a second time, after the units the intelligence reports: where it asks for
// the copies of the first pass again, the map is the map with both passes drawn whole.
TEST_P(UnitPassAgain, TheMapIsTheMapWithBothPassesDrawnWhole)
{
    const Case& c = GetParam();
    GameDrawWindow cut{fixtures::sample_data_folder()};
    WholeUnitPasses whole{fixtures::sample_data_folder()};
    for (GameDrawWindow* w : {&cut, static_cast<GameDrawWindow*>(&whole)}) {
        set_up(*w, c.start, true);
        ASSERT_TRUE(w->game->options->fog_of_war) << "the sample data's settings hide the enemy";
        repaint(*w);
        repaint(*w);
        for (int32_t i = 0; i < c.times; ++i) {
            c.change(*w);
            repaint(*w);
        }
    }
    EXPECT_TRUE(view_pixels(cut) == view_pixels(whole));
}

const Case unit_pass_cases[] = {
    {"nothing", [](GameDrawWindow&) {}},
    {"a unit moves", move_a_unit_down},
    {"a unit's strength falls", [](GameDrawWindow& w) { unit_at(w, unit_beside_a_free_tile(w).unit).strength -= 1; }},
    {"the fog hides a unit and keeps another's strength", hide_a_unit_and_keep_anothers_strength},
    {"the intelligence reports a unit the fog hides", report_a_hidden_enemy},
    {"research values flipped", [](GameDrawWindow& w) { w.research_values = !w.research_values; }},
    {"the units and their counters show the ground through every third row, under the values too",
     [](GameDrawWindow& w) {
         for (Surface* sheet : {w.counter_surface.get(), w.unit_surface.get(), w.unit_mirrored_surface.get()}) {
             Bitmap& b = *sheet->bitmap();
             const ColorRef key = sheet->color_key().value().low;
             for (int32_t y = 0; y < b.height(); y += 3)
                 for (int32_t x = 0; x < b.width(); ++x) b.set_pixel(x, y, key);
         }
     }},
    {"3D units flipped", [](GameDrawWindow& w) { w.three_d_units = !w.three_d_units; }},
    {"a unit is selected and let go", select_or_let_go, 2},
    {"the view scrolls right", scroll(2, 0)},
    {"the view scrolls by a screen", scroll(14, 0)},
};

std::string case_name(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// A window that draws the national colours in a pass of their own, after the weather borders.
class NationalPass : public GameDrawWindow {
public:
    template <class Folder>
    explicit NationalPass(Folder&& folder) : GameDrawWindow(std::forward<Folder>(folder))
    {
        national_colours_with_tiles = false;
    }
};

class NationalColoursWithTiles : public ::testing::TestWithParam<Case> {};

// The tile pass draws each tile's national colours right after its pictures: the map is the map with the
// colours drawn in their own pass.
TEST_P(NationalColoursWithTiles, TheMapIsTheMapWithTheNationalPassWhole)
{
    const Case& c = GetParam();
    GameDrawWindow with_tiles{fixtures::sample_data_folder()};
    NationalPass own_pass{fixtures::sample_data_folder()};
    for (GameDrawWindow* w : {&with_tiles, static_cast<GameDrawWindow*>(&own_pass)}) {
        set_up(*w, c.start, c.as_played);
        w->national_colors = true;
        repaint(*w);
        for (int32_t i = 0; i < c.times; ++i) {
            c.change(*w);
            repaint(*w);
        }
    }
    EXPECT_TRUE(view_pixels(with_tiles) == view_pixels(own_pass));
}

// Whether a pixel of a tile's cell, from its top left corner, lies in the tile's diamond.
bool in_diamond(int32_t i, int32_t j)
{
    const int32_t m = std::min(j, 63 - j);
    return i >= 63 - 2 * m && i < 65 + 2 * m;
}

// The pixels of every cell of a sheet of tile pictures that `where` names, in a colour of their own.
std::function<void(GameDrawWindow&)> paint_cells(SurfacePtr GameDrawWindow::*sheet,
                                                 std::function<bool(int32_t, int32_t)> where)
{
    return [=](GameDrawWindow& w) {
        Bitmap& b = *(w.*sheet)->bitmap();
        for (int32_t y = 0; y < b.height(); ++y) {
            ColorRef* row = b.row(y);
            for (int32_t x = 0; x < b.width(); ++x)
                if (where(x % 128, y % 64)) row[x] = 0x00306090;
        }
    };
}

void storms_at_sea(GameDrawWindow& w)
{
    const Campaign& c = *w.game->campaign;
    for (int32_t i = 1; i <= c.weather_zone_list.count(); ++i) c.weather_zone_list.i_th(i)->sea = SeaState::storms;
}

void winter(GameDrawWindow& w)
{
    Campaign& c = *w.game->campaign;
    c.season = Season::winter;
    for (int32_t i = 1; i <= c.weather_zone_list.count(); ++i) {
        Weather& zone = *c.weather_zone_list.i_th(i);
        zone.primary = GroundState::frozen;
        zone.sea = SeaState::ice;
    }
}

const Case national_colour_cases[] = {
    {"the sample settings", [](GameDrawWindow&) {}, 1, std::nullopt, true},
    {"the weather turns", turn_the_weather, 2, std::nullopt, true},
    {"winter freezes the ground and the seas", winter, 1, std::nullopt, true},
    {"storms at sea", storms_at_sea, 1, std::nullopt, true},
    {"a range of movement is lit", light_a_range, 1, std::nullopt, true},
    {"the view scrolls right", scroll(2, 0), 2, std::nullopt, true},
    {"the view scrolls down by a screen", scroll(0, 9), 1, std::nullopt, true},
    {"winter in the top left corner", winter, 1, Point{2, 1}, true},
    {"winter in the far corner", winter, 1, Point{-5, -3}, true},
    {"the weather turns in the last columns", turn_the_weather, 1, Point{-5, 10}, true},
    {"the national pictures fill their tiles' diamonds",
     paint_cells(&GameDrawWindow::national_tile_surface, in_diamond)},
    // Over the tiles beside it, which the tile pass draws after it.
    {"the national pictures reach past their diamonds",
     paint_cells(&GameDrawWindow::national_tile_surface,
                 [](int32_t i, int32_t j) { return j >= 28 && j < 36 && !in_diamond(i, j); })},
    // Over the row above, which the tile pass drew before it.
    {"the tile pictures reach past their diamonds",
     paint_cells(&GameDrawWindow::tile_surface, [](int32_t i, int32_t j) { return j < 2 && !in_diamond(i, j); })},
};

struct Steps {
    const char* name;
    int32_t columns, rows, times;
    int32_t width = 1024, height = 768;
};

void PrintTo(const Steps& s, std::ostream* os) { *os << s.name; }

class ScrolledWindow : public ::testing::TestWithParam<Steps> {};

// Scrolls drawn as the arrow keys draw them, each moving the map already on the window and copying only
// what came into the view: the whole window is the window drawn at the last place for the first time.
TEST_P(ScrolledWindow, IsTheWindowDrawnThereAfresh)
{
    const Steps& s = GetParam();
    GameDrawWindow kept{fixtures::sample_data_folder()}, fresh{fixtures::sample_data_folder()};
    set_up(kept, std::nullopt, true, s.width, s.height);
    set_up(fresh, std::nullopt, true, s.width, s.height);
    fixtures::draw_scrolled_map(kept);
    fixtures::draw_scrolled_map(kept);
    for (int32_t i = 0; i < s.times; ++i) {
        scroll(s.columns, s.rows)(kept);
        fixtures::draw_scrolled_map(kept);
        scroll(s.columns, s.rows)(fresh);
    }
    fixtures::draw_scrolled_map(fresh);
    EXPECT_TRUE(kept.client_dc->bitmap()->pixels() == fresh.client_dc->bitmap()->pixels());
}

const Steps scroll_steps[] = {
    {"right", 2, 0, 3},
    {"left", -2, 0, 3},
    {"down", 0, 1, 3},
    {"up", 0, -1, 3},
    {"down_right", 2, 1, 2},
    {"by_a_screen", 14, 0, 2},
    // Far enough one way that the map surface and the window's screen use up their room to slide.
    {"down_past_the_room", 0, 1, 14},
    {"up_left_past_the_room", -2, -1, 14},
    // A row of the larger play size holds more cells of the changed boxes than one word of them.
    {"right_at_1600", 2, 0, 3, 1600, 1200},
    {"up_left_at_1600", -2, -1, 2, 1600, 1200},
};

INSTANTIATE_TEST_SUITE_P(ArrowKeys, ScrolledWindow, ::testing::ValuesIn(scroll_steps),
                         [](const ::testing::TestParamInfo<Steps>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Changes, KeptGround, ::testing::ValuesIn(cases), case_name);
INSTANTIATE_TEST_SUITE_P(AsPlayed, KeptGround, ::testing::ValuesIn(as_played_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(AsPlayed, UnitPassAgain, ::testing::ValuesIn(unit_pass_cases), case_name);
INSTANTIATE_TEST_SUITE_P(Views, NationalColoursWithTiles, ::testing::ValuesIn(national_colour_cases), case_name);

} // namespace kept_ground_test
} // namespace qvk
