# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the game's pictures with our own generator (assets/pictures), without their words (the game
# draws those, translated, from platform/PictureCaptions), and stages them into the `id`
# folder as PNG content under their .imz names, each also at twice its size as NAME@2x.imz for a
# play area scaled up to fit the screen. Needs Qt, so only with the windows.
if(CORVEXIS_UI)
  file(GLOB picture_generator_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pictures/*.cpp)
  add_executable(corvexis_picture_generator ${picture_generator_sources})
  target_link_libraries(corvexis_picture_generator PRIVATE corvexis_captions Qt6::Gui)
  set_target_properties(corvexis_picture_generator PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

  set(picture_names
    i-01 i-02 i-04 i-05 i-06 i-07 m-09 m-15 m-17 m-16
    m-01 m-10 m-20 m-30 m-40 m-50 m-60 m-s10 m-s20 m-s30 m-s40 m-s50 m-s60
    a-01 a-02 a-03 a-04 a-05 a-06 m-03 m-s03 m-04 m-s04 m-07 m-s07 m-08 m-s08
    m-05 m-06 m-ss06 m-12 m-13 m-14 l-11 l-12 l-13 l-14 l-15 l-s11 l-s12 l-s13 l-s14 l-s15)
  set(picture_outputs)
  foreach(name ${picture_names})
    list(APPEND picture_outputs ${CORVEXIS_STAGE_DIR}/id/${name}.imz ${CORVEXIS_STAGE_DIR}/id/${name}@2x.imz)
  endforeach()

  add_custom_command(
    OUTPUT ${picture_outputs} ${CMAKE_BINARY_DIR}/screenshots/pictures.png
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:corvexis_picture_generator> ${CORVEXIS_STAGE_DIR}/id
            --sheet ${CMAKE_BINARY_DIR}/screenshots/pictures.png
    DEPENDS corvexis_picture_generator
    COMMENT "Drawing the game's pictures"
    VERBATIM)
  add_custom_target(corvexis_pictures ALL DEPENDS ${picture_outputs})
  add_dependencies(corvexis_assets corvexis_pictures)
endif()

# The launcher icon in the desktop's icon theme layout, installed with the game (and built into
# the game as its windows' icon, app/CMakeLists.txt).
if(CORVEXIS_UI)
  set(CORVEXIS_ICON_THEME_DIR ${CMAKE_BINARY_DIR}/icons/hicolor CACHE INTERNAL "")
  set(CORVEXIS_ICON_SIDES 16 24 32 48 64 128 256 512 CACHE INTERNAL "")
  set(icon_outputs)
  foreach(side ${CORVEXIS_ICON_SIDES})
    list(APPEND icon_outputs ${CORVEXIS_ICON_THEME_DIR}/${side}x${side}/apps/${CORVEXIS_APP_ID}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${icon_outputs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:corvexis_picture_generator> --icons ${CORVEXIS_ICON_THEME_DIR} ${CORVEXIS_APP_ID}
    DEPENDS corvexis_picture_generator
    COMMENT "Drawing the launcher icon"
    VERBATIM)
  add_custom_target(corvexis_icons ALL DEPENDS ${icon_outputs})
  install(DIRECTORY ${CORVEXIS_ICON_THEME_DIR} DESTINATION share/icons)
endif()
