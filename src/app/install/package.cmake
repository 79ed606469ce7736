# The Debian package: `cpack -G DEB` in the build folder packs every install rule of
# the project (programs, game data, desktop entries, icons, manual, metadata), so a
# program that adds its own rules joins the package without a change here. Its
# dependencies are read from the programs' libraries by dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vamo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vamo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "water puzzle game: guide falling water into its goal")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vamo developers <vamo@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vamo.github.io/")
# The long description; CPack indents it and takes the summary above as its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each level of Vamo is a picture: water falls from a source, runs along black
floors, wears away light terrain and is collected on green goal pixels. Steer
a small tool cursor, press stamps into the field and dig tunnels until enough
water reaches the goal. Plays with the keyboard, the mouse or a gamepad, in a
window or in full screen.

The package also holds vamo-levels and vamo-replay, the level authors' tools.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
