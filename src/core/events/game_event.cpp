/*
 * Fills the fields that scripted events share and describes them for storage. The attribute table
 * is built by a separate function, so a derived kind can either name GameEvent's description as
 * its parent or build the full table with its own name for the trigger. The description itself is
 * made on the first call, and later calls return the same object.
 */
#include "events/game_event.h"

namespace qvk {

// Overwrites every field of the event in one go. The list, strings and pointers arrive by value
// and are moved in, so a record the caller still holds stays shared with the event.
void GameEvent::make_game_event(LinkedList<std::shared_ptr<Stored>> list_, std::string name_, std::string popup_,
                                std::string image_, std::string sound_, int32_t trigger_, bool flag_, int32_t type_,
                                int32_t ai_, int32_t level_, std::shared_ptr<GlobalVariableStruct> global_variable_,
                                std::shared_ptr<LinkStruct> link_)
{
    list = std::move(list_);
    name = std::move(name_);
    popup = std::move(popup_);
    image = std::move(image_);
    sound = std::move(sound_);
    trigger = trigger_;
    flag = flag_;
    type = type_;
    ai = ai_;
    level = level_;
    global_variable = std::move(global_variable_);
    link = std::move(link_);
}

std::vector<AttributeDescription> with_game_event_attributes(const std::string& trigger_name,
                                                             std::vector<AttributeDescription> own)
{
    std::vector<AttributeDescription> all{
        attribute("list", &GameEvent::list),
        attribute("name", &GameEvent::name),
        attribute("popup", &GameEvent::popup),
        attribute("image", &GameEvent::image),
        attribute("sound", &GameEvent::sound),
        attribute("global_variable", &GameEvent::global_variable),
        attribute("link", &GameEvent::link),
        attribute("flag", &GameEvent::flag),
        attribute(trigger_name, &GameEvent::trigger),
        attribute("type", &GameEvent::type),
        attribute("ai", &GameEvent::ai),
        attribute("level", &GameEvent::level),
    };
    // `own` is this function's copy, so its entries can be moved out; they follow the inherited
    // ones.
    for (AttributeDescription& attribute : own) all.push_back(std::move(attribute));
    return all;
}

const ClassDescription& GameEvent::description()
{
    static const ClassDescription d("GAME_EVENT", nullptr, with_game_event_attributes("trigger", {}),
                                    factory_of<GameEvent>());
    return d;
}

} // namespace qvk
