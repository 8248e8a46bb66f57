# Installs the build into a fresh folder and checks that the programs and the
# desktop files land where desktops look for them.
# Usage: cmake -DBUILD=<build dir> -DPREFIX=<folder> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path
    bin/sarnel
    bin/sarnel-convert
    bin/sarnel-render
    share/applications/org.sarnel.Sarnel.desktop
    share/metainfo/org.sarnel.Sarnel.metainfo.xml
    share/icons/hicolor/scalable/apps/org.sarnel.Sarnel.svg
    share/fonts/opentype/sarnel/MenksoftHara.otf)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
