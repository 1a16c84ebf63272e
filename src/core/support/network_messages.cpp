/*
 * Gives each kind of message its stored class name and parent, and builds and recognises the tags
 * that mark special texts. Each description is built on first use and asks for its parent's first,
 * so the order in which source files are initialised does not matter.
 */
#include "support/network_messages.h"

namespace qvk {

const ClassDescription& Message::description()
{
    static const ClassDescription d = describe<Message>("MESSAGE", string_description());
    return d;
}

const ClassDescription& PauseMessage::description()
{
    static const ClassDescription d = describe<PauseMessage>("PAUSE_MESSAGE", Message::description());
    return d;
}

const ClassDescription& TextMessage::description()
{
    static const ClassDescription d = describe<TextMessage>("TEXT_MESSAGE", Message::description());
    return d;
}

const ClassDescription& SynchronizationMessage::description()
{
    static const ClassDescription d =
        describe<SynchronizationMessage>("SYNCHRONIZATION_MESSAGE", Message::description());
    return d;
}

const ClassDescription& PasswordMessage::description()
{
    static const ClassDescription d = describe<PasswordMessage>("PASSWORD_MESSAGE", Message::description());
    return d;
}

const std::string& pause_request_tag()
{
    static const std::string tag = "{!PAUSE_REQUEST!}";
    return tag;
}

const std::string& terminate_tag()
{
    static const std::string tag = "{!TERMINATE!}";
    return tag;
}

std::string terminate_text(const std::string& profile_name) { return profile_name + terminate_tag(); }

bool ends_with_tag(const std::string& text, const std::string& tag, std::string* before)
{
    // The length is compared first because the unsigned subtraction would wrap for a text shorter
    // than the tag.
    if (text.size() < tag.size() || text.compare(text.size() - tag.size(), tag.size(), tag) != 0) return false;
    // For "Anna{!TERMINATE!}" this leaves "Anna"; a text that is only the tag leaves an empty
    // string. Without a match `before` stays untouched.
    if (before) *before = text.substr(0, text.size() - tag.size());
    return true;
}

} // namespace qvk
