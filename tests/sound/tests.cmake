# SPDX-License-Identifier: GPL-3.0-or-later
# The sound tests: MIDI files, the media command layer on real files, the sound routines and the
# generated music and click. They need SDL_mixer but no Qt, and never a real audio device: the
# dummy driver by default, the disk driver where a test must hear what came out.
if(TARGET corvexis_sound)
  file(GLOB sound_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(corvexis_sound_tests ${sound_test_sources})
  set_target_properties(corvexis_sound_tests PROPERTIES AUTOMOC OFF)
  target_link_libraries(corvexis_sound_tests PRIVATE corvexis_sound corvexis_media corvexis_midi
    GTest::gtest GTest::gtest_main)
  target_include_directories(corvexis_sound_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(corvexis_sound_tests PRIVATE CORVEXIS_TEST_ASSET_DIR="${CORVEXIS_STAGE_DIR}/id")
  add_dependencies(corvexis_sound_tests corvexis_sound_assets)
  gtest_discover_tests(corvexis_sound_tests
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy;CORVEXIS_HOME=")
endif()
