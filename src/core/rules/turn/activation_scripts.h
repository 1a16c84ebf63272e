// Activation: scripted pushes of a country's readiness for war towards a side (or away from it), on a date
// under conditions, when a country surrenders or when war is declared, and the drift of the countries on the
// brink of war.
#pragma once

#include <cstdint>

namespace qvk {

class ActivationEventStruct;
class Game;
class TurnView;

// Kinds 2 and 3 on their dates and conditions, then the drift of the countries on the brink of war, which
// only the end of turn's pass (`decision_id` 0) makes. A country pushed to 100 joins the war.
void handle_activation_scripts(Game& game, TurnView& view, int32_t decision_id);
// Kind 1 events that watch the surrender of the country.
void handle_surrender_activation_scripts(Game& game, TurnView& view, int32_t surrendered_id, int32_t decision_id);
// Kind 1 events that answer a declaration of war on the victim by the side to move.
void handle_declaration_of_war_events(Game& game, TurnView& view, int32_t victim_id);
// The change of one event applied to the country; announced, the map shows a country that joins.
void apply_activation_change(Game& game, TurnView& view, const ActivationEventStruct& change, int32_t country_id,
                             bool announced);
// The countries on the brink of war drift towards it; each that reaches it joins on the side it leans to.
void drift_towards_war(Game& game, TurnView& view);
// The splash (when shown) and the summary line of a country that has joined its side.
void announce_war_entry(Game& game, TurnView& view, int32_t country_id, bool shown);

} // namespace qvk
