# Helpers every folder's CMakeLists.txt uses: include roots that follow the dependency order,
# and the install rules of a program beside its target.
include(GNUInstallDirs)

# The messenger's private modules (the sound player) lie in a folder of their own under the
# library folder, as Debian keeps a program's private libraries (lib/<multiarch>/vtmessenger);
# the program finds it relative to its executable (VT_MODULES_FROM_BIN in common/).
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(VT_MODULE_DESTINATION lib/${CMAKE_LIBRARY_ARCHITECTURE}/vtmessenger)
else()
  set(VT_MODULE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/vtmessenger)
endif()

# vt_include_root(TARGET FOLDER...)
# Headers are included by their path from the top of the tree ("messenger/net/transport.h").
# There is no include root for the whole tree: each library gets a root of its own in the build
# folder holding links to just its FOLDERs, and passes it on to what links the library. A
# header is therefore reachable only through a library that is linked, and a library links only
# the layers below it, so an include that runs against the order fails to compile. A FOLDER
# may be a single file, for a library that hands on only some headers of a folder.
function(vt_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  set(scope PUBLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  foreach(folder ${ARGN})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()

# vt_install_program(TARGET): the executable, its menu entry and its manual page.
function(vt_install_program program)
  set(packaging ${PROJECT_SOURCE_DIR}/packaging)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${packaging}/com.vantrell.${program}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${packaging}/man/${program}.1 ${CMAKE_BINARY_DIR}/packaging/man/${program}.1
                 @ONLY)
  vt_gzip(${CMAKE_BINARY_DIR}/packaging/man/${program}.1)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/man/${program}.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# vt_gzip(FILE): FILE.gz beside FILE, as Debian installs manual pages and changelogs
# (best compression, no name or time stamp inside, so the same input gives the same bytes).
# Made when the project is configured; configure_file re-runs it when the input changes.
function(vt_gzip file)
  find_program(VT_GZIP gzip REQUIRED)
  execute_process(COMMAND ${VT_GZIP} -9nc ${file} OUTPUT_FILE ${file}.gz
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()
