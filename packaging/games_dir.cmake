# Run by CPack on the staged files before it builds the Debian package:
# Debian keeps the programs of games in /usr/games. The program finds its data
# as ../share/pimwick from there just as from bin.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/pimwick" "${staged}/games/pimwick")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()
