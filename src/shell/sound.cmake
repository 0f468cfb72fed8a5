# The sound routines: command texts sent to the media command layer. No Qt, so they build into a
# library of their own that the windows link. The shell is configured before the platform folder,
# so corvexis_media is linked by name here and resolved once it exists.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_MIXER_FOR_SHELL QUIET SDL2_mixer)
if(CORVEXIS_UI OR SDL2_MIXER_FOR_SHELL_FOUND)
  add_library(corvexis_sound STATIC ${CMAKE_CURRENT_LIST_DIR}/Bas_Sound.cpp)
  target_link_libraries(corvexis_sound PUBLIC corvexis_game corvexis_media)
  set_target_properties(corvexis_sound PROPERTIES AUTOMOC OFF)
  if(CORVEXIS_UI)
    target_link_libraries(corvexis_ui PUBLIC corvexis_sound)
  endif()
endif()
