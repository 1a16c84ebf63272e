// The messages of a network game: a text stored as a graph on its own, its kind told by its class name.
// A pause request, a text (a chat line, or the terminate tag after the player's name) and the clocks'
// synchronisation; the password message is known so that the reader accepts its class, and is never sent.
#pragma once

#include <memory>
#include <string>

#include "support/stored_containers.h"

namespace qvk {

class Message : public String {
public:
    using String::String;
    QVK_STORED_CLASS(Message)
};

class PauseMessage : public Message {
public:
    using Message::Message;
    QVK_STORED_CLASS(PauseMessage)
};

class TextMessage : public Message {
public:
    using Message::Message;
    QVK_STORED_CLASS(TextMessage)
};

class SynchronizationMessage : public Message {
public:
    using Message::Message;
    QVK_STORED_CLASS(SynchronizationMessage)
};

class PasswordMessage : public Message {
public:
    using Message::Message;
    QVK_STORED_CLASS(PasswordMessage)
};

// The tags that end a pause request and a player's leaving.
const std::string& pause_request_tag();
const std::string& terminate_tag();

// The text a player leaving sends: the profile name (when there is one) directly followed by the tag.
std::string terminate_text(const std::string& profile_name);
// True when the text ends with the tag; the part before it is then put in `before`.
bool ends_with_tag(const std::string& text, const std::string& tag, std::string* before = nullptr);

} // namespace qvk
