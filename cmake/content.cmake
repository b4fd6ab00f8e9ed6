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
tilva_content(sounds)

file(GLOB_RECURSE clip_sources CONFIGURE_DEPENDS ${TILVA_CONTENT_SOURCES}/animation/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/animation.built
  COMMAND tilva-clips ${TILVA_CONTENT_SOURCES} ${TILVA_CONTENT}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/animation.built
  DEPENDS tilva-clips content_art ${CMAKE_BINARY_DIR}/art.built.json ${clip_sources}
  COMMENT "Building animation"
  VERBATIM)
add_custom_target(content_animation DEPENDS ${CMAKE_BINARY_DIR}/animation.built)
add_dependencies(content content_animation)

# tilva_packed_content(KIND): packs content/KIND with the command of that name of tilva-pack.
function(tilva_packed_content kind)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TILVA_CONTENT_SOURCES}/${kind}/*)
  set(stamp ${CMAKE_BINARY_DIR}/${kind}.packed)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND tilva-pack ${kind} ${TILVA_CONTENT_SOURCES}/${kind} ${TILVA_CONTENT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} tilva-pack
    COMMENT "Packing ${kind}"
    VERBATIM)
  add_custom_target(content_${kind} DEPENDS ${stamp})
  add_dependencies(content content_${kind})
endfunction()

tilva_packed_content(levels)
tilva_packed_content(tables)
tilva_packed_content(texts)

# The language list's names, in their own scripts, rasterised from the packed texts into pictures beside the art.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/language_names.built
  # Under the sanitizers, fontconfig's live caches look lost, as the tests know.
  COMMAND ${CMAKE_COMMAND} -E env
          "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/leak_suppressions.txt:print_suppressions=0"
          $<TARGET_FILE:tilva-language-names> ${TILVA_CONTENT}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/language_names.built
  DEPENDS tilva-language-names content_texts ${CMAKE_BINARY_DIR}/texts.packed
  COMMENT "Drawing the languages' names"
  VERBATIM)
add_custom_target(content_language_names DEPENDS ${CMAKE_BINARY_DIR}/language_names.built)
add_dependencies(content content_language_names)

# The older engine's levels and drop lists are plain text, packaged as they stand.
file(GLOB legacy_levels CONFIGURE_DEPENDS ${TILVA_CONTENT_SOURCES}/legacy_levels/lv*.txt)
file(GLOB legacy_drops CONFIGURE_DEPENDS ${TILVA_CONTENT_SOURCES}/legacy_levels/Drop_*)
set(copy_drops)
if(legacy_drops)
  set(copy_drops COMMAND ${CMAKE_COMMAND} -E copy ${legacy_drops} ${TILVA_CONTENT}/hguide)
endif()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/legacy_levels.copied
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TILVA_CONTENT}/tilvalegacy ${TILVA_CONTENT}/hguide
  COMMAND ${CMAKE_COMMAND} -E copy ${legacy_levels} ${TILVA_CONTENT}/tilvalegacy
  ${copy_drops}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/legacy_levels.copied
  DEPENDS ${legacy_levels} ${legacy_drops}
  COMMENT "Copying the legacy levels"
  VERBATIM)
add_custom_target(content_legacy_levels DEPENDS ${CMAKE_BINARY_DIR}/legacy_levels.copied)
add_dependencies(content content_legacy_levels)
