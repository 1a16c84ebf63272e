// A bomber's attack from the map against a target that an enemy air fleet covers, on the real window: an air
// fleet of the bomber's side, ready to escort and in reach of the target, meets the interceptor in the
// bomber's place and spends its turn; without one the interceptor fires at the bomber. The attack follows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/small_campaign.h"
#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "shell/program_window.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace bomber_escort_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

std::string at(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The window writes down who fired at whom and the splashes shown, and does not pause.
struct AttackWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;
    std::vector<std::string> fights, splashes;
    void wait_milliseconds(int32_t) override {}
    void show_splash_message(int32_t, const std::string& message, int32_t) override { splashes.push_back(message); }

protected:
    void resolve_combat_strike(const MapPosition& a, const MapPosition& d, bool, bool, bool) override
    {
        fights.push_back(at(a) + ">" + at(d));
    }
};

struct BomberEscort : testing::ProgramWindowTest<AttackWindow> {
    void SetUp() override
    {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(fixtures::start_game_from_main_menu(window)) << "no game was started";
        ASSERT_TRUE(window.game->campaign->axis_turn);
    }

    // The top-left corner of a block of open land 7 columns wide and 3 rows high, without resources.
    std::optional<MapPosition> open_land() const
    {
        const Campaign& c = *window.game->campaign;
        for (int32_t x = 2; x + 7 < c.tile_map.width(); x += 2)
            for (int32_t y = 2; y + 4 < c.tile_map.height(); ++y) {
                bool open = true;
                for (int32_t dx = 0; dx < 7 && open; ++dx)
                    for (int32_t dy = 0; dy < 3 && open; ++dy)
                        open = c.tile_map.item(x + dx, y + dy)->type_id == TypeIdConstants::land &&
                               !c.resource_map.item(x + dx, y + dy) && !c.terrain_map.item(x + dx, y + dy);
                if (open) return MapPosition(x, y);
            }
        return std::nullopt;
    }

    std::shared_ptr<Unit> place(const MapPosition& p, int32_t country_id, int32_t type)
    {
        Campaign& c = *window.game->campaign;
        // A country's `id` holds its worth for a plunder once a game runs: the unit takes the number given.
        std::shared_ptr<Unit> unit = fixtures::unit(*c.country_array.item(country_id), type, "Unit");
        unit->country_id = unit->control_id = country_id;
        window.game->add_unit(unit, p);
        return unit;
    }
};

TEST_F(BomberEscort, AnEscortInReachMeetsTheInterceptorInTheBombersPlace)
{
    Campaign& c = *window.game->campaign;
    ASSERT_EQ(c.country_array.item(C::germany)->activation, Country::at_war);
    ASSERT_EQ(c.country_array.item(C::uk)->activation, Country::at_war);
    const std::optional<MapPosition> corner = open_land();
    ASSERT_TRUE(corner) << "the sample map has no open land";
    const MapPosition bomber(corner->x, corner->y + 1), target(corner->x + 2, corner->y + 1),
        interceptor(corner->x + 4, corner->y + 1), escort(corner->x + 2, corner->y);
    const std::string interceptors = window.localized_text("#INTERCEPTORS="),
                      escorts = window.localized_text("#ESCORTS=");

    struct Case {
        const char* what;
        std::optional<int> escort_mode;
        bool escorted;
    };
    const Case cases[] = {
        {"an escort beside the target", AirModeConstants::escort, true},
        {"a fleet set to intercept stays out of it", AirModeConstants::intercept, false},
        {"no fleet of the side", std::nullopt, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int32_t x = 0; x < c.unit_map.width(); ++x)
            for (int32_t y = 0; y < c.unit_map.height(); ++y)
                if (c.unit_map.item(x, y)) window.game->remove_unit(MapPosition(x, y));
        place(bomber, C::germany, U::strategic_bombers);
        place(target, C::uk, U::corps);
        dynamic_cast<AirFleet&>(*place(interceptor, C::uk, U::air_fleet)).mode = AirModeConstants::intercept;
        std::shared_ptr<Unit> fleet;
        if (k.escort_mode) {
            fleet = place(escort, C::germany, U::air_fleet);
            dynamic_cast<AirFleet&>(*fleet).mode = *k.escort_mode;
            fleet->strikes = 1;
        }
        window.fights.clear();
        window.splashes.clear();
        window.unit_moved = false;
        window.last_unit_position_selected = bomber;
        window.attack_with_selected_unit(0, 0, 0, target);

        const std::vector<std::string> fights =
            k.escorted ? std::vector<std::string>{at(escort) + ">" + at(interceptor), at(bomber) + ">" + at(target)}
                       : std::vector<std::string>{at(interceptor) + ">" + at(bomber), at(bomber) + ">" + at(target)};
        EXPECT_EQ(window.fights, fights);
        const std::vector<std::string> splashes =
            k.escorted ? std::vector<std::string>{interceptors, escorts} : std::vector<std::string>{interceptors};
        EXPECT_EQ(window.splashes, splashes);
        if (fleet) {
            EXPECT_EQ(fleet->action_points, k.escorted ? 0 : 3) << "an escort spends its turn";
            EXPECT_EQ(fleet->strikes, k.escorted ? 0 : 1);
        }
    }
}

} // namespace bomber_escort_test
} // namespace qvk
