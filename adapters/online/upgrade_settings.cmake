# The upgrade server and the public key that upgrade packages must be signed with.
#
# A release build names the maker's key: -DQUINTARO_UPGRADE_PUBLIC_KEY=<64 hex digits>, the
# public half printed by "sign-release keygen"; its secret half never enters the source tree.
# Without it the build makes a key pair of its own in the build folder, so that a developer
# build and its tests can sign packages; such a build trusts nobody else's packages.
set(QUINTARO_UPGRADE_SERVER "https://www.quintaro-games.example" CACHE STRING
  "Web server that publishes upgrade.txt and the upgrade packages")
set(QUINTARO_UPGRADE_PUBLIC_KEY "" CACHE STRING
  "Ed25519 public key (hex) of the upgrade packages; empty: a key pair made for this build")

set(key_dir ${CMAKE_BINARY_DIR}/upgrade-key)
set(settings_source ${CMAKE_CURRENT_BINARY_DIR}/upgrade_build_settings.cpp)
set(make_source ${CMAKE_COMMAND} -DPUBLIC_FILE=${key_dir}/upgrade.public
  -DSERVER=${QUINTARO_UPGRADE_SERVER} -DOUTPUT=${settings_source}
  -P ${CMAKE_CURRENT_SOURCE_DIR}/write_upgrade_settings.cmake)

if(QUINTARO_UPGRADE_PUBLIC_KEY)
  if(NOT QUINTARO_UPGRADE_PUBLIC_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "QUINTARO_UPGRADE_PUBLIC_KEY must be hex")
  endif()
  string(LENGTH "${QUINTARO_UPGRADE_PUBLIC_KEY}" key_length)
  if(NOT key_length EQUAL 64)
    message(FATAL_ERROR "QUINTARO_UPGRADE_PUBLIC_KEY must be 64 hex digits")
  endif()
  file(WRITE ${key_dir}/upgrade.public "${QUINTARO_UPGRADE_PUBLIC_KEY}\n")
  file(REMOVE ${key_dir}/upgrade.secret)
  set_property(GLOBAL PROPERTY QUINTARO_UPGRADE_SECRET_KEY "")
  add_custom_command(OUTPUT ${settings_source}
    COMMAND ${make_source}
    DEPENDS ${key_dir}/upgrade.public ${CMAKE_CURRENT_SOURCE_DIR}/write_upgrade_settings.cmake
    VERBATIM)
else()
  set_property(GLOBAL PROPERTY QUINTARO_UPGRADE_SECRET_KEY ${key_dir}/upgrade.secret)
  add_custom_command(OUTPUT ${key_dir}/upgrade.secret ${key_dir}/upgrade.public
    COMMAND ${CMAKE_COMMAND} -E make_directory ${key_dir}
    COMMAND $<TARGET_FILE:quintaro-sign-release> keygen ${key_dir}/upgrade.secret
      ${key_dir}/upgrade.public
    DEPENDS quintaro-sign-release
    VERBATIM)
  add_custom_command(OUTPUT ${settings_source}
    COMMAND ${make_source}
    DEPENDS ${key_dir}/upgrade.public ${CMAKE_CURRENT_SOURCE_DIR}/write_upgrade_settings.cmake
    VERBATIM)
endif()

add_library(quintaro_upgrade_settings STATIC ${settings_source})
target_include_directories(quintaro_upgrade_settings PRIVATE ${PROJECT_SOURCE_DIR}/core)
target_link_libraries(quintaro_online PUBLIC quintaro_upgrade_settings)
