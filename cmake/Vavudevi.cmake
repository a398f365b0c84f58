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
  # AddressSanitizer finds the same faults at -O1, its own recommended level, and its tree (the
  # whole product again, which the unit tests link) compiles about a fifth faster than at -O2.
  if(VAVUDEVI_SANITIZE MATCHES "address")
    add_compile_options(-O1)
  endif()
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

# A target whose definitions carry absolute folders (the source root, the test data, the program):
# ccache skips its direct mode there, which hashes the command line with those paths, for the
# preprocessor mode, which hashes the preprocessed source instead, where only a file that uses one
# shows its value. A clone in another folder then hits for every other file.
function(vavudevi_yollu_tanimlar hedef)
  if(CCACHE)
    set_property(TARGET ${hedef} PROPERTY CXX_COMPILER_LAUNCHER env CCACHE_NODIRECT=1 ${VAVUDEVI_CCACHE})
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
#   ekran: screen tests through the screen harness (sinama/ekran), headless; each case its own entry.
#   keyring, x11, audio: each case its own entry, run inside its environment script (scripts/ortam/).
#   vavudevi_testler(klasor_adi BAGLANTI lib... [STRES_BAGLANTI lib...])
#   STRES_BAGLANTI links the stres executable to less than the folder's library, so that the
#   ThreadSanitizer tree compiles only what its stress tests touch.
function(vavudevi_testler onek)
  if(NOT VAVUDEVI_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "BAGLANTI;STRES_BAGLANTI" ${ARGN})
  foreach(etiket unit peer stres ekran keyring x11 audio)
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
    vavudevi_yollu_tanimlar(${hedef})
    if(etiket STREQUAL "keyring" OR etiket STREQUAL "x11" OR etiket STREQUAL "audio")
      # Each case runs inside its own environment (its own X server, D-Bus session or sound server),
      # so ctest -j spreads the cases of one program as it does the others'.
      set_property(TARGET ${hedef} PROPERTY CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/ortam/${etiket}.sh)
    endif()
    # A case whose suite name ends in "TekBasina" judges timing that a loaded machine would spoil
    # (pacing, dropped frames on few processors): ctest runs it with nothing beside it.
    gtest_discover_tests(${hedef} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-*TekBasina.*"
      PROPERTIES LABELS ${etiket} TIMEOUT 600)
    gtest_discover_tests(${hedef} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "*TekBasina.*"
      PROPERTIES LABELS ${etiket} TIMEOUT 600 RUN_SERIAL TRUE)
    if(etiket STREQUAL "unit")
      add_dependencies(birim_testleri ${hedef})
    elseif(etiket STREQUAL "stres")
      add_dependencies(stres_testleri ${hedef})
    endif()
  endforeach()
endfunction()
