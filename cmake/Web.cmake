# The web build under em++: header-only Debian libraries through a folder of links (never all of
# /usr/include, whose system headers would shadow em++'s own), and flags for a small, fast page.
set(SIDESTEP_WEB_INCLUDE ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${SIDESTEP_WEB_INCLUDE})
foreach(library nlohmann stb)
  if(NOT EXISTS ${SIDESTEP_WEB_INCLUDE}/${library})
    file(CREATE_LINK /usr/include/${library} ${SIDESTEP_WEB_INCLUDE}/${library} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${SIDESTEP_WEB_INCLUDE})
add_compile_options(-Wno-deprecated-experimental-coroutine -fno-exceptions -DJSON_NOEXCEPTION)
