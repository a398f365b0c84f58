# The program's compiled-in assets: the logo images, the fonts (fetched by scripts/kur.sh into .onbellek/yazi-tipleri,
# Plex turned from WOFF into TrueType here), their licences and the code points of the texts.
set(VAVUDEVI_YAZI_ONBELLEGI ${PROJECT_SOURCE_DIR}/.onbellek/yazi-tipleri CACHE PATH "the fetched fonts")
find_program(VAVUDEVI_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VAVUDEVI_PYTHON3)
  message(FATAL_ERROR "python3 yok: önce scripts/kur.sh'ı çalıştırın")
endif()
execute_process(COMMAND ${VAVUDEVI_PYTHON3} -c "import fontTools" RESULT_VARIABLE fonttools_yok OUTPUT_QUIET ERROR_QUIET)
if(fonttools_yok)
  message(FATAL_ERROR "python3-fonttools yok: önce scripts/kur.sh'ı çalıştırın")
endif()

set(yazi_dizini ${CMAKE_CURRENT_BINARY_DIR}/yazi-tipleri)
set(gomulecek_yazilar)
foreach(cift "YAZI|IBMPlexSans-Regular.woff" "ORTA|IBMPlexSans-Medium.woff" "KALIN|IBMPlexSans-SemiBold.woff"
              "RAKAM|IBMPlexMono-Medium.woff" "SIMGE|Phosphor.ttf")
  string(REPLACE "|" ";" cift "${cift}")
  list(GET cift 0 ad)
  list(GET cift 1 dosya)
  set(girdi ${VAVUDEVI_YAZI_ONBELLEGI}/${dosya})
  if(NOT EXISTS ${girdi})
    message(FATAL_ERROR "yazı tipi eksik: ${girdi} — scripts/kur.sh'ı çalıştırıp yeniden yapılandırın")
  endif()
  get_filename_component(kok ${dosya} NAME_WE)
  set(cikti ${yazi_dizini}/${kok}.ttf)
  add_custom_command(OUTPUT ${cikti}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${yazi_dizini}
    COMMAND ${VAVUDEVI_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/woff_ttf.py ${girdi} ${cikti}
    DEPENDS ${girdi} ${PROJECT_SOURCE_DIR}/cmake/woff_ttf.py
    COMMENT "yazı tipi TrueType'a çevriliyor: ${dosya}")
  list(APPEND gomulecek_yazilar ${cikti})
  set(yazi_${ad} ${cikti})
endforeach()

set(lisanslar ${yazi_dizini}/lisanslar.txt)
set(lisans_girdileri ${VAVUDEVI_YAZI_ONBELLEGI}/plex-sans-LICENSE.txt ${VAVUDEVI_YAZI_ONBELLEGI}/plex-mono-LICENSE.txt
    ${VAVUDEVI_YAZI_ONBELLEGI}/phosphor-LICENSE.txt)
add_custom_command(OUTPUT ${lisanslar}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${yazi_dizini}
  COMMAND ${CMAKE_COMMAND} -E cat ${lisans_girdileri} > ${lisanslar}
  DEPENDS ${lisans_girdileri}
  COMMENT "yazı tipi lisansları birleştiriliyor")

file(GLOB_RECURSE metin_kaynaklari CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/uygulama/src/*.cpp ${PROJECT_SOURCE_DIR}/uygulama/src/*.h
  ${PROJECT_SOURCE_DIR}/kimlik/*.cpp ${PROJECT_SOURCE_DIR}/kimlik/*.h
  ${PROJECT_SOURCE_DIR}/yakalama/*.cpp ${PROJECT_SOURCE_DIR}/aygit/*.cpp ${PROJECT_SOURCE_DIR}/ortak/*.cpp)
list(FILTER metin_kaynaklari EXCLUDE REGEX "/test/")
list(APPEND metin_kaynaklari ${PROJECT_SOURCE_DIR}/ortak/ceviri/ingilizce.tsv ${PROJECT_SOURCE_DIR}/ortak/ceviri/linux.tsv)
set(kod_noktalari ${CMAKE_CURRENT_BINARY_DIR}/kod_noktalari.cpp)
add_custom_command(OUTPUT ${kod_noktalari}
  COMMAND ${VAVUDEVI_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/kod_noktalari.py ${kod_noktalari} ${metin_kaynaklari}
  DEPENDS ${metin_kaynaklari} ${PROJECT_SOURCE_DIR}/cmake/kod_noktalari.py
  COMMENT "metinlerin kod noktaları toplanıyor")

set(varlik_kaynagi ${CMAKE_CURRENT_SOURCE_DIR}/varliklar/varliklar.cpp)
set_source_files_properties(${varlik_kaynagi} PROPERTIES
  OBJECT_DEPENDS "${gomulecek_yazilar};${lisanslar};${CMAKE_CURRENT_SOURCE_DIR}/varliklar/simge-kucuk.png;${CMAKE_CURRENT_SOURCE_DIR}/varliklar/yazi.png"
  COMPILE_DEFINITIONS "VAVUDEVI_YAZI_YAZI=\"${yazi_YAZI}\";VAVUDEVI_YAZI_ORTA=\"${yazi_ORTA}\";VAVUDEVI_YAZI_KALIN=\"${yazi_KALIN}\";VAVUDEVI_YAZI_RAKAM=\"${yazi_RAKAM}\";VAVUDEVI_YAZI_SIMGE=\"${yazi_SIMGE}\";VAVUDEVI_YAZI_LISANSLARI=\"${lisanslar}\";VAVUDEVI_URUN_SIMGESI=\"${CMAKE_CURRENT_SOURCE_DIR}/varliklar/simge-kucuk.png\";VAVUDEVI_URUN_YAZISI=\"${CMAKE_CURRENT_SOURCE_DIR}/varliklar/yazi.png\"")
add_custom_target(yazi_tipleri DEPENDS ${gomulecek_yazilar} ${lisanslar})
add_library(varliklar STATIC ${varlik_kaynagi} ${kod_noktalari})
add_dependencies(varliklar yazi_tipleri)
target_include_directories(varliklar PUBLIC ${PROJECT_SOURCE_DIR})

# The assembler reads the embedded files itself, out of ccache's sight: their digest joins the
# compile line, and a change to one of them configures again.
set(varlik_girdileri ${CMAKE_CURRENT_SOURCE_DIR}/varliklar/simge-kucuk.png ${CMAKE_CURRENT_SOURCE_DIR}/varliklar/yazi.png
    ${lisans_girdileri} ${PROJECT_SOURCE_DIR}/cmake/woff_ttf.py)
foreach(cift "IBMPlexSans-Regular.woff" "IBMPlexSans-Medium.woff" "IBMPlexSans-SemiBold.woff" "IBMPlexMono-Medium.woff" "Phosphor.ttf")
  list(APPEND varlik_girdileri ${VAVUDEVI_YAZI_ONBELLEGI}/${cift})
endforeach()
set(varlik_ozeti "")
foreach(g ${varlik_girdileri})
  file(SHA256 ${g} h)
  string(APPEND varlik_ozeti ${h})
endforeach()
string(SHA256 varlik_ozeti "${varlik_ozeti}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${varlik_girdileri})
set_property(SOURCE ${varlik_kaynagi} APPEND PROPERTY COMPILE_DEFINITIONS "VAVUDEVI_VARLIK_OZETI=\"${varlik_ozeti}\"")
