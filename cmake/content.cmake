set(TILVA_CONTENT_SOURCES ${CMAKE_SOURCE_DIR}/content)
set(TILVA_CONTENT ${CMAKE_BINARY_DIR}/content)

add_custom_target(content ALL)

# tilva_content(KIND): builds content/KIND with scripts/content/KIND.py, which redoes only what has changed.
function(tilva_content kind)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TILVA_CONTENT_SOURCES}/${kind}/*)
  file(GLOB scripts ${CMAKE_SOURCE_DIR}/scripts/content/*.py)
  set(record ${CMAKE_BINARY_DIR}/${kind}.built.json)
  add_custom_command(
    OUTPUT ${record}
    COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/scripts/content/${kind}.py
            ${TILVA_CONTENT_SOURCES}/${kind} ${TILVA_CONTENT} ${record}
    DEPENDS ${sources} ${scripts}
    COMMENT "Building ${kind}"
    VERBATIM)
  add_custom_target(content_${kind} DEPENDS ${record})
  add_dependencies(content content_${kind})
endfunction()

tilva_content(art)
