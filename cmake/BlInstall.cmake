# Installing the game as a Linux game: the executable in bin/, what it reads in share/bytelounge/assets
# (found beside the executable at start), the icon and the desktop entry; CPack makes a .deb of it.
# Only the game is installed: the tests, benchmarks and generators have no install rules.
include(GNUInstallDirs)

install(TARGETS bytelounge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/bytelounge/assets)
foreach(size 256 64)
  install(FILES "${CMAKE_SOURCE_DIR}/dist/icons/bytelounge-${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bytelounge.png)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/dist/bytelounge.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bytelounge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Byte Lounge")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "First-person internet-cafe management game")
set(CPACK_PACKAGE_CONTACT "Byte Lounge developers <dev@bytelounge.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://bytelounge.invalid")
find_program(BL_DPKG_SHLIBDEPS dpkg-shlibdeps)
# The interface's text font, the icon font it draws its pictures from and the fallback font for the
# signs its text font lacks are read at run time, so no library lookup finds them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-material-design-icons-iconfont, fonts-dejavu-core")
if(BL_DPKG_SHLIBDEPS)
  # The shared libraries the binary links, looked up by dpkg-shlibdeps (from dpkg-dev).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         ", libsdl2-2.0-0, libsqlite3-0, libbullet3.24, librecast1, libopengl0, libstb0, libstdc++6, libgcc-s1, libc6")
endif()
include(CPack)
