// The campaign's nineteen lists of scripted events, in their stored order: the lists the filters walk.
#pragma once

#include "events/activation_1_event.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/free_unit_event.h"
#include "events/loop_event.h"
#include "events/partisan_event.h"
#include "events/popup_event.h"
#include "events/resource_event.h"
#include "events/strength_event.h"
#include "events/supply_event.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/territory_event.h"
#include "events/unit_event.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "model/campaign.h"

namespace qvk {

// Calls visit with each list in turn (each is a LinkedList of its own event class), of a campaign or a const one.
template <class SomeCampaign, class Visit>
void for_each_script_event_list(SomeCampaign& campaign, Visit&& visit)
{
    visit(campaign.convoy_event_list);
    visit(campaign.resource_event_list);
    visit(campaign.supply_event_list);
    visit(campaign.strength_event_list);
    visit(campaign.unit_event_list);
    visit(campaign.free_unit_event_list);
    visit(campaign.partisan_event_list);
    visit(campaign.surrender_1_event_list);
    visit(campaign.surrender_2_event_list);
    visit(campaign.annexation_event_list);
    visit(campaign.territory_event_list);
    visit(campaign.war_entry_event_list);
    visit(campaign.activation_1_event_list);
    visit(campaign.activation_2_event_list);
    visit(campaign.activation_3_event_list);
    visit(campaign.loop_event_list);
    visit(campaign.victory_event_list);
    visit(campaign.popup_event_list);
    visit(campaign.decision_event_list);
}

} // namespace qvk
