// The chat box: its hundred entries, how they are laid out, and what the player sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/social/CompoChat.h"
#include "kit/events/DataEvent.h"
#include "kit/events/SendChatEvent.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/TextInput.h"

using host::CompoChat;

namespace {

// Exercises the chat box in both directions: appendChat and appendSystemNotice stand for what
// arrives, typing and a tap on btnSend for what the player sends. Arriving texts become records in
// entries() and text lines in the content, and the two counts differ when a text wraps or shows
// nothing, so tests check both. Sent messages reach the host as events, whose data the
// constructor's listener gathers in sent. The box is shown before a test starts.
class CompoChatTest : public hosttest::HostFixture {
  protected:
    CompoChatTest() {
        install();
        chat = host->globalComponents->compoChat();
        chat->Show();
        host->addEventListener(kit::SendChatEvent::SEND_MESCHAT_PRIVATE, [this](runtime::Event& e) {
            sent.push_back(static_cast<kit::DataEvent&>(e).data());
        });
    }
    // Lines are found by name, counted from 0 over the drawn lines and not over the entries. A
    // message that wraps takes several numbers, a notice without visible text none.
    std::shared_ptr<runtime::TextField> line(int n) const {
        return chat->mvContent().getChildByName<runtime::TextField>("child_" + std::to_string(n));
    }
    int sendButtonFrame() const {
        return chat->mainMovie->getChildByName<runtime::MovieClip>("btnSend")->currentFrame();
    }
    // Goes through the text field and the button like a player. A refused or blank text stays in
    // the input, so tests empty it before sending again.
    void send(const std::string& text) {
        typeInto(chat->txtInput->textField(), text);
        tap(*chat->mainMovie->getChildByName("btnSend"));
    }

    std::shared_ptr<CompoChat> chat;
    std::vector<nlohmann::json> sent;
};

TEST_F(CompoChatTest, KeepsTheNewestHundredEntriesAsRecords) {
    for (int i = 0; i < 101; ++i)
        chat->appendChat("u" + std::to_string(i), "câu " + std::to_string(i), 7, "", "");
    // Of u0 to u100 the oldest, u0, has gone. The last line lies at 45 * 100 and not 45 * 101, so
    // the remaining lines have moved up.
    ASSERT_EQ(chat->entries().size(), 100u);
    EXPECT_EQ(chat->entries().front().nick, "u1");
    EXPECT_EQ(chat->index(), 100);
    EXPECT_EQ(line(99)->y(), 45 * 100);

    // A player's text can neither split an entry nor pass for a system notice or another nick.
    chat->clearContent();
    // The text holds what looks like a separator and a system name. It must stay one plain entry,
    // drawn in the colour of player messages.
    chat->appendChat("Lan", "newline |@:@| HeThongMess", 7, "Lan", "");
    ASSERT_EQ(chat->entries().size(), 1u);
    EXPECT_FALSE(chat->entries()[0].system);
    EXPECT_EQ(line(0)->text(), "Lan: newline |@:@| HeThongMess");
    EXPECT_EQ(line(0)->getTextFormat(0).color, 0xF4F4F4u);
}

TEST_F(CompoChatTest, LaysOutNicksMessagesAndNotices) {
    chat->appendChat("Lan", "xin (smile) chào", 7, "Lan", "2024/01/01");
    auto first = line(0);
    ASSERT_TRUE(first);
    // Taking out "(smile)" leaves the blanks on both sides of it, hence two in a row.
    EXPECT_EQ(first->text(), "Lan: xin  chào");
    EXPECT_EQ(first->x(), 10);
    EXPECT_EQ(first->y(), 45);
    // "Lan: " fills positions 0 to 4 and the message starts at 5, so 0 and 6 lie safely on either
    // side of the change in format.
    EXPECT_TRUE(*first->getTextFormat(0).bold);   // the nick part
    EXPECT_FALSE(*first->getTextFormat(6).bold);  // the message
    EXPECT_EQ(first->getTextFormat(6).color, 0xF4F4F4u);

    // Without a nick there is no "nick: " in front, and the text itself is bold.
    chat->appendChat("", "không tên", 7, "", "");
    EXPECT_EQ(line(1)->text(), "không tên");
    EXPECT_TRUE(*line(1)->getTextFormat(0).bold);

    // Two of each bold tag go when stored; what is left goes when shown.
    chat->appendSystemNotice("<b>một</b> <b>hai</b> <b>ba</b>");
    EXPECT_EQ(chat->entries().back().text, "một hai <b>ba</b>");
    EXPECT_EQ(line(2)->text(), "một hai ba");
    EXPECT_EQ(line(2)->getTextFormat(0).color, 0xFFFF00u);
    EXPECT_TRUE(*line(2)->getTextFormat(0).bold);

    // Tags only: stored and counted, but no line.
    chat->appendSystemNotice("<font color='#FF0000'></font>");
    EXPECT_EQ(chat->entries().size(), 4u);
    EXPECT_EQ(chat->index(), 3);

    // A "<" the server escaped is shown as it came.
    chat->appendChat("Minh", "1 &lt_ 2", 7, "Minh", "");
    // This is the fifth entry but the fourth line, because the notice made of tags drew none.
    EXPECT_EQ(line(3)->text(), "Minh: 1 &lt_ 2");
}

TEST_F(CompoChatTest, LongMessagesWrapAtTheBoxWidth) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "chữ ";
    chat->appendChat("Hùng", text, 7, "Hùng", "");
    ASSERT_GE(chat->index(), 3);
    std::string joined;
    for (int i = 0; i < chat->index(); ++i) {
        EXPECT_LE(line(i)->textWidth(), CompoChat::LINE_WIDTH) << i;
        EXPECT_EQ(line(i)->y(), 45 * (i + 1)) << i;
        // Joining the lines must give back the full text, so wrapping may not drop the blanks at
        // the breaks.
        joined += line(i)->text();
    }
    EXPECT_EQ(joined, "Hùng: " + text);
    EXPECT_TRUE(*line(0)->getTextFormat(0).bold);
    // Just the nick is bold, so a continuation line starts in the plain format.
    EXPECT_FALSE(*line(1)->getTextFormat(0).bold);
    chat->clearContent();
    chat->appendChat("Hùng", "lại", 7, "Hùng", "");
    EXPECT_EQ(chat->index(), 1);
    EXPECT_EQ(line(0)->y(), 45);
}

