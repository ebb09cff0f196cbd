/*
 * Runs a bar that slides between a single expand button and a row of buttons. Two clips work
 * together: the slide clip plays the movement, and its frame scripts call opened and closed at the
 * end of each half, while the body clip's frame decides which buttons exist. A press reaches
 * onButton by name, which either changes the bar itself or dispatches an event for others to
 * handle. The clips exist only after the bar has been added to a parent, so code that can run
 * earlier has to test for the body.
 */
#include "host/board/CompoBottomBarInGame.h"

#include "host/session/GameLoader.h"
#include "kit/events/CustomEvent.h"
#include "kit/events/HeaderEvent.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"

namespace host {

namespace {

constexpr double kBarWidth = 1280;
constexpr double kGap = 8;
// The open row from the right edge, in this order.
const char* const kRow[] = {"btnHide",    "btnChat",    "btnAddCoin", "btnSound",
                            "btnSetting", "btnContact", "btnBuzz"};

}  // namespace

CompoBottomBarInGame::CompoBottomBarInGame(bool isInLobby) : isInLobby_(isInLobby) {
    addEventListener(runtime::DisplayEvent::ADDED, [this](runtime::Event& e) {
        // The target test ignores the same event coming from a child, and the body test keeps a
        // bar that is added again from being built twice.
        if (e.target() == this && !body_) build();
    });
}

CompoBottomBarInGame::~CompoBottomBarInGame() = default;

void CompoBottomBarInGame::build() {
    body_ = runtime::ClipLibrary::create("BottomBarMC");
    body_->setName("BottomBarMC");
    addChild(body_);
    slide_ = body_->getChildByName<runtime::MovieClip>("bgSlideMC");
    // The slide is only a picture; without mouse input it can't take clicks meant for the buttons.
    slide_->setMouseEnabled(false);
    slide_->setMouseChildren(false);
    slide_->addFrameScript(OPENED_AT, [this] { opened(); });
    slide_->addFrameScript(CLOSED_AT, [this] { closed(); });
    wire("btnExpand");
}

bool CompoBottomBarInGame::isOpen() const {
    // False during the opening slide as well, because the body changes frame only when that slide
    // has ended.
    return body_ && body_->currentFrame() == 2;
}

std::shared_ptr<runtime::DisplayObject> CompoBottomBarInGame::button(
    const std::string& name) const {
    if (!body_) return nullptr;
    // Looks directly in the body first and then in the expanded panel. The result is null before
    // the build and when the body has no such button at the moment.
    if (auto direct = body_->getChildByName(name)) return direct;
    auto panel = body_->getChildByName<runtime::DisplayObjectContainer>("panelExpand");
    return panel ? panel->getChildByName(name) : nullptr;
}

void CompoBottomBarInGame::wire(const std::string& name) {
    auto target = button(name);
    // Handlers are remembered by object, not by name. Without this test each opening would add
    // another handler, and one tap would act several times.
    if (!target || wired_.count(target.get())) return;
    wired_.insert(target.get());
    if (auto* sprite = dynamic_cast<runtime::Sprite*>(target.get())) {
        sprite->setButtonMode(true);
        // Makes the button itself the target of a click, not a part drawn inside it.
        sprite->setMouseChildren(false);
    }
    target->addEventListener(runtime::MouseEvent::CLICK,
                             [this, name](runtime::Event&) { onButton(name); });
}

void CompoBottomBarInGame::open() {
    if (gameLoader) gameLoader->playSoundClick();
    // The slide runs from frame 2 to OPENED_AT, where opened() completes the change.
    slide_->gotoAndPlay(2);
}

void CompoBottomBarInGame::opened() {
    slide_->stop();
    // Must come before the buttons are looked up, since they are wired and placed on this frame.
    body_->gotoAndStop(2);
    showSound();
    for (const char* name : kRow) {
        if (std::string(name) == "btnAddCoin" && !showNapGold_) continue;
        wire(name);
    }
    // Copied here so that a change made while the bar is open waits for the next opening. onButton
    // tests this copy because a handler wired in an earlier opening stays on the button.
    napGoldActive_ = showNapGold_;
    if (auto coin = button("btnAddCoin")) coin->setAlpha(showNapGold_ ? 1 : 0.5);
    const auto show = [this](const char* name, bool on) {
        if (auto b = button(name)) b->setVisible(on);
    };
    show("btnSetting", !isInLobby_);
    show("btnContact", isInLobby_);
    show("btnBuzz", false);
    show("btnAddCoin", true);
    // The shown buttons side by side from the right edge.
    double right = kBarWidth - kGap;
    // The first edge is 1280 - 8 = 1272, so a button 60 wide goes to x 1212 and the next one ends
    // at 1204. Hidden buttons are skipped and leave no gap, so visibility must be settled first.
    for (const char* name : kRow) {
        auto b = button(name);
        if (!b || !b->visible()) continue;
        b->setX(right - b->width());
        right -= b->width() + kGap;
    }
}

void CompoBottomBarInGame::close(bool withSound) {
    if (!body_) return;
    // A bar closed or closing already stays as it is: the closing slide would run over what
    // lies beside the expand button for nothing.
    const int at = slide_->currentFrame();
    // Frames 2 to 15 of an opening not yet finished pass this test, so a bar can be closed
    // halfway: it jumps to the closing part.
    if (!isOpen() && (at == 1 || at >= CLOSING_FROM)) return;
    if (withSound && gameLoader) gameLoader->playSoundClick();
    body_->gotoAndStop(1);
    slide_->gotoAndPlay(CLOSING_FROM);
}

void CompoBottomBarInGame::closed() {
    slide_->stop();
    // Back on its first frame the body may hold a different expand button object; wire does
    // nothing if it is the same one.
    wire("btnExpand");
}

void CompoBottomBarInGame::reset() {
    close(false);
}

void CompoBottomBarInGame::showSound() {
    auto sound = std::dynamic_pointer_cast<runtime::MovieClip>(button("btnSound"));
    // Without a loader the sound counts as on.
    const bool on = !gameLoader || gameLoader->soundOn();
    if (sound) sound->gotoAndStop(on ? 1 : 2);
}

void CompoBottomBarInGame::onButton(const std::string& name) {
    if (name == "btnExpand") {
        open();
    } else if (name == "btnHide") {
        close(true);
    } else if (name == "btnChat") {
        runtime::Event event(CHAT);
        dispatchEvent(event);
    } else if (name == "btnAddCoin") {
        if (!napGoldActive_) return;
        kit::CustomEvent event(kit::CustomEvent::OPEN_POPUP_NAP_GOLD, nullptr, true);
        dispatchEvent(event);
    } else if (name == "btnSound") {
        if (gameLoader) gameLoader->setSoundOn(!gameLoader->soundOn());
        showSound();
    } else if (name == "btnSetting") {
        kit::HeaderEvent event(kit::HeaderEvent::SETTING, nullptr, true);
        dispatchEvent(event);
    } else if (name == "btnContact") {
        kit::CustomEvent event(kit::CustomEvent::HOTLINE, nullptr, true);
        dispatchEvent(event);
    }
}

}  // namespace host
