#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/ShortChat.h"
#include "host/social/ChatLines.h"

namespace kit {
class IOSScrollArea;
}
namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime

namespace host {

// A small read-only chat log (the dice game's table): the board's chat and system lines,
// newest at the bottom, with touch scrolling. Messages are kept as records, the 99 newest.
class CompoShortChat : public ShortChat {
  public:
    static constexpr size_t MAX_MESSAGES = 99;
    static constexpr double AREA_WIDTH = 286;
    static constexpr double AREA_HEIGHT = 176.7;
    static constexpr double LINE_WIDTH = 280;
    static constexpr double LINE_PITCH = 25;
    static constexpr uint32_t NAME_COLOUR = 0xFFFFFF;
    static constexpr uint32_t USER_COLOUR = 0xF4F4F4;
    static constexpr uint32_t SYSTEM_COLOUR = 0xEADF15;
    // Only a message without a sender may carry these marks of its kind.
    static constexpr const char* SYSTEM_MARK = "HeThongMess";
    static constexpr const char* USER_MARK = "UserMess";

    using Message = chatlines::Entry;

    CompoShortChat();
    ~CompoShortChat() override;

    std::shared_ptr<runtime::MovieClip> mainMovie;

    // The user id and the time are not shown.
    void appendChat(const std::string& nick, const std::string& text, int64_t userId,
                    const std::string& nick2, const std::string& time) override;
    void clearContent() override;
    void Show() override;

    const std::vector<Message>& messages() const { return messages_; }
    runtime::Sprite& mvContent() const { return *content_; }
    // Lines drawn since the last redraw, each a child "child_<n>" of the content.
    int index() const { return index_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }

  private:
    void redraw();
    void draw(const Message& message);

    std::vector<Message> messages_;
    std::shared_ptr<runtime::Sprite> content_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    int index_ = 0;
};

}  // namespace host
