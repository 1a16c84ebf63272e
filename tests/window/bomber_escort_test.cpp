// A bomber's attack from the map against a target that an enemy air fleet covers, on the real window: an air
// fleet of the bomber's side, ready to escort and in reach of the target, meets the interceptor in the
// bomber's place and spends its turn; without one the interceptor fires at the bomber. The attack follows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/attack_window.h"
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

using fixtures::place_unit;
std::string at(const MapPosition& p) { return fixtures::cell_text(p); }

struct BomberEscort : fixtures::AttackTest {};

TEST_F(BomberEscort, AnEscortInReachMeetsTheInterceptorInTheBombersPlace)
{
    const MapPosition bomber(corner.x, corner.y + 1), target(corner.x + 2, corner.y + 1),
        interceptor(corner.x + 4, corner.y + 1), escort(corner.x + 2, corner.y);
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
        fixtures::clear_units(*window.game);
        place_unit(*window.game, bomber, C::germany, U::strategic_bombers);
        place_unit(*window.game, target, C::uk, U::corps);
        dynamic_cast<AirFleet&>(*place_unit(*window.game, interceptor, C::uk, U::air_fleet)).mode =
            AirModeConstants::intercept;
        std::shared_ptr<Unit> fleet;
        if (k.escort_mode) {
            fleet = place_unit(*window.game, escort, C::germany, U::air_fleet);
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
