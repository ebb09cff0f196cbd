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

set(bad "")
file(GLOB loose ${ROOT}/src/host/*.h ${ROOT}/src/host/*.cpp)
foreach(f ${loose})
  string(APPEND bad "${f}: outside the host's folders\n")
endforeach()
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${ROOT}/src/host ${ROOT}/src/host/*)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${ROOT}/src/host/${folder})
    continue()
  endif()
  list(FIND order ${folder} level)
  if(level LESS 0)
    string(APPEND bad "src/host/${folder}: a folder the layer list does not know\n")
    continue()
  endif()
  file(GLOB_RECURSE files ${ROOT}/src/host/${folder}/*.h ${ROOT}/src/host/${folder}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(l ${lines})
      if(l MATCHES "\"host/([^/\"]+)/")
        set(used ${CMAKE_MATCH_1})
        list(FIND order ${used} usedLevel)
        if(usedLevel LESS 0)
          string(APPEND bad "${f}: a folder the layer list does not know: ${l}\n")
        elseif(usedLevel GREATER level)
          string(APPEND bad "${f}: ${folder} may not include ${used}: ${l}\n")
        endif()
      elseif(l MATCHES "\"host/")
        string(APPEND bad "${f}: outside the host's folders: ${l}\n")
      elseif(l MATCHES "\"games/")
        string(APPEND bad "${f}: the host includes a game: ${l}\n")
      elseif(l MATCHES "\"shell/" AND NOT l MATCHES "\"shell/(IGameLoader|IShellServices)\\.h\"")
        string(APPEND bad "${f}: the host reaches the shell through IShellServices only: ${l}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "host layering broken:\n${bad}")
endif()
