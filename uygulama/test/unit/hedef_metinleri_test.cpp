#include "uygulama/src/hat/hedef_metinleri.h"

#include <gtest/gtest.h>

namespace {

struct HataDurumu {
    const char* ad;
    YayinHatasi hata;
    std::string beklenen;
};

TEST(YayinHatasiMetni, HerSatirVeSrtNedeni) {
    const std::string genel_ret = "Sunucu bağlantıyı reddetti (";
    const HataDurumu durumlar[] = {
        {"ad cozulemedi", {YayinHatasi::Io{ag::IoTuru::Bulunamadi}}, "Sunucu adı çözülemedi: adresi kontrol et"},
        {"baglanti reddi", {YayinHatasi::Io{ag::IoTuru::Reddedildi}},
         "Sunucu bağlantıyı kabul etmedi: adresi ve kapıyı kontrol et"},
        {"bloklanirdi", {YayinHatasi::Io{ag::IoTuru::Bekletir}}, "Sunucuya ulaşılamadı: bağlantı zaman aşımına uğradı"},
        {"zaman asimi io", {YayinHatasi::Io{ag::IoTuru::ZamanAsimi}},
         "Sunucuya ulaşılamadı: bağlantı zaman aşımına uğradı"},
        {"kesildi", {YayinHatasi::Io{ag::IoTuru::Kesildi}}, "Ağ bağlantısı kesildi"},
        {"diger io", {YayinHatasi::Io{ag::IoTuru::Diger}}, "Ağ bağlantısı kesildi"},
        {"kapandi", {YayinHatasi::Kapandi{}}, "Sunucu bağlantıyı kapattı"},
        {"el sikisma", {YayinHatasi::ZamanAsimi{0}}, "Sunucu yanıt vermedi"},
        {"connect", {YayinHatasi::ZamanAsimi{1}}, "Sunucu yanıt vermedi"},
        {"createStream", {YayinHatasi::ZamanAsimi{2}}, "Sunucu yanıt vermedi"},
        {"yayin baslangici", {YayinHatasi::ZamanAsimi{3}}, "Sunucu yayını başlatmadı: yayın anahtarını kontrol et"},
        {"BadName", {YayinHatasi::Reddedildi{"NetStream.Publish.BadName"}},
         "Sunucu yayını reddetti: yayın anahtarını kontrol et (NetStream.Publish.BadName)"},
        {"Publish once gelir", {YayinHatasi::Reddedildi{"SRT.Ret.Publish10"}},
         "Sunucu yayını reddetti: yayın anahtarını kontrol et (SRT.Ret.Publish10)"},
        {"baska kod", {YayinHatasi::Reddedildi{"NetConnection.Connect.Rejected"}},
         genel_ret + "NetConnection.Connect.Rejected)"},
        {"srt mesgul 3", {YayinHatasi::Reddedildi{"SRT.Ret.3"}},
         "Sunucu şu an meşgul: biraz sonra yeniden dene (SRT.Ret.3)"},
        {"srt mesgul 5", {YayinHatasi::Reddedildi{"SRT.Ret.5"}},
         "Sunucu şu an meşgul: biraz sonra yeniden dene (SRT.Ret.5)"},
        {"srt mesgul 1503", {YayinHatasi::Reddedildi{"SRT.Ret.1503"}},
         "Sunucu şu an meşgul: biraz sonra yeniden dene (SRT.Ret.1503)"},
        {"srt surum", {YayinHatasi::Reddedildi{"SRT.Ret.8"}}, "Sunucunun SRT sürümü uyumsuz (SRT.Ret.8)"},
        {"srt parola yanlis", {YayinHatasi::Reddedildi{"SRT.Ret.10"}},
         "SRT parolası yanlış: hedef kartından doğru parolayı gir (SRT.Ret.10)"},
        {"tekrarlanan onek", {YayinHatasi::Reddedildi{"SRT.Ret.SRT.Ret.10"}},
         "SRT parolası yanlış: hedef kartından doğru parolayı gir (SRT.Ret.SRT.Ret.10)"},
        {"arti isaretli", {YayinHatasi::Reddedildi{"SRT.Ret.+10"}},
         "SRT parolası yanlış: hedef kartından doğru parolayı gir (SRT.Ret.+10)"},
        {"srt parola uyusmuyor", {YayinHatasi::Reddedildi{"SRT.Ret.11"}},
         "SRT parolası uyuşmuyor: sunucu parola istiyor ya da istemiyor — hedef kartındaki parolayı kontrol et "
         "(SRT.Ret.11)"},
        {"akis kimligi 1400", {YayinHatasi::Reddedildi{"SRT.Ret.1400"}},
         "Sunucu akış kimliğini kabul etmedi: akış kimliğini kontrol et (SRT.Ret.1400)"},
        {"akis kimligi 1401", {YayinHatasi::Reddedildi{"SRT.Ret.1401"}},
         "Sunucu akış kimliğini kabul etmedi: akış kimliğini kontrol et (SRT.Ret.1401)"},
        {"akis kimligi 1403", {YayinHatasi::Reddedildi{"SRT.Ret.1403"}},
         "Sunucu akış kimliğini kabul etmedi: akış kimliğini kontrol et (SRT.Ret.1403)"},
        {"akis yok", {YayinHatasi::Reddedildi{"SRT.Ret.1404"}},
         "Sunucuda bu akış yok: akış kimliğini kontrol et (SRT.Ret.1404)"},
        {"sayi degil", {YayinHatasi::Reddedildi{"SRT.Ret.abc"}}, genel_ret + "SRT.Ret.abc)"},
        {"tabloda yok", {YayinHatasi::Reddedildi{"SRT.Ret.1402"}}, genel_ret + "SRT.Ret.1402)"},
        {"32 bite sigmaz", {YayinHatasi::Reddedildi{"SRT.Ret.4294967296"}}, genel_ret + "SRT.Ret.4294967296)"},
        {"32 bit siniri", {YayinHatasi::Reddedildi{"SRT.Ret.4294967295"}}, genel_ret + "SRT.Ret.4294967295)"},
        {"bos sayi", {YayinHatasi::Reddedildi{"SRT.Ret."}}, genel_ret + "SRT.Ret.)"},
        {"onek basta degil", {YayinHatasi::Reddedildi{"x SRT.Ret.10"}}, genel_ret + "x SRT.Ret.10)"},
        {"anahtar malzemesi", {YayinHatasi::Reddedildi{"SRT.Km.ParolaYanlis"}}, genel_ret + "SRT.Km.ParolaYanlis)"},
        {"beklenmeyen", {YayinHatasi::Beklenmeyen{"chunk boyu gecersiz"}},
         "Sunucu beklenmeyen bir yanıt verdi: adres bir RTMP ya da SRT sunucusu mu?"},
        {"sertifika", {YayinHatasi::Tls{YayinHatasi::TlsTuru::Sertifika}},
         "Sunucunun güvenlik sertifikası doğrulanamadı: anahtar gönderilmedi, adresi kontrol et"},
        {"tls kurulamadi", {YayinHatasi::Tls{YayinHatasi::TlsTuru::Kurulamadi}},
         "Güvenli bağlantı kurulamadı: sunucu RTMPS konuşmuyor olabilir (kapıyı kontrol et)"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(yayin_hatasi_metni(d.hata), d.beklenen) << d.ad;
}

TEST(SinamaSonucuMetni, TurlerVeYavaslikEsigi) {
    struct Durum {
        SinamaSonucu sonuc;
        std::string metin;
        SinamaTuru tur;
    };
    const Durum durumlar[] = {
        {{SinamaSonucu::Sinaniyor{}}, "Sunucu sınanıyor…", SinamaTuru::Suruyor},
        {{SinamaSonucu::Ulasildi{800}},
         "Sunucuya ulaşıldı (800 ms) · yayın anahtarı yayın başlarken denetlenir", SinamaTuru::Ulasildi},
        {{SinamaSonucu::Ulasildi{1500}},
         "Sunucuya ulaşıldı (1500 ms) · yayın anahtarı yayın başlarken denetlenir", SinamaTuru::Ulasildi},
        {{SinamaSonucu::Ulasildi{1501}}, "Sunucuya ulaşıldı ama bağlantı yavaş (1501 ms): ağını kontrol et",
         SinamaTuru::Yavas},
        {{SinamaSonucu::Ulasildi{4294967295u}},
         "Sunucuya ulaşıldı ama bağlantı yavaş (4294967295 ms): ağını kontrol et", SinamaTuru::Yavas},
        {{SinamaSonucu::Hata{"Sunucu yanıt vermedi"}}, "Sunucu yanıt vermedi", SinamaTuru::Basarisiz},
    };
    for (const auto& d : durumlar) {
        SinamaSatiri s = sinama_sonucu_metni(d.sonuc);
        EXPECT_EQ(s.metin, d.metin);
        EXPECT_EQ(s.tur, d.tur) << d.metin;
    }
}

}  // namespace
