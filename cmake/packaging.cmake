# Installation and the Debian package: the converter goes to bin/ and its man
# page, with the version of this project filled in, to share/man/man1/.
include(GNUInstallDirs)

configure_file(${CMAKE_SOURCE_DIR}/docs/xml2sti.1.in ${CMAKE_BINARY_DIR}/xml2sti.1 @ONLY)
# Debian ships man pages compressed; -n leaves the name and time out of the
# archive so that the same page gives the same bytes.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/xml2sti.1.gz
  COMMAND gzip -9nkf xml2sti.1
  DEPENDS ${CMAKE_BINARY_DIR}/xml2sti.1
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
add_custom_target(xml2sti_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/xml2sti.1.gz)

install(TARGETS xml2sti RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/xml2sti.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# `cpack -G DEB` (scripts/package) makes the .deb. Its run-time dependencies
# are derived from the installed binary by dpkg-shlibdeps (dpkg-dev), so they
# follow whatever the converter really links; see README for the libraries
# it takes in statically.
set(CPACK_PACKAGE_NAME xml2sti)
set(CPACK_PACKAGE_CONTACT "xml2sti developers <xml2sti@example.invalid>" CACHE STRING
    "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "convert dike cross-section documents into stability input files")
# The summary is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "xml2sti reads the XML description of one dike cross-section (surface line,\n\
soil profile or 2D geometry, PL lines, soil database, search settings) and\n\
writes it as a stability input file (.sti) for a slope-stability program.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A converter linked whole from static libraries needs no shared library, but
# its C library still loads the character set converters (gconv modules) of
# the libc6 package at run time, for the text of Jet 3 databases. Those must
# come from the C library release it was linked with.
if(XML2STI_STATIC_C)
  execute_process(COMMAND getconf GNU_LIBC_VERSION OUTPUT_VARIABLE XML2STI_LIBC_VERSION
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "([0-9]+)\\.([0-9]+)" XML2STI_LIBC_VERSION "${XML2STI_LIBC_VERSION}")
  math(EXPR XML2STI_LIBC_NEXT "${CMAKE_MATCH_2} + 1")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= ${XML2STI_LIBC_VERSION}), libc6 (<< ${CMAKE_MATCH_1}.${XML2STI_LIBC_NEXT})")
endif()
# Batches of documents run with GNU parallel; the converter itself never calls it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS parallel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
