/*
 * Keeps the chat box's entries as plain strings in order of arrival, with no upper limit.
 */
#pragma once

#include <string>
#include <vector>

#include "host/components/DialogBase.h"

namespace host {

// The in-game chat box.
class CompoChat : public DialogBase {
  public:
    CompoChat() : DialogBase(586, 700, "Trò chuyện") {}
    void clearContent() { lines.clear(); }
    void appendSystemNotice(const std::string& text) { lines.push_back(text); }
    void appendChat(const std::string& nick, const std::string& text, double, const std::string&,
                    const std::string&) {
        // Nick An with text hi is stored as An|@:@|hi; a notice is stored without the separator.
        lines.push_back(nick + "|@:@|" + text);
    }
    std::vector<std::string> lines;
};

}  // namespace host
