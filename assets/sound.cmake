# SPDX-License-Identifier: GPL-3.0-or-later
# The music, the click and the trace's warning tones are made at build time by a generator of ours (assets/sound) and written
# straight into the staged id/mid folder. corvexis_assets copies assets/id over the stage folder but
# assets/id has no mid folder, so the generated files are never overwritten.
file(GLOB sound_generator_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sound/*.cpp)
add_executable(corvexis_sound_generator ${sound_generator_sources})
target_link_libraries(corvexis_sound_generator PRIVATE corvexis_midi)
set_target_properties(corvexis_sound_generator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  AUTOMOC OFF)

set(sound_stage_dir ${CORVEXIS_STAGE_DIR}/id/mid)
set(sound_files ${sound_stage_dir}/si-1.mid ${sound_stage_dir}/si-3.mid ${sound_stage_dir}/si-5.wav)
foreach(step RANGE 0 6)
  list(APPEND sound_files ${sound_stage_dir}/tw-${step}.wav)
endforeach()
add_custom_command(OUTPUT ${sound_files}
  COMMAND corvexis_sound_generator ${sound_stage_dir}
  DEPENDS corvexis_sound_generator
  COMMENT "Writing the music, the click and the trace's tones"
  VERBATIM)
add_custom_target(corvexis_sound_assets ALL DEPENDS ${sound_files})
# Everything that needs the staged id folder waits for the sounds too.
add_dependencies(corvexis_assets corvexis_sound_assets)
