/*
 * Keeps the newest messages as records and draws them as text lines inside a scroll area. Each
 * appendChat stores one record, drops the oldest beyond the limit and has redraw() build all lines
 * anew, so the lines always follow from messages_. One message may take several lines, which is
 * why index_ counts lines and not messages.
 */
#include "host/social/CompoShortChat.h"

#include "kit/format/Format.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

// Changes the text only when it starts with the prefix, and tells whether it did.
bool dropPrefix(std::string& text, const std::string& prefix) {
    if (!text.starts_with(prefix)) return false;
    text.erase(0, prefix.size());
    return true;
}

}  // namespace

CompoShortChat::CompoShortChat() : mainMovie(runtime::ClipLibrary::create("ShortChat_mc")) {
    mainMovie->setName("ShortChat_mc");
    addChild(mainMovie);
    content_ = mainMovie->getChildByName<runtime::Sprite>("mvContent");
    scroll_ = std::make_shared<kit::IOSScrollArea>(AREA_WIDTH, AREA_HEIGHT, true);
    scroll_->setName("scrollArea");
    mainMovie->addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, content_, true);
    setVisible(false);
}

CompoShortChat::~CompoShortChat() = default;

void CompoShortChat::Show() {
    setVisible(true);
    scroll_->isActive = true;
}

void CompoShortChat::appendChat(const std::string& nick, const std::string& text, int64_t,
                                const std::string& nick2, const std::string&) {
    // A nick2 alone also counts as a sender, which keeps the marks below from being read in that
    // message.
    Message message{.system = false,
                    .hasNick = !(nick.empty() && nick2.empty()),
                    .nick = nick,
                    .text = text};
    // The marks are taken off in this order, so "HeThongMessUserMessHi" ends as a user line "Hi".
    // In a message with a sender they stay as ordinary text.
    if (!message.hasNick) {
        // Lines without a sender come from the game itself, which marks their kind.
        if (dropPrefix(message.text, SYSTEM_MARK)) message.system = true;
        if (dropPrefix(message.text, USER_MARK)) message.system = false;
    }
    messages_.push_back(std::move(message));
    // The 100th message makes the size 100, so 100 - 99 = 1 record goes from the front.
    if (messages_.size() > MAX_MESSAGES)
        messages_.erase(messages_.begin(),
                        messages_.begin() + static_cast<std::ptrdiff_t>(messages_.size() - MAX_MESSAGES));
    redraw();
}

void CompoShortChat::clearContent() {
    messages_.clear();
    content_->removeChildren();
    index_ = 0;
}

void CompoShortChat::redraw() {
    content_->removeChildren();
    index_ = 0;
    for (const auto& message : messages_)
        draw(message);
    // The last line sits at the bottom of the box, so a short log does too.
    const auto bounds = content_->getBounds(content_.get());
    // Lines ending at 76.7 put the content at y = 100; lines ending at 276.7 put it at -100, with
    // the older ones above the top edge.
    const double bottom = content_->numChildren() ? bounds.y + bounds.height : 0;
    content_->setY(AREA_HEIGHT - bottom);
}

void CompoShortChat::draw(const Message& stored) {
    // Tags are removed from nick and text separately, before they are joined, so a tag cannot
    // begin in one and end in the other.
    const std::string nick = chatlines::withoutTags(stored.nick);
    const std::string text = chatlines::withoutTags(stored.text);
    if (!stored.hasNick && text.empty()) return;
    const std::string nickPart = stored.hasNick ? chatlines::oneLine(nick) + ": " : "";
    const std::string body = chatlines::oneLine(chatlines::withoutEmoticons(text));
    const runtime::TextFormat base{.font = "Arial", .size = 18};
    auto lines = chatlines::layOut(nickPart, body, base.merged({.color = NAME_COLOUR}),
                                   base.merged({.color = stored.system ? SYSTEM_COLOUR : USER_COLOUR}),
                                   LINE_WIDTH);
    for (const auto& line : lines) {
        line->setName("child_" + std::to_string(index_));
        line->setX(10);
        // The pitch places each line's baseline.
        const double baseline = LINE_PITCH * (index_ + 1);
        // The first baseline is at 25 and the second at 50. With an ascent of 17 the first line
        // gets y = 25 - 2 - 17 = 6; taking off the ascent keeps the baselines even when line
        // heights differ.
        line->setY(baseline - 2 - line->getLineMetrics(0).ascent);
        content_->addChild(line);
        ++index_;
    }
}

}  // namespace host
