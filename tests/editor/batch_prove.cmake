cmake_minimum_required(VERSION 3.25)
# `prove` in the editor's batch mode on the two tiny probe levels: PUSHWIN with its fair
# solution is proven, the probe's one-push shortcut is listed and its kept script wins
# when vamo-replay plays it; with a solution that loses, the batch fails and names the
# failed checks.
#   EDITOR, LEVELS, REPLAY: the programs; GAME: the probe levels' folder; WORK: scratch.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${GAME}/push-left.txt ${GAME}/push-right.txt DESTINATION ${WORK})
set(ENV{VAMO_LEVELS} ${LEVELS})
set(ENV{VAMO_REPLAY} ${REPLAY})

function(editor_batch name text expected_status)
  file(WRITE ${WORK}/${name}.batch "${text}")
  execute_process(COMMAND ${EDITOR} --batch ${name}.batch WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${name}: vamo-editor exited ${status}, expected ${expected_status}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

editor_batch(fair "open ${GAME}\nselect 1\nsolution push-left.txt\nprove wins\n" 0)
foreach(regex "level 1 PUSHWIN: proven, won at frame [0-9]+" "Seed 1: won at frame" "Seed 2: won at frame"
        "Without input: 0 of 120" "shortcut push \\(one action\\) push-left-[0-9]+-glide: 120/120 at frame")
  if(NOT out MATCHES "${regex}")
    message(FATAL_ERROR "the fair proof lacks '${regex}':\n${out}")
  endif()
endforeach()
string(REGEX MATCH "shortcut push \\(one action\\) [^\n]* -> ([^\n]+)" line "${out}")
set(script "${WORK}/${CMAKE_MATCH_1}")
if(NOT EXISTS "${script}")
  message(FATAL_ERROR "the shortcut's script was not kept: ${script}\n${out}")
endif()
execute_process(COMMAND ${REPLAY} --code PUSHWIN --script ${script} --until won --frames 20000 ${GAME}
  RESULT_VARIABLE status OUTPUT_VARIABLE run)
string(JSON collected GET "${run}" collected)
string(JSON goal GET "${run}" goal)
if(NOT status EQUAL 0 OR collected LESS goal)
  message(FATAL_ERROR "the shortcut ${script} does not win when replayed: ${collected} of ${goal}")
endif()

editor_batch(losing "open ${GAME}\nselect 1\nsolution push-right.txt\nprove\n" 1)
if(NOT out MATCHES "NOT proven" OR NOT out MATCHES "Failed: seed 1: not won" OR NOT err MATCHES "is not proven")
  message(FATAL_ERROR "the losing solution was not refused with its failed checks:\n${out}\n${err}")
endif()
