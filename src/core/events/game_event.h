#pragma once
// The ancestor of every scripted event of a campaign. An event fires when it is switched on, its date has come,
// its kind's own tests and its conditions hold, and its trigger roll succeeds; its `type` then says whether it
// stays in its campaign list.
#include "events/global_variable_struct.h"
#include "events/link_struct.h"
#include "support/stored_containers.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qvk {

// The play set-up an event belongs to (GameEvent::ai).
struct AiIdConstants {
    static constexpr int32_t any = 0;
    static constexpr int32_t axis_computer = 1;   // only when the computer plays the Axis
    static constexpr int32_t allied_computer = 2; // only when the computer plays the Allies
};

// The answers kept in the campaign's decision_variables_array.
struct DecisionEventConstants {
    static constexpr int32_t undecided = 0;
    static constexpr int32_t no = 1;
    static constexpr int32_t yes = 2;
    static constexpr int32_t first_decision = 1;
    static constexpr int32_t last_decision = 100;
};

// What becomes of an event after a try (GameEvent::type).
struct EventTypeConstants {
    static constexpr int32_t one_chance = 0;
    static constexpr int32_t until_fired = 1;
    static constexpr int32_t repeating = 2; // and every higher value
};

class GameEvent : public Stored {
public:
    // The kind's own items: country or range conditions, positions, or the supply and strength records.
    LinkedList<std::shared_ptr<Stored>> list;
    std::string name;
    std::string popup; // the message when the event fires; empty for none
    std::string image; // comma-separated picture names in the campaign's Media folder
    std::string sound; // comma-separated sound names in the campaign's Media folder
    std::shared_ptr<GlobalVariableStruct> global_variable;
    std::shared_ptr<LinkStruct> link;
    bool flag = false;   // switched on
    int32_t trigger = 0; // percent chance to fire once the conditions hold
    int32_t type = 0;    // EventTypeConstants
    int32_t ai = 0;      // AiIdConstants
    int32_t level = 0;   // with a computer player, fires only when the difficulty + 2 reaches it

    void make_game_event(LinkedList<std::shared_ptr<Stored>> list_, std::string name_, std::string popup_,
                         std::string image_, std::string sound_, int32_t trigger_, bool flag_, int32_t type_,
                         int32_t ai_, int32_t level_, std::shared_ptr<GlobalVariableStruct> global_variable_,
                         std::shared_ptr<LinkStruct> link_);

    void set_list(LinkedList<std::shared_ptr<Stored>> value) { list = std::move(value); }
    void set_name(std::string value) { name = std::move(value); }
    void set_popup(std::string value) { popup = std::move(value); }
    void set_image(std::string value) { image = std::move(value); }
    void set_sound(std::string value) { sound = std::move(value); }
    void set_global_variable(std::shared_ptr<GlobalVariableStruct> value) { global_variable = std::move(value); }
    void set_link(std::shared_ptr<LinkStruct> value) { link = std::move(value); }
    void set_flag(bool value) { flag = value; }
    void set_trigger(int32_t value) { trigger = value; }
    void set_type(int32_t value) { type = value; }
    void set_ai(int32_t value) { ai = value; }
    void set_level(int32_t value) { level = value; }

    QVK_STORED_CLASS(GameEvent)
};

// The attributes of GameEvent with the trigger under the given stored name, followed by `own`: for a kind
// that stores the inherited trigger under a name of its own.
std::vector<AttributeDescription> with_game_event_attributes(const std::string& trigger_name,
                                                             std::vector<AttributeDescription> own);

} // namespace qvk
