#include "yakalama/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <sys/stat.h>

#include <cerrno>
#include <deque>
#include <optional>
#include <system_error>
#include <thread>

#include "kare/donustur.h"
#include "kare/mf.h"
#include "kare/renk_matrisi.h"
#include "kare/stereo_cevirici.h"
#include "ortak/gunluk.h"
#include "ortak/kanal.h"
#include "ortak/metin.h"
#include "yakalama/varlik_adi.h"

namespace yakalama::video {
namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

constexpr const char* kAcilamadi = "dosya açılamadı (desteklenmeyen biçim ya da bozuk dosya)";
constexpr const char* kGoruntuYok = "dosyada görüntü yok (desteklenmeyen biçim ya da bozuk dosya)";
constexpr int64_t kSesOnde = 250'000;  // sound is handed over a quarter second ahead
// Pictures in a row that cannot be made into a frame, before any could, after which a file counts
// as one without a picture: the fault is the file's form (a 1×1 picture, a pixel layout the
// converter refuses), so it repeats on every picture and would keep the screen waiting forever.
constexpr uint64_t kKullanilamayanSiniri = 30;

struct BicimSilici {
    void operator()(AVFormatContext* b) const { avformat_close_input(&b); }
};
struct SwsSilici {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// An opened file: demuxed once, with a small packet queue per stream so that pictures and sound
// can be read separately.
struct AcikVideoDosyasi {
    std::unique_ptr<AVFormatContext, BicimSilici> bicim;
    kare::mf::BaglamTutucu goruntu_cozucu;
    kare::mf::BaglamTutucu ses_cozucu;
    int goruntu_akisi = -1, ses_akisi = -1;
    std::optional<kare::donustur::YenidenOrnekleyici> ornekleyici;  // absent: no usable sound
    std::optional<kare::StereoCevirici> cevirici;  // the sound as 48 kHz stereo; absent: refused
    uint32_t genislik = 0, yukseklik = 0;
    int64_t sure_us = 0;
    double kare_hizi = 30;
    std::deque<kare::mf::PaketTutucu> goruntu_paketleri, ses_paketleri;
    bool dosya_bitti = false;
    bool goruntu_sonu_gonderildi = false, ses_sonu_gonderildi = false;
    std::unique_ptr<SwsContext, SwsSilici> sws;
    // Every picture is the same size: its bytes are reused once the media line has let it go.
    std::shared_ptr<kare::BaytHavuzu> havuz = std::make_shared<kare::BaytHavuzu>();
};

int kesme(void* p) { return static_cast<std::atomic<bool>*>(p)->load() ? 1 : 0; }

Sonuc<std::unique_ptr<AcikVideoDosyasi>, std::string> dosyayi_ac(const std::string& yol, std::atomic<bool>* dur) {
    if (auto b = kare::mf::baslat(); !b) return hata(b.hata());
    // Only regular files: a FIFO, a device or a socket would block the open (or never end).
    struct stat st {};
    if (::stat(yol.c_str(), &st) != 0) return hata(kare::mf::hata_metni(kAcilamadi, AVERROR(errno)));
    if (!S_ISREG(st.st_mode)) return hata(kare::mf::hata_metni(kAcilamadi, AVERROR(EINVAL)));

    auto d = std::make_unique<AcikVideoDosyasi>();
    AVFormatContext* b = avformat_alloc_context();
    if (!b) return hata(kare::mf::hata_metni(kAcilamadi, AVERROR(ENOMEM)));
    b->interrupt_callback.callback = &kesme;
    b->interrupt_callback.opaque = dur;
    int r = avformat_open_input(&b, yol.c_str(), nullptr, nullptr);
    if (r < 0) return hata(kare::mf::hata_metni(kAcilamadi, r));
    d->bicim.reset(b);
    if ((r = avformat_find_stream_info(b, nullptr)) < 0) return hata(kare::mf::hata_metni(kAcilamadi, r));

    const AVCodec* gc = nullptr;
    d->goruntu_akisi = av_find_best_stream(b, AVMEDIA_TYPE_VIDEO, -1, -1, &gc, 0);
    if (d->goruntu_akisi < 0 || !gc) return hata(std::string(kGoruntuYok));
    AVStream* gs = b->streams[d->goruntu_akisi];
    d->goruntu_cozucu.reset(avcodec_alloc_context3(gc));
    if (!d->goruntu_cozucu || avcodec_parameters_to_context(d->goruntu_cozucu.get(), gs->codecpar) < 0 ||
        avcodec_open2(d->goruntu_cozucu.get(), gc, nullptr) < 0)
        return hata(std::string(kGoruntuYok));
    d->genislik = uint32_t(gs->codecpar->width);
    d->yukseklik = uint32_t(gs->codecpar->height);
    if (gs->avg_frame_rate.num > 0 && gs->avg_frame_rate.den > 0) d->kare_hizi = av_q2d(gs->avg_frame_rate);
    if (b->duration > 0) d->sure_us = b->duration;  // AV_TIME_BASE is 1,000,000

    const AVCodec* sc = nullptr;
    d->ses_akisi = av_find_best_stream(b, AVMEDIA_TYPE_AUDIO, -1, d->goruntu_akisi, &sc, 0);
    if (d->ses_akisi >= 0 && sc) {
        d->ses_cozucu.reset(avcodec_alloc_context3(sc));
        if (d->ses_cozucu && avcodec_parameters_to_context(d->ses_cozucu.get(), b->streams[d->ses_akisi]->codecpar) >= 0 &&
            avcodec_open2(d->ses_cozucu.get(), sc, nullptr) >= 0) {
            const int hiz = std::max(1, d->ses_cozucu->sample_rate);
            auto o = kare::donustur::YenidenOrnekleyici::yeni(uint32_t(std::max(1, d->ses_cozucu->ch_layout.nb_channels)),
                                                              uint32_t(hiz));
            if (o) d->ornekleyici = *o;
            // The sound is taken as 48 kHz stereo with a standard downmix and a filtered resampler;
            // the linear resampler, which keeps the first two channels, only serves a layout the
            // converter refuses.
            kare::StereoCevirici c;
            if (o && c.hazirla(d->ses_cozucu->ch_layout, hiz, 48000)) {
                d->cevirici = std::move(c);
            }
        }
    }
    if (!d->ornekleyici) {
        d->ses_akisi = -1;
        d->ses_cozucu.reset();
    }
    return d;
}

// Reads packets until the wanted stream has one queued (or the file ends).
bool paket_getir(AcikVideoDosyasi& d, bool goruntu) {
    auto& kuyruk = goruntu ? d.goruntu_paketleri : d.ses_paketleri;
    while (kuyruk.empty() && !d.dosya_bitti) {
        kare::mf::PaketTutucu p(av_packet_alloc());
        if (!p) return false;
        if (av_read_frame(d.bicim.get(), p.get()) < 0) {
            d.dosya_bitti = true;
            break;
        }
        if (p->stream_index == d.goruntu_akisi)
            d.goruntu_paketleri.push_back(std::move(p));
        else if (p->stream_index == d.ses_akisi)
            d.ses_paketleri.push_back(std::move(p));
    }
    return !kuyruk.empty();
}

// The next decoded frame of one stream; none at its end or on an error.
kare::mf::KareTutucu sonraki_kare(AcikVideoDosyasi& d, bool goruntu) {
    AVCodecContext* c = goruntu ? d.goruntu_cozucu.get() : d.ses_cozucu.get();
    auto& kuyruk = goruntu ? d.goruntu_paketleri : d.ses_paketleri;
    bool& son_gonderildi = goruntu ? d.goruntu_sonu_gonderildi : d.ses_sonu_gonderildi;
    kare::mf::KareTutucu k(av_frame_alloc());
    if (!k) return nullptr;
    for (;;) {
        const int r = avcodec_receive_frame(c, k.get());
        if (r == 0) return k;
        if (r != AVERROR(EAGAIN)) return nullptr;  // end of stream or an error: this stream ends
        if (son_gonderildi) return nullptr;
        if (paket_getir(d, goruntu)) {
            const int g = avcodec_send_packet(c, kuyruk.front().get());
            kuyruk.pop_front();
            if (g < 0 && g != AVERROR(EAGAIN)) return nullptr;
        } else {
            avcodec_send_packet(c, nullptr);  // drain
            son_gonderildi = true;
        }
    }
}

int64_t zaman_us(const AVFrame& k, AVRational tb) {
    const int64_t ts = k.best_effort_timestamp != AV_NOPTS_VALUE ? k.best_effort_timestamp : k.pts;
    if (ts == AV_NOPTS_VALUE) return 0;
    return av_rescale_q(ts, tb, AVRational{1, 1'000'000});
}

// Packed NV12 of even size in BT.709 limited range; none when the picture cannot be converted. The
// file's YUV is recoded from the matrix and range it declares (one that names no matrix: BT.601 for
// JPEG and for standard-definition sizes, BT.709 above); RGB is converted straight into BT.709.
std::shared_ptr<const YakalamaKaresi> nv12_yap(AcikVideoDosyasi& d, const AVFrame& k, uint32_t w, uint32_t h) {
    if (w == 0 || h == 0 || k.width <= 0 || k.height <= 0) return nullptr;
    auto bicim = AVPixelFormat(k.format);
    const AVPixFmtDescriptor* tanim = av_pix_fmt_desc_get(bicim);
    const bool rgb = tanim && (tanim->flags & AV_PIX_FMT_FLAG_RGB);
    const auto varsayilan = d.goruntu_cozucu->codec_id == AV_CODEC_ID_MJPEG
                                ? kare::renk::Matris::Bt601
                                : kare::renk::boyuta_gore(uint32_t(k.width), uint32_t(k.height));
    const auto kodlama = kare::renk::kare_kodlamasi(k, varsayilan);
    switch (bicim) {  // the full-range (yuvj) forms are the limited ones with a full range
        case AV_PIX_FMT_YUVJ420P: bicim = AV_PIX_FMT_YUV420P; break;
        case AV_PIX_FMT_YUVJ422P: bicim = AV_PIX_FMT_YUV422P; break;
        case AV_PIX_FMT_YUVJ444P: bicim = AV_PIX_FMT_YUV444P; break;
        default: break;
    }
    d.sws.reset(sws_getCachedContext(d.sws.release(), k.width, k.height, bicim, int(w), int(h), AV_PIX_FMT_NV12,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!d.sws) return nullptr;
    // YUV keeps its values through the scaling (same range on both sides); RGB becomes BT.709 video range.
    const int* katsayi = sws_getCoefficients(SWS_CS_ITU709);
    const int aralik = kodlama.tam_aralik ? 1 : 0;
    sws_setColorspaceDetails(d.sws.get(), katsayi, aralik, katsayi, rgb ? 0 : aralik, 0, 1 << 16, 1 << 16);
    std::vector<uint8_t> b = d.havuz->al(size_t(w) * h * 3 / 2);
    uint8_t* hedef[4] = {b.data(), b.data() + size_t(w) * h, nullptr, nullptr};
    int adim[4] = {int(w), int(w), 0, 0};
    if (sws_scale(d.sws.get(), k.data, k.linesize, 0, k.height, hedef, adim) != int(h)) return nullptr;
    if (!rgb && !kare::renk::bt709e_cevir(b, w, h, kodlama)) return nullptr;
    return kare_yap(std::move(b), w, h, d.havuz);
}

// Decoded samples as interleaved f32 of the file's own layout.
std::vector<float> araya_al(const AVFrame& k) {
    const int n = k.nb_samples, kanal = std::max(1, k.ch_layout.nb_channels);
    std::vector<float> o(size_t(n) * size_t(kanal));
    auto f = AVSampleFormat(k.format);
    const bool duzlem = av_sample_fmt_is_planar(f);
    for (int c = 0; c < kanal; ++c) {
        for (int i = 0; i < n; ++i) {
            const int p = duzlem ? c : 0;
            const int j = duzlem ? i : i * kanal + c;
            const uint8_t* v = k.extended_data[p];
            float s = 0;
            switch (av_get_packed_sample_fmt(f)) {
                case AV_SAMPLE_FMT_FLT: s = reinterpret_cast<const float*>(v)[j]; break;
                case AV_SAMPLE_FMT_DBL: s = float(reinterpret_cast<const double*>(v)[j]); break;
                case AV_SAMPLE_FMT_S16: s = float(reinterpret_cast<const int16_t*>(v)[j]) / 32768.0f; break;
                case AV_SAMPLE_FMT_S32: s = float(double(reinterpret_cast<const int32_t*>(v)[j]) / 2147483648.0); break;
                case AV_SAMPLE_FMT_U8: s = (float(v[j]) - 128.0f) / 128.0f; break;
                default: break;
            }
            o[size_t(i) * size_t(kanal) + size_t(c)] = s;
        }
    }
    return o;
}

struct Baslangic {
    std::optional<std::string> hata;
    int64_t sure_us = 0;
    uint32_t genislik = 0, yukseklik = 0;
    double kare_hizi = 30;
    bool ses = false;
};

bool hiz_bir(float hiz) { return std::fabs(double(hiz) - 1.0) < 1.1920929e-7; }

// Sleeps until `hedef` after `bas` in slices of at most 20 ms; false when stopped.
bool bekle_kadar(Saat::time_point bas, int64_t hedef_us, const std::atomic<bool>& dur) {
    for (;;) {
        if (dur.load()) return false;
        const auto gecen = std::chrono::duration_cast<std::chrono::microseconds>(Saat::now() - bas).count();
        const int64_t kalan = hedef_us - std::max<int64_t>(0, gecen);
        if (kalan <= 0) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(std::min<int64_t>(kalan, 20'000)));
    }
}

struct Paylasilan {
    std::shared_ptr<KareYuvasi> yuva;
    std::shared_ptr<OynaticiDurumu> durum;
    std::shared_ptr<SesTamponu> ses;
    std::shared_ptr<std::atomic<bool>> dur;
};

void video_govdesi(std::vector<OynatmaParcasi> liste, bool dongu, float hiz, Paylasilan p,
                   kanal::Gonderici<Baslangic> cevap) {
    const double etkin_hiz = std::isfinite(hiz) && hiz > 0 ? double(hiz) : 1.0;
    auto ilk = dosyayi_ac(liste[0].yol, p.dur.get());
    if (!ilk) {
        (void)cevap.gonder(Baslangic{ilk.hata()});
        return;
    }
    std::unique_ptr<AcikVideoDosyasi> d = std::move(*ilk);
    (void)cevap.gonder(Baslangic{std::nullopt, d->sure_us, d->genislik, d->yukseklik, d->kare_hizi,
                                 d->ornekleyici.has_value() && hiz_bir(hiz)});
    cevap = {};

    size_t sira = 0;
    while (!p.dur->load()) {
        const auto bas = Saat::now();
        p.ses->baslangic_isaretle(bas);
        bool ses_acik = d->ornekleyici.has_value() && hiz_bir(hiz);
        const uint32_t w = d->genislik & ~1u, h = d->yukseklik & ~1u;
        const AVRational gtb = d->bicim->streams[d->goruntu_akisi]->time_base;
        const AVRational stb = ses_acik ? d->bicim->streams[d->ses_akisi]->time_base : AVRational{1, 1};
        std::shared_ptr<const YakalamaKaresi> resim;
        int64_t resim_t = 0;
        std::optional<std::vector<float>> ses_blogu;
        int64_t ses_t = 0;
        bool goruntu_bitti = false;
        std::optional<int64_t> taban;
        bool bir_sey_verildi = false;
        bool resim_cikti = false;
        uint64_t kullanilamayan = 0;
        std::string kullanilamayan_bicim;

        while (!p.dur->load()) {
            while (!resim && !goruntu_bitti && !p.dur->load()) {
                auto k = sonraki_kare(*d, true);
                if (!k) {
                    goruntu_bitti = true;
                    break;
                }
                auto r = nv12_yap(*d, *k, w, h);
                if (!r) {
                    p.yuva->bicim_hatasi_say(0);
                    ++kullanilamayan;
                    if (const char* ad = av_get_pix_fmt_name(AVPixelFormat(k->format))) kullanilamayan_bicim = ad;
                    if (!resim_cikti && kullanilamayan >= kKullanilamayanSiniri) goruntu_bitti = true;
                    continue;
                }
                resim = std::move(r);
                resim_cikti = true;
                resim_t = zaman_us(*k, gtb);
            }
            if (goruntu_bitti && !resim_cikti && kullanilamayan > 0) break;
            if (!ses_blogu && ses_acik && !p.dur->load()) {
                auto k = sonraki_kare(*d, false);
                if (!k) {
                    ses_acik = false;
                    if (!resim) break;  // both ended: the file is finished
                } else {
                    ses_t = zaman_us(*k, stb);
                    auto ara = araya_al(*k);
                    if (d->cevirici)
                        ses_blogu = d->cevirici->donustur(ara.data(), size_t(std::max(0, k->nb_samples)), k->ch_layout,
                                                          k->sample_rate > 0 ? k->sample_rate : d->ses_cozucu->sample_rate,
                                                          48000);
                    else
                        ses_blogu = kare::donustur::yeniden_ornekle(*d->ornekleyici, ara.data(), ara.size());
                }
            }
            bool ses_sirada;
            if (resim && ses_blogu) ses_sirada = ses_t - kSesOnde <= resim_t;
            else if (resim) ses_sirada = false;
            else if (ses_blogu) ses_sirada = true;
            else break;  // nothing left
            const int64_t t = ses_sirada ? ses_t - kSesOnde : resim_t;
            if (!taban) taban = ses_sirada ? ses_t : resim_t;
            const int64_t hedef = int64_t(double(std::max<int64_t>(0, t - *taban)) / etkin_hiz);
            if (!bekle_kadar(bas, hedef, *p.dur)) break;
            if (ses_sirada) {
                p.ses->yaz(*ses_blogu, ses_t - *taban);
                ses_blogu.reset();
            } else {
                p.yuva->kare_koy(std::move(resim));
                resim.reset();
                p.durum->teslim.fetch_add(1);
                p.durum->konum_ms.store(uint64_t(std::max<int64_t>(0, resim_t - *taban) / 1000));
            }
            bir_sey_verildi = true;
        }
        if (p.dur->load()) break;
        // Pictures came but none could be shown: the player ends as if the file could not be
        // opened, rather than leave the screen waiting for a frame.
        if (!resim_cikti && kullanilamayan > 0) {
            gunluk::yaz(GunlukSeviyesi::Uyari, "video",
                        "'" + liste[sira].yol + "': " + std::to_string(kullanilamayan) + " karenin hiçbiri gösterilemedi (" +
                            std::to_string(d->genislik) + "×" + std::to_string(d->yukseklik) + ", " +
                            (kullanilamayan_bicim.empty() ? "?" : kullanilamayan_bicim) + "); oynatıcı durdu");
            p.durum->acilamadi = kGoruntuYok;
            p.durum->bitti.store(1);
            break;
        }

        // The next file: the following entry, or the first again when looping.
        if (++sira >= liste.size()) {
            if (!dongu) {
                p.durum->bitti.store(1);
                break;
            }
            sira = 0;
        }
        // A looping file that yields nothing would be reopened at once, forever: pause first.
        if (!bir_sey_verildi && !bekle_kadar(Saat::now(), 1'000'000, *p.dur)) break;
        auto sonraki = dosyayi_ac(liste[sira].yol, p.dur.get());
        if (!sonraki) {
            // A stop while opening is no failure to tell.
            if (!p.dur->load()) p.durum->acilamadi = sonraki.hata();
            p.durum->bitti.store(1);
            break;
        }
        d = std::move(*sonraki);
    }
}

std::string video_hatasi(std::string_view e) { return "video açılamadı: " + std::string(e); }

}  // namespace

VideoOynatici::~VideoOynatici() {
    if (dur) dur->store(true);
    is.katil();
}

Sonuc<std::unique_ptr<VideoOynatici>, std::string> oynaticiyi_baslat(std::vector<OynatmaParcasi> liste, bool dongu,
                                                                     float hiz, std::chrono::milliseconds bekleme) {
    if (liste.empty()) return hata(video_hatasi("oynatılacak parça yok"));
    auto o = std::make_unique<VideoOynatici>();
    o->yuva = std::make_shared<KareYuvasi>();
    o->durum = std::make_shared<OynaticiDurumu>();
    o->ses = std::make_shared<SesTamponu>();
    o->dur = std::make_shared<std::atomic<bool>>(false);
    auto [gonderici, alici] = kanal::sinirsiz<Baslangic>();
    try {
        o->is = is_parcacigi::baslat("video", [liste = std::move(liste), dongu, hiz,
                                               p = Paylasilan{o->yuva, o->durum, o->ses, o->dur},
                                               g = std::move(gonderici)]() mutable {
            video_govdesi(std::move(liste), dongu, hiz, std::move(p), std::move(g));
        });
    } catch (const std::system_error& e) {
        return hata(video_hatasi(e.what()));
    }
    auto c = alici.al(bekleme);
    if (!c) {
        o->dur->store(true);
        if (alici.kapandi()) {
            o->is.katil();
            return hata(video_hatasi("oynatıcı başlamadı"));
        }
        is_parcacigi::sonra_katil(std::move(o->is));  // it holds shared references to all it uses
        return hata(video_hatasi("oynatıcı 10 sn'de başlamadı"));
    }
    if (c->hata) {
        o->is.katil();
        return hata(video_hatasi(*c->hata));
    }
    o->sure_us = c->sure_us;
    o->genislik = c->genislik;
    o->yukseklik = c->yukseklik;
    o->kare_hizi = c->kare_hizi;
    o->ses_var = c->ses;
    return o;
}

Sonuc<std::unique_ptr<VideoOynatici>, std::string> dosyayi_oynat(const std::string& yol, bool dongu) {
    return oynaticiyi_baslat({OynatmaParcasi{yol, 0}}, dongu, 1.0f);
}

Sonuc<AcilanVideo, std::string> videoyu_ac(const std::string& yol, bool dongu) {
    auto o = dosyayi_oynat(yol, dongu);
    if (!o) return hata(o.hata());
    AcilanVideo v;
    auto kok = dosya_koku(yol);
    // File names need not be UTF-8: the name shown and stored is repaired, never raw bytes.
    v.ad = kok && !kok->empty() ? metin::utf8_onar(*kok) : "Video";
    v.yuva = (*o)->yuva;
    v.genislik = (*o)->genislik;
    v.yukseklik = (*o)->yukseklik;
    v.kare_hizi = (*o)->kare_hizi;
    v.oynatici = std::move(*o);
    return v;
}

Sonuc<AcilanVideo, std::string> tekrar_kaynagini_ac(std::vector<OynatmaParcasi> liste, float hiz) {
    auto o = oynaticiyi_baslat(std::move(liste), false, hiz);
    if (!o) return hata(o.hata());
    AcilanVideo v;
    v.ad = "Anlık tekrar";
    v.yuva = (*o)->yuva;
    v.genislik = (*o)->genislik;
    v.yukseklik = (*o)->yukseklik;
    v.kare_hizi = (*o)->kare_hizi;
    v.oynatici = std::move(*o);
    return v;
}

}  // namespace yakalama::video
