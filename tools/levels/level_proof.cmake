# CTest checks of one shipped level with vamo-levels (see docs/probe.md):
#
#   include(${PROJECT_SOURCE_DIR}/tools/levels/level_proof.cmake)
#   vamo_level_proof(CODE SOLUTION_FILE [NEEDS_PLAYER] [FORBID_ONE_ACTION] [EARLY_IDEA]
#                    [FORBID_SWAPPED] [NEEDS tool...] [GAME game_dir])
#
# adds the test prove_CODE (label "levels"): the solution wins under seeds 1 and 2, with
# every input shifted by -3..+3 frames, with each step alone shifted or each hold made
# 3 frames longer or shorter (--each-step), with 5 % spare water, within a minute of
# the flow, and (NEEDS_PLAYER) not without input. With FORBID_ONE_ACTION or NEEDS it also
# adds probe_CODE (label "levels-deep"): the fast probe finds no idle, one-action or
# early win (FORBID_ONE_ACTION: a level that asks for more than one action must not
# fall to a few quick moves and a tool either; EARLY_IDEA leaves that out for a level
# whose idea is itself a quick move and a tool) and proves each NEEDS tool needed.
# FORBID_SWAPPED, for a level whose solution uses two tools or more in an order that
# matters: the solution does not win with the inventory in any other order (prove
# --swapped), nor do the tools used at the probe's spots in any other order (probe
# --forbid-swapped; it adds probe_CODE too). GAME defaults to the repo's game folder.
# Both tests use two processes.
function(vamo_level_proof code solution)
  cmake_parse_arguments(PROOF "NEEDS_PLAYER;FORBID_ONE_ACTION;EARLY_IDEA;FORBID_SWAPPED" "GAME" "NEEDS" ${ARGN})
  if(NOT PROOF_GAME)
    set(PROOF_GAME ${PROJECT_SOURCE_DIR}/game)
  endif()
  set(environment SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  set(prove_args ${PROOF_GAME} --code ${code} --solution ${solution} --jobs 2 --each-step)
  if(PROOF_NEEDS_PLAYER)
    list(APPEND prove_args --needs-player)
  endif()
  if(PROOF_FORBID_SWAPPED)
    list(APPEND prove_args --swapped)
  endif()
  add_test(NAME prove_${code} COMMAND $<TARGET_FILE:vamo-levels> prove ${prove_args})
  set_tests_properties(prove_${code} PROPERTIES LABELS levels PROCESSORS 2 ENVIRONMENT "${environment}")

  if(PROOF_FORBID_ONE_ACTION OR PROOF_NEEDS OR PROOF_FORBID_SWAPPED)
    set(probe_args ${PROOF_GAME} --code ${code} --fast --jobs 2 --out ${CMAKE_CURRENT_BINARY_DIR}/probe-wins)
    if(PROOF_FORBID_ONE_ACTION)
      list(APPEND probe_args --forbid-one-action)
      if(NOT PROOF_EARLY_IDEA)
        list(APPEND probe_args --forbid-early)
      endif()
    endif()
    if(PROOF_FORBID_SWAPPED)
      list(APPEND probe_args --forbid-swapped)
    endif()
    if(PROOF_NEEDS)
      string(REPLACE ";" "," needs "${PROOF_NEEDS}")
      list(APPEND probe_args --needs ${needs})
    endif()
    add_test(NAME probe_${code} COMMAND $<TARGET_FILE:vamo-levels> probe ${probe_args})
    set_tests_properties(probe_${code} PROPERTIES LABELS levels-deep PROCESSORS 2 ENVIRONMENT "${environment}")
  endif()
endfunction()
