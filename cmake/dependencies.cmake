# Libraries that are only headers (JSON, MessagePack, CLI11, Beast, ...) are on the system include path.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# The login manager's notices of a suspension.
pkg_check_modules(dbus REQUIRED IMPORTED_TARGET dbus-1)
find_library(CSV_LIBRARY csv REQUIRED)
find_library(LUA_LIBRARY lua5.4 REQUIRED)
find_library(ICU_LIBRARY icuuc REQUIRED)

# One set of flags for every file, so that one precompiled header serves them all.
include_directories(SYSTEM ${sdl_INCLUDE_DIRS} ${dbus_INCLUDE_DIRS})
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
add_compile_definitions(_REENTRANT FMT_SHARED MSGPACK_NO_BOOST)
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
