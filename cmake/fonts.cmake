# Fonts for the build's assets: DejaVu (Latin, Vietnamese) and Noto Sans Thai copied from the
# installed packages, and Noto Sans CJK cut down with hb-subset to what the game shows: the common
# kana, kanji and hangul of src/platform/sdl/fonts/cjk_chars.txt plus every character our sources
# and string tables hold. Defines the target aq_fonts.
#
# The same file runs in script mode (cmake -P) to gather the string-table text in one file.
if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${AQ_FONT_TEXT_LIST}" inputs)
  file(WRITE "${AQ_FONT_TEXT_OUT}" "")
  foreach(f ${inputs})
    file(READ "${f}" text)
    file(APPEND "${AQ_FONT_TEXT_OUT}" "${text}\n")
  endforeach()
  return()
endif()

if(NOT DEFINED AQ_ASSET_DIR)
  set(AQ_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
endif()
set(AQ_FONT_DIR ${AQ_ASSET_DIR}/fonts)

# Where the game's texts live; only their non-ASCII characters matter to the subset.
if(NOT DEFINED AQ_FONT_TEXT_GLOBS)
  set(AQ_FONT_TEXT_GLOBS
    ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
    ${CMAKE_SOURCE_DIR}/src/*.txt ${CMAKE_SOURCE_DIR}/src/*.tsv ${CMAKE_SOURCE_DIR}/src/*.csv
    ${CMAKE_SOURCE_DIR}/src/*.json ${CMAKE_SOURCE_DIR}/data/*)
endif()

set(AQ_FONT_SEARCH /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/noto /usr/share/fonts/opentype/noto)
find_file(AQ_FONT_DEJAVU DejaVuSans.ttf PATHS ${AQ_FONT_SEARCH} NO_DEFAULT_PATH)
find_file(AQ_FONT_DEJAVU_BOLD DejaVuSans-Bold.ttf PATHS ${AQ_FONT_SEARCH} NO_DEFAULT_PATH)
find_file(AQ_FONT_THAI NotoSansThai-Regular.ttf PATHS ${AQ_FONT_SEARCH} NO_DEFAULT_PATH)
find_file(AQ_FONT_CJK NotoSansCJK-Regular.ttc PATHS ${AQ_FONT_SEARCH} NO_DEFAULT_PATH)
find_program(AQ_HB_SUBSET hb-subset)

set(AQ_LATIN_RANGES "--unicodes=U+0020-007E,U+00A0-024F,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+FFFD")
set(AQ_FONT_OUTPUTS)
foreach(src AQ_FONT_DEJAVU AQ_FONT_DEJAVU_BOLD AQ_FONT_THAI)
  if(${src})
    get_filename_component(name ${${src}} NAME)
    if(AQ_HB_SUBSET AND src MATCHES "DEJAVU")
      # Latin, Vietnamese, punctuation and the symbols labels use; a quarter of the full font.
      # Typed text outside these ranges falls back to the system font at run time.
      add_custom_command(
        OUTPUT ${AQ_FONT_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${AQ_FONT_DIR}
        COMMAND ${AQ_HB_SUBSET} --no-hinting ${AQ_LATIN_RANGES} --output-file=${AQ_FONT_DIR}/${name} ${${src}}
        DEPENDS ${${src}}
        COMMENT "Subsetting font ${name}"
        VERBATIM)
    else()
      add_custom_command(
        OUTPUT ${AQ_FONT_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${AQ_FONT_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${${src}} ${AQ_FONT_DIR}/${name}
        DEPENDS ${${src}}
        COMMENT "Copying font ${name}"
        VERBATIM)
    endif()
    list(APPEND AQ_FONT_OUTPUTS ${AQ_FONT_DIR}/${name})
  else()
    message(WARNING "fonts: ${src} not found (install fonts-dejavu-core / fonts-noto-core); text falls back at run time")
  endif()
endforeach()

set(AQ_CJK_CHARS ${CMAKE_SOURCE_DIR}/src/platform/sdl/fonts/cjk_chars.txt)
if(AQ_FONT_CJK AND AQ_HB_SUBSET AND EXISTS ${AQ_CJK_CHARS})
  file(GLOB_RECURSE text_files CONFIGURE_DEPENDS ${AQ_FONT_TEXT_GLOBS})
  list(FILTER text_files EXCLUDE REGEX "cjk_chars\\.txt$")
  list(SORT text_files)
  set(text_list ${CMAKE_BINARY_DIR}/fonts/text_files.txt)
  set(text_out ${CMAKE_BINARY_DIR}/fonts/game_text.txt)
  string(REPLACE ";" "\n" text_lines "${text_files}")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
  file(CONFIGURE OUTPUT ${text_list} CONTENT "${text_lines}\n")
  add_custom_command(
    OUTPUT ${text_out}
    COMMAND ${CMAKE_COMMAND} -DAQ_FONT_TEXT_LIST=${text_list} -DAQ_FONT_TEXT_OUT=${text_out}
            -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${text_files} ${text_list} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Gathering the game's texts for the CJK font subset"
    VERBATIM)
  # Face 0 of the collection is the Japanese design; it carries hangul too, so one file serves ja and ko.
  add_custom_command(
    OUTPUT ${AQ_FONT_DIR}/NotoSansCJK-Subset.otf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${AQ_FONT_DIR}
    COMMAND ${AQ_HB_SUBSET} --face-index=0 --no-hinting --unicodes-file=${AQ_CJK_CHARS} --text-file=${text_out}
            --output-file=${AQ_FONT_DIR}/NotoSansCJK-Subset.otf ${AQ_FONT_CJK}
    DEPENDS ${AQ_CJK_CHARS} ${text_out} ${AQ_FONT_CJK}
    COMMENT "Subsetting Noto Sans CJK for the game's texts"
    VERBATIM)
  list(APPEND AQ_FONT_OUTPUTS ${AQ_FONT_DIR}/NotoSansCJK-Subset.otf)
else()
  message(WARNING "fonts: no CJK subset (needs fonts-noto-cjk and hb-subset from libharfbuzz-bin); "
                  "CJK text uses the system font at run time")
endif()

add_custom_target(aq_fonts DEPENDS ${AQ_FONT_OUTPUTS})
if(TARGET aq_assets)
  add_dependencies(aq_assets aq_fonts)
else()
  list(APPEND AQ_ASSET_TARGETS aq_fonts)
endif()
