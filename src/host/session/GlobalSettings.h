#pragma once

// The keys of the host settings (the member "config" of the host settings file) that Global
// reads as texts, each with the name of its getter.
#define VTOLA_HOST_TEXT_SETTINGS(X)                                                 \
    /* keys that carry logic */                                                     \
    X(timeOutTextDefault, "TimeOutTextDefault")                                     \
    X(timeOutTextBinh, "TimeOutTextBinh")                                           \
    X(timeOutTextCoCaNgua, "TimeOutTextCoCaNgua")                                   \
    X(personalPage, "PersonalPage")                                                 \
    X(avatarPath, "AvatarPath")                                                     \
    X(itemBarPath, "ItemBarPath")                                                   \
    X(itemPath, "ItemPath")                                                         \
    X(largeEmotionPath, "LargeEmotionPath")                                         \
    X(currency, "currency")                                                         \
    X(APIWebServicePath, "APIWebServicePath")                                       \
    X(maintainDialog, "MaintainDialog")                                             \
    X(loginFailedMessage, "LoginFailedMessage")                                     \
    /* message texts */                                                             \
    X(cannotSitDownMessage, "CannotSitDownMessage")                                 \
    X(cannotInvitePlayerMessage, "CannotInvitePlayerMessage")                       \
    X(cannotInviteMessage, "CannotInviteMessage")                                   \
    X(inviteMessage, "InviteMessage")                                               \
    X(inviteListMessage, "InviteListMessage")                                       \
    X(autoJoinMessage, "AutoJoinMessage")                                           \
    X(unAutoJoinMessage, "UnAutoJoinMessage")                                       \
    X(kickUserMessage, "KickUserMessage")                                           \
    X(agreeToKickUserMessage, "AgreeToKickUserMessage")                             \
    X(dontHaveEnoughPlayerMessage, "DontHaveEnoughPlayerMessage")                   \
    X(cannotPlayMessage, "CannotPlayMessage")                                       \
    X(viewerCannotChatMessage, "ViewerCannotChatMessage")                           \
    X(viewerCannotCaptureScreenMessage, "ViewerCannotCaptureScreenMessage")         \
    X(noMatchInfoMessage, "NoMatchInfoMessage")                                     \
    X(disableTransferMoneyMessage, "DisableTransferMoneyMessage")                   \
    X(alreadyIsFriendMessage, "AlreadyIsFriendMessage")                             \
    X(makeFriendSentMessage, "MakeFriendSentMessage")                               \
    X(makeFriendReceiveMessage, "MakeFriendReceiveMessage")                         \
    X(makeFriendAlreadyMessage, "MakeFriendAlreadyMessage")                         \
    X(makeFriendFailedMessage, "MakeFriendFailedMessage")                           \
    X(makeFriendSuccessMessage, "MakeFriendSuccessMessage")                         \
    X(makeFriendDenyMessage, "MakeFriendDenyMessage")                               \
    X(userDenyJoinBoardMessage, "UserDenyJoinBoardMessage")                         \
    X(inviteToPlayMessage, "InviteToPlayMessage")                                   \
    X(inviteToPlayInPlayBoardMessage, "InviteToPlayInPlayBoardMessage")             \
    X(confirmStartMatchMessage, "ConfirmStartMatchMessage")                         \
    X(confirmStartMatchMessageWithRules, "ConfirmStartMatchMessageWithRules")       \
    X(endMatchErrorMessage, "EndMatchErrorMessage")                                 \
    X(cannotConnectMessage, "CannotConnectMessage")                                 \
    X(cannotBuyItemBarMessage, "CannotBuyItemBarMessage")                           \
    X(buyItemBarWithPriceMessage, "BuyItemBarWithPriceMessage")                     \
    X(getMessageKickedOut, "MessageKickedOut")                                      \
    X(MessageNoticeOwnerKickOut, "MessageNoticeOwnerKickOut")                       \
    X(getMessageLevelUp, "MessageLevelUp")                                          \
    X(MessageInviteJoinAssociation, "MessageInviteJoinAssociation")                 \
    X(MessageNoticeInviteJoinAssociation, "MessageNoticeInviteJoinAssociation")     \
    X(MessageNotiveJoinAssociation, "MessageNotiveJoinAssociation")                 \
    X(No_AnswerYes, "No_AnswerYes")                                                 \
    X(No_AnswerNo, "No_AnswerNo")                                                   \
    X(MessageSystemBusy, "MessageSystemBusy")                                       \
    X(MessageOnlyOwnerCanInvite, "MessageOnlyOwnerCanInvite")                       \
    X(MessageUserHavedAssociation, "MessageUserHavedAssociation")                   \
    X(MessageUserNotEnoughtGold, "MessageUserNotEnoughtGold")                       \
    X(standUpImmediatelyMessageBinh, "StandUpImmediatelyMessageBinh")               \
    /* texts no host behaviour depends on */                                        \
    X(giveItemBarMessage, "GiveItemBarMessage")                                     \
    X(webPath, "WebPath")                                                           \
    X(emotionPath, "EmotionPath")                                                   \
    X(webService, "WebService")                                                     \
    X(gameLoaderVersion, "GameLoaderVersion")                                       \
    X(listGameBuildVersion, "ListGameBuildVersion")                                 \
    X(smallEmotionPath, "SmallEmotionPath")                                         \
    X(defaultBoardInfoText, "DefaultBoardInfoText")                                 \
    X(boardInfoText, "BoardInfoText")                                               \
    X(friendRalativeName, "FriendRalativeName")                                     \
    X(associationRalativeName, "AssociationRalativeName")                           \
    X(breakPlayingMessage, "BreakPlayingMessage")                                   \
    X(buyItemBarMessage, "BuyItemBarMessage")                                       \
    X(standUpMessage, "StandUpMessage")                                             \
    X(serverLabel, "ServerLabel")                                                   \
    X(boardLabel, "BoardLabel")                                                     \
    X(timeLabel, "TimeLabel")                                                       \
    X(captureScreenFailedMessage, "CaptureScreenFailedMessage")                     \
    X(captureScreenWarnMessage, "CaptureScreenWarnMessage")                         \
    X(captureScreenOver5TimesMessage, "CaptureScreenOver5TimesMessage")             \
    X(cannotEnoughMoneyToBuyItemBarMessage, "CannotEnoughMoneyToBuyItemBarMessage") \
    X(cannotGiveItemBarMessage, "CannotGiveItemBarMessage")                         \
    X(maleLabel, "MaleLabel")                                                       \
    X(femaleLabel, "FemaleLabel")                                                   \
    X(justOwnerCanBuyItemMessage, "JustOwnerCanBuyItemMessage")                     \
    X(buyItemFailedMessage, "BuyItemFailedMessage")                                 \
    X(cannotEnoughMoneyToBuyItemMessage, "CannotEnoughMoneyToBuyItemMessage")       \
    X(featureCannotUseInFreeRoomMessage, "FeatureCannotUseInFreeRoomMessage")       \
    X(transferAllMoneyToTayMessage, "TransferAllMoneyToTayMessage")                 \
    X(viewerCannotInviteMessage, "ViewerCannotInviteMessage")                       \
    X(NotUseItemInSuperVip, "NotUseItemInSuperVip")                                 \
    X(ConnectionCheckBreak, "ConnectionCheckBreak")                                 \
    X(TimesCheckBreak, "TimesCheckBreak")                                           \
    X(RespondConnectionCheckBreak, "RespondConnectionCheckBreak")                   \
    X(maintainMessage, "MaintainMessage")                                           \
    X(uploadAvatarService, "UploadAvatarService")                                   \
    X(getMessageUserStandUp, "MessageUserStandUp")

// The keys read as 32-bit integers.
#define VTOLA_HOST_INT_SETTINGS(X)                  \
    X(timeToUpdateTimePlay, "TimeToUpdateTimePlay") \
    X(timeDisplayEmotion, "TimeDisplayEmotion")     \
    X(maxUserInLobby, "MaxUserInLobby")             \
    X(TimeOutBuzz, "TimeOutBuzz")
