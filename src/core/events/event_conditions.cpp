/*
 * Decides whether a scripted event may fire and whether it then leaves its list. The tests only
 * read the campaign and the options; the trigger roll alone uses the game's random numbers. A
 * country, global variable record or link that is absent raises Failure instead of counting as a
 * failed test.
 */
#include "events/event_conditions.h"

#include "model/campaign.h"
#include "rules/engine/game_engine.h"
#include "support/options.h"

namespace qvk {

namespace {

const Country& country_of(const Campaign& campaign, int32_t id)
{
    const auto& country = campaign.country_array.item(id);
    if (!country) throw Failure("no country " + std::to_string(id));
    return *country;
}

} // namespace

bool event_date_reached(const Campaign& campaign, const Date& date) { return campaign.date >= date; }

bool country_condition_holds(const Campaign& campaign, const VariableConditionEventStruct& condition,
                             ConditionForm form)
{
    const Country& country = country_of(campaign, condition.country_id);
    if (country.alignment != condition.alignment) return false;
    if (country.activation < condition.activation) return false;
    // With a condition of 60 and a country at war on 100, the plain form passes but war status
    // refuses.
    if (form == ConditionForm::war_status &&
        (condition.activation == Country::at_war) != (country.activation == Country::at_war))
        return false;
    return country.surrendered == condition.flag;
}

bool event_level_holds(const Options& options, const GameEvent& event)
{
    // Difficulty 1 admits levels up to 3.
    return !options.ai || options.difficulty + 2 >= event.level;
}

bool event_global_variable_holds(const Campaign& campaign, const GameEvent& event)
{
    if (!event.global_variable) throw Failure("the event \"" + event.name + "\" has no global variable");
    const GlobalVariableStruct& condition = *event.global_variable;
    const int32_t value = campaign.global_variables_array.item(condition.v);
    return condition.min <= value && value <= condition.max;
}

bool event_link_holds(const Campaign& campaign, const GameEvent& event, int32_t decision_id)
{
    if (!event.link) throw Failure("the event \"" + event.name + "\" has no decision link");
    const LinkStruct& link = *event.link;
    // Decisions are numbered from 1, so an unlinked event has to pass here, before its 0 is used
    // as an index.
    if (decision_id == 0 && link.decision == 0) return true;
    if (decision_id != 0 && link.decision != decision_id) return false;
    // Flag 0 needs a stored 1 (no) and flag 1 a stored 2 (yes), so an undecided 0 satisfies
    // neither.
    return campaign.decision_variables_array.item(link.decision) == link.flag + 1;
}

bool event_level_variable_and_link_hold(const Campaign& campaign, const Options& options, const GameEvent& event,
                                        int32_t decision_id)
{
    // Evaluation stops at the first failure, so an event refused by its level may lack a variable
    // or link without raising Failure.
    return event_level_holds(options, event) && event_global_variable_holds(campaign, event) &&
           event_link_holds(campaign, event, decision_id);
}

bool event_trigger_roll(GameEngine& game, const GameEvent& event)
{
    // A trigger of 30 passes on 1 to 30; 0 never passes and 100 always does.
    return game.random_integer(1, 100) <= event.trigger;
}

bool event_retired(const GameEvent& event, EventOutcome outcome, Retirement form)
{
    switch (outcome) {
    case EventOutcome::skipped: return false;
    case EventOutcome::fired: return event.type < EventTypeConstants::repeating;
    case EventOutcome::roll_failed: return event.type == EventTypeConstants::one_chance;
    case EventOutcome::missed: return form == Retirement::on_any_miss && event.type == EventTypeConstants::one_chance;
    }
    return false;
}

} // namespace qvk
