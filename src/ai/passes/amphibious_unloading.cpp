// Amphibious transports put their troops ashore: those at the end of their route go for the landing beach
// their plan's goal offers once enough of the plan's transports have gathered off it; every other loaded
// amphibious transport of a plan lands on the nearest own coast it can reach.
#include <cmath>
#include <exception>

#include "events/plan_event.h"
#include "rules/game.h"
#include "window/animation/animate_transport.h"

namespace qvk {

namespace {

// The plan lists' lookups report a failure and pass it on to the pass, which ends the game.
template <class Body>
auto reported(AnimateTransport& window, const char* routine, Body&& body)
{
    try {
        return body();
    } catch (const std::exception& failure) {
        window.log_error_and_report(routine, failure.what());
        throw;
    }
}

} // namespace

bool AnimateTransport::plan_list_has_plan(const PlanEvent& plan)
{
    return reported(*this, "plan_list_has_plan", [&] {
        for (const std::shared_ptr<PlanEvent>& listed : plan_list)
            if (Game::same_plan(*listed, plan)) return true;
        return false;
    });
}

int32_t AnimateTransport::plan_list_index(const PlanEvent& plan)
{
    return reported(*this, "plan_list_index", [&] {
        int32_t index = 1;
        while (index < plan_list.count() && !Game::same_plan(*plan_list.i_th(index), plan)) ++index;
        return index;
    });
}

int32_t AnimateTransport::gathering_quota(int32_t transports)
{
    return static_cast<int32_t>(std::floor(transports * 0.5 + 0.5));
}

// Stand-in until the step reports contacts and strikes after a move: no amphibious transport lands.
void AnimateTransport::animate_amphibious_transport_move_and_unload() {}

} // namespace qvk
