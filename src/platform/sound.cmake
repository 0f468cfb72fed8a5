# The MIDI file reader and writer (standard library only) and the media command layer over
# SDL_mixer, with MIDI played through FluidSynth. Both stay out of corvexis_game, which links
# nothing but the standard library.
add_library(corvexis_midi STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MidiFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MidiWriter.cpp
)
target_include_directories(corvexis_midi PUBLIC ${CMAKE_SOURCE_DIR}/src)
set_target_properties(corvexis_midi PROPERTIES AUTOMOC OFF)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
if(CORVEXIS_UI)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
else()
  pkg_check_modules(SDL2_MIXER QUIET IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(FLUIDSYNTH QUIET IMPORTED_TARGET fluidsynth)
endif()

if(SDL2_MIXER_FOUND AND FLUIDSYNTH_FOUND)
  add_library(corvexis_media STATIC
    ${CMAKE_CURRENT_LIST_DIR}/MediaCommandParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MediaCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioLibraries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MediaDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MidiSynth.cpp
  )
  # Headers only: SDL, SDL_mixer and FluidSynth are opened when sound is first needed.
  target_include_directories(corvexis_media PRIVATE ${SDL2_MIXER_INCLUDE_DIRS} ${FLUIDSYNTH_INCLUDE_DIRS})
  target_compile_options(corvexis_media PRIVATE ${SDL2_MIXER_CFLAGS_OTHER})
  target_link_libraries(corvexis_media PUBLIC corvexis_game corvexis_midi PRIVATE Threads::Threads ${CMAKE_DL_LIBS})
  set_target_properties(corvexis_media PROPERTIES AUTOMOC OFF)
  if(CORVEXIS_UI)
    target_link_libraries(corvexis_ui PUBLIC corvexis_media)
  endif()
endif()
