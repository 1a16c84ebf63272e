// A plan template of Germany for the computer's plan tests that fires whenever it is tried: it repeats, it is
// dated today, its global variable stands in its range, its one activate condition holds whatever stands near
// its first goal, and its roll always succeeds. It is listed among the campaign's templates.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/activation_2_condition_event_struct.h"
#include "events/global_variable_struct.h"
#include "events/link_struct.h"
#include "events/plan_event.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk::testing {

inline std::shared_ptr<PlanEvent> firing_plan_template(Campaign& campaign, int plan_id,
                                                       const std::vector<std::pair<int, int>>& goals,
                                                       const std::string& popup = "")
{
    auto made = std::make_shared<PlanEvent>();
    made->country_id = CountryIdConstants::germany;
    made->id = plan_id;
    made->popup = popup;
    made->flag = true;
    made->trigger = 100;
    made->type = EventTypeConstants::repeating;
    made->date = campaign.date;
    made->global_variable = std::make_shared<GlobalVariableStruct>();
    const int32_t variable = campaign.global_variables_array.item(1);
    made->global_variable->make_global_variable(1, variable, variable);
    made->link = std::make_shared<LinkStruct>();
    made->link->make_link(0, 0);
    for (auto [x, y] : goals) made->goal_position_list.extend(fixtures::position(x, y));
    auto anything = std::make_shared<Activation2ConditionEventStruct>();
    anything->map_position = fixtures::position(goals.front().first, goals.front().second);
    anything->alignment = PoliticalAlignmentConstants::neutral;
    made->activate_list.extend(anything);
    campaign.master_plan_event_list.extend(made);
    return made;
}

} // namespace qvk::testing
