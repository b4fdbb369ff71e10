# Fails the web build when the compiled scenes' folder holds a scene the page neither packs into
# its first download nor brings in a later pack: such a scene would ship on the desktop only.
#   cmake -DFOLDER=COMPILED_SCENES "-DKNOWN=NAME|NAME..." -P CheckWebScenes.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" known "${KNOWN}")
file(GLOB compiled RELATIVE ${FOLDER} ${FOLDER}/*.json)
foreach(file ${compiled})
  string(REGEX REPLACE "\\.json$" "" name ${file})
  if(NOT name IN_LIST known)
    message(FATAL_ERROR "The web page does not ship scene ${name} (${FOLDER}/${file}): add it to the first download "
      "or a later pack in apps/web/CMakeLists.txt")
  endif()
endforeach()
