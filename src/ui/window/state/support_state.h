// What the window adds to the program's texts, settings and support-file lists: the player's profile name.
#pragma once

#include <string>

namespace qvk {

struct SupportState {
    std::string profile_name; // the "#PROFILE_NAME=" setting's text
};

} // namespace qvk
