# Copies the cut-scenes' videos (FROM/*.webm) into the web page's folder TO. Without them the page
# still plays: a cut-scene logs its missing video once and runs on its subtitles.
file(GLOB videos ${FROM}/*.webm)
if(NOT videos)
  message(WARNING "No cut-scene videos in ${FROM}: build the desktop tree first (cmake --build build/release)")
  return()
endif()
file(MAKE_DIRECTORY ${TO})
file(COPY ${videos} DESTINATION ${TO})
