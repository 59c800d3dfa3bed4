# The game layers (core/ board/ play/ progress/ store/ rewards/ services/ under src/) and the scenes.
set(S ${PROJECT_SOURCE_DIR}/src)
file(GLOB_RECURSE game_srcs CONFIGURE_DEPENDS ${S}/core/*.cpp ${S}/sound/*.cpp ${S}/board/*.cpp ${S}/play/*.cpp ${S}/progress/*.cpp
     ${S}/store/*.cpp ${S}/rewards/*.cpp ${S}/services/*.cpp)
if(game_srcs)
  add_library(pomelia_game STATIC ${game_srcs})
  target_link_libraries(pomelia_game PUBLIC pomelia_engine pomelia_platform nlohmann_json::nlohmann_json)
  target_include_directories(pomelia_game PUBLIC ${S})
  # The version the menus' version label shows.
  target_compile_definitions(pomelia_game PRIVATE POMELIA_VERSION="${PROJECT_VERSION}")
else()
  add_library(pomelia_game INTERFACE)
  target_link_libraries(pomelia_game INTERFACE pomelia_engine pomelia_platform)
endif()

file(GLOB_RECURSE scene_srcs CONFIGURE_DEPENDS ${S}/scenes/*.cpp)
if(scene_srcs)
  add_library(pomelia_scenes STATIC ${scene_srcs})
  target_link_libraries(pomelia_scenes PUBLIC pomelia_game pomelia_engine pomelia_platform)
else()
  add_library(pomelia_scenes INTERFACE)
  target_link_libraries(pomelia_scenes INTERFACE pomelia_game pomelia_platform)
endif()
