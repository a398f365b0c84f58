# The readers of the account and match server's replies, the score feed's reply and the picture
# address checks, instrumented once for the targets that fuzz them. Besides the wire code they need
# the common library, the platform layer (case mapping, addresses), libcurl (URL parsing) and
# nlohmann-json.
include_guard(GLOBAL)
vavudevi_dis_kutuphane(curl libcurl)
vavudevi_dis_kutuphane(nlohmann_json nlohmann_json)
add_library(kimlik_okuma STATIC
  ${PROJECT_SOURCE_DIR}/kimlik/json/agac.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/json/kayit.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/sunucu/zarf.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/sunucu/istemci.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/sunucu/yonlendirmeli_getir.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/isci/hesap_kayitlari.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/mac/tel.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/mac/tipler.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/mac/donustur.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/gorsel.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/dis_veri.cpp
  ${PROJECT_SOURCE_DIR}/kimlik/dis_veri_okuma.cpp)
target_include_directories(kimlik_okuma PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kimlik_okuma PUBLIC ortak platform dis::curl dis::nlohmann_json)
target_compile_options(kimlik_okuma PRIVATE ${FUZZ_BAYRAKLARI})
