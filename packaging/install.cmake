# What `cmake --install` puts on a system: the two programs, their manual
# pages, the licence and changelog, and the files a desktop needs to list,
# show and describe the calculator. Tests, benchmarks and draw_brand_pictures get no
# install rules: they only make sense in a build tree, and tests/packaging
# fails if anything beyond this list is installed.
include(GNUInstallDirs)

# One id names the desktop entry, the icon and the AppStream component; a
# software centre and the desktop connect the three only if they agree.
set(VELMORA_APP_ID tv.velmora.StorageCalculator)
# The icon in every size that draw_brand_pictures drew (the sizes live in
# resources/brand_pictures.h).
file(GLOB VELMORA_ICONS ${PROJECT_SOURCE_DIR}/resources/icons/hicolor-*.png)

install(TARGETS storagecalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian wants manual pages and its changelog gzipped; -n keeps the time
# stamp out so the result is byte for byte the same from one build to the
# next. They are made here, not by a build target, so that `cmake --install`
# also works after building only the two programs. Without gzip they are
# installed as they are.
find_program(VELMORA_GZIP gzip)
function(velmora_install_gzipped source destination)
  # Compressed at configure time, so an edit must bring a new configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  if(VELMORA_GZIP)
    get_filename_component(name ${source} NAME)
    set(packed ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
    execute_process(COMMAND ${VELMORA_GZIP} -9 -n -c ${source}
                    OUTPUT_FILE ${packed} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not compress ${source}")
    endif()
    set(source ${packed})
  endif()
  install(FILES ${source} DESTINATION ${destination})
endfunction()

# The manual's input limits come from the same headers as --help's.
include(${PROJECT_SOURCE_DIR}/cmake/input_limits.cmake)
velmora_read_input_limits()
configure_file(${CMAKE_CURRENT_LIST_DIR}/storagecalc.1.in
               ${CMAKE_BINARY_DIR}/packaging/storagecalc.1 @ONLY)
velmora_install_gzipped(${CMAKE_BINARY_DIR}/packaging/storagecalc.1 ${CMAKE_INSTALL_MANDIR}/man1)

# Debian's packaging rules look for the licence and the package changelog
# here, in a folder named after the package.
set(VELMORA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/velmora-storage-calculator)
install(FILES ${VELMORA_LICENCE} DESTINATION ${VELMORA_DOCDIR})
velmora_install_gzipped(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian ${VELMORA_DOCDIR})

if(VELMORA_BUILD_UI)
  install(TARGETS velmora-storage-calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/velmora-storage-calculator.1.in
                 ${CMAKE_BINARY_DIR}/packaging/velmora-storage-calculator.1 @ONLY)
  velmora_install_gzipped(${CMAKE_BINARY_DIR}/packaging/velmora-storage-calculator.1
                          ${CMAKE_INSTALL_MANDIR}/man1)
  # The desktop and icon caches need no install step of ours: Debian's
  # hicolor-icon-theme and desktop-file-utils refresh them through dpkg
  # triggers, and a /usr/local install is read without a cache.
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VELMORA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VELMORA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(icon IN LISTS VELMORA_ICONS)
    string(REGEX MATCH "hicolor-([0-9]+)\\.png$" matched ${icon})
    set(size ${CMAKE_MATCH_1})
    install(FILES ${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VELMORA_APP_ID}.png)
  endforeach()
endif()
