# Writes the package's machine-readable copyright file (DEP-5) from copyright.in and
# the licence texts kept in the repository, so each text is written once.
function(vamo_licence_paragraph file first_line last_line out)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(text "")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(n LESS first_line OR (last_line GREATER 0 AND n GREATER last_line))
      continue()
    endif()
    string(REGEX REPLACE "^ " "" line "${line}")  # already a paragraph's body
    if(line STREQUAL "" OR line STREQUAL ".")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(vamo_write_copyright output)
  vamo_licence_paragraph(${PROJECT_SOURCE_DIR}/LICENSE 5 0 EXPAT_TEXT)
  # The licence itself, after the notice that says what it covers.
  vamo_licence_paragraph(${PROJECT_SOURCE_DIR}/LICENSE-DATA 11 0 CC_BY_SA_TEXT)
  vamo_licence_paragraph(${PROJECT_SOURCE_DIR}/artwork/fonts/LICENSE-DejaVu.txt 12 52 VERA_TEXT)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copyright.in ${output} @ONLY)
endfunction()
