// The greeting of a resource the player selects on the map.
#include "model/resource.h"
#include "sound/sound.h"
#include "support/resource_ids.h"

namespace qvk {

static_assert(static_cast<int>(SoundEffect::capital6) - static_cast<int>(SoundEffect::capital1) == 5,
              "the six capital sounds stand in picture order");

void Sound::play_resource_sound(const Resource& resource, bool occupied)
{
    using R = ResourceIdConstants;
    const int index = resource.index;
    switch (resource.id) {
    case R::port: play_port_sound(); break;
    case R::oil: play_oil_sound(); break;
    case R::mine: play_mine_sound(); break;
    case R::village: play_village_sound(); break;
    case R::city:
        if (index == 17)
            play_city_western_sound();
        else if (index == 18)
            play_city_eastern_sound();
        else if (index == 19)
            play_city_middle_eastern_sound();
        break;
    case R::capital:
        // Six capitals have a sound of their own, heard only while their owner's side holds them.
        if (index == 21)
            play_capital_eastern_sound();
        else if (index == 22)
            play_capital_middle_eastern_sound();
        else if (index >= 23 && index <= 28 && !occupied)
            play_effect(static_cast<SoundEffect>(static_cast<int>(SoundEffect::capital1) + index - 23));
        else
            play_capital_western_sound();
        break;
    default: break; // fortifications and fortresses are silent
    }
}

} // namespace qvk
