# Build conventions shared by every folder: warnings, hardening, sanitizers, libraries and tests.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Line tables are enough for sanitizer reports, backtraces and profiles; full debug info made one build
# tree over 5 GB, more than a shared test machine keeps free.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
add_link_options(-pie -Wl,-z,relro -Wl,-z,now -Wl,--as-needed)

if(VAVUDEVI_SANITIZE)
  add_compile_options(-fsanitize=${VAVUDEVI_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${VAVUDEVI_SANITIZE})
  add_compile_definitions(VAVUDEVI_SANITIZE=1)
endif()

# One imported target per system library, found through pkg-config, named dis::<name>.
function(vavudevi_dis_kutuphane ad)
  if(NOT TARGET dis::${ad})
    pkg_check_modules(${ad} REQUIRED IMPORTED_TARGET ${ARGN})
    add_library(dis::${ad} ALIAS PkgConfig::${ad})
  endif()
endfunction()

# A folder's library: every .cpp under the folder except its test/ and sistem-specific excludes.
#   vavudevi_kutuphane(ad KLASORLER a b ... BAGLANTI lib1 lib2 ...)
function(vavudevi_kutuphane ad)
  cmake_parse_arguments(K "" "" "KLASORLER;BAGLANTI;HARIC" ${ARGN})
  if(NOT K_KLASORLER)
    set(K_KLASORLER .)
  endif()
  set(kaynaklar)
  foreach(k ${K_KLASORLER})
    file(GLOB_RECURSE bulunan CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${k}/*.cpp)
    list(APPEND kaynaklar ${bulunan})
  endforeach()
  list(FILTER kaynaklar EXCLUDE REGEX "/test/")
  foreach(h ${K_HARIC})
    list(FILTER kaynaklar EXCLUDE REGEX "${h}")
  endforeach()
  if(kaynaklar)
    add_library(${ad} STATIC ${kaynaklar})
    target_include_directories(${ad} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ad} PUBLIC ${K_BAGLANTI} Threads::Threads)
  else()
    add_library(${ad} INTERFACE)
    target_include_directories(${ad} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ad} INTERFACE ${K_BAGLANTI} Threads::Threads)
  endif()
endfunction()

if(VAVUDEVI_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_custom_target(birim_testleri)
  add_custom_target(stres_testleri)
endif()

# A folder's tests, one executable per label: every .cpp in test/<label>/.
#   unit, peer, stres: each test case is its own ctest entry. stres holds the bounded concurrency
#   stress tests that the ThreadSanitizer tree builds and runs alone.
#   tek_basina: peer tests that judge the program's own pace (frames dropped on few processors);
#   labelled peer, and ctest runs each alone so that other tests do not take its processors.
#   ekran: screen tests through the screen harness (sinama/ekran), headless; each case its own entry.
#   keyring, x11, audio: the executable runs whole inside its environment script (scripts/ortam/).
#   vavudevi_testler(klasor_adi BAGLANTI lib... [STRES_BAGLANTI lib...])
#   STRES_BAGLANTI links the stres executable to less than the folder's library, so that the
#   ThreadSanitizer tree compiles only what its stress tests touch.
function(vavudevi_testler onek)
  if(NOT VAVUDEVI_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "BAGLANTI;STRES_BAGLANTI" ${ARGN})
  foreach(etiket unit peer tek_basina stres ekran keyring x11 audio)
    file(GLOB kaynaklar CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test/${etiket}/*.cpp)
    if(NOT kaynaklar)
      continue()
    endif()
    set(hedef ${onek}_${etiket}_test)
    add_executable(${hedef} ${kaynaklar})
    set(baglanti ${T_BAGLANTI})
    if(etiket STREQUAL "stres" AND T_STRES_BAGLANTI)
      set(baglanti ${T_STRES_BAGLANTI})
    endif()
    if(etiket STREQUAL "ekran")
      list(APPEND baglanti sinama_ekran)
    endif()
    target_link_libraries(${hedef} PRIVATE ${baglanti} sinama_ortak GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${hedef} PRIVATE
      VAVUDEVI_KAYNAK_KOKU="${PROJECT_SOURCE_DIR}"
      VAVUDEVI_TEST_VERISI="${CMAKE_CURRENT_SOURCE_DIR}/test/veri")
    if(etiket STREQUAL "tek_basina")
      gtest_discover_tests(${hedef} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS peer TIMEOUT 600 RUN_SERIAL TRUE)
    elseif(etiket STREQUAL "unit" OR etiket STREQUAL "peer" OR etiket STREQUAL "stres" OR etiket STREQUAL "ekran")
      gtest_discover_tests(${hedef} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${etiket} TIMEOUT 600)
    else()
      add_test(NAME ${hedef} COMMAND ${PROJECT_SOURCE_DIR}/scripts/ortam/${etiket}.sh $<TARGET_FILE:${hedef}>)
      set_tests_properties(${hedef} PROPERTIES LABELS ${etiket} TIMEOUT 900)
    endif()
    if(etiket STREQUAL "unit")
      add_dependencies(birim_testleri ${hedef})
    elseif(etiket STREQUAL "stres")
      add_dependencies(stres_testleri ${hedef})
    endif()
  endforeach()
endfunction()
