// War entry: a country joins a side, activation moves towards a side, and the side to move declares war.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "support/political_alignments.h"

namespace qvk {

class Game;
class TurnView;

// The country goes to war on the side (1 Axis, 2 Allies): full activation, its territory to its controlling
// major, the chits placed on it cleared, its starting units on the map when it was not leaning to war
// before; in e-mail and network games the other player gets the record.
void handle_country_join(Game& game, TurnView& view, int32_t country_id, Alignment side);
// The side to move declares war on the country: it joins the other side, its minors follow, and the
// activation events that wait for a declaration of war get their chance.
void handle_declaration_of_war(Game& game, TurnView& view, int32_t country_id);
// Moves the country's activation by the amount towards the side (against it when it leans the other way); a
// country that reaches 100 joins on `join_side`, without one on the side it then leans to. Returns whether it
// joined; `before_join` runs just before it joins.
bool shift_activation(Game& game, TurnView& view, int32_t country_id, Alignment side, int32_t amount,
                      std::optional<Alignment> join_side, const std::function<void()>& before_join = {});
// Shows the message with the country's flag when the player can see it, else keeps it for later; the turn's
// summary gets it in both cases.
void show_or_keep_message(TurnView& view, int32_t delay, const std::string& message, int32_t country_id);

} // namespace qvk
