# What `cmake --install` puts where: the program in bin/ and its manual page in section 1
# of the manual (share/man/man1). The page carries the version of this build.
include(GNUInstallDirs)

set(BRANTWOOD_MAN_PAGE ${CMAKE_BINARY_DIR}/doc/brantwood.1)
configure_file(${CMAKE_SOURCE_DIR}/doc/brantwood.1.in ${BRANTWOOD_MAN_PAGE} @ONLY)

install(TARGETS brantwood RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${BRANTWOOD_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
