# Run by `cmake --install` before it copies anything: every folder in GANTREL_INSTALL_DIRS
# (relative to the prefix) must be one that can be made and written. When one cannot, the
# folders made here are taken away again and the install fails, leaving the prefix as it was.

set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(made)
set(failed "")
foreach(dir IN LISTS GANTREL_INSTALL_DIRS)
  set(path "${prefix}/${dir}")
  # The highest folder of the path that is not there yet: removing it undoes the make below.
  set(missing "")
  set(probe "${path}")
  while(NOT EXISTS "${probe}")
    set(missing "${probe}")
    get_filename_component(parent "${probe}" DIRECTORY)
    if(parent STREQUAL probe)
      break()
    endif()
    set(probe "${parent}")
  endwhile()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${path}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT missing STREQUAL "" AND EXISTS "${missing}")
    list(PREPEND made "${missing}")
  endif()
  if(result EQUAL 0)
    set(mark "${path}/.gantrel-install-check")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E touch "${mark}"
      RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E rm -f "${mark}" OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT result EQUAL 0)
    set(failed "${path}")
    break()
  endif()
endforeach()

if(NOT failed STREQUAL "")
  foreach(dir IN LISTS made)
    file(REMOVE_RECURSE "${dir}")
  endforeach()
  message(FATAL_ERROR "Cannot write ${failed}: nothing was installed into ${prefix}.")
endif()
