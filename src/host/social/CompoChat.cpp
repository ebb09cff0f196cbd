/*
 * Drives the chat panel: its log, its input field and its send button. A message becomes an Entry,
 * linesOf turns that into text fields, and add stores both, drops the oldest past MAX_ENTRIES and
 * has renumber place the fields. entries_ and lines_ run in parallel, so index i in both means the
 * same message. Sending goes the other way: onSend checks the typed text and dispatches an event,
 * without adding the message to the log itself.
 */
#include "host/social/CompoChat.h"

#include "host/social/ChatLines.h"

#include "host/api/GlobalConstants.h"
#include "host/session/Global.h"
#include "kit/events/SendChatEvent.h"
#include "kit/format/Format.h"
#include "kit/format/StringFormat.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextUnits.h"
#include "runtime/ui/TextInput.h"

namespace host {

namespace {

constexpr uint32_t kGrey = 0xF4F4F4;
constexpr uint32_t kYellow = 0xFFFF00;

// Removes one occurrence at most; a text without the part comes back unchanged.
std::string eraseFirst(std::string text, const std::string& part) {
    const size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

}  // namespace

CompoChat::CompoChat() : mainMovie(runtime::ClipLibrary::create("Chat_mc")) {
    mainMovie->setName("Chat_mc");
    addChild(mainMovie);
    content_ = mainMovie->getChildByName<runtime::Sprite>("mvContent");
    scroll_ = std::make_shared<kit::IOSScrollArea>(560, 600, false);
    scroll_->setName("scrollArea");
    scroll_->setX(10);
    scroll_->setY(13.4);
    mainMovie->addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, content_);
    // Scrolling stays off while the panel is hidden; Show and Hide switch the two together.
    scroll_->isActive = false;

    txtInput = runtime::UIComponent::create<runtime::TextInput>();
    txtInput->setName("txtInput");
    txtInput->setShowsBackground(false);
    txtInput->setTextFormat({.font = "Arial", .size = 36, .color = 0x000000});
    txtInput->setX(14.5);
    txtInput->setY(636.8);
    mainMovie->addChild(txtInput);
    // Sets the input's size, so txtInput must exist by now.
    activeIconEmoticon(false);

    addWeakEventListener(*txtInput, runtime::Event::CHANGE,
                         [this](runtime::Event&) { onInputChanged(); });
    addWeakEventListener(*mainMovie->getChildByName("btnSend"), runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) { onSend(); });
    addWeakEventListener(*mainMovie->getChildByName("close_btn"), runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) {
                             if (playSoundClick) playSoundClick();
                             Hide();
                         });
    // Puts the send button on its frame for an empty input before the first CHANGE arrives.
    onInputChanged();
    setVisible(false);
}

CompoChat::~CompoChat() = default;

// With the emoticon button hidden, the input grows by that button's width to fill the gap.
void CompoChat::activeIconEmoticon(bool active) {
    auto emotion = mainMovie->getChildByName("btnEmotion");
    emotion->setVisible(active);
    txtInput->setSize(inputWidth_ + (active ? 0 : emotion->width()), 50);
}

void CompoChat::Show() {
    setVisible(true);
    scroll_->isActive = true;
}

void CompoChat::Hide() {
    setVisible(false);
    scroll_->isActive = false;
}

// --- entries ---

void CompoChat::appendChat(const std::string& nickName, const std::string& text, double,
                           const std::string& nickName2, const std::string&) {
    add({.system = false,
         .hasNick = !(nickName.empty() && nickName2.empty()),
         .nick = nickName,
         .text = text});
}

// Takes out up to two pairs of bold tags before storing. Any further tags stay in the entry, but
// linesOf strips them for display.
void CompoChat::appendSystemNotice(const std::string& text) {
    std::string notice = text;
    for (int i = 0; i < 2; ++i)
        notice = eraseFirst(eraseFirst(notice, "<b>"), "</b>");
    add({.system = true, .hasNick = false, .nick = "", .text = notice});
}

void CompoChat::add(Entry entry) {
    // Must come before the move, which empties the entry. A message that yields no lines still
    // adds an empty list, keeping lines_ in step with entries_.
    lines_.push_back(linesOf(entry));
    entries_.push_back(std::move(entry));
    if (entries_.size() > MAX_ENTRIES) {
        const auto drop = static_cast<std::ptrdiff_t>(entries_.size() - MAX_ENTRIES);
        // The fields have to leave the display before lines_ is erased, as lines_ is how they are
        // found. A field without a parent was not placed yet, which is the case for the newest
        // message until renumber runs.
        for (auto it = lines_.begin(); it != lines_.begin() + drop; ++it)
            for (const auto& line : *it)
                if (line->parent()) content_->removeChild(line);
        entries_.erase(entries_.begin(), entries_.begin() + drop);
        lines_.erase(lines_.begin(), lines_.begin() + drop);
    }
    renumber();
}

