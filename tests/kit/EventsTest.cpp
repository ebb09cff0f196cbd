/*
 * Checks the kit's event classes from the outside: a clone keeps class, type, data and flags, no
 * two listed type texts collide, and events climb a sprite tree as their flags say. One typed test
 * runs the same body for each class in AllEvents, while the table of type constants is written by
 * hand, so a new class or constant is covered only once it is added to those lists. The later
 * tests look at single classes: who may replace the data, how the text form looks, and how sprites
 * are carried beside the JSON data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/events/VTolaEvents.h"
#include "runtime/display/Sprite.h"

using nlohmann::json;

namespace {

// True when a caller outside the class can write e.setData(nullptr). A setData that is absent or
// inaccessible makes the concept false instead of breaking the build, which lets the
// static_asserts further down test for the absence of a method.
template <class E>
concept DataReplaceable = requires(E& e) {
    // Only has to compile; it is never run, so no event is needed to evaluate it.
    e.setData(nullptr);
};

// Empty fixture, there because a typed suite needs a class template with one type parameter. The
// class under test arrives in the test body as TypeParam.
template <class E>
class EveryEventClass : public ::testing::Test {};

using AllEvents = ::testing::Types<
    kit::MakeFriendEvent, kit::SettingEvent, kit::UpdateTimePlayEvent, kit::LuatGameEvent,
    kit::EmotionListEvent, kit::TopCaoThuEvent, kit::ComplainEvent, kit::SendSelectedUserEvents,
    kit::IconUserFullEvent, kit::SendChatEvent, kit::TransferMoneyEvent, kit::JoinBoardEvent,
    kit::KickUserEvent, kit::TimeOverEvent, kit::DealCardEvent, kit::EnterPasswordEvent,
    kit::UploadAvatarEvent, kit::ItemBarEvent, kit::CustomEvent, kit::AssociationEvent,
    kit::MenuInviteEvent, kit::ItemEvent, kit::HeaderEvent, kit::LoadNewRoomEvent,
    kit::InviteGopGaEvent, kit::CompoFriendEvent>;
// Binds the list to the fixture and has to stand before the first TYPED_TEST of the suite. Each
// listed class must offer the constructor (type, data, bubbles, cancelable), with both flags
// optional, or the test body does not compile for it.
TYPED_TEST_SUITE(EveryEventClass, AllEvents);

}  // namespace

TYPED_TEST(EveryEventClass, CloneKeepsClassTypeDataAndFlags) {
    // The id is 2^53 + 1, the first positive whole number a double cannot hold: a trip through
    // double would turn 9007199254740993 into 9007199254740992. The name adds letters of several
    // bytes.
    const json data = {{"UserId", int64_t{9007199254740993}}, {"NickName", "Đạt"}};
    // Both flags are true because false is their default: a clone that forgot to pass them on
    // would otherwise go unnoticed.
    TypeParam original("SomeType", data, true, true);
    // The clone comes back as a base class pointer, so its real class has to be asked for at run
    // time. A class that inherited clone() from a parent without overriding it would yield the
    // parent, and the cast below would give null.
    const std::unique_ptr<runtime::Event> copy = original.clone();
    auto* same = dynamic_cast<TypeParam*>(copy.get());
    // ASSERT rather than EXPECT, since each check after it dereferences the pointer.
    ASSERT_NE(same, nullptr);
    EXPECT_STREQ(same->className(), original.className());
    EXPECT_EQ(same->type(), "SomeType");
    EXPECT_EQ(same->data(), data);
    // The comparison of the whole data cannot catch a rounded id: nlohmann::json compares an
    // integer with a float as doubles, and there the two ids are equal. Reading the number back as
    // int64_t does show the difference. The template keyword is required because the type of same
    // depends on TypeParam.
    EXPECT_EQ(same->data()["UserId"].template get<int64_t>(), 9007199254740993)
        << "ids stay 64-bit whole numbers";
    EXPECT_TRUE(same->bubbles());
    EXPECT_TRUE(same->cancelable());

    // The short form of the constructor: both flags fall back to false, and nullptr becomes a JSON
    // null, not an empty object.
    TypeParam plain("Other", nullptr);
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    EXPECT_TRUE(plain.data().is_null());
}

// Listeners are found by type text, so two constants with one text would make a listener for the
// first hear the second as well.
TEST(VTolaEvents, EveryTypeTextIsUnique) {
    // Pairs each text with the name of its constant, which serves only the failure message. Order
    // has no effect on the result; it just decides which of two equal texts is reported as the
    // repeat.
    const std::vector<std::pair<std::string, const char*>> types = {
        {kit::MakeFriendEvent::MAKE_FRIEND, "MakeFriendEvent::MAKE_FRIEND"},
        {kit::SettingEvent::CANCEL, "SettingEvent::CANCEL"},
        {kit::SettingEvent::SETUP, "SettingEvent::SETUP"},
        {kit::SettingEvent::CREATE_COMPO_RULE, "SettingEvent::CREATE_COMPO_RULE"},
        {kit::SettingEvent::ENABLE_SOUND, "SettingEvent::ENABLE_SOUND"},
        {kit::SettingEvent::ENABLE_INVITING, "SettingEvent::ENABLE_INVITING"},
        {kit::UpdateTimePlayEvent::UPDATE, "UpdateTimePlayEvent::UPDATE"},
        {kit::UpdateTimePlayEvent::DISPLAY_WARNING, "UpdateTimePlayEvent::DISPLAY_WARNING"},
        {kit::LuatGameEvent::CHANGE_RULE, "LuatGameEvent::CHANGE_RULE"},
        {kit::EmotionListEvent::USE_EMOTION, "EmotionListEvent::USE_EMOTION"},
        {kit::EmotionListEvent::LOAD, "EmotionListEvent::LOAD"},
        {kit::TopCaoThuEvent::LOAD_LIST_TOP_CAO_THU, "TopCaoThuEvent::LOAD_LIST_TOP_CAO_THU"},
        {kit::TopCaoThuEvent::SELECT_CAO_THU, "TopCaoThuEvent::SELECT_CAO_THU"},
        {kit::ComplainEvent::SendComplain, "ComplainEvent::SendComplain"},
        {kit::SendSelectedUserEvents::SELECT_USER, "SendSelectedUserEvents::SELECT_USER"},
        {kit::SendSelectedUserEvents::SELECT_USER_FROM_BOX_FRIEND,
         "SendSelectedUserEvents::SELECT_USER_FROM_BOX_FRIEND"},
        {kit::SendSelectedUserEvents::INVITE_FROM_BOX_FRIEND,
         "SendSelectedUserEvents::INVITE_FROM_BOX_FRIEND"},
        {kit::IconUserFullEvent::VIEW_ASSET, "IconUserFullEvent::VIEW_ASSET"},
        {kit::IconUserFullEvent::CAST_MONEY, "IconUserFullEvent::CAST_MONEY"},
        {kit::IconUserFullEvent::INVITE_FRIEND, "IconUserFullEvent::INVITE_FRIEND"},
        {kit::IconUserFullEvent::LOCK_CHAT, "IconUserFullEvent::LOCK_CHAT"},
        {kit::IconUserFullEvent::STAND_UP, "IconUserFullEvent::STAND_UP"},
        {kit::IconUserFullEvent::VIEW_SHOP_ASSET, "IconUserFullEvent::VIEW_SHOP_ASSET"},
        {kit::IconUserFullEvent::JOIN_GROUP, "IconUserFullEvent::JOIN_GROUP"},
        {kit::IconUserFullEvent::USER_INFO, "IconUserFullEvent::USER_INFO"},
        {kit::IconUserFullEvent::BOARD_BLACK_LIST, "IconUserFullEvent::BOARD_BLACK_LIST"},
        {kit::SendChatEvent::SEND_MESCHAT, "SendChatEvent::SEND_MESCHAT"},
        {kit::SendChatEvent::SEND_MESCHAT_LOBBY, "SendChatEvent::SEND_MESCHAT_LOBBY"},
        {kit::SendChatEvent::SEND_MESCHAT_PRIVATE, "SendChatEvent::SEND_MESCHAT_PRIVATE"},
        {kit::SendChatEvent::DENY_MESCHAT_LOBBY, "SendChatEvent::DENY_MESCHAT_LOBBY"},
        {kit::SendChatEvent::SELECT_TABCHAT, "SendChatEvent::SELECT_TABCHAT"},
        {kit::TransferMoneyEvent::TRANSFER_MONEY_TO_ANOTHER_USER,
         "TransferMoneyEvent::TRANSFER_MONEY_TO_ANOTHER_USER"},
        {kit::JoinBoardEvent::JOIN_BOARD, "JoinBoardEvent::JOIN_BOARD"},
        {kit::JoinBoardEvent::CREATE_BOARD, "JoinBoardEvent::CREATE_BOARD"},
        {kit::JoinBoardEvent::JOIN_EMPTY_BOARD, "JoinBoardEvent::JOIN_EMPTY_BOARD"},
        {kit::JoinBoardEvent::JOIN_BOARD_HIDE, "JoinBoardEvent::JOIN_BOARD_HIDE"},
        {kit::JoinBoardEvent::KICK_BOARD, "JoinBoardEvent::KICK_BOARD"},
        {kit::JoinBoardEvent::VIEWER_JOIN_BOARD, "JoinBoardEvent::VIEWER_JOIN_BOARD"},
        {kit::JoinBoardEvent::SEAT_TO_PLAY, "JoinBoardEvent::SEAT_TO_PLAY"},
        {kit::JoinBoardEvent::USER_SIT_TO_PLAY, "JoinBoardEvent::USER_SIT_TO_PLAY"},
        {kit::KickUserEvent::KICK, "KickUserEvent::KICK"},
        {kit::KickUserEvent::STAND_UP_BY_OWNER, "KickUserEvent::STAND_UP_BY_OWNER"},
        {kit::KickUserEvent::STAND_UP, "KickUserEvent::STAND_UP"},
        {kit::KickUserEvent::BLACK_LIST, "KickUserEvent::BLACK_LIST"},
        {kit::TimeOverEvent::TIME_OUT, "TimeOverEvent::TIME_OUT"},
        {kit::DealCardEvent::FINISH, "DealCardEvent::FINISH"},
        {kit::DealCardEvent::FINISH_ALL, "DealCardEvent::FINISH_ALL"},
        {kit::DealCardEvent::CHANGE_CARD, "DealCardEvent::CHANGE_CARD"},
        {kit::DealCardEvent::REQUEST_START, "DealCardEvent::REQUEST_START"},
        {kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
         "DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY"},
        {kit::EnterPasswordEvent::ENTER_PASSWORD, "EnterPasswordEvent::ENTER_PASSWORD"},
        {kit::UploadAvatarEvent::UPLOAD, "UploadAvatarEvent::UPLOAD"},
        {kit::UploadAvatarEvent::ACTIVE, "UploadAvatarEvent::ACTIVE"},
        {kit::UploadAvatarEvent::UNUPLOAD, "UploadAvatarEvent::UNUPLOAD"},
        {kit::ItemBarEvent::GET_ITEM, "ItemBarEvent::GET_ITEM"},
        {kit::ItemBarEvent::GET_ITEM_TYPE, "ItemBarEvent::GET_ITEM_TYPE"},
        {kit::ItemBarEvent::GIVE_ITEM, "ItemBarEvent::GIVE_ITEM"},
        {kit::ItemBarEvent::REQUEST_ACCEPT_ITEM_BAR, "ItemBarEvent::REQUEST_ACCEPT_ITEM_BAR"},
        {kit::ItemBarEvent::REQUEST_TO_GET_NEXT_ITEM, "ItemBarEvent::REQUEST_TO_GET_NEXT_ITEM"},
        {kit::CustomEvent::REMOVE_GAME, "CustomEvent::REMOVE_GAME"},
        {kit::CustomEvent::REMOVE_GAME_BY_DISCONNECT, "CustomEvent::REMOVE_GAME_BY_DISCONNECT"},
        {kit::CustomEvent::OPEN_POPUP_SUPPORT_GOLD, "CustomEvent::OPEN_POPUP_SUPPORT_GOLD"},
        {kit::CustomEvent::OPEN_POPUP_NAP_GOLD, "CustomEvent::OPEN_POPUP_NAP_GOLD"},
        {kit::CustomEvent::OPEN_POPUP_SUPPORT, "CustomEvent::OPEN_POPUP_SUPPORT"},
        {kit::CustomEvent::OPEN_POPUP_HOTLINE_FEEDBACK, "CustomEvent::OPEN_POPUP_HOTLINE_FEEDBACK"},
        {kit::CustomEvent::OPEN_POPUP_HOTLINE, "CustomEvent::OPEN_POPUP_HOTLINE"},
        {kit::CustomEvent::OPEN_POPUP_FEEDBACK, "CustomEvent::OPEN_POPUP_FEEDBACK"},
        {kit::CustomEvent::LOADING_TIME_OUT, "CustomEvent::LOADING_TIME_OUT"},
        {kit::CustomEvent::LOAD_CONFIG_WS, "CustomEvent::LOAD_CONFIG_WS"},
        {kit::CustomEvent::HOTLINE, "CustomEvent::HOTLINE"},
        {kit::CustomEvent::OPEN_POPUP_USERINFO, "CustomEvent::OPEN_POPUP_USERINFO"},
        {kit::AssociationEvent::SEND_GET_EXP_OR_COIN, "AssociationEvent::SEND_GET_EXP_OR_COIN"},
        {kit::MenuInviteEvent::INVITE, "MenuInviteEvent::INVITE"},
        {kit::MenuInviteEvent::JOIN_ASSOCIATION, "MenuInviteEvent::JOIN_ASSOCIATION"},
        {kit::MenuInviteEvent::SEND_MESSAGE, "MenuInviteEvent::SEND_MESSAGE"},
        {kit::MenuInviteEvent::INVITE_DIALOG, "MenuInviteEvent::INVITE_DIALOG"},
        {kit::MenuInviteEvent::LINK_PERSONALPAGE, "MenuInviteEvent::LINK_PERSONALPAGE"},
        {kit::MenuInviteEvent::ADD_BLACK_LIST, "MenuInviteEvent::ADD_BLACK_LIST"},
        {kit::ItemEvent::BUY_ITEM, "ItemEvent::BUY_ITEM"},
        {kit::ItemEvent::GET_ITEM, "ItemEvent::GET_ITEM"},
        {kit::ItemEvent::GET_AVATAR, "ItemEvent::GET_AVATAR"},
        {kit::HeaderEvent::GO_BACK_TO_PHONGCHO, "HeaderEvent::GO_BACK_TO_PHONGCHO"},
        {kit::HeaderEvent::FRIENDS, "HeaderEvent::FRIENDS"},
        {kit::HeaderEvent::FULL_SCREEN, "HeaderEvent::FULL_SCREEN"},
        {kit::HeaderEvent::EFFECT, "HeaderEvent::EFFECT"},
        {kit::HeaderEvent::BUY_USD, "HeaderEvent::BUY_USD"},
        {kit::HeaderEvent::BUY_GOLD, "HeaderEvent::BUY_GOLD"},
        {kit::HeaderEvent::SETTING, "HeaderEvent::SETTING"},
        {kit::HeaderEvent::TALK, "HeaderEvent::TALK"},
        {kit::HeaderEvent::TAKE_PHOTO, "HeaderEvent::TAKE_PHOTO"},
        {kit::HeaderEvent::TAO_BAN_RIENG, "HeaderEvent::TAO_BAN_RIENG"},
        {kit::HeaderEvent::CHOI_NGAY, "HeaderEvent::CHOI_NGAY"},
        {kit::HeaderEvent::PROFILE, "HeaderEvent::PROFILE"},
        {kit::HeaderEvent::SOUND, "HeaderEvent::SOUND"},
        {kit::HeaderEvent::SELECT_SERVER, "HeaderEvent::SELECT_SERVER"},
        {kit::HeaderEvent::GO_BACK, "HeaderEvent::GO_BACK"},
        {kit::HeaderEvent::NAP_GOLD, "HeaderEvent::NAP_GOLD"},
        {kit::HeaderEvent::DROP_DOWN, "HeaderEvent::DROP_DOWN"},
        {kit::HeaderEvent::VIEW_DETAIL_MESSAGE, "HeaderEvent::VIEW_DETAIL_MESSAGE"},
        {kit::HeaderEvent::VIEW_DETAIL_EVENT, "HeaderEvent::VIEW_DETAIL_EVENT"},
        {kit::LoadNewRoomEvent::LOAD, "LoadNewRoomEvent::LOAD"},
        {kit::InviteGopGaEvent::INVITE_GOPGA, "InviteGopGaEvent::INVITE_GOPGA"},
        {kit::InviteGopGaEvent::CONFIRM_REQUEST_GOPGA, "InviteGopGaEvent::CONFIRM_REQUEST_GOPGA"},
        {kit::InviteGopGaEvent::ACCEPT_GOPGA, "InviteGopGaEvent::ACCEPT_GOPGA"},
        {kit::CompoFriendEvent::BANG_HOI, "CompoFriendEvent::BANG_HOI"},
        {kit::CompoFriendEvent::BAN_BE, "CompoFriendEvent::BAN_BE"},
        {kit::CompoFriendEvent::MOVE_SERVER, "CompoFriendEvent::MOVE_SERVER"},
        {kit::CompoFriendEvent::PHONG_CHO, "CompoFriendEvent::PHONG_CHO"},
        {kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE,
         "CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE"},
        {kit::CompoFriendEvent::BLACK_LIST, "CompoFriendEvent::BLACK_LIST"},
        {kit::CompoFriendEvent::REMOVE_BLACK_LIST, "CompoFriendEvent::REMOVE_BLACK_LIST"},
    };
    // Holds std::string and not const char*, so that entries are compared by their characters and
    // not by address.
    std::set<std::string> seen;
    // insert() gives false in second when the text is already there. EXPECT lets the loop go on,
    // so one run reports every repeat, naming the later constant of each pair.
    for (const auto& [text, constant] : types)
        EXPECT_TRUE(seen.insert(text).second) << constant << " repeats \"" << text << "\"";
    // Case matters: these are different events.
    EXPECT_STRNE(kit::KickUserEvent::STAND_UP, kit::IconUserFullEvent::STAND_UP);
    // Here too the constants share a name across two classes but not a text, so swapping one class
    // for the other changes which listeners are reached.
    EXPECT_STRNE(kit::KickUserEvent::BLACK_LIST, kit::CompoFriendEvent::BLACK_LIST);
}

// The tree is preLoader (shell) over gameLoader (host) over seatPanel. An event sent from the
// panel with bubbling on passes the host and then the shell; one sent on the host itself without
// bubbling stays there.
TEST(VTolaEvents, BubblingReachesTheHostAndTheShellDirectOnlyTheHost) {
    auto preLoader = std::make_shared<runtime::Sprite>();
    auto gameLoader = std::make_shared<runtime::Sprite>();
    auto seatPanel = std::make_shared<runtime::Sprite>();
    preLoader->addChild(gameLoader);
    gameLoader->addChild(seatPanel);

    // Filled by the listeners in the order they run, so the final comparison checks order as well
    // as content. The listeners keep a reference to it, so it has to live until the last dispatch.
    std::vector<std::string> heard;
    // The inner handler copies the pointer who, because the parameter is gone once listen returns;
    // the string literals it points to last for the whole program. Listening as DataEvent lets one
    // handler serve both event classes.
    auto listen = [&](runtime::Sprite& where, const char* who, const char* type) {
        where.addEventListener<kit::DataEvent>(type, [&heard, who](kit::DataEvent& e) {
            heard.push_back(std::string(who) + ":" + e.type() + ":" + e.data().dump());
        });
    };
    listen(*gameLoader, "host", kit::KickUserEvent::STAND_UP);
    listen(*gameLoader, "host", kit::IconUserFullEvent::STAND_UP);
    listen(*preLoader, "shell", kit::IconUserFullEvent::STAND_UP);
    // This listener is expected to stay silent. Without it, the missing shell entry for the second
    // event would prove nothing.
    listen(*preLoader, "shell", kit::KickUserEvent::STAND_UP);

    // The third argument turns bubbling on. The panel has no listener of its own, so whatever is
    // heard has come up through its parents.
    seatPanel->dispatchEvent(
        kit::IconUserFullEvent(kit::IconUserFullEvent::STAND_UP, {{"UserId", 7}}, true));
    // Built from the type alone: no bubbling, and data that is null, which dump() writes as the
    // word null.
    gameLoader->dispatchEvent(kit::KickUserEvent(kit::KickUserEvent::STAND_UP));
    // Three entries for four listeners. The texts StandUp and STAND_UP keep the two events apart,
    // so neither dispatch sets off the other's listeners.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"host:StandUp:{\"UserId\":7}",
                                        "shell:StandUp:{\"UserId\":7}", "host:STAND_UP:null"}));
}

TEST(VTolaEvents, DataFieldsAndReadOnlyData) {
    kit::JoinBoardEvent sit(kit::JoinBoardEvent::USER_SIT_TO_PLAY, {{"position", 2}});
    // data() hands out a reference that can be written through, while setData() replaces the whole
    // value. The position goes from 2 to 3 to 4, and the check sees the last.
    sit.data()["position"] = 3;
    sit.setData({{"position", 4}});
    EXPECT_EQ(sit.data()["position"], 4);
    // Checked while compiling, so giving CustomEvent a public setData stops the build of this test
    // program instead of failing one test.
    static_assert(!DataReplaceable<kit::CustomEvent>,
                  "CustomEvent's data is set only by its constructor");
    // The counterpart: it shows that the concept can be true, so the assertion before it does not
    // pass merely because the expression never compiles.
    static_assert(DataReplaceable<kit::HeaderEvent>);
    EXPECT_TRUE(kit::EmotionListEvent(kit::EmotionListEvent::LOAD).data().is_null());

    // Shows the data left by setData() above, with both flags at their defaults. The text is
    // compared whole, so field order, quotes and spacing count.
    EXPECT_EQ(sit.toString(),
              "[JoinBoardEvent type=\"USER_SIT_TO_PLAY\" bubbles=false cancelable=false "
              "eventPhase=0 data={\"position\":4}]");
    // CustomEvent's text ends after eventPhase: its data, here an empty object, is not written
    // out.
    EXPECT_EQ(kit::CustomEvent(kit::CustomEvent::LOADING_TIME_OUT, json::object(), true).toString(),
              "[CustomEvent type=\"LOADING_TIME_OUT\" bubbles=true cancelable=false eventPhase=0]");
}

TEST(VTolaEvents, DisplayObjectsTravelBesideData) {
    auto card = std::make_shared<runtime::Sprite>();
    // The sprite takes the third place and moves bubbles to the fourth, whereas the typed test
    // builds this same class with bubbles third. Both forms have to remain.
    kit::DealCardEvent finish(kit::DealCardEvent::FINISH, {{"CurrentNumCard", 0}, {"UserIndex", 2}},
                              card, true);
    auto copy = finish.clone();
    // Casting to a reference throws std::bad_cast if the clone is of another class, so no null
    // check is needed here.
    auto& dealt = dynamic_cast<kit::DealCardEvent&>(*copy);
    // Compares pointers: original and clone share one sprite, and the sprite itself is not copied.
    EXPECT_EQ(dealt.Card_mc(), card);
    EXPECT_EQ(dealt.data()["UserIndex"], 2);
    EXPECT_TRUE(dealt.bubbles());

    auto panel = std::make_shared<runtime::Sprite>();
    kit::LuatGameEvent rule(kit::LuatGameEvent::CHANGE_RULE, json::object(), panel);
    auto ruleCopy = rule.clone();
    // luatgame is read as a plain field, unlike Card_mc(), and the clone must again hold the same
    // sprite.
    EXPECT_EQ(dynamic_cast<kit::LuatGameEvent&>(*ruleCopy).luatgame, panel);
}
