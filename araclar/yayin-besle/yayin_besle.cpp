// Test feeder: demuxes an MP4 (H.264 + AAC) into the packets the media line pushes to a stream
// output (the avcC first as kind 0, access units from the first key frame on, raw AAC frames,
// times in ms from the presentation times, negatives as 0), paced by those times unless
// --hizsiz, through `yayin_agini_baslat`, and prints every status message of the sender.
//
//   yayin-besle <file.mp4> <address> [--hizsiz] [--duraklat=<ms>:<süre ms>]
//
// --duraklat holds every packet from the first one at or after <ms> back for <süre ms>, so the
// sender sits idle mid-stream.
//
// The stream key comes from VAVUDEVI_SINAMA_ANAHTARI (never printed), an extra trust root from
// the file named by VAVUDEVI_SINAMA_KOK. Exit 0 after an orderly end, 1 on a sender error, 3 on
// a usage error.
extern "C" {
#include <libavformat/avformat.h>
}

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "ortak/saat.h"
#include "yayin/yayin_agi.h"

namespace {

void olaylari_yaz(GondericiTutamaci& t, bool* hata_var) {
    while (auto o = t.olaylar.dene_al()) {
        if (std::holds_alternative<GondericiOlayi::Baglandi>(o->deger)) {
            std::printf("BAGLANDI\n");
        } else {
            *hata_var = true;
            std::printf("HATA %s\n", yayin_hatasi_ozeti(std::get<GondericiOlayi::Hata>(o->deger).hata).c_str());
        }
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "kullanım: yayin-besle <dosya.mp4> <adres> [--hizsiz]\n");
        return 3;
    }
    const std::string dosya = argv[1];
    bool hizsiz = false;
    int64_t durak_ms = -1, durak_sure_ms = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--hizsiz") hizsiz = true;
        else if (a.rfind("--duraklat=", 0) == 0 && a.find(':') != std::string::npos) {
            durak_ms = std::stoll(a.substr(11, a.find(':') - 11));
            durak_sure_ms = std::stoll(a.substr(a.find(':') + 1));
        }
    }
    auto adres = yayin_adresini_coz(argv[2]);
    if (!adres) {
        std::fprintf(stderr, "adres çözülemedi\n");
        return 3;
    }

    AVFormatContext* fc = nullptr;
    if (avformat_open_input(&fc, dosya.c_str(), nullptr, nullptr) < 0 || avformat_find_stream_info(fc, nullptr) < 0) {
        std::fprintf(stderr, "dosya açılamadı: %s\n", dosya.c_str());
        return 3;
    }
    const int v = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int s = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (v < 0 || fc->streams[v]->codecpar->codec_id != AV_CODEC_ID_H264) {
        std::fprintf(stderr, "H.264 görüntü yok\n");
        return 3;
    }
    const AVCodecParameters* vp = fc->streams[v]->codecpar;

    GondericiAyari ayar;
    ayar.adres = *adres;
    if (const char* k = std::getenv("VAVUDEVI_SINAMA_ANAHTARI")) ayar.anahtar = k;
    // SRT passphrase from the environment, never from the command line (process lists show it).
    if (const char* p = std::getenv("VAVUDEVI_SINAMA_PAROLA"); p && *p) ayar.srt_parolasi = p;
    if (const char* kok = std::getenv("VAVUDEVI_SINAMA_KOK")) {
        std::ifstream f(kok, std::ios::binary);
        if (f) ayar.ek_kok = std::string(std::istreambuf_iterator<char>(f), {});
    }
    AkisParametreleri p;
    p.genislik = uint32_t(vp->width);
    p.yukseklik = uint32_t(vp->height);
    const AVRational fr = fc->streams[v]->avg_frame_rate;
    p.kare_hizi = fr.num > 0 && fr.den > 0 ? av_q2d(fr) : 30;
    p.goruntu_bit_hizi = uint32_t(std::max<int64_t>(vp->bit_rate, 0));
    p.ses_var = s >= 0 ? 1 : 0;
    if (s >= 0) {
        const AVCodecParameters* sp = fc->streams[s]->codecpar;
        p.ornekleme_hizi = uint32_t(sp->sample_rate);
        p.kanal_sayisi = uint8_t(sp->ch_layout.nb_channels);
        p.ses_bit_hizi = uint32_t(std::max<int64_t>(sp->bit_rate, 0));
    }

    GondericiTutamaci t = yayin_agini_baslat(ayar, p, kuyruk_kapasitesi(p.kare_hizi));
    bool hata_var = false;
    // The feeder waits for room instead of dropping: a test wants every packet of the file sent.
    auto koy = [&](YayinPaketi paket) {
        if (t.kuyruk.gonder(std::move(paket)).tamam()) t.kuyruktaki_paket->fetch_add(1);
    };
    koy(YayinPaketi{PAKET_AVC_KAYDI, false, 0, std::vector<uint8_t>(vp->extradata, vp->extradata + vp->extradata_size)});

    AVPacket* pk = av_packet_alloc();
    bool anahtar_geldi = false;
    int64_t bas = saat::simdi_us();
    while (av_read_frame(fc, pk) >= 0) {
        olaylari_yaz(t, &hata_var);
        if (pk->stream_index != v && pk->stream_index != s) {
            av_packet_unref(pk);
            continue;
        }
        const int64_t pts = pk->pts == AV_NOPTS_VALUE ? pk->dts : pk->pts;
        const int64_t ms = std::max<int64_t>(0, av_rescale_q(pts, fc->streams[pk->stream_index]->time_base, {1, 1000}));
        YayinPaketi paket;
        paket.ms = uint32_t(ms);
        paket.veri.assign(pk->data, pk->data + pk->size);
        if (pk->stream_index == v) {
            paket.tur = PAKET_ERISIM_BIRIMI;
            paket.anahtar_kare = (pk->flags & AV_PKT_FLAG_KEY) != 0;
            anahtar_geldi |= paket.anahtar_kare;
        } else {
            paket.tur = PAKET_AAC;
        }
        av_packet_unref(pk);
        if (!anahtar_geldi) continue;
        if (durak_ms >= 0 && int64_t(ms) >= durak_ms) {
            const int64_t son = saat::simdi_us() + durak_sure_ms * 1000;
            while (saat::simdi_us() < son && !t.is_parcacigi.bitti()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                olaylari_yaz(t, &hata_var);
            }
            bas += durak_sure_ms * 1000;
            durak_ms = -1;
        }
        if (!hizsiz) {
            const int64_t bekle = bas + ms * 1000 - saat::simdi_us();
            if (bekle > 0) std::this_thread::sleep_for(std::chrono::microseconds(bekle));
        }
        if (t.is_parcacigi.bitti()) break;
        koy(std::move(paket));
    }
    av_packet_free(&pk);
    avformat_close_input(&fc);

    // Closing the queue ends the stream in order (deleteStream) once every packet is sent.
    { auto kapat = std::move(t.kuyruk); }
    t.is_parcacigi.katil();
    olaylari_yaz(t, &hata_var);
    std::printf("BITTI gonderilen_bayt=%llu\n", static_cast<unsigned long long>(t.gonderilen_bayt->load()));
    return hata_var ? 1 : 0;
}
