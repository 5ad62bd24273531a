# Programs read assets/ through a link beside them, and what the build finds or makes from resources/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
set(PELMORA_RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${PELMORA_RESOURCES})
