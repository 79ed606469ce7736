cmake_minimum_required(VERSION 3.25)
# Builds a pack from nothing with `vamo-editor --batch`, exports it, and proves with
# vamo-replay that the exported game folder plays: level 1 is won with the solution
# the batch gave it. Then opens the saved source again and saves it elsewhere: the
# source text must come back byte for byte.
# The exported folder has the game's sounds; one exported from an opened game folder
# has that folder's settings.
#   EDITOR, LEVELS, REPLAY: the programs; HERE: this folder; GAME: the shipped game
#   folder; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${HERE}/two_levels.batch ${HERE}/wait.txt DESTINATION ${WORK})
set(ENV{VAMO_LEVELS} ${LEVELS})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} exited ${status}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${EDITOR} --batch two_levels.batch)
if(NOT out MATCHES "exported 2 level\\(s\\) to game" OR NOT out MATCHES "0 problem\\(s\\)")
  message(FATAL_ERROR "the export did not go cleanly:\n${out}")
endif()

foreach(sound drip.wav menu.ogg talal.wav)
  file(SHA256 ${GAME}/Hang/${sound} a)
  file(SHA256 ${WORK}/game/Hang/${sound} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "the exported folder has not the game's sound Hang/${sound}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/game/beallit.dat OR EXISTS ${WORK}/game/kepernyo.dat)
  message(FATAL_ERROR "a new pack exports with the shipped settings and no screen choice")
endif()

run(${REPLAY} --code START --script pack/solutions/START-1.txt --until won --frames 3000 --seed 1 game)
string(JSON collected GET "${out}" collected)
string(JSON goal GET "${out}" goal)
string(JSON code GET "${out}" code)
if(NOT code STREQUAL "START" OR collected LESS goal OR goal EQUAL 0)
  message(FATAL_ERROR "level START was not won: ${collected} of ${goal}\n${out}")
endif()
run(${REPLAY} --code MASODIK --frames 10 game)
string(JSON code GET "${out}" code)
if(NOT code STREQUAL "MASODIK")
  message(FATAL_ERROR "level 2 did not start by its code MASODIK:\n${out}")
endif()

file(WRITE ${WORK}/reopen.batch "open pack/pack.txt\nsave copy/pack.txt\n")
run(${EDITOR} --batch reopen.batch)
file(READ ${WORK}/pack/pack.txt first)
file(READ ${WORK}/copy/pack.txt second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the reopened pack was saved differently")
endif()
foreach(picture START-1 UJ1X-1)
  file(SHA256 ${WORK}/pack/pictures/${picture}.png a)
  file(SHA256 ${WORK}/copy/pictures/${picture}.png b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "picture ${picture} was saved differently")
  endif()
endforeach()

# A game folder whose name starts with '-' is a name to the level tools, not an option.
file(COPY ${WORK}/game/ DESTINATION ${WORK}/-o)
file(WRITE ${WORK}/-o/beallit.dat "0\r\n20\r\n1\r\n0\r\n11\r\n")
file(WRITE ${WORK}/-o/kepernyo.dat "1\r\n")
file(WRITE ${WORK}/dash.batch "open -o\nexport -again\n")
run(${EDITOR} --batch dash.batch)
file(SHA256 ${WORK}/game/palyak.dat a)
file(SHA256 ${WORK}/-again/palyak.dat b)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the folder named -o was not opened and exported as it is:\n${out}")
endif()
foreach(file beallit.dat kepernyo.dat Hang/menu.ogg)
  file(SHA256 ${WORK}/-o/${file} a)
  file(SHA256 ${WORK}/-again/${file} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "the export of an opened game folder has not its ${file}")
  endif()
endforeach()

