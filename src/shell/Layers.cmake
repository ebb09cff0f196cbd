cmake_minimum_required(VERSION 3.25)
# The shell's folders from the bottom up; a folder includes only itself and the folders before
# it, so the include graph keeps pointing one way:
#   services    the web-service client and configuration, the game table's paths, the
#               distribution channel, the device's kind, the text helpers their requests use
#   keys ciphers accounts   resource and stored-data keys, the shell's RC4 forms, the login
#               record and its store
#   assets widgets webpages platform   the asset loaders, controls, the web view's pages, the
#               device's extensions
#   leaderboard social   the leaderboard and friends panels
#   screens     the screens (login, menu, top-up, profile, guild, notices, support)
#   entry       the entry object's parts (start-up, screen router, login state, game loading,
#               services), which with the files at the top (the entry object, the socket
#               library's service object, the two interfaces with the game host) are the top
#               floor: they may include every folder; no folder includes them, except for the
#               allowance below.
# The shell includes no layer above it.
set(order services keys ciphers accounts assets widgets webpages platform leaderboard social
          screens entry)
# The panels, widgets, device helpers and support screens get what they ask of the shell handed
# to them or through IPanelHost; these screens still reach the entry object itself (the other
# screens, overlays, sign-in and settings), named file by file so no other file starts to.
set(reachTheEntryObject
    screens/guild/AssInfo.cpp
    screens/guild/PopupBangHoi.cpp
    screens/login/AccountPanel.cpp
    screens/login/AccountPopup.cpp
    screens/login/AccountReply.cpp
    screens/login/FaceBookController.cpp
    screens/login/GoogleController.cpp
    screens/login/InputNickName_Popup.cpp
    screens/login/InputPassword_Popup.cpp
    screens/login/LoginScreen.cpp
    screens/login/Login_mc.cpp
    screens/login/PasswordRecoveryScreen.cpp
    screens/login/Register_mc.cpp
    screens/menu/CompoCauHinh.cpp
    screens/menu/CompoTransferGold.cpp
    screens/menu/CompoTransferGoldFlexible.cpp
    screens/menu/GetLinkControler.cpp
    screens/menu/MenuGame.cpp
    screens/menu/MyInfoMC.cpp
    screens/notices/CompoThongBao.cpp
    screens/profile/CompoThongTin.cpp
    screens/profile/ThongTinScreen.cpp
    screens/topup/InAppPurchaseManager.cpp
    screens/topup/NapGoldSMS.cpp
    screens/topup/NapGoldScreen.cpp)
set(allowedUp "")
foreach(f ${reachTheEntryObject})
  list(APPEND allowedUp "${f}:shell/PreLoader.h")
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../Floors.cmake)
check_floors(LAYER shell TOP TOP_FOLDERS entry ORDER ${order} ALLOWED_UP ${allowedUp}
             ABOVE host games)
