# The game's two DejaVu Sans faces cut down to the letters its shipped texts use, for the web's
# first download. The letters come from the texts themselves (the translations, the menu, the
# templates, the levels, the cut-scenes and their subtitles) and printable ASCII, in which the
# game writes its numbers and the texts it builds in code; U+FFFD stands in for anything else.
# A text changed or added re-cuts both faces at the next build.
set(SIDESTEP_FONT_FOLDER /usr/share/fonts/truetype/dejavu)
set(SIDESTEP_FONT_STYLES DejaVuSans DejaVuSans-Bold)

# Defines the rule that cuts both faces into FOLDER; FILES_VAR names the cut files, in the order
# of SIDESTEP_FONT_STYLES.
function(sidestep_cut_fonts folder files_var)
  find_program(SIDESTEP_PYFTSUBSET pyftsubset REQUIRED)
  set(data ${PROJECT_SOURCE_DIR}/data)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${data}/translations.csv ${data}/menu/*.json ${data}/templates/*.json
    ${data}/levels/*.level ${data}/scenes/*.json ${data}/subtitles/*.srt)
  set(text_args "")
  foreach(text ${texts})
    list(APPEND text_args --text-file=${text})
  endforeach()
  set(cut "")
  foreach(style ${SIDESTEP_FONT_STYLES})
    set(subset ${folder}/${style}.ttf)
    add_custom_command(OUTPUT ${subset}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${SIDESTEP_PYFTSUBSET} ${SIDESTEP_FONT_FOLDER}/${style}.ttf --unicodes=U+0020-007E,U+FFFD ${text_args}
        --no-hinting --desubroutinize --drop-tables+=FFTM,GSUB,GPOS,GDEF,MATH --output-file=${subset}
      DEPENDS ${SIDESTEP_FONT_FOLDER}/${style}.ttf ${texts}
      COMMENT "Cutting ${style} down to the letters of the game's texts")
    list(APPEND cut ${subset})
  endforeach()
  set(${files_var} ${cut} PARENT_SCOPE)
endfunction()
