/*
 * Exercises clips built from JSON layouts, then buttons and keyboard focus on a stage. The fixture
 * points the clip library at the test layouts and installs hooks for labels, pictures and sounds;
 * these are shared by the whole process, so its destructor puts the directory back and clears the
 * picture and sound hooks. Tests create a clip by name, move it with goto calls or by running
 * stage frames, and check the children, scripts and sounds that result. The last two tests feed
 * pointer, key and text input straight to the stage.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/Paths.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"

using namespace runtime;

namespace {

// Stands in for a kind another module registers.
class Label : public Sprite {
  public:
    std::string text;
};

class Clips : public support::StageFixture {
  protected:
    // Runs anew for each test, so "label" is registered repeatedly and the destructor doesn't undo
    // it. That builder captures nothing, so it may outlive the fixture.
    Clips() {
        ClipLibrary::setDirectory(std::filesystem::path(VTOLA_SOURCE_DIR) /
                                  "tests/runtime/display/clips");
        ClipLibrary::registerKind("label", [](const nlohmann::json& entry) {
            auto l = std::make_shared<Label>();
            l->text = entry.value("text", "");
            return l;
        });
        // Knows a single picture, 16 x 16 and opaque; for another name it returns null.
        ClipLibrary::setPictureResolver([](const std::string& name) {
            return name == "icon.png" ? std::make_shared<BitmapData>(16, 16, false, 0xFFFF00FF)
                                      : nullptr;
        });
        // The hook captures this fixture, so it must be removed before the fixture dies.
        MovieClip::setSoundHook([this](const std::string& s) { sounds.push_back(s); });
    }
    // The body runs before the members are destroyed, so the sound hook is gone by the time the
    // sounds vector is.
    ~Clips() override {
        MovieClip::setSoundHook(nullptr);
        ClipLibrary::setPictureResolver(nullptr);
        ClipLibrary::setDirectory(paths::assetsDir() / "clips");
    }

    // "(none)" tells a frame without a label apart from a label whose text is empty.
    std::string labelText(MovieClip& clip) {
        auto l = clip.getChildByName<Label>("label");
        return l ? l->text : "(none)";
    }

    // Grows in playing order over the whole test and is never cleared, so expected lists include
    // earlier sounds.
    std::vector<std::string> sounds;
};

}  // namespace

TEST_F(Clips, LayoutBuildsNamedChildrenPerFrame) {
    auto clip = ClipLibrary::create("Toggle_mc");
    stage->addChild(clip);
    EXPECT_EQ(clip->totalFrames(), 6);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());  // frame 1 stops
    EXPECT_EQ(labelText(*clip), "Off");
    auto icon = clip->getChildByName("icon");
    ASSERT_TRUE(icon);
    EXPECT_DOUBLE_EQ(icon->width(), 32);  // the 16-pixel picture scaled to the layout's size
    EXPECT_TRUE(clip->getChildByName<SimpleButton>("ok"));
    auto background = clip->getChildByName("background");
    ASSERT_TRUE(background);
    EXPECT_DOUBLE_EQ(background->width(), 200);
    // Index 0 is the bottom of the display list, so the background lies behind its siblings.
    EXPECT_EQ(clip->getChildIndex(background.get()), 0);

    background->setX(7);  // what code does to a child that stays is kept
    clip->gotoAndStop(2);
    EXPECT_EQ(sounds, std::vector<std::string>{"click"});
    EXPECT_EQ(labelText(*clip), "On");
    EXPECT_DOUBLE_EQ(clip->getChildByName("label")->x(), 10);  // from frame 1's entry
    EXPECT_EQ(clip->getChildByName("icon"), nullptr);
    EXPECT_TRUE(clip->getChildByName("mark"));
    // Compares pointers: a child present on both frames is kept, not rebuilt, which is why the x
    // of 7 survives.
    EXPECT_EQ(clip->getChildByName("background"), background);
    EXPECT_DOUBLE_EQ(background->x(), 7);
    // These are background, label and mark, so nothing of frame 1's icon or button is left behind.
    EXPECT_EQ(clip->numChildren(), 3);

    clip->gotoAndStop(2);  // the frame already shown: nothing again
    EXPECT_EQ(sounds.size(), 1u);
    // Jumps from 2 straight to 6. The background must still be the same object although frames 3
    // to 5 were never shown.
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->getChildByName("background"), background);
    EXPECT_DOUBLE_EQ(background->alpha(), 0.5);  // a change of the layout applies
    auto tick = clip->getChildByName<MovieClip>("tick");
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->totalFrames(), 2);
    EXPECT_EQ(clip->getChildByName("label"), nullptr);

    clip->gotoAndStop(1);  // the icon comes back, the same object as before
    EXPECT_EQ(clip->getChildByName("icon"), icon);
    EXPECT_EQ(labelText(*clip), "Off");
    // A frame past the end is clamped to the last one, here 6.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(Clips, PlayingMovesOneFrameEachFrameAndFollowsNext) {
    auto clip = ClipLibrary::create("Toggle_mc");
    std::vector<int> entered;
    // The scripts are added out of frame order on purpose to show that the frame number, not the
    // order of adding, decides when each runs.
    clip->addFrameScript(4, [&] { entered.push_back(clip->currentFrame()); });
    clip->addFrameScript(2, [&] { entered.push_back(clip->currentFrame()); });
    clip->gotoAndPlay(2);  // off the stage: clips play all the same
    // The script of the target frame has run by the time gotoAndPlay returns, before a stage frame
    // passes.
    EXPECT_EQ(entered, std::vector<int>{2});
    frames(4);  // 3, 4, 5, 6
    EXPECT_EQ(clip->currentFrame(), 6);
    frames(1);  // 6 says: on to 2
    EXPECT_EQ(clip->currentFrame(), 2);
    // Coming back to frame 2 runs its script again: 2 from the goto, 4 on the way, 2 after the
    // jump from 6. The click sound repeats for the same reason.
    EXPECT_EQ(entered, (std::vector<int>{2, 4, 2}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"click", "click"}));
    clip->stop();
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->play();
    // Playing resumes from where stop left the clip, so one stage frame leads from 2 to 3.
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 3);

    // A clip dropped by its own frame script is gone without harm.
    auto tick = ClipLibrary::create("Tick_mc");
    std::weak_ptr<MovieClip> weak = tick;
    // The script drops the test's owning pointer while the clip is still running it, so whoever
    // plays the clip must hold it until the script returns. The weak pointer then shows that
    // nothing keeps it alive afterwards.
    tick->addFrameScript(2, [&] { tick.reset(); });
    frames(2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(Clips, MalformedLayoutsFailWithTheirFileName) {
    support::TempDir dir;
    // From here on names are looked up in the temporary folder, so the files below must be written
    // before the create calls that need them. The fixture's destructor sets the directory back.
    ClipLibrary::setDirectory(dir.path());
    // The first text is both the file name and what the error must contain. For ShowsFrameNested
    // that means the clip asked for is named, even though the endless nesting sits in FrameNested.
    const std::pair<const char*, const char*> cases[] = {
        {"NotJson", "{frames: ["},
        {"NoFrames", R"({"frames": []})"},
        {"NoKind", R"({"frames": [{"children": [{"name": "a"}]}]})"},
        {"BadNext", R"({"frames": [{"next": 5}]})"},
        {"BadCount", R"({"frames": [{"count": 0}]})"},
        {"HugeCount", R"({"frames": [{"count": 1e300}]})"},
        {"BadNumber", R"({"frames": [{"children": [{"kind": "rect", "x": "ten"}]}]})"},
        {"BadColour", R"({"frames": [{"children": [{"kind": "rect", "color": "red"}]}]})"},
        {"SelfNested", R"({"frames": [{"children": [{"kind": "clip", "clip": "SelfNested"}]}]})"},
        // Its child is a clip that shows itself again on the frame it is sent to.
        {"ShowsFrameNested",
         R"({"frames": [{"children": [{"kind": "clip", "clip": "FrameNested", "frame": 2}]}]})"},
    };
    // Frame 1 is empty, so the nesting starts only when frame 2 is shown. It is written here
    // because the loop below writes just the file of its own case.
    std::ofstream(dir / "FrameNested.json")
        << R"({"frames": [{}, {"children": [{"kind": "clip", "clip": "FrameNested", "frame": 2}]}]})";
    // Valid, but nested far too deep to read safely.
    std::ofstream(dir / "DeepJson.json")
        << R"({"frames": [{"children": )" << std::string(300000, '[') << std::string(300000, ']')
        << "}]}";
    // Small layouts, each showing the next eight times: six of them stand for 262,144 children
    // from 900 bytes. Ten that show their children only on their second frame build nothing at
    // first, and grow eightfold on every frame the clips inside them play (8^9 rectangles).
    auto chain = [&](const std::string& prefix, int levels, const std::string& firstFrames) {
        // Level i shows level i + 1 eight times and the last level shows eight rectangles. With 6
        // levels, Chain1 holds eight Chain2 and so on down to Chain6, giving 8^6 = 262,144
        // rectangles.
        for (int i = 1; i <= levels; ++i) {
            const std::string next = prefix + std::to_string(i + 1);
            const std::string child = i < levels
                                          ? R"({"kind": "clip", "clip": ")" + next + R"("})"
                                          : std::string(R"({"kind": "rect"})");
            std::string children = child;
            // Starts at 1 because children already holds the first entry, which makes eight in
            // all.
            for (int k = 1; k < 8; ++k)
                children += ", " + child;
            // firstFrames goes in front of the frame with the children: "" puts them on frame 1,
            // "{}, " moves them to frame 2.
            std::ofstream(dir / (prefix + std::to_string(i) + ".json"))
                << R"({"frames": [)" << firstFrames << R"({"children": [)" << children << "]}]}";
        }
    };
    chain("Chain", 6, "");
    chain("Grow", 10, "{}, ");
    for (auto [name, text] : cases) {
        SCOPED_TRACE(name);
        std::ofstream(dir / (std::string(name) + ".json")) << text;
        try {
            ClipLibrary::create(name);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    for (const char* name : {"DeepJson", "Chain1", "Grow1"}) {
        try {
            ClipLibrary::create(name);
            ADD_FAILURE() << name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    // A chain within the budget builds whole.
    EXPECT_NO_THROW(ClipLibrary::create("Chain3"));
    // Starting at level 7 leaves levels 7 to 10, so at most 8^4 = 4,096 rectangles, as many as
    // Chain3 builds with levels 3 to 6.
    EXPECT_NO_THROW(ClipLibrary::create("Grow7"));
    EXPECT_THROW(ClipLibrary::create("Missing"), std::runtime_error);
    EXPECT_THROW(ClipLibrary::create("../clips/Toggle_mc"), std::runtime_error);
    // Asking with has gives an answer where create would throw.
    EXPECT_FALSE(ClipLibrary::has("Missing"));
    // A piece drawn without its art gets an empty clip, never the error.
    EXPECT_EQ(ClipLibrary::createOrEmpty("Missing")->numChildren(), 0);

    // An unknown kind is only a warning: the clip is built with an empty sprite in its place.
    std::ofstream(dir / "Unknown.json")
        << R"({"frames": [{"children": [{"kind": "gauge", "name": "g"}]}]})";
    EXPECT_TRUE(ClipLibrary::create("Unknown")->getChildByName("g"));
}

TEST_F(Clips, ButtonShowsItsStatesAndTakesPressesOnItsHitArea) {
    // Four separate sprites of different sizes, so the button's width shows which one is on
    // display. over stays empty and is recognised by its pointer instead.
    auto up = std::make_shared<Sprite>(), over = std::make_shared<Sprite>(),
         down = std::make_shared<Sprite>(), hit = std::make_shared<Sprite>();
    up->graphics().beginFill(0x00FF00);
    up->graphics().drawRect(0, 0, 40, 20);
    down->graphics().beginFill(0x008000);
    down->graphics().drawRect(-5, -5, 50, 30);
    hit->graphics().beginFill(0);
    hit->graphics().drawRect(0, 0, 80, 20);  // wider than what is shown
    auto button = std::make_shared<SimpleButton>(up, over, down, hit);
    // At (100, 100) the hit area covers x 100 to 180 and y 100 to 120 on the stage, while the up
    // picture ends at x 140.
    button->setX(100);
    button->setY(100);
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });

    // The width comes from the sprite on display; the 80-pixel hit area doesn't count.
    EXPECT_DOUBLE_EQ(button->width(), 40);
    stage->pointerMove(170, 110);  // outside the up picture, inside the hit area
    EXPECT_EQ(button->state(), SimpleButton::State::Over);
    EXPECT_EQ(button->currentDisplay(), over.get());
    EXPECT_TRUE(stage->handCursorShown());
    stage->pointerPress(170, 110);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    EXPECT_DOUBLE_EQ(button->width(), 50);
    stage->pointerMove(300, 300);  // dragged off while pressed
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    // The press is still held, so coming back shows Down rather than Over.
    stage->pointerMove(110, 110);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    // Pressed at x 170 and released at x 110: both points lie on the same button, so the trip off
    // it in between still ends in one click.
    stage->pointerRelease(110, 110);
    EXPECT_EQ(button->state(), SimpleButton::State::Over);
    EXPECT_EQ(clicks, 1);

    // The pointer stays over the button, yet a disabled one takes no click, shows its up state and
    // gives no hand cursor.
    button->setEnabled(false);
    stage->pointerPress(110, 110);
    stage->pointerRelease(110, 110);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    EXPECT_FALSE(stage->handCursorShown());
    button->setEnabled(true);
    // A move of one pixel gives the enabled button a new pointer event to react to.
    stage->pointerMove(110, 111);
    EXPECT_EQ(button->state(), SimpleButton::State::Over);
    stage->removeChild(button);  // leaving the stage puts it back up
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
}

namespace {

// A focusable object that draws nothing. Its bounds and its hit test use the same 100 x 20
// rectangle, so a press at (10, 10) lands on it.
class Field : public InteractiveObject {
  public:
    bool focusable() const override { return true; }

  protected:
    // Joins the transformed rectangle to what acc already holds, so bounds gathered earlier are
    // kept.
    void addContentBounds(const Matrix& m, Rectangle& acc) const override {
        acc = acc.united(m.transformRect({0, 0, 100, 20}));
    }
    bool hitContent(Point p) const override { return Rectangle{0, 0, 100, 20}.contains(p.x, p.y); }
};

}  // namespace

TEST_F(Clips, PressesMoveTheFocusAndTypedTextGoesToIt) {
    auto field = std::make_shared<Field>();
    stage->addChild(field);
    // One list for all kinds of event, so the final comparison also checks their order against
    // each other.
    std::vector<std::string> seen;
    field->addEventListener(FocusEvent::FOCUS_IN, [&](Event&) { seen.push_back("in"); });
    field->addEventListener(FocusEvent::FOCUS_OUT, [&](Event&) { seen.push_back("out"); });
    field->addEventListener<TextEvent>(TextEvent::TEXT_INPUT,
                                       [&](TextEvent& e) { seen.push_back("text " + e.text); });
    // Listens on the stage, so it hears keys sent to the field as well as keys pressed with no
    // focus; the target tells the two apart.
    stage->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        seen.push_back("key " + std::to_string(e.keyCode) +
                       (e.target() == field.get() ? " from field" : ""));
    });

    stage->textInput("lost");  // nothing has the focus
    stage->pointerPress(10, 10);
    stage->pointerRelease(10, 10);
    EXPECT_EQ(stage->focus(), field);
    // The non-ASCII letter must arrive unchanged and in a single event.
    stage->textInput("Sâm");
    stage->keyDown(Keyboard::ENTER, 13);
    stage->pointerPress(200, 200);  // elsewhere: the focus goes
    EXPECT_EQ(stage->focus(), nullptr);
    // Without a focus a key still reaches the stage, unlike typed text, so the list gets "key 13"
    // without the field.
    stage->keyDown(Keyboard::ENTER, 13);
    stage->setFocus(field);
    // Taking the focused object off the stage clears the focus and still sends it FOCUS_OUT, the
    // final "out" in the list.
    stage->removeChild(field);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"in", "text Sâm", "key 13 from field", "out",
                                              "key 13", "in", "out"}));
}