TEST_F(CompoChatTest, SendsTheTrimmedTextToTheRoom) {
    EXPECT_EQ(sendButtonFrame(), 1);
    typeInto(chat->txtInput->textField(), "  xin chào  ");
    // Frame 1 goes with an empty input and frame 2 with text in it; typing alone switches it, and
    // sending puts it back.
    EXPECT_EQ(sendButtonFrame(), 2);
    tap(*chat->mainMovie->getChildByName("btnSend"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
              (nlohmann::json{{"ReceiverId", -2}, {"ReceiverNickname", ""}, {"Msg", "xin chào"}}));
    EXPECT_EQ(chat->txtInput->text(), "");
    EXPECT_EQ(sendButtonFrame(), 1);
    EXPECT_EQ(stage->focus(), nullptr);

    // Blanks only: nothing goes and the input stays as it is.
    send("   ");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(chat->txtInput->text(), "   ");
    chat->txtInput->setText("");

    send("vào shop.vn nhé");
    ASSERT_EQ(sent.size(), 2u);
    // The address is replaced and the message still goes out, unlike the refused word in the next
    // test.
    EXPECT_EQ(sent[1]["Msg"], "vào xxx nhé");

    // The player's own line shows only when the server relays it.
    EXPECT_TRUE(chat->entries().empty());
}

TEST_F(CompoChatTest, ARefusedTextStaysInTheInputAndThePlayerIsTold) {
    send("ghé WEBSITE của tôi");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(chat->txtInput->text(), "ghé WEBSITE của tôi");
    ASSERT_EQ(chat->entries().size(), 1u);
    EXPECT_TRUE(chat->entries()[0].system);
    EXPECT_EQ(chat->entries()[0].text, CompoChat::REFUSED_MESSAGE);

    // Only the first 1000 units go out, so a word past them refuses nothing.
    chat->txtInput->setText("");
    const std::string longText = std::string(1200, 'a') + " website";
    // The word starts after 1201 units, so nothing is refused, and the event carries the text
    // whole, all 1208 units.
    send(longText);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Msg"], longText);
}

TEST_F(CompoChatTest, CloseButtonHidesTheBoxAndStopsItsScrolling) {
    // Closing hides the box but keeps its entries; Show must start the scrolling that closing
    // stopped.
    chat->appendChat("Lan", "còn đó", 7, "Lan", "");
    tap(*chat->mainMovie->getChildByName("close_btn"));
    EXPECT_FALSE(chat->visible());
    EXPECT_FALSE(chat->scrollArea()->isActive);
    EXPECT_EQ(chat->entries().size(), 1u);
    chat->Show();
    EXPECT_TRUE(chat->scrollArea()->isActive);
}

TEST_F(CompoChatTest, Picture) {
    chat->appendChat("Lan", "Chào cả bàn (smile) chơi vui nhé!", 7, "Lan", "");
    chat->appendSystemNotice("<b>Minh</b> đã vào bàn");
    chat->appendChat("Minh",
                     "Ván này tôi thắng chắc, các bạn chuẩn bị tinh thần đi là vừa, "
                     "không đùa đâu",
                     8, "Minh", "");
    chat->appendChat("Hùng", "1 &lt_ 2 :, ''trích''", 9, "Hùng", "");
    chat->txtInput->setText("đang gõ…");
    // The text was set by code and not typed, so the button is put on its second frame by hand.
    chat->mainMovie->getChildByName<runtime::MovieClip>("btnSend")->gotoAndStop(2);
    snapshot("compo_chat");
}

}  // namespace
