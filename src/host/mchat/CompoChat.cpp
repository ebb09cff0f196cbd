/*
 * Shows chat messages and system notices as rows of text fields in a scrolling area, and sends
 * what the player types. Both append methods build an entry, which add lays out through linesOf
 * and stores beside its rows; renumber then names and places the rows. entries_ and lines_ run in
 * parallel, so one index means the same message in both. Typed text leaves as a SendChatEvent for
 * a listener to handle and is not added to the box here.
 */
#include "host/mchat/CompoChat.h"

#include "host/Global.h"
#include "host/keys/GlobalConstants.h"
#include "kit/VTolaEvents/SendChatEvent.h"
#include "kit/VTolaUtilities/Format.h"
#include "kit/VTolaUtilities/StringFormat.h"
#include "kit/controllers/IOSScrollArea.h"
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
constexpr const char* kSeparator = "|@:@|";

// Every "<" followed by characters other than "<" up to the nearest ">".
std::string withoutTags(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != '<' && text[j] != '>')
                ++j;
            // An opening bracket with no closing one, or with nothing inside, stays as text. When
            // a second opening bracket comes first, the earlier one is copied and the scan tries
            // again from the later one.
            if (j < text.size() && text[j] == '>' && j > i + 1) {
                i = j + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Emoticon codes, "(" to the next ")" on one line, are not shown.
std::string withoutEmoticons(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '(') {
            const size_t close = text.find(')', i + 1);
            // With no line break after i, find returns npos, which is larger than close, so the
            // code is still dropped. A bracket that is never closed stays.
            if (close != std::string::npos && text.find('\n', i) > close) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string eraseFirst(std::string text, const std::string& part) {
    const size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

// Line breaks inside a message do not break the box's lines.
std::string oneLine(std::string text) {
    for (auto& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

std::shared_ptr<runtime::TextField> lineField() {
    auto field = std::make_shared<runtime::TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setMouseWheelEnabled(false);
    field->setAutoSize(runtime::TextFieldAutoSize::Left);
    return field;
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
    scroll_->isActive = false;

    txtInput = runtime::UIComponent::create<runtime::TextInput>();
    txtInput->setName("txtInput");
    txtInput->setShowsBackground(false);
    txtInput->setTextFormat({.font = "Arial", .size = 36, .color = 0x000000});
    txtInput->setX(14.5);
    txtInput->setY(636.8);
    mainMovie->addChild(txtInput);
    // Has to come after txtInput exists, since it sizes the field as well as hiding the button.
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
    onInputChanged();
    setVisible(false);
}

CompoChat::~CompoChat() = default;

void CompoChat::activeIconEmoticon(bool active) {
    auto emotion = mainMovie->getChildByName("btnEmotion");
    emotion->setVisible(active);
    // A hidden button gives its width to the input: for an inputWidth_ of 400 and a button 60
    // wide, the field is 460 wide without the button and 400 beside it.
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

void CompoChat::appendSystemNotice(const std::string& text) {
    std::string notice = text;
    // Two passes take out at most two pairs of bold marks; linesOf strips further tags when it
    // lays the notice out.
    for (int i = 0; i < 2; ++i)
        notice = eraseFirst(eraseFirst(notice, "<b>"), "</b>");
    add({.system = true, .hasNick = false, .nick = "", .text = notice});
}

void CompoChat::add(Entry entry) {
    lines_.push_back(linesOf(entry));
    entries_.push_back(std::move(entry));
    if (entries_.size() > MAX_ENTRIES) {
        // Only the overflow goes, oldest first: one entry past MAX_ENTRIES gives a drop of 1. Its
        // rows must leave content_ before their pointers are erased, or they would stay on
        // display. The limit counts messages, not rows, and a long message takes several rows.
        const auto drop = static_cast<std::ptrdiff_t>(entries_.size() - MAX_ENTRIES);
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

// Places all rows again, because dropping old entries moves the later ones up. The first row sits
// one LINE_STEP down, the third three steps down. Rows without a parent are new and join content_
// here.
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

void CompoChat::addMesToBoxChat(const Entry& entry) {
    for (const auto& line : linesOf(entry)) {
        line->setName("child_" + std::to_string(index_));
        line->setY(LINE_STEP * (index_ + 1));
        content_->addChild(line);
        ++index_;
    }
}

// Returns one text field per displayed row, not yet attached to a parent. Tags are stripped from a
// copy, so the stored entry keeps what it was given. An entry with no nick and no text left gives
// no rows, while a nick alone still gives one.
CompoChat::Lines CompoChat::linesOf(const Entry& stored) const {
    Entry entry = stored;
    entry.nick = withoutTags(stored.nick);
    entry.text = withoutTags(stored.text);
    if (!entry.hasNick && entry.text.empty()) return {};
    const std::string nickPart = entry.hasNick ? oneLine(entry.nick) + ": " : "";
    const std::string message = oneLine(withoutEmoticons(entry.text));
    const runtime::TextFormat base{.font = "Arial", .size = 28};
    const runtime::TextFormat nickFormat = base.merged({.color = kGrey, .bold = true});
    // Without a nick the whole message is bold: yellow for a system notice, grey for a chat line.
    const runtime::TextFormat messageFormat =
        base.merged({.color = entry.system ? kYellow : kGrey, .bold = !entry.hasNick});
    // The paragraph laid out once at the box's width gives where each line breaks.
    runtime::TextField paragraph;
    paragraph.setWordWrap(true);
    paragraph.setWidth(LINE_WIDTH + 4);
    paragraph.setDefaultTextFormat(messageFormat);
    paragraph.setText(nickPart + message);
    // The nick gets its bold format before the lines are read, because bold letters differ in
    // width and can move the breaks.
    if (!nickPart.empty())
        paragraph.setTextFormat(nickFormat, 0, static_cast<int>(runtime::utf16::length(nickPart)));
    Lines lines;
    size_t nickLeft = runtime::utf16::length(nickPart);
    for (int i = 0; i < paragraph.numLines(); ++i) {
        const std::string text = paragraph.getLineText(i);
        auto line = lineField();
        line->setDefaultTextFormat(messageFormat);
        line->setText(text);
        const size_t units = runtime::utf16::length(text);
        if (nickLeft > 0) {
            // A long nick can run over several rows, so its format is spent row by row: 30 units
            // over rows of 24 and 20 give 24, then 6. Units are UTF-16, not bytes, so accented
            // letters do not stretch the range.
            const size_t bold = std::min(nickLeft, units);
            line->setTextFormat(nickFormat, 0, static_cast<int>(bold));
            nickLeft -= bold;
        }
        line->setX(10);
        lines.push_back(std::move(line));
    }
    return lines;
}

// --- sending ---

void CompoChat::onInputChanged() {
    auto send = std::dynamic_pointer_cast<runtime::MovieClip>(mainMovie->getChildByName("btnSend"));
    send->gotoAndStop(txtInput->text().empty() ? 1 : 2);
}

void CompoChat::onSend() {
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
    // The event carries the uncut text, so the length limit is left to whoever handles it.
    kit::SendChatEvent event(
        kit::SendChatEvent::SEND_MESCHAT_PRIVATE,
        {{"ReceiverId", GlobalConstants::TAB_PHONG}, {"ReceiverNickname", ""}, {"Msg", text}},
        true);
    dispatchEvent(event);
    txtInput->setText("");
    // The field was emptied from code, so this call puts the send button back on frame 1.
    onInputChanged();
}

}  // namespace host
