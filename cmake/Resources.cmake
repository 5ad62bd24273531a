# Programs read assets/ through a link beside them, and what the build finds or makes from resources/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
set(PELMORA_RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${PELMORA_RESOURCES})

# The interface's heavy type and the fallbacks for the scripts it lacks, from Debian's font packages. Linked, never
# copied or committed; the text code names the files it uses.
set(PELMORA_FONTS
  lato/Lato-Black.ttf
  noto/NotoSans-Bold.ttf
  noto/NotoSansArabic-Bold.ttf
  noto/NotoSansHebrew-Bold.ttf
  noto/NotoSansSymbols-Bold.ttf
  noto/NotoSansSymbols2-Regular.ttf)
file(MAKE_DIRECTORY ${PELMORA_RESOURCES}/fonts)
foreach(font IN LISTS PELMORA_FONTS)
  get_filename_component(font_name ${font} NAME)
  find_file(PELMORA_FONT_${font_name} ${font} PATHS /usr/share/fonts/truetype NO_DEFAULT_PATH REQUIRED)
  file(CREATE_LINK ${PELMORA_FONT_${font_name}} ${PELMORA_RESOURCES}/fonts/${font_name} SYMBOLIC)
endforeach()

# The digest of the shipped framework configuration, by which the game tells its own document from an edited one and
# a stored patch of this build from one of another.
set(PELMORA_CORE_CONFIG ${PROJECT_SOURCE_DIR}/assets/Core/config.json)
set(PELMORA_CORE_CONFIG_DIGEST ${PELMORA_RESOURCES}/Core/config.md5)
add_custom_command(OUTPUT ${PELMORA_CORE_CONFIG_DIGEST}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${PELMORA_CORE_CONFIG} -DOUTPUT=${PELMORA_CORE_CONFIG_DIGEST}
          -P ${PROJECT_SOURCE_DIR}/cmake/Digest.cmake
  DEPENDS ${PELMORA_CORE_CONFIG} ${PROJECT_SOURCE_DIR}/cmake/Digest.cmake
  COMMENT "Digesting the framework configuration"
  VERBATIM)
add_custom_target(core_config_digest ALL DEPENDS ${PELMORA_CORE_CONFIG_DIGEST})
