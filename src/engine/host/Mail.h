#pragma once

#include <string>

namespace engine {

struct MailDraft {
    /// Empty leaves the choice to the player.
    std::string to;
    std::string subject;
    std::string body;
    /// The name of a PNG file in the temporary folder, or empty.
    std::string attachment;
};

class Mail {
public:
    virtual ~Mail() = default;

    /// Opens the composer. Whether the mail is sent, the game never learns.
    virtual void compose(const MailDraft& draft) = 0;
};

} // namespace engine
