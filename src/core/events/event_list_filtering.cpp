// The filters that take out of the script lists the events that can never fire in the game at hand, and
// the script variables a new game draws.
#include "events/game_event.h"
#include "events/script_event_lists.h"
#include "rules/engine/game_engine.h"
#include "support/failure.h"
#include <algorithm>

namespace qvk {

namespace {

template <class E, class Inapplicable>
void remove_events(LinkedList<std::shared_ptr<E>>& list, Inapplicable&& inapplicable)
{
    auto& items = list.items();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const std::shared_ptr<E>& event) {
                                   return inapplicable(static_cast<const GameEvent&>(*event));
                               }),
                items.end());
}

} // namespace

void GameEngine::remove_inapplicable_ai_flagged_events()
{
    guarded_engine("remove_inapplicable_ai_flagged_events", [&] {
        // Events of any set-up always stay; with a computer player those of its side stay too.
        auto inapplicable = [&](const GameEvent& event) {
            if (event.ai == AiIdConstants::any) return false;
            if (!options->ai) return true;
            if (options->axis_ai) return event.ai == AiIdConstants::allied_computer;
            return event.ai == AiIdConstants::axis_computer;
        };
        for_each_script_event_list(*campaign, [&](auto& list) { remove_events(list, inapplicable); });
    });
}

void GameEngine::remove_inapplicable_activated_decision_events()
{
    guarded_engine("remove_inapplicable_activated_decision_events", [&] {
        const Array<int>& answers = campaign->decision_variables_array;
        for (int32_t decision = DecisionEventConstants::first_decision;
             decision <= DecisionEventConstants::last_decision; ++decision) {
            // A campaign whose game has not drawn its variables yet has answered nothing.
            if (!answers.valid_index(decision)) continue;
            const int32_t answer = answers.item(decision);
            if (answer == DecisionEventConstants::undecided) continue;
            // The events that wait for the answer that was not given.
            auto inapplicable = [&](const GameEvent& event) {
                if (!event.link) throw Failure("the event \"" + event.name + "\" has no decision link");
                return event.link->decision == decision && event.link->flag + 1 != answer;
            };
            for_each_script_event_list(*campaign, [&](auto& list) { remove_events(list, inapplicable); });
        }
    });
}

void GameEngine::make_script_variable_arrays()
{
    guarded_engine("make_script_variable_arrays", [&] {
        Array<int> global_variables(1, 10);
        for (int32_t i = 1; i <= 10; ++i) global_variables.put(random_integer(1, 100), i);
        campaign->set_global_variables_array(global_variables);
        campaign->set_decision_variables_array(
            Array<int>(DecisionEventConstants::first_decision, DecisionEventConstants::last_decision));
    });
}

} // namespace qvk
