/*
 * Defines the destructor and className of the kit's event classes through one macro, then the
 * constructors of the two that carry a display object beside their data. Those pass type, data and
 * flags to the EventOf base and keep the object in a member of their own.
 */
#include "kit/events/VTolaEvents.h"

namespace kit {

// One out-of-line member per class keeps its type information in this library only.
#define KIT_EVENT_CLASS(Name)             \
    Name::~Name() = default;              \
    const char* Name::className() const { \
        return #Name;                     \
    }

// A class that declares these two members needs a line here, or its users fail to link; a second
// line for it would not compile. The macro turns its argument into text, so className returns the
// spelling given here.
KIT_EVENT_CLASS(AssociationEvent)
KIT_EVENT_CLASS(ComplainEvent)
KIT_EVENT_CLASS(CompoFriendEvent)
KIT_EVENT_CLASS(CustomEvent)
KIT_EVENT_CLASS(DealCardEvent)
KIT_EVENT_CLASS(EmotionListEvent)
KIT_EVENT_CLASS(EnterPasswordEvent)
KIT_EVENT_CLASS(HeaderEvent)
KIT_EVENT_CLASS(IconUserFullEvent)
KIT_EVENT_CLASS(InviteGopGaEvent)
KIT_EVENT_CLASS(ItemBarEvent)
KIT_EVENT_CLASS(ItemEvent)
KIT_EVENT_CLASS(JoinBoardEvent)
KIT_EVENT_CLASS(KickUserEvent)
KIT_EVENT_CLASS(LoadNewRoomEvent)
KIT_EVENT_CLASS(LuatGameEvent)
KIT_EVENT_CLASS(MakeFriendEvent)
KIT_EVENT_CLASS(MenuInviteEvent)
KIT_EVENT_CLASS(SendChatEvent)
KIT_EVENT_CLASS(SendSelectedUserEvents)
KIT_EVENT_CLASS(SettingEvent)
KIT_EVENT_CLASS(TimeOverEvent)
KIT_EVENT_CLASS(TopCaoThuEvent)
KIT_EVENT_CLASS(TransferMoneyEvent)
KIT_EVENT_CLASS(UpdateTimePlayEvent)
KIT_EVENT_CLASS(UploadAvatarEvent)

DealCardEvent::DealCardEvent(std::string type, nlohmann::json data,
                             std::shared_ptr<runtime::DisplayObject> Card_mc, bool bubbles,
                             bool cancelable)
    : EventOf(std::move(type), std::move(data), bubbles, cancelable),
      Card_mc_(std::move(Card_mc)) {}

// In the initialiser the outer luatgame is the member and the inner one the parameter, which is
// empty after the move.
LuatGameEvent::LuatGameEvent(std::string type, nlohmann::json data,
                             std::shared_ptr<runtime::DisplayObject> luatgame, bool bubbles,
                             bool cancelable)
    : EventOf(std::move(type), std::move(data), bubbles, cancelable),
      luatgame(std::move(luatgame)) {}

}  // namespace kit
