// The host's overlay dialogs: made on first read, raised on every read; the reconnect overlay.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/board/CompoBetDialogM.h"
#include "host/social/CompoReceiveInviteJoinBoard.h"
#include "host/board/CompoSettingM.h"
#include "host/board/MyCompoBox.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/board/CompoInputPassword.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/StandUpPopUpMC.h"
#include "host/social/CompoChat.h"
#include "host/star/Star_mc.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

using hosttest::HostFixture;

namespace {

// Later children are drawn over earlier ones, so a greater index means that a dialog lies higher.
int indexOf(host::GameLoader& host, const std::shared_ptr<runtime::DisplayObject>& child) {
    return host.getChildIndex(child.get());
}

TEST_F(HostFixture, DialogsAreMadeOnFirstReadAndRaisedOnEveryRead) {
    install();
    auto& c = *host->globalComponents;
    // The getter with the underscore looks without making anything, so it gives null until
    // compoSetting() has been read once. After that both must give the same object.
    EXPECT_EQ(c._compoSetting(), nullptr);
    auto notify = c.compoNotify();
    auto chat = c.compoChat();
    EXPECT_EQ(notify->name(), "CompoNotify");
    EXPECT_FALSE(notify->visible());
    EXPECT_EQ(notify->parent(), host.get());
    EXPECT_GT(indexOf(*host, chat), indexOf(*host, notify));
    // This comparison reads the dialog again, and that read is what lifts it above the chat for
    // the next check.
    EXPECT_EQ(c.compoNotify(), notify);  // the same one, raised again
    EXPECT_GT(indexOf(*host, notify), indexOf(*host, chat));
    auto setting = c.compoSetting();
    EXPECT_EQ(c._compoSetting(), setting);
    // The text lists the turn times as pairs of seconds and label, with a semicolon between pairs.
    EXPECT_EQ(setting->TimeOut(), "10,10 giây;20,20 giây;30,30 giây");

    // The invitation dialog keeps its place; the password prompt rises only when made.
    auto invite = c.compoReceiveInviteJoinBoard();
    EXPECT_FALSE(invite->visible());  // it hides itself when attached
    auto password = c.compoInputPassword();
    // Read here just to raise the notification above the two dialogs. The two reads that follow
    // must then return the same objects without lifting them, which is why the depths are compared
    // last.
    c.compoNotify();
    EXPECT_EQ(c.compoReceiveInviteJoinBoard(), invite);
    EXPECT_EQ(c.compoInputPassword(), password);
    EXPECT_LT(indexOf(*host, invite), indexOf(*host, notify));
    EXPECT_LT(indexOf(*host, password), indexOf(*host, notify));
}

// Every text a display object shows, buttons' faces too.
void collectTexts(const runtime::DisplayObject& o, std::vector<std::string>& out) {
    if (const auto* field = dynamic_cast<const runtime::TextField*>(&o))
        out.push_back(field->text());
    // A button's captions are taken from its up face alone. A caption repeated on its other faces
    // is therefore counted once, which the expected count of exactly 1 relies on. Visibility is
    // not asked anywhere in this walk, so a dialog that hides itself, such as the invitation,
    // still yields its texts.
    if (const auto* button = dynamic_cast<const runtime::SimpleButton*>(&o)) {
        if (button->upState()) collectTexts(*button->upState(), out);
    } else if (const auto* c = dynamic_cast<const runtime::DisplayObjectContainer*>(&o)) {
        for (int i = 0; i < c->numChildren(); ++i)
            collectTexts(*c->getChildAt(i), out);
    }
}

// The host's dialogs agree as the shell's do: "Đồng Ý".
TEST_F(HostFixture, TheDialogsAgreeButtonsReadAsTheShellsDo) {
    install();
    auto& c = *host->globalComponents;
    // Filling the table reads each getter, which makes the dialogs before their texts are
    // collected.
    const std::pair<const char*, std::shared_ptr<runtime::DisplayObject>> dialogs[] = {
        {"settings", c.compoSetting()},
        {"create board", c.compoBETDialog()},
        {"password", c.compoInputPassword()},
        {"stand up", c.standUpPopUp_mc()},
        {"invitation", c.compoReceiveInviteJoinBoard()}};
    for (const auto& [name, dialog] : dialogs) {
        std::vector<std::string> texts;
        collectTexts(*dialog, texts);
        // Whole texts are compared, so the words inside a longer sentence do not count. The two
        // spellings differ in the last letter only, and the second check keeps the small one out.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Đồng Ý"), 1) << name;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Đồng ý"), 0) << name;
    }
}

TEST_F(HostFixture, ResultStyleFollowsTheGameOnEveryRead) {
    install();
    auto& g = *host->global;
    // The style is settled when the dialog is read, so the game id has to come first: 200 gives
    // style 3, 42 gives 2 and 40 gives 1, all on one and the same dialog.
    g.gameID = 200;
    auto result = host->globalComponents->compoMatchResult();
    EXPECT_EQ(result->resultStyle(), 3);
    // Unticked when made, and the player's choice outlives a cleared game screen.
    EXPECT_FALSE(result->isNotDisplayAgain());
    result->setIsNotDisplayAgain(true);
    // Clearing the game screen must leave the tick alone, as the dialog belongs to the overlay
    // components and not to the screen.
    host->gameScreen->clearUI();
    EXPECT_TRUE(result->isNotDisplayAgain());
    EXPECT_EQ(result->Currency, "Gold");
    g.gameID = 42;
    EXPECT_EQ(host->globalComponents->compoMatchResult(), result);
    EXPECT_EQ(result->resultStyle(), 2);
    g.gameID = 40;
    EXPECT_EQ(host->globalComponents->compoMatchResult()->resultStyle(), 1);
}

TEST_F(HostFixture, ReconnectOverlayStates) {
    install();
    auto& c = *host->globalComponents;
    c.hideEffectWaitingReconnect();  // before any show: made and hidden
    ASSERT_NE(c.reconnectShade(), nullptr);
    EXPECT_FALSE(c.reconnectShade()->visible());
    c.showEffectWaitingReconnect();
    EXPECT_TRUE(c.waitingShown());
    EXPECT_FALSE(c.loginOtherSessionShown());
    // No hide comes between the two shows: the second state has to replace the first by itself,
    // because both share one shade.
    c.showEffectLoginOtherSession();
    EXPECT_FALSE(c.waitingShown());
    EXPECT_TRUE(c.loginOtherSessionShown());
    c.hideEffectWaitingReconnect();
    EXPECT_FALSE(c.reconnectShade()->visible());

    // The shade covers the screens and takes the pointer; a dialog read later sits above it.
    c.showEffectWaitingReconnect();
    // The point is the middle of the 1280 by 720 stage; some object must take the pointer there
    // while the overlay shows.
    EXPECT_EQ(stage->pointerTargetAt({640, 360}) == nullptr, false);
    auto notify = c.compoNotify();
    EXPECT_GT(host->getChildIndex(notify.get()), host->getChildIndex(c.reconnectShade().get()));
    EXPECT_GT(host->getChildIndex(c.reconnectShade().get()),
              host->getChildIndex(host->lobbyScreen.get()));
}

TEST_F(HostFixture, RefreshForANewGameTouchesOnlyWhatExists) {
    install();
    auto& c = *host->globalComponents;
    auto bar = host->lobbyScreen->compoBottomControlBar;
    // The button is hidden first so that a refresh which touched the bar too early would be
    // noticed.
    bar->ShowBtnTaoBan(false);
    host->global->gameID = 40;
    c.refreshComponents();  // no settings dialog yet: the bar stays as it was
    EXPECT_FALSE(bar->taoBanShown());
    auto bet = c.compoBETDialog();
    // One entry goes into the bet dialog's list of times; the refresh must empty it, as the length
    // 0 below shows.
    bet->setTimeOut("15,nhanh");
    auto setting = c.compoSetting();
    // New settings and the game id are both in place before the refresh, which builds the turn
    // times of game 34 from them. Since the settings dialog now exists, this refresh also reaches
    // the bar: the button shows for game 34 and goes again for game 45.
    host->global->updateConfig(hosttest::hostSettings());
    host->global->gameID = 34;
    c.refreshComponents();
    EXPECT_EQ(bet->controls().cboTimeOut->length(), 0);
    EXPECT_EQ(setting->TimeOut(), "60,1 phút;90,1.5 phút");
    EXPECT_TRUE(bar->taoBanShown());
    host->global->gameID = 45;
    c.refreshComponents();
    EXPECT_FALSE(bar->taoBanShown());
}

}  // namespace
