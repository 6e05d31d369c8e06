# `cpack -G DEB` in the build tree makes brantwood_VERSION_ARCH.deb, which a user installs
# with `apt install ./brantwood_*.deb`. The shared libraries the program links (ncurses,
# the C++ runtime) become its Depends through dpkg-shlibdeps; printing goes through lp,
# which cups-client brings, but without it the order sheet goes to a file, so it is only
# recommended.
set(CPACK_PACKAGE_NAME brantwood)
set(CPACK_PACKAGE_VENDOR "The Brantwood Handicapper developers")
set(CPACK_PACKAGE_CONTACT "The Brantwood Handicapper developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, in lines short enough for a package manager's window.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "The Brantwood Handicapper rates thoroughbred horses from the figures of\n"
       "the racing form. Each horse's figures are typed into a full-screen 80x25\n"
       "form that checks every entry as it is typed and questions doubtful\n"
       "combinations; two ratings, with and without the speed figures, are\n"
       "computed for the horse.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
include(CPack)
