#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/social/ChatLines.h"
#include "kit/disposable/VTSprite.h"

namespace kit {
class IOSScrollArea;
}
namespace runtime {
class MovieClip;
class Sprite;
class TextField;
class TextInput;
}  // namespace runtime

namespace host {

// The chat box at the screen's right edge: the room's chat lines and system notices (the last
// 100), with a one-line input whose text goes out as a bubbling "SendChatPrivateEvent" to the
// room. Lines are kept as records, so nothing a player writes can split a line or pass for a
// system notice.
class CompoChat : public kit::VTSprite {
  public:
    static constexpr size_t MAX_ENTRIES = 100;
    static constexpr double LINE_WIDTH = 555;
    static constexpr double LINE_STEP = 45;
    // The answer to a text the chat filter refuses; the input keeps the text.
    static constexpr const char* REFUSED_MESSAGE =
        "Tin nhắn có nội dung không được phép gửi (liên kết, quảng cáo).";

    using Entry = chatlines::Entry;

    CompoChat();
    ~CompoChat() override;

    std::shared_ptr<runtime::MovieClip> mainMovie;
    std::shared_ptr<runtime::TextInput> txtInput;
    std::function<void()> playSoundClick;

    void appendChat(const std::string& nickName, const std::string& text, double userId,
                    const std::string& nickName2, const std::string& serverTime);
    void appendSystemNotice(const std::string& text);
    void clearContent();
    void Show();
    void Hide();
    void activeIconEmoticon(bool active = true);
    // Lays out one entry below the lines there are.
    void addMesToBoxChat(const Entry& entry);

    const std::vector<Entry>& entries() const { return entries_; }
    // Lines laid out since the last rebuild (each a child "child_<n>" of the content holder).
    int index() const { return index_; }
    runtime::Sprite& mvContent() const { return *content_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }

  private:
    using Lines = std::vector<std::shared_ptr<runtime::TextField>>;
    void add(Entry entry);
    // The lines of one entry, its tags removed (none for an entry that shows nothing).
    Lines linesOf(const Entry& entry) const;
    // Names and places every line again, oldest first, as a rebuild from the entries would.
    void renumber();
    void onSend();
    void onInputChanged();

    std::vector<Entry> entries_;
    // Laid out once per entry: a rebuild only numbers and places them again.
    std::vector<Lines> lines_;
    int index_ = 0;
    std::shared_ptr<runtime::Sprite> content_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    double inputWidth_ = 336.6;
};

}  // namespace host
