# What an installation holds and the Debian package made of it (scripts/package).
# The program in bin/; the files it ships under share/zarvento/, from where it
# copies the player's starting files into their own data folder; the desktop
# entry, icon and AppStream metainfo where desktops and software centres look.
# Nothing here writes a player's file: the package has no maintainer scripts.
include(GNUInstallDirs)

set(ZV_APP_ID org.zarvento.r3o4)
# Installing (and so packaging) takes what is built and builds nothing else:
# scripts/package builds the program and the demo histories, not the test suite.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(ZV_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/zarvento)

# The demo histories, made exactly as scripts/layout makes them. The tool never
# overwrites a file, so the old one goes first: a changed tool makes them anew.
set(zv_demo_dir ${PROJECT_BINARY_DIR}/share/DATA)
set(zv_demo_histories)
foreach(digits 3 4)
  set(history ${zv_demo_dir}/Demo_Pick-${digits}.dat)
  add_custom_command(
    OUTPUT ${history}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zv_demo_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${history}
    COMMAND zarvento_demo_data ${history} ${digits} 400 ${digits}
    DEPENDS zarvento_demo_data
    COMMENT "Making the demo history Demo_Pick-${digits}.dat"
    VERBATIM)
  list(APPEND zv_demo_histories ${history})
endforeach()
add_custom_target(zarvento_demo_histories ALL DEPENDS ${zv_demo_histories})

# The newest release of the metainfo is the project's version: a version bump
# without its release entry stops here rather than shipping a stale one.
set(zv_metainfo ${PROJECT_SOURCE_DIR}/data/${ZV_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zv_metainfo})
file(READ ${zv_metainfo} zv_metainfo_text)
string(REGEX MATCH "<release version=\"([^\"]*)\"" zv_newest_release "${zv_metainfo_text}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${zv_metainfo}: its first (newest) release is \"${CMAKE_MATCH_1}\", "
                      "the project's version is ${PROJECT_VERSION}; add a release entry for it")
endif()

install(TARGETS zarvento RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/manual DESTINATION ${ZV_SHARE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/LotterySet.ini
              "${PROJECT_SOURCE_DIR}/data/R3O4 Lottery USA.ini"
              ${PROJECT_SOURCE_DIR}/data/r3o4data.sql
        DESTINATION ${ZV_SHARE_DIR})
install(FILES ${zv_demo_histories} DESTINATION ${ZV_SHARE_DIR}/DATA)
# Prize tables, once there are any: data/prizes/ as it stands.
file(GLOB zv_prize_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/prizes/*)
if(zv_prize_tables)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/prizes DESTINATION ${ZV_SHARE_DIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/${ZV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/zarvento.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZV_APP_ID}.svg)
install(FILES ${zv_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package. The libraries the program links are found by
# dpkg-shlibdeps; what it loads or runs without linking is named here: Qt's
# SQLite driver and platform plugins, the fonts its windows name (DejaVu, and a
# font with the full-width colon), xdg-open, behind every link it opens, and the
# certificates an https result source is checked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarvento)
set(CPACK_PACKAGE_VENDOR "Zarvento")
set(CPACK_PACKAGE_CONTACT "Zarvento For R3O4 developers <r3o4@zarvento.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Statistics, tickets and filters for daily Pick-3 and Pick-4 lotteries")
set(CPACK_PACKAGE_DESCRIPTION
    "Zarvento For R3O4 is a desktop program for players of daily Pick-3 and Pick-4\n"
    "lotteries. Pick a game from the catalogue, keep its history of drawings, study\n"
    "statistics and graphs over a span of drawings, tick the digits allowed at each\n"
    "position, build every ticket they allow, narrow the tickets with filters, check\n"
    "them against a drawing, and print or export the lists.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zarvento.example/r3o4/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-qpa-plugins, fonts-dejavu-core, fonts-wqy-microhei, xdg-utils, ca-certificates")
# Printing goes through the CUPS library that Qt's print support links; a
# printer needs a CUPS service, which is the system's choice.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
include(CPack)

if(ZV_TESTS)
  # The installed tree against the paths the program and the package promise.
  add_test(NAME install_tree
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check-install-tree ${PROJECT_SOURCE_DIR}
                   ${PROJECT_BINARY_DIR} ${ZV_APP_ID})
  set_tests_properties(install_tree PROPERTIES TIMEOUT 120)
  find_program(ZV_APPSTREAMCLI appstreamcli)
  if(ZV_APPSTREAMCLI)
    add_test(NAME metainfo_valid COMMAND ${ZV_APPSTREAMCLI} validate --no-net ${zv_metainfo})
    set_tests_properties(metainfo_valid PROPERTIES TIMEOUT 60)
  endif()
endif()
