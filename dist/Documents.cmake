# SPDX-License-Identifier: GPL-3.0-or-later
# What Debian wants beside the program: the manual page (compressed, and as
# HTML for Help -> memdeck Manual), the changelog and the machine-readable
# copyright file. Built with the program, so `make package` has them.

# The project, not a person, maintains the package; the changelog's entries
# are signed with the same name.
set(MEMDECK_MAINTAINER "memdeck project <memdeck@users.noreply.github.com>")

find_program(MEMDECK_GZIP gzip REQUIRED)
find_program(MEMDECK_GROFF groff)

set(memdeck_docs ${CMAKE_BINARY_DIR}/docs)
# -n leaves the name and time out, so the same sources give the same bytes.
add_custom_command(OUTPUT ${memdeck_docs}/memdeck.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${memdeck_docs}
  COMMAND ${MEMDECK_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/dist/memdeck.1 > ${memdeck_docs}/memdeck.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/memdeck.1 VERBATIM)
add_custom_command(OUTPUT ${memdeck_docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${memdeck_docs}
  COMMAND ${MEMDECK_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/dist/changelog > ${memdeck_docs}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog VERBATIM)
add_custom_command(OUTPUT ${memdeck_docs}/memdeck-cli.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${memdeck_docs}
  COMMAND ${MEMDECK_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/dist/memdeck-cli.1 > ${memdeck_docs}/memdeck-cli.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/memdeck-cli.1 VERBATIM)
set(memdeck_doc_outputs ${memdeck_docs}/memdeck.1.gz ${memdeck_docs}/memdeck-cli.1.gz
  ${memdeck_docs}/changelog.gz)
if(MEMDECK_GROFF)
  # The groff package renders HTML; without it Help -> memdeck Manual opens
  # the README instead.
  add_custom_command(OUTPUT ${memdeck_docs}/memdeck.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${memdeck_docs}
    # Without the time it was made: the same page gives the same file.
    COMMAND ${MEMDECK_GROFF} -man -Thtml -P-l ${PROJECT_SOURCE_DIR}/dist/memdeck.1
            | sed "/^<!-- CreationDate:/d" > ${memdeck_docs}/memdeck.html
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/memdeck.1 VERBATIM)
  list(APPEND memdeck_doc_outputs ${memdeck_docs}/memdeck.html)
  install(FILES ${memdeck_docs}/memdeck.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES dist/memdeck.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME memdeck)
endif()
add_custom_target(memdeck_documents DEPENDS ${memdeck_doc_outputs})
add_dependencies(memdeck memdeck_documents)
add_dependencies(memdeck-cli memdeck_documents)

install(FILES ${memdeck_docs}/memdeck.1.gz ${memdeck_docs}/memdeck-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# memdeck-cli's completion where Debian's bash-completion loads it on demand,
# and the nightly backup's units for users to copy.
install(FILES dist/memdeck-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME memdeck-cli)
install(FILES docs/examples/memdeck-backup.service docs/examples/memdeck-backup.timer
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES ${memdeck_docs}/changelog.gz dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
