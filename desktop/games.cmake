# Run by CPack on the staged tree of the Debian package, before it packs it:
# the game goes from /usr/bin to /usr/games, where Debian keeps games, and
# loses its symbols and the compiler's notes (.comment, .note), as Debian
# strips its binaries.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${staged}/bin/verdolin)
  message(FATAL_ERROR "no staged program at ${staged}/bin/verdolin")
endif()
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/verdolin ${staged}/games/verdolin)
file(GLOB others ${staged}/bin/*)
if(NOT others)
  file(REMOVE_RECURSE ${staged}/bin)
endif()
execute_process(
  COMMAND ${CPACK_VERDOLIN_STRIP} --remove-section=.comment --remove-section=.note ${staged}/games/verdolin
  COMMAND_ERROR_IS_FATAL ANY)
