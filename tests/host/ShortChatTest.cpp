// The short chat log: the 99 newest messages as records, the colours of names, player and
// system lines, emoticon codes and tags left out, wrapping and the place of the last line.
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"
#include "host/social/CompoShortChat.h"
#include "runtime/text/TextField.h"

namespace {

using host::CompoShortChat;

// The log is tested through what it draws: each line is a text field named child_0, child_1 and so
// on, from the oldest line to the newest. One message may take several lines, so line numbers
// match message numbers only while no message wraps or is left out.
class ShortChatTest : public hosttest::HostFixture {
  protected:
    // The chat has its initialiser at the member, so it already exists when this body runs.
    ShortChatTest() { stage->addChild(chat); }
    std::shared_ptr<runtime::TextField> line(int n) {
        return chat->mvContent().getChildByName<runtime::TextField>("child_" + std::to_string(n));
    }
    std::string text(int n) {
        auto l = line(n);
        return l ? l->text() : "<none>";
    }
    // Line n has to exist: unlike text(), this follows the pointer without checking it.
    uint32_t colourAt(int n, int index) { return *line(n)->getTextFormat(index).color; }

    std::shared_ptr<CompoShortChat> chat = std::make_shared<CompoShortChat>();
};

TEST_F(ShortChatTest, KeepsTheNinetyNineNewestMessages) {
    // The hundredth message pushes out "tin 1". The lines are numbered afresh, so child_0 then
    // holds "tin 2" and child_98 holds "tin 100".
    for (int i = 1; i <= 100; ++i)
        chat->appendChat("An", "tin " + std::to_string(i), 7, "An", "");
    ASSERT_EQ(chat->messages().size(), 99u);
    EXPECT_EQ(chat->messages().front().text, "tin 2");
    EXPECT_EQ(chat->index(), 99);
    EXPECT_EQ(text(0), "An: tin 2");
    EXPECT_EQ(text(98), "An: tin 100");
    chat->clearContent();
    EXPECT_EQ(chat->index(), 0);
    EXPECT_EQ(chat->mvContent().numChildren(), 0);
}

TEST_F(ShortChatTest, WhatAPlayerTypesNeitherSplitsAMessageNorPassesForASystemLine) {
    // These three messages contain words and signs that look like the log's own markers, once in
    // the name as well. They must come out as typed, as three records.
    chat->appendChat("An", "một newline hai", 7, "An", "");
    chat->appendChat("Bình", "HeThongMessthắng", 8, "Bình", "");
    chat->appendChat("C|@:@|giả", "x", 9, "C|@:@|giả", "");
    ASSERT_EQ(chat->messages().size(), 3u);
    EXPECT_EQ(text(0), "An: một newline hai");
    EXPECT_EQ(text(1), "Bình: HeThongMessthắng");
    // Index 8 lies behind the name and inside the typed text, where the system prefix would have
    // changed the colour if it had been obeyed.
    EXPECT_EQ(colourAt(1, 8), CompoShortChat::USER_COLOUR) << "a player's line stays grey";
    EXPECT_EQ(text(2), "C|@:@|giả: x");
}

TEST_F(ShortChatTest, ColoursOfNamesPlayerAndSystemLines) {
    chat->appendChat("An", "xin chào", 7, "An", "");
    // With an empty sender the prefix is obeyed and cut off: HeThongMess alone gives the system
    // colour, and HeThongMess followed by UserMess gives the player colour.
    chat->appendChat("", "HeThongMessBàn sắp bắt đầu", 0, "", "");
    chat->appendChat("", "HeThongMessUserMessthường", 0, "", "");
    EXPECT_EQ(colourAt(0, 0), CompoShortChat::NAME_COLOUR);
    // "An: " takes indices 0 to 3, so index 4 is the first character of the message.
    EXPECT_EQ(colourAt(0, 4), CompoShortChat::USER_COLOUR);
    EXPECT_EQ(text(1), "Bàn sắp bắt đầu");
    EXPECT_EQ(colourAt(1, 0), CompoShortChat::SYSTEM_COLOUR);
    EXPECT_EQ(text(2), "thường");
    EXPECT_EQ(colourAt(2, 0), CompoShortChat::USER_COLOUR);
    EXPECT_EQ(*line(0)->getTextFormat(0).size, 18);
    EXPECT_EQ(line(0)->x(), 10);
}

TEST_F(ShortChatTest, CodesAndTagsAreLeftOutAndLongMessagesWrap) {
    chat->appendChat("", "<b><i></i></b>", 0, "", "");
    EXPECT_EQ(chat->index(), 0) << "only tags: nothing drawn";
    chat->appendChat("An", "vui (:cuoi) quá <font color='#f00'>đỏ</font>", 7, "An", "");
    // Removing the code leaves the spaces on both sides of it, hence the two spaces after "vui".
    EXPECT_EQ(text(0), "An: vui  quá đỏ");
    // The 200 letters form a single word too long for one line, so wrapping at spaces is not
    // enough and the word itself must be broken.
    chat->appendChat("Bình", std::string(12, 'x') + " " + std::string(200, 'y'), 8, "Bình", "");
    ASSERT_GT(chat->index(), 2) << "a long message takes several lines";
    // Starting at 1 compares the first line of the long message with the message before it, so the
    // pitch is checked between messages as well as inside one.
    for (int n = 1; n < chat->index(); ++n) {
        EXPECT_LE(line(n)->width(), CompoShortChat::LINE_WIDTH + 4) << n;
        EXPECT_NEAR(line(n)->y() - line(n - 1)->y(), CompoShortChat::LINE_PITCH, 0.01) << n;
    }
    chat->appendChat("An", "cuối", 7, "An", "");
    auto last = line(chat->index() - 1);
    EXPECT_EQ(last->text(), "An: cuối");
    // The newest line ends at the bottom of the box.
    const auto b = last->getBounds(chat.get());
    EXPECT_NEAR(b.y + b.height, CompoShortChat::AREA_HEIGHT, 0.5);
}

TEST_F(ShortChatTest, AShortLogSitsAtTheBottomAndShowActivatesScrolling) {
    chat->appendChat("An", "một", 7, "An", "");
    // The position is measured before Show, so a line must be laid out while the log is still
    // hidden.
    const auto b = line(0)->getBounds(chat.get());
    EXPECT_NEAR(b.y + b.height, CompoShortChat::AREA_HEIGHT, 0.5);
    EXPECT_FALSE(chat->visible());
    chat->Show();
    EXPECT_TRUE(chat->visible());
}

}  // namespace