void CompoChat::clearContent() {
    for (const auto& lines : lines_)
        for (const auto& line : lines)
            if (line->parent()) content_->removeChild(line);
    entries_.clear();
    lines_.clear();
    index_ = 0;
}

// Repositions the whole log, since dropping old messages moves the rest up. Messages of 2 and 1
// lines become child_0 to child_2 at one, two and three times LINE_STEP, and index_ ends at 3, the
// next free number. Fields already on display are not added twice.
void CompoChat::renumber() {
    index_ = 0;
    for (const auto& lines : lines_) {
        for (const auto& line : lines) {
            line->setName("child_" + std::to_string(index_));
            line->setY(LINE_STEP * (index_ + 1));
            if (!line->parent()) content_->addChild(line);
            ++index_;
        }
    }
}

// Continues from index_, so the new lines go right below the last one placed.
void CompoChat::addMesToBoxChat(const Entry& entry) {
    for (const auto& line : linesOf(entry)) {
        line->setName("child_" + std::to_string(index_));
        line->setY(LINE_STEP * (index_ + 1));
        content_->addChild(line);
        ++index_;
    }
}

CompoChat::Lines CompoChat::linesOf(const Entry& stored) const {
    // Cleaning works on a copy; the stored entry keeps its text as it came.
    Entry entry = stored;
    entry.nick = chatlines::withoutTags(stored.nick);
    entry.text = chatlines::withoutTags(stored.text);
    // Nothing to show, so no blank line is made. A message with a nick gets its line even when the
    // text is empty.
    if (!entry.hasNick && entry.text.empty()) return {};
    const std::string nickPart = entry.hasNick ? chatlines::oneLine(entry.nick) + ": " : "";
    // Emoticons must go first, while line breaks still stand: a "(" on one line must not pair with
    // a ")" on the next, which it would once the breaks are blanks.
    const std::string message = chatlines::oneLine(chatlines::withoutEmoticons(entry.text));
    const runtime::TextFormat base{.font = "Arial", .size = 28};
    // The nick part is bold grey. The body is yellow for system lines and bold only without a
    // nick, so a player's words stand apart from the name.
    auto lines = chatlines::layOut(
        nickPart, message, base.merged({.color = kGrey, .bold = true}),
        base.merged({.color = entry.system ? kYellow : kGrey, .bold = !entry.hasNick}), LINE_WIDTH);
    for (const auto& line : lines)
        line->setX(10);
    return lines;
}

// --- sending ---

void CompoChat::onInputChanged() {
    auto send = std::dynamic_pointer_cast<runtime::MovieClip>(mainMovie->getChildByName("btnSend"));
    // Frame 1 is for an empty input, frame 2 for any text. Blanks alone also show frame 2, though
    // onSend then sends nothing.
    send->gotoAndStop(txtInput->text().empty() ? 1 : 2);
}

void CompoChat::onSend() {
    // Focus is dropped before the empty check, so pressing send with no text also leaves the
    // input. There is no stage while the panel is off the display list.
    if (auto* stage = this->stage()) stage->setFocus(nullptr);
    const std::string trimmed = kit::Format::trim(txtInput->text());
    if (trimmed.empty()) return;
    std::string text = kit::StringFormat::removeLinkInString(trimmed);
    // The controller cuts and filters the same way; a refused text stays for the player to edit.
    const std::string sent(runtime::utf16::prefix(text, GlobalConstants::MaxChatLen));
    if (Global::hasInvalidText(sent)) {
        appendSystemNotice(REFUSED_MESSAGE);
        return;
    }
    // Msg carries the uncut text, while the check above saw only the first MaxChatLen units; the
    // two agree as long as the receiver cuts at the same length.
    kit::SendChatEvent event(
        kit::SendChatEvent::SEND_MESCHAT_PRIVATE,
        {{"ReceiverId", GlobalConstants::TAB_PHONG}, {"ReceiverNickname", ""}, {"Msg", text}},
        true);
    dispatchEvent(event);
    txtInput->setText("");
    // Called directly, so the button's frame does not depend on setText raising CHANGE.
    onInputChanged();
}

}  // namespace host
