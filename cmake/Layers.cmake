# pelmora_layer(NAME FOLDERS ... [ABOVE layer] [STANDARD_ONLY])
#
# A static library of everything in FOLDERS (below src/), less the folders of the other layers. Its files may include
# headers of this layer and of those below it; any other include fails the build. With STANDARD_ONLY, so does the
# header of a third-party library.
set(PELMORA_NESTED_FOLDERS sdk/game platform/desktop)

function(pelmora_layer name)
  cmake_parse_arguments(LAYER "STANDARD_ONLY" "ABOVE" "FOLDERS" ${ARGN})
  set(files)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    foreach(nested IN LISTS PELMORA_NESTED_FOLDERS)
      if(NOT folder STREQUAL nested)
        list(FILTER found EXCLUDE REGEX "/src/${nested}/")
      endif()
    endforeach()
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "/Main\\.cpp$")

  set(visible ${LAYER_FOLDERS})
  string(REPLACE "," ";" lower_layers "${LAYER_ABOVE}")
  foreach(lower IN LISTS lower_layers)
    get_target_property(lower_visible ${lower} PELMORA_VISIBLE_FOLDERS)
    list(APPEND visible ${lower_visible})
  endforeach()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DVISIBLE=${visible}" "-DNESTED=${PELMORA_NESTED_FOLDERS}"
            -DSTANDARD_ONLY=${LAYER_STANDARD_ONLY} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${name}"
    VERBATIM)

  add_library(${name} STATIC ${files} ${stamp})
  target_link_libraries(${name} PUBLIC ${lower_layers})
  set_target_properties(${name} PROPERTIES PELMORA_VISIBLE_FOLDERS "${visible}" LINKER_LANGUAGE CXX)
endfunction()
