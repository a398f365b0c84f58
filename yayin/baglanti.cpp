#include "yayin/baglanti.h"

#include "platform/tls.h"

Sonuc<std::unique_ptr<ag::BaytAkisi>, YayinHatasi> rtmp_baglantisi_ac(const YayinAdresi::Rtmp& adres,
                                                                    const std::optional<std::string>& ek_kok,
                                                                    const std::function<bool()>& durdu) {
    const auto durduruldu = [&] { return durdu && durdu(); };
    // Whatever the resolver said, an unresolved RTMP host is "not found".
    auto adresler = ag::coz(adres.sunucu, adres.kapi, ag::Tasima::Tcp);
    if (durduruldu()) return hata(YayinHatasi::io(ag::IoTuru::Kesildi));
    if (!adresler) return hata(YayinHatasi::io(ag::IoTuru::Bulunamadi));
    auto soket = ag::tcp_baglan(*adresler, baglanti::BAGLANMA_SURESI, durdu);
    if (!soket) return hata(YayinHatasi::io(soket.hata()));
    auto& s = *soket;
    if (auto r = s->gecikmesiz(); !r) return hata(YayinHatasi::io(r.hata()));
    if (auto r = s->alma_zaman_asimi(baglanti::OKUMA_SURESI); !r) return hata(YayinHatasi::io(r.hata()));
    if (auto r = s->gonderme_zaman_asimi(baglanti::YAZMA_SURESI); !r) return hata(YayinHatasi::io(r.hata()));
    if (!adres.tls) return std::unique_ptr<ag::BaytAkisi>(std::move(s));
    if (durduruldu()) return hata(YayinHatasi::io(ag::IoTuru::Kesildi));

    ag::TcpSoketi* ham = s.get();
    if (auto r = ham->alma_zaman_asimi(baglanti::BAGLANMA_SURESI); !r) return hata(YayinHatasi::io(r.hata()));
    auto akis = tls::istemci_ac(std::move(s), adres.sunucu, ek_kok);
    if (!akis) {
        switch (akis.hata().tur) {
            case tls::TlsHatasi::Io: return hata(YayinHatasi::io(akis.hata().io));
            case tls::TlsHatasi::Sertifika: return hata(YayinHatasi::tls(YayinHatasi::TlsTuru::Sertifika));
            case tls::TlsHatasi::Kurulamadi: return hata(YayinHatasi::tls(YayinHatasi::TlsTuru::Kurulamadi));
        }
    }
    // The TLS stream owns the socket now; its descriptor is still ours to set.
    if (auto r = ham->alma_zaman_asimi(baglanti::OKUMA_SURESI); !r) return hata(YayinHatasi::io(r.hata()));
    return std::move(akis).deger();
}
