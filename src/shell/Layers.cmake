cmake_minimum_required(VERSION 3.25)
# The shell's folders from the bottom up; a folder includes only itself and the folders before
# it, so the include graph keeps pointing one way:
#   services    the web-service client and configuration, the game table's paths, the
#               distribution channel, the text helpers their requests use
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
#               allowance below. The shell
# includes no layer above it.
set(order services keys ciphers accounts assets widgets webpages platform leaderboard social
          screens entry)
# The entry object's header is still what the panels ask the shell's state and services of,
# until the entry object is split into parts of its own; this is the one way up.
set(allowedUp "shell/PreLoader.h")

include(${CMAKE_CURRENT_LIST_DIR}/../Floors.cmake)
check_floors(LAYER shell TOP TOP_FOLDERS entry ORDER ${order} ALLOWED_UP ${allowedUp}
             ABOVE host games)
