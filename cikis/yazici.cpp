#include "cikis/yazici.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include "cikis/h264_kodlayici.h"
#include "cikis/kodlayici_secimi.h"
#include "ortak/ceviri.h"

namespace cikis {

namespace {

constexpr int kIoTamponu = 1 << 16;
constexpr int64_t kParcaSuresiUs = 1'000'000;

int fd_yaz(void* opak, uint8_t* veri, int uzunluk) {
    const int fd = *static_cast<int*>(opak);
    int kalan = uzunluk;
    while (kalan > 0) {
        ssize_t n = ::write(fd, veri, size_t(kalan));
        if (n < 0) {
            if (errno == EINTR) continue;
            return AVERROR(errno);
        }
        veri += n;
        kalan -= int(n);
    }
    return uzunluk;
}

int64_t fd_ara(void* opak, int64_t konum, int nereden) {
    const int fd = *static_cast<int*>(opak);
    if (nereden == AVSEEK_SIZE) {
        struct stat st {};
        return fstat(fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
    }
    off_t r = ::lseek(fd, off_t(konum), nereden & ~AVSEEK_FORCE);
    return r < 0 ? AVERROR(errno) : int64_t(r);
}

std::string metin(const char* baglam, int r) { return kare::mf::hata_metni(ceviri::t(baglam), r); }

}  // namespace

Sonuc<std::unique_ptr<Yazici>, std::string> yazici_olustur(const std::filesystem::path& yol, bool parcali) {
    if (auto b = kare::mf::baslat(); !b) return hata(b.hata());
    std::unique_ptr<Yazici> y(new Yazici());
    y->yol_ = yol;
    y->fd_ = ::open(yol.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (y->fd_ < 0) {
        if (errno == EEXIST) return hata(std::string(ceviri::t("aynı adlı dosya zaten var")));
        return hata(metin("kayıt dosyası açılamadı", AVERROR(errno)));
    }
    struct stat st {};
    if (fstat(y->fd_, &st) == 0) {
        y->aygit_ = st.st_dev;
        y->dugum_ = st.st_ino;
    }
    int r = avformat_alloc_output_context2(&y->bicim_, nullptr, "mp4", nullptr);
    if (r < 0 || !y->bicim_) return hata(metin("kayıt dosyası açılamadı", r < 0 ? r : AVERROR(ENOMEM)));
    auto* tampon = static_cast<unsigned char*>(av_malloc(kIoTamponu));
    if (tampon) y->io_ = avio_alloc_context(tampon, kIoTamponu, 1, &y->fd_, nullptr, fd_yaz, fd_ara);
    if (!y->io_) {
        av_free(tampon);
        return hata(metin("kayıt dosyası açılamadı", AVERROR(ENOMEM)));
    }
    y->bicim_->pb = y->io_;
    y->bicim_->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (parcali) {
        // The header waits for the first fragment (delay_moov) rather than going out empty: only
        // then are the tracks' start offsets known, so AAC's priming samples get an edit list. With
        // an empty header they cannot, and the muxer shifted every packet after the first by the
        // priming, leaving a 21 ms gap after the first picture that no dropped frame explains.
        av_opt_set(y->bicim_->priv_data, "movflags", "frag_keyframe+delay_moov+default_base_moof", 0);
        // A fragment also ends after a second, not only at a key frame: a recording killed in its
        // first key-frame interval still holds its pictures, and one killed later loses at most a
        // second. Each fragment goes to the file as it is finished.
        av_opt_set_int(y->bicim_->priv_data, "frag_duration", kParcaSuresiUs, 0);
    }
    return y;
}

Yazici::~Yazici() {
    if (!bitti_) vazgec();
}

void Yazici::kapat() {
    for (auto& i : izler_) i.kodlayici.reset();
    if (io_) {
        avio_flush(io_);
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    if (bicim_) {
        bicim_->pb = nullptr;
        avformat_free_context(bicim_);
        bicim_ = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    bitti_ = true;
}

void Yazici::vazgec() {
    yarida_birak();
    struct stat st {};
    // Only the file this writer created: something else put at the path meanwhile stays.
    if (lstat(yol_.c_str(), &st) == 0 && st.st_dev == aygit_ && st.st_ino == dugum_) ::unlink(yol_.c_str());
}

void Yazici::yarida_birak() {
    if (!bitti_) kapat();
}

uint64_t Yazici::yazilan_paket(int iz) const {
    return iz >= 0 && size_t(iz) < izler_.size() ? izler_[size_t(iz)].paket : 0;
}

Sonuc<int, std::string> Yazici::goruntu_izi_ekle(const GoruntuAyari& ayar) {
    AVStream* st = avformat_new_stream(bicim_, nullptr);
    if (!st) return hata(metin("görüntü izi eklenemedi", AVERROR(ENOMEM)));
    // The card's encoder only when a working one is known and the MP4 writers may use it.
    std::optional<kare::mf::Donusturucu> kod;
    auto secim = kodlayici_secimini_oku();
    if (secim && secim->tur == KodlayiciSecimi::Tur::DonanimBilinen && !secim->islemciyle) {
        auto liste = kare::mf::donanim_donusturuculeri(secim->kart);
        if (secim->kodlayici_sirasi < liste.size()) {
            auto aygit = kare::mf::kodlama_aygiti_kur(secim->kart);
            AVBufferRef* a = aygit ? aygit->get() : nullptr;
            auto d = h264_kodlayici_kur(liste[secim->kodlayici_sirasi].kodek, ayar, HizDenetimi::Ortalama,
                                        KodlamaKarti{a, secim->kart});
            if (d) {
                kod.emplace(std::move(d).deger());
                donanim_ = true;
            }
        }
    }
    if (!kod) {
        auto d = h264_kodlayici_kur(islemci_kodlayicisi(), ayar, HizDenetimi::Ortalama, KodlamaKarti{});
        if (!d) return hata(ceviri::t_doldur("bu kayıt ayarı bu makinede desteklenmiyor ({})", {{"", d.hata()}}));
        kod.emplace(std::move(d).deger());
    }
    AVCodecContext* b = kod->baglam();
    int r = avcodec_parameters_from_context(st->codecpar, b);
    if (r < 0) return hata(metin("görüntü izi eklenemedi", r));
    st->time_base = b->time_base;
    st->avg_frame_rate = b->framerate;
    Iz iz;
    iz.kodlayici = std::make_unique<kare::mf::Donusturucu>(std::move(*kod));
    iz.kodlayici_zaman_tabani = b->time_base;
    izler_.push_back(std::move(iz));
    return st->index;
}

Sonuc<int, std::string> Yazici::kopya_izi_ekle(const AVCodecParameters* p) {
    AVStream* st = avformat_new_stream(bicim_, nullptr);
    if (!st) return hata(metin("görüntü izi eklenemedi", AVERROR(ENOMEM)));
    int r = avcodec_parameters_copy(st->codecpar, p);
    if (r < 0) return hata(metin("görüntü izi eklenemedi", r));
    st->codecpar->codec_tag = 0;
    st->time_base = AVRational{1, 1'000'000};
    izler_.push_back(Iz{});
    return st->index;
}

Sonuc<int, std::string> Yazici::ses_izi_ekle() {
    AVStream* st = avformat_new_stream(bicim_, nullptr);
    if (!st) return hata(metin("ses izi eklenemedi", AVERROR(ENOMEM)));
    auto b = kare::mf::donusturucu_bul(kare::mf::Yon::Kodlayici, "aac");
    if (!b) return hata(ceviri::t_doldur("ses izi eklenemedi ({})", {{"", b.hata()}}));
    aac_turu(b->get());
    (*b)->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    auto d = kare::mf::Donusturucu::yeni(std::move(b).deger(), kare::mf::IstenenCikti::Kodlanmis);
    if (auto a = d.baslat(); !a)
        return hata(ceviri::t_doldur("ses kayıt ayarı bu makinede desteklenmiyor ({})", {{"", a.hata()}}));
    int r = avcodec_parameters_from_context(st->codecpar, d.baglam());
    if (r < 0) return hata(metin("ses izi eklenemedi", r));
    st->time_base = AVRational{1, 48000};
    Iz iz;
    iz.kodlayici_zaman_tabani = d.baglam()->time_base;
    iz.kodlayici = std::make_unique<kare::mf::Donusturucu>(std::move(d));
    izler_.push_back(std::move(iz));
    return st->index;
}

Sonuc<void, std::string> Yazici::basla() {
    int r = avformat_write_header(bicim_, nullptr);
    if (r < 0) return hata(metin("kayıt başlamadı", r));
    basladi_ = true;
    return {};
}

Sonuc<void, std::string> Yazici::paket_yaz(int iz, AVPacket* p) {
    if (!basladi_ || bitti_) return hata(std::string(ceviri::t("kayıt kapandı")));
    if (iz < 0 || size_t(iz) >= izler_.size()) return hata(metin("kare yazılamadı", AVERROR(EINVAL)));
    AVStream* st = bicim_->streams[iz];
    AVRational tb = p->time_base.num > 0 ? p->time_base : izler_[size_t(iz)].kodlayici_zaman_tabani;
    av_packet_rescale_ts(p, tb, st->time_base);
    p->time_base = st->time_base;
    p->stream_index = iz;
    int r = av_interleaved_write_frame(bicim_, p);
    if (r < 0) return hata(metin("kare yazılamadı", r));
    ++izler_[size_t(iz)].paket;
    return {};
}

Sonuc<void, std::string> Yazici::ciktilari_yaz(int iz, std::vector<kare::mf::Ornek>& ciktilar) {
    auto& sureler = izler_[size_t(iz)].sureler;
    for (auto& o : ciktilar) {
        if (!o.paket) continue;
        while (!sureler.empty() && sureler.front().first < o.paket->pts) sureler.pop_front();
        if (!sureler.empty() && sureler.front().first == o.paket->pts) {
            if (o.paket->duration <= 0) o.paket->duration = sureler.front().second;
            sureler.pop_front();
        }
        if (auto r = paket_yaz(iz, o.paket.get()); !r) return r;
    }
    return {};
}

Sonuc<void, std::string> Yazici::kare_yaz(int iz, const AVFrame* kare) {
    if (!basladi_ || bitti_) return hata(std::string(ceviri::t("kayıt kapandı")));
    if (iz < 0 || size_t(iz) >= izler_.size() || !izler_[size_t(iz)].kodlayici)
        return hata(metin("kare yazılamadı", AVERROR(EINVAL)));
    if (kare->pkt_duration > 0) izler_[size_t(iz)].sureler.emplace_back(kare->pts, kare->pkt_duration);
    auto c = izler_[size_t(iz)].kodlayici->besle(kare);
    if (!c) {
        // What the encoder gave before failing still belongs in the file.
        (void)ciktilari_yaz(iz, c.hata().ciktilar);
        return hata(ceviri::t_doldur("kare yazılamadı ({})", {{"", c.hata().metin}}));
    }
    return ciktilari_yaz(iz, *c);
}

Sonuc<void, std::string> Yazici::bitir() {
    if (bitti_) return hata(std::string(ceviri::t("kayıt zaten kapandı")));
    std::string ilk;
    if (basladi_) {
        for (size_t i = 0; i < izler_.size(); ++i) {
            if (!izler_[i].kodlayici) continue;
            auto c = izler_[i].kodlayici->bosalt();
            auto& liste = c ? *c : c.hata().ciktilar;
            if (!c && ilk.empty()) ilk = c.hata().metin;
            if (auto w = ciktilari_yaz(int(i), liste); !w && ilk.empty()) ilk = w.hata();
        }
        int r = av_write_trailer(bicim_);
        if (r < 0 && ilk.empty()) ilk = metin("kayıt kapatılamadı", r);
        avio_flush(io_);
        if (io_->error < 0 && ilk.empty()) ilk = metin("kayıt kapatılamadı", io_->error);
        if (::fsync(fd_) != 0 && ilk.empty()) ilk = metin("kayıt kapatılamadı", AVERROR(errno));
    } else if (ilk.empty()) {
        ilk = metin("kayıt kapatılamadı", AVERROR(EINVAL));
    }
    kapat();
    if (!ilk.empty()) return hata(std::move(ilk));
    return {};
}

}  // namespace cikis
