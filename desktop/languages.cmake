# What the desktop files and the manual page say of the built-in languages,
# worked out from each language's translation in gettext's format (lconvert
# made PO_DIR/<code>.po of translations/verdolin_<code>.ts):
#   the metainfo's <languages>, each language with the share of its texts
#   that are translated, as msgfmt --statistics counts them, into
#   METAINFO_OUT (METAINFO_IN with @VERDOLIN_METAINFO_LANGUAGES@ filled in);
#   the manual page's list of the languages, each by its own name (the
#   translation of "русский" of --help) and its code, into MANUAL_OUT
#   (MANUAL_IN with @VERDOLIN_MANUAL_LANGUAGES@ filled in).
# Run as cmake -DMSGFMT=... -DPO_DIR=... -DLANGUAGES=ru,en,... -DMETAINFO_IN=...
# -DMETAINFO_OUT=... -DMANUAL_IN=... -DMANUAL_OUT=... -P languages.cmake.
cmake_policy(VERSION 3.25)
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
list(LENGTH LANGUAGES count)
set(VERDOLIN_METAINFO_LANGUAGES "  <languages>")
set(VERDOLIN_MANUAL_LANGUAGES "")
set(index 0)
foreach(language IN LISTS LANGUAGES)
  set(po ${PO_DIR}/${language}.po)
  execute_process(COMMAND ${MSGFMT} --statistics -o /dev/null ${po}
    ERROR_VARIABLE statistics RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgfmt --statistics ${po}: ${statistics}")
  endif()
  # "N translated messages, N fuzzy translations, N untranslated messages."
  set(finished 0)
  set(total 0)
  foreach(kind "translated" "fuzzy" "untranslated")
    if(statistics MATCHES "([0-9]+) ${kind}")
      math(EXPR total "${total} + ${CMAKE_MATCH_1}")
      if(kind STREQUAL "translated")
        set(finished ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  if(total EQUAL 0)
    message(FATAL_ERROR "${po}: no texts")
  endif()
  math(EXPR percentage "${finished} * 100 / ${total}")
  string(APPEND VERDOLIN_METAINFO_LANGUAGES "\n    <lang percentage=\"${percentage}\">${language}</lang>")

  # Russian is the source language: its name is the source text.
  set(name "русский")
  if(NOT language STREQUAL "ru")
    file(READ ${po} catalogue)
    if(NOT catalogue MATCHES "msgctxt \"CommandLine\\|\"\nmsgid \"русский\"\nmsgstr \"([^\"\n]+)\"")
      message(FATAL_ERROR "${po}: the language's name (\"русский\") is not translated")
    endif()
    set(name "${CMAKE_MATCH_1}")
  endif()
  # "A (a), B (b) and C (c)."
  math(EXPR index "${index} + 1")
  math(EXPR left "${count} - ${index}")
  if(left EQUAL 0)
    set(after ".")
    if(count GREATER 1)
      string(APPEND VERDOLIN_MANUAL_LANGUAGES "and\n")
    endif()
  elseif(left EQUAL 1)
    set(after "")
  else()
    set(after ",")
  endif()
  string(APPEND VERDOLIN_MANUAL_LANGUAGES "${name}\n.RB ( ${language} )${after}\n")
endforeach()
string(APPEND VERDOLIN_METAINFO_LANGUAGES "\n  </languages>")
string(STRIP "${VERDOLIN_MANUAL_LANGUAGES}" VERDOLIN_MANUAL_LANGUAGES)
configure_file(${METAINFO_IN} ${METAINFO_OUT} @ONLY)
configure_file(${MANUAL_IN} ${MANUAL_OUT} @ONLY)
