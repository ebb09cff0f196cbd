cmake_minimum_required(VERSION 3.25)
# The game host's folders from the bottom up; a folder includes only itself and the folders
# before it, so the include graph keeps pointing one way:
#   api        the door for games (contracts, seat panel, card pool, text helpers); nothing else
#   util       widgets and helpers of the host's own screens
#   session    the entry object's and the dialogs' owner's declarations, the session state and
#              the hooks it asks of the screens, bet limits, models, keys
#   shop seat social jackpot star board lobby   the areas of the screens
#   connection the game-server session, its requests and command table, the UI-event controller
#   messages   the feature message handlers
#   root       the composition root: the entry object's, the dialogs' owner's and the door's
#              sources, which make the session state, the connection, the dispatch and the
#              screens and wire them, and the session state's hooks into the screens
# Every area reaches the entry object and the state it owns through the session's headers;
# what the session state asks of the screens goes through hooks it declares (SessionViews)
# and the root fills. The host includes no game, and of the shell only the two sides of their
# contract: IGameLoader (what the host is to the shell) and IShellServices (what the host uses
# of the shell, handed to the root when the shell loads the host).
set(order api util session shop seat social jackpot star board lobby connection messages root)
include(${CMAKE_CURRENT_LIST_DIR}/../Floors.cmake)
check_floors(LAYER host ORDER ${order} ABOVE games THROUGH shell/IGameLoader.h shell/IShellServices.h)
