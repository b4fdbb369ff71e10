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
# -Oz over the build type's -Os: a tenth smaller for a few seconds more. Link-time optimisation
# takes another 3% off the program (13 KB gzip, 65 ms of a phone's first visit at 1.6 Mbit/s) for
# a longer final link. No run-time type information: the type registry's std::function objects
# would otherwise carry a type name each, a ninth of the program's download; the game's code asks
# no object for its type. The page runs on one thread, so function-local statics need no guard.
add_compile_options(-Oz -flto -Wno-deprecated-experimental-coroutine -fno-exceptions -fno-rtti
  -fno-threadsafe-statics -DJSON_NOEXCEPTION)
add_link_options(-Oz -flto)
