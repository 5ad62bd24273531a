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

# The country flags, named by their lower-case two-letter codes, from Debian's flag package; linked beside the neutral
# flag of our own in assets/ui/flags, never copied or committed. The package's regional flags have longer names and are
# left out.
find_path(PELMORA_FLAGS_DIR de.png PATHS /usr/share/iso-flags-png-320x240 NO_DEFAULT_PATH REQUIRED)
file(GLOB PELMORA_FLAG_FILES ${PELMORA_FLAGS_DIR}/??.png)
file(MAKE_DIRECTORY ${PELMORA_RESOURCES}/ui/flags)
foreach(flag IN LISTS PELMORA_FLAG_FILES)
  get_filename_component(flag_name ${flag} NAME)
  file(CREATE_LINK ${flag} ${PELMORA_RESOURCES}/ui/flags/${flag_name} SYMBOLIC)
endforeach()
