/*
 * Drives the notice popup through its Show variants on a 1280 by 720 stage and checks what the
 * player sees, hears and can press. The fixture puts the popup inside an owner that offers the
 * centring operation, and gathers sound names and callbacks in two lists. Buttons are pressed
 * through the stage, and the order in the events list is the main proof: click, then the chosen
 * action, then next. Fades and delays are checked by moving the clock with loop.advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/popups/CompoNotify.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/media/Sound.h"
#include "runtime/text/TextField.h"
#include "support/StageFixture.h"

using kit::CompoNotify;

namespace {

// An owner that centres its popups, as both owners do.
struct Owner : runtime::Sprite, runtime::NamedOperations {
    int centred = 0;
    Owner() {
        // The popup reaches its owner by this operation name, so the owner needs no special base
        // class for centring. A popup 400 wide lands at x = (1280 - 400) / 2 = 440.
        defineOperation("setToCenterPoint", [this](std::shared_ptr<runtime::DisplayObject> p) {
            ++centred;
            p->setX((1280 - p->width()) / 2);
            p->setY((720 - p->height()) / 2);
        });
    }
};

struct Notify : support::StageFixture {
    Notify() : StageFixture(1280, 720) {
        runtime::sound::setNamedSoundHook([this](const std::string& name) {
            sounds.push_back(name);
            return std::shared_ptr<runtime::SoundChannel>();
        });
        stage->addChild(owner);
        owner->addChild(popup);
        popup->playSoundClick = [this] { events.push_back("click"); };
        popup->CallBackOpenNextPopup = [this] { events.push_back("next"); };
    }
    // The hook captures this and is kept outside the fixture, so it has to be cleared before the
    // fixture goes.
    ~Notify() override { runtime::sound::setNamedSoundHook({}); }

    // Looks the child up anew on each call, since the popup's forms have different children: the
    // close button is there after Show but null in the two-answer form.
    std::shared_ptr<runtime::DisplayObject> child(const char* name) {
        return popup->mainMovie->getChildByName(name);
    }
    runtime::TextField& text() {
        return *popup->mainMovie->getChildByName<runtime::TextField>("txt_Notify");
    }
    // A press and release in the middle of a button, as the player makes it.
    void tap(const char* name) {
        auto button = child(name);
        // A failed ASSERT ends tap but not the test that called it.
        ASSERT_TRUE(button) << name;
        const auto bounds = button->getBounds(nullptr);
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        stage->pointerPress(x, y);
        stage->pointerRelease(x, y);
    }
    // Makes a handler that logs its label, with " hidden" added when the popup is already gone at
    // that moment. An expected entry of plain "agree" therefore also proves that the action ran
    // before hiding. The label is kept as a pointer, so pass a literal.
    CompoNotify::Handler note(const char* what) {
        return [this, what] {
            events.push_back(std::string(what) + (popup->visible() ? "" : " hidden"));
        };
    }

    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<CompoNotify> popup = std::make_shared<CompoNotify>();
    std::vector<std::string> sounds, events;
};

}  // namespace

TEST_F(Notify, ShowFadesOutAndHidesAfterItsDelay) {
    EXPECT_FALSE(popup->visible());
    popup->Show("Bạn nhận được <b>5.000</b> Gold", true, true, 3000);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(text().text(), "Bạn nhận được 5.000 Gold");
    EXPECT_EQ(popup->mainMovie->currentFrame(), CompoNotify::Notify_NoButton);
    EXPECT_TRUE(child("btnClose")->visible());
    EXPECT_EQ(sounds, std::vector<std::string>{runtime::sound::SHOW_POPUP});
    EXPECT_EQ(owner->centred, 1);
    EXPECT_DOUBLE_EQ(popup->x(), (1280 - popup->width()) / 2);

    // After the 3000 ms delay the fade ticks come 15 ms apart. Fifteen ticks end at 3225 ms with
    // the popup almost transparent; the sixteenth, at 3240 ms, hides it.
    loop.advance(3000 + 15 * 15);
    EXPECT_TRUE(popup->visible());
    EXPECT_LT(popup->alpha(), 0.1);
    loop.advance(15);
    EXPECT_FALSE(popup->visible()) << "the sixteenth fade tick hides it";
    EXPECT_EQ(events, std::vector<std::string>{"next"});
    loop.advance(10000);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(Notify, ASecondShowStopsTheFade) {
    popup->Show("Một", false);
    EXPECT_FALSE(child("btnClose")->visible());
    // The default delay has passed by now and the fade has begun, so the second call has to undo a
    // half-done fade and bring back the close button.
    loop.advance(5100);
    EXPECT_LT(popup->alpha(), 1);
    popup->ShowWithNoAutoOFF("Hai");
    EXPECT_DOUBLE_EQ(popup->alpha(), 1);
    EXPECT_TRUE(child("btnClose")->visible());
    loop.advance(20000);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(text().text(), "Hai");
    tap("btnClose");
    EXPECT_FALSE(popup->visible());
    EXPECT_EQ(events, (std::vector<std::string>{"click", "next"}));
}

TEST_F(Notify, AgreeAndNotAgreeRunTheirActionBeforeHiding) {
    popup->ShowWithArgreeAndNoAgree("Bạn có muốn thoát?", note("agree"), note("not agree"));
    auto agree = child("btnAgree"), notAgree = child("btnNotAgree");
    EXPECT_EQ(agree->y(), notAgree->y());
    // The layout follows the text: with a text at y 100 and 60 high, the buttons stand at 100 + 60
    // + 50 = 210 and the background is 210 + 170 = 380 high.
    EXPECT_EQ(agree->y(), text().y() + text().height() + 50);
    EXPECT_EQ(child("background")->height(), agree->y() + 170);
    // Drawn at that height, not stretched: its corners and border line keep their size.
    EXPECT_DOUBLE_EQ(child("background")->scaleY(), 1);
    EXPECT_FALSE(child("btnClose"));
    tap("btnAgree");
    EXPECT_EQ(events, (std::vector<std::string>{"click", "agree", "next"}));

    events.clear();
    popup->ShowWithArgreeAndNoAgree("Lần nữa", note("agree 2"), note("not agree 2"));
    tap("btnNotAgree");
    EXPECT_EQ(events, (std::vector<std::string>{"click", "not agree 2", "next"}));
}

TEST_F(Notify, AQuestionReplacedByAnotherNoticeIsAnsweredNotAgreeOnce) {
    popup->ShowWithArgreeAndNoAgree("Bắt đầu?", note("agree"), note("not agree"));
    popup->Show("Tin khác");
    // The refusal comes without "click" or "next": no button was pressed, and the popup stays open
    // for the new notice.
    EXPECT_EQ(events, (std::vector<std::string>{"not agree"}));
    EXPECT_EQ(text().text(), "Tin khác");
    // Answered already: neither a later notice nor its buttons answer it again.
    popup->ShowWithAgree("Một nữa", nullptr);
    tap("btnAgree");
    // The first entry is left from the replaced question, as the list was not cleared. The tap
    // adds just click and next because the action was null.
    EXPECT_EQ(events, (std::vector<std::string>{"not agree", "click", "next"}));

    // A question that was answered is not answered again by the next notice.
    events.clear();
    popup->ShowWithArgreeAndNoAgree("Lần nữa", note("agree 2"), note("not agree 2"));
    tap("btnAgree");
    popup->Show("Sau");
    EXPECT_EQ(events, (std::vector<std::string>{"click", "agree 2", "next"}));
    // One question replaced by another: the first is refused, the second waits.
    events.clear();
    popup->ShowWithArgreeAndNoAgree("A", note("agree A"), note("not agree A"));
    popup->ShowWithArgreeAndNoAgree("B", note("agree B"), note("not agree B"));
    EXPECT_EQ(events, (std::vector<std::string>{"not agree A"}));
    tap("btnAgree");
    EXPECT_EQ(events, (std::vector<std::string>{"not agree A", "click", "agree B", "next"}));
}

TEST_F(Notify, ConfirmWithoutAnActionOnlyHides) {
    popup->ShowWithConfirm("Xác nhận", nullptr);
    EXPECT_EQ(popup->mainMovie->currentFrame(), CompoNotify::Notify_ConfirmButton);
    tap("btnAgree");
    EXPECT_FALSE(popup->visible());
    // A notice shown without its close button before: the confirmation still has one.
    popup->Show("Một", false);
    popup->ShowWithConfirm("Xác nhận", nullptr);
    EXPECT_TRUE(child("btnClose")->visible());
    tap("btnClose");
    EXPECT_FALSE(popup->visible());
    popup->ShowWithConfirm("Xác nhận", nullptr);
    tap("btnAgree");
    EXPECT_FALSE(popup->visible()) << "the agree button stayed wired";
    // Three taps give three pairs of click and next; the null action adds no entry.
    EXPECT_EQ(events,
              (std::vector<std::string>{"click", "next", "click", "next", "click", "next"}));
}

TEST_F(Notify, AHiddenPopupNeverHidesAgainLater) {
    // The custom-title form hides itself after 5 s; agreed to before that, its timer stops.
    popup->ShowWithAgreeAndCustomTitle("Nhận quà", note("agree"), "QUÀ");
    loop.advance(1000);
    tap("btnAgree");
    loop.advance(10000);
    EXPECT_DOUBLE_EQ(popup->alpha(), 1) << "no fade runs on the hidden popup";
    // Hiding a hidden popup, by either way, must not report "next" a second time.
    popup->Hide();
    popup->setVisible(false);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "agree", "next"}));

    events.clear();
    popup->ShowWithAgreeAndCustomTitle("Nhận quà", note("agree"));
    // The 5000 ms delay and sixteen ticks of 15 ms make 5240 ms. Timing out does not count as
    // agreeing, so just "next" is logged.
    loop.advance(5000 + 16 * 15);
    EXPECT_FALSE(popup->visible());
    EXPECT_EQ(events, std::vector<std::string>{"next"});
}

TEST_F(Notify, ShowsByNameAsTheQueueCallsThem) {
    using Args = runtime::NamedOperations::Args;
    EXPECT_TRUE(popup->callOperation("ShowWithNoAutoOFF", {std::string("<b>Tin</b>")}).ok());
    EXPECT_EQ(text().text(), "Tin");
    // The cast makes the argument a null const char*, which is a null text rather than a bare
    // nullptr.
    EXPECT_TRUE(popup->callOperation("Show", {static_cast<const char*>(nullptr)}).ok());
    EXPECT_EQ(text().text(), "") << "a null text shows as empty";
    EXPECT_TRUE(popup
                    ->callOperation("ShowWithArgreeAndNoAgree",
                                    {std::string("Cập nhật?"), note("agree"), nullptr})
                    .ok());
    // The refusal handler was passed as nullptr, and the button still has to hide the popup.
    tap("btnNotAgree");
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(
        popup->callOperation("ShowWithAgree", Args{std::string("x"), CompoNotify::Handler{}}).ok());
    EXPECT_EQ(popup->callOperation("ShowWithAgree", {std::string("x"), 5}).status,
              runtime::CallResult::Status::BadArguments);
    EXPECT_TRUE(popup->callOperation("Hide").ok());
    EXPECT_FALSE(popup->visible());
}

namespace {

// Near-white pixels: the labels are white on coloured faces with darker borders.
int whitePixels(const runtime::BitmapData& pic, const runtime::Rectangle& area) {
    int n = 0;
    for (int y = int(area.y); y < int(area.bottom()); ++y)
        for (int x = int(area.x); x < int(area.right()); ++x) {
            const uint32_t p = pic.getPixel32(x, y);
            n += ((p >> 16) & 0xFF) >= 230 && ((p >> 8) & 0xFF) >= 230 && (p & 0xFF) >= 230;
        }
    return n;
}

}  // namespace

TEST_F(Notify, EveryButtonShowsItsWordUpAndDown) {
    struct Case {
        const char* show;
        std::vector<std::pair<const char*, std::string>> buttons;
    };
    const Case cases[] = {
        {"Show", {{"btnClose", "Đóng"}}},
        {"ShowWithAgree", {{"btnAgree", "Đồng Ý"}}},
        {"ShowWithArgreeAndNoAgree", {{"btnAgree", "Đồng Ý"}, {"btnNotAgree", "Không"}}},
        {"ShowWithConfirm", {{"btnAgree", "Đồng Ý"}, {"btnClose", "Đóng"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        ASSERT_TRUE(popup->callOperation(c.show, {std::string("Bạn có muốn tiếp tục?")}).ok());
        for (const auto& [name, word] : c.buttons) {
            SCOPED_TRACE(name);
            auto button = std::dynamic_pointer_cast<runtime::SimpleButton>(child(name));
            ASSERT_TRUE(button);
            ASSERT_TRUE(button->visible());
            // A button shows another face while it is pressed, so the word has to be in both.
            for (const auto& state : {button->upState(), button->downState()}) {
                auto face = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state);
                ASSERT_TRUE(face);
                auto label = face->getChildByName<runtime::TextField>("label");
                ASSERT_TRUE(label);
                EXPECT_EQ(label->text(), word);
                EXPECT_LE(label->textWidth(), label->width()) << "the word fits its button";
            }
            // Drawn on the stage inside the button, where the player sees it.
            const auto& up = button->upState();
            const auto label =
                std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(up)->getChildByName(
                    "label");
            const auto local = label->getBounds(up.get());  // a state is drawn at the button
            // The label's place within the face is carried over to the stage through the button,
            // because the picture below is read in stage pixels.
            const auto corner = button->localToGlobal({local.x, local.y});
            const runtime::Rectangle box{corner.x, corner.y, local.width, local.height};
            const auto outer = button->getBounds(nullptr);
            // Joining a rectangle with one inside it changes nothing, so equality means that the
            // label does not stick out.
            EXPECT_EQ(outer.united(box), outer) << "the label lies on the button";
            // White pixels alone could belong to the face. Counting once with the label and once
            // without it ties them to the word.
            EXPECT_GT(whitePixels(*stage->snapshot(), box), 30);
            label->setVisible(false);
            EXPECT_EQ(whitePixels(*stage->snapshot(), box), 0) << "the white is the word";
            // Put back, as a later form may show the same button.
            label->setVisible(true);
        }
    }
}
