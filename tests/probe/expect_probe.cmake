# Runs vamo-levels (ARGS, a ;-list) and checks its exit status is STATUS and its output
# matches every regex of EXPECT (a ;-list). With REPLAY_WIN, the win script named by the
# first "-> FILE" of the output must win again when vamo-replay plays it (CODE, GAME).
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${LEVELS} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "vamo-levels ${ARGS} exited ${status}, expected ${STATUS}\n${out}\n${err}")
endif()
foreach(regex IN LISTS EXPECT)
  if(NOT out MATCHES "${regex}")
    message(FATAL_ERROR "output lacks '${regex}':\n${out}")
  endif()
endforeach()
if(REPLAY_WIN)
  string(REGEX MATCH "-> ([^\n]+)" arrow "${out}")
  set(script "${CMAKE_MATCH_1}")
  execute_process(COMMAND ${REPLAY} --code ${CODE} --script ${script} --until won --frames 20000 ${GAME}
    RESULT_VARIABLE status OUTPUT_VARIABLE run)
  string(JSON collected GET "${run}" collected)
  string(JSON goal GET "${run}" goal)
  if(NOT status EQUAL 0 OR collected LESS goal)
    message(FATAL_ERROR "the win script ${script} does not win when replayed: ${collected} of ${goal}")
  endif()
endif()
