/*
 * Splits a comma-separated list into trimmed names and keeps those that pass the plain-name test,
 * logging the others.
 */
#include "events/media_names.h"

#include "support/error_log.h"

namespace qvk {

namespace {

std::string_view trimmed_view(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // Cannot fail here, since a non-blank character was found above. For " a.bmp " first is 1 and
    // last is 5, so the view has 5 characters.
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

bool plain_media_name(std::string_view name)
{
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
    // characters.
    for (const char c : name) {
        // Separators of either kind, a drive's colon, and control characters never belong to a plain name.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

std::vector<std::string> media_names(std::string_view list, const std::string& routine)
{
    std::vector<std::string> names;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view name = trimmed_view(list.substr(0, comma));
        // After the last name the list must become empty: npos + 1 wraps to 0, which would read
        // the same text forever.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (name.empty()) continue;
        if (plain_media_name(name))
            names.emplace_back(name);
        else
            log_error_engine(routine, "the media name \"" + std::string(name) +
                                          "\" is not a plain name in the Media folder and is left out");
    }
    return names;
}

} // namespace qvk
