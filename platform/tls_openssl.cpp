#include "platform/tls.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace tls {

namespace {

// A socket BIO of our own: OpenSSL's writes with write(2), which raises SIGPIPE on a dropped peer;
// ours sends with MSG_NOSIGNAL so that is an ordinary error.
int bio_yaz(BIO* b, const char* veri, int n) {
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(b)));
    BIO_clear_retry_flags(b);
    ssize_t r = ::send(fd, veri, size_t(n), MSG_NOSIGNAL);
    if (r < 0 && (errno == EAGAIN || errno == EINTR)) BIO_set_retry_write(b);
    return int(r);
}

int bio_oku(BIO* b, char* hedef, int n) {
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(b)));
    BIO_clear_retry_flags(b);
    ssize_t r = ::recv(fd, hedef, size_t(n), 0);
    if (r < 0 && (errno == EAGAIN || errno == EINTR)) BIO_set_retry_read(b);
    return int(r);
}

int bio_yaz_ex(BIO* b, const char* veri, size_t n, size_t* yazilan) {
    int r = bio_yaz(b, veri, int(std::min<size_t>(n, 1 << 30)));
    if (r <= 0) return 0;
    *yazilan = size_t(r);
    return 1;
}

int bio_oku_ex(BIO* b, char* hedef, size_t n, size_t* okunan) {
    int r = bio_oku(b, hedef, int(std::min<size_t>(n, 1 << 30)));
    if (r < 0) return 0;
    *okunan = size_t(r);
    if (r == 0) BIO_set_flags(b, BIO_FLAGS_IN_EOF);
    return r > 0 ? 1 : 0;
}

long bio_denetim(BIO* b, int komut, long, void*) {
    switch (komut) {
        case BIO_CTRL_FLUSH: return 1;
        case BIO_CTRL_EOF: return BIO_test_flags(b, BIO_FLAGS_IN_EOF) ? 1 : 0;
        default: return 0;
    }
}

BIO_METHOD* bio_yontemi() {
    static BIO_METHOD* y = [] {
        BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "vavudevi-soket");
        BIO_meth_set_write_ex(m, bio_yaz_ex);
        BIO_meth_set_read_ex(m, bio_oku_ex);
        BIO_meth_set_ctrl(m, bio_denetim);
        BIO_meth_set_create(m, [](BIO* b) {
            BIO_set_init(b, 1);
            return 1;
        });
        return m;
    }();
    return y;
}

struct CtxSilici {
    void operator()(SSL_CTX* c) const { SSL_CTX_free(c); }
};
struct SslSilici {
    void operator()(SSL* s) const { SSL_free(s); }
};

Hata<TlsHatasi> sertifika() { return hata(TlsHatasi{TlsHatasi::Sertifika}); }
Hata<TlsHatasi> kurulamadi() { return hata(TlsHatasi{TlsHatasi::Kurulamadi}); }

// Every CERTIFICATE section of the PEM text becomes a trust anchor; other sections are skipped.
bool ek_kokleri_ekle(SSL_CTX* ctx, const std::string& pem) {
    BIO* b = BIO_new_mem_buf(pem.data(), int(pem.size()));
    if (!b) return false;
    X509_STORE* depo = SSL_CTX_get_cert_store(ctx);
    bool tamam = true;
    for (;;) {
        char* ad = nullptr;
        char* baslik = nullptr;
        unsigned char* veri = nullptr;
        long boy = 0;
        ERR_clear_error();
        if (PEM_read_bio(b, &ad, &baslik, &veri, &boy) != 1) {
            // The end of the text is "no start line"; anything else is a section we could not read.
            const unsigned long e = ERR_peek_last_error();
            tamam = ERR_GET_LIB(e) == ERR_LIB_PEM && ERR_GET_REASON(e) == PEM_R_NO_START_LINE;
            break;
        }
        if (std::strcmp(ad, "CERTIFICATE") == 0) {
            const unsigned char* p = veri;
            X509* x = d2i_X509(nullptr, &p, boy);
            if (!x || X509_STORE_add_cert(depo, x) != 1) {
                const unsigned long e = ERR_peek_last_error();
                // The same root given twice is no fault.
                if (!(x && ERR_GET_REASON(e) == X509_R_CERT_ALREADY_IN_HASH_TABLE)) tamam = false;
            }
            X509_free(x);
        }
        OPENSSL_free(ad);
        OPENSSL_free(baslik);
        OPENSSL_free(veri);
        if (!tamam) break;
    }
    BIO_free(b);
    ERR_clear_error();
    return tamam;
}

class TlsAkisi final : public ag::BaytAkisi {
public:
    TlsAkisi(std::unique_ptr<ag::TcpSoketi> soket, std::unique_ptr<SSL_CTX, CtxSilici> ctx,
             std::unique_ptr<SSL, SslSilici> ssl)
        : soket_(std::move(soket)), ctx_(std::move(ctx)), ssl_(std::move(ssl)) {}

    Sonuc<size_t, ag::IoTuru> oku(uint8_t* hedef, size_t n) override {
        size_t okunan = 0;
        errno = 0;
        ERR_clear_error();
        if (SSL_read_ex(ssl_.get(), hedef, n, &okunan) == 1) return okunan;
        return hata_turu(SSL_get_error(ssl_.get(), 0), true);
    }

    Sonuc<void, ag::IoTuru> yaz(std::span<const uint8_t> veri) override {
        size_t yazilan = 0;
        while (yazilan < veri.size()) {
            size_t n = 0;
            errno = 0;
            ERR_clear_error();
            if (SSL_write_ex(ssl_.get(), veri.data() + yazilan, veri.size() - yazilan, &n) != 1) {
                const int e = SSL_get_error(ssl_.get(), 0);
                if (e == SSL_ERROR_WANT_WRITE && errno == EINTR) continue;
                auto h = hata_turu(e, false);
                return hata(h.tamam() ? ag::IoTuru::Diger : h.hata());
            }
            yazilan += n;
        }
        return {};
    }

    Sonuc<void, ag::IoTuru> temizle() override { return {}; }

    void duzgun_kapat(std::chrono::milliseconds sure) override {
        SSL_shutdown(ssl_.get());  // close_notify; the peer's answer is read (and dropped) below
        soket_->duzgun_kapat(sure);
    }

private:
    // SSL_ERROR_* sorted into I/O kinds; a clean close_notify or end of stream reads as 0 bytes.
    Sonuc<size_t, ag::IoTuru> hata_turu(int e, bool okuma) {
        switch (e) {
            case SSL_ERROR_ZERO_RETURN: return size_t(0);
            case SSL_ERROR_WANT_READ:
            case SSL_ERROR_WANT_WRITE: return hata(errno == EINTR ? ag::IoTuru::Kesildi : ag::IoTuru::Bekletir);
            case SSL_ERROR_SYSCALL:
                if (errno != 0) return hata(ag::errno_turu(errno));
                // End of stream without close_notify: the peer is gone.
                if (okuma) return size_t(0);
                return hata(ag::IoTuru::Diger);
            default: return hata(ag::IoTuru::Diger);
        }
    }

    std::unique_ptr<ag::TcpSoketi> soket_;
    std::unique_ptr<SSL_CTX, CtxSilici> ctx_;
    std::unique_ptr<SSL, SslSilici> ssl_;
};

}  // namespace

bool dns_adi_mi(const std::string& ad) {
    if (ad.empty() || ad.size() > 253) return false;
    size_t etiket = 0;
    bool harf_var = false;
    for (size_t i = 0; i < ad.size(); ++i) {
        const char c = ad[i];
        if (c == '.') {
            if (etiket == 0 || ad[i - 1] == '-') return false;
            etiket = 0;
            continue;
        }
        const bool harf = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool rakam = c >= '0' && c <= '9';
        if (!harf && !rakam && c != '-' && c != '_') return false;
        if (c == '-' && etiket == 0) return false;
        harf_var |= harf || c == '-' || c == '_';
        if (++etiket > 63) return false;
    }
    // All-numeric names are IPv4 literals (or nothing), never DNS names.
    return etiket > 0 && ad.back() != '-' && harf_var;
}

Sonuc<std::unique_ptr<ag::BaytAkisi>, TlsHatasi> istemci_ac(std::unique_ptr<ag::TcpSoketi> soket,
                                                           const std::string& sunucu,
                                                           const std::optional<std::string>& ek_kok) {
    std::unique_ptr<SSL_CTX, CtxSilici> ctx(SSL_CTX_new(TLS_client_method()));
    if (!ctx) return kurulamadi();
    if (SSL_CTX_set_default_verify_paths(ctx.get()) != 1) return sertifika();
    if (ek_kok && !ek_kokleri_ekle(ctx.get(), *ek_kok)) return sertifika();
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);

    std::string ad = sunucu;
    if (!ad.empty() && ad.back() == '.') ad.pop_back();
    const bool ip = ag::ip_metni_mi(sunucu);
    if (!ip && !dns_adi_mi(ad)) return sertifika();

    std::unique_ptr<SSL, SslSilici> ssl(SSL_new(ctx.get()));
    if (!ssl) return kurulamadi();
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl.get());
    if (ip) {
        if (X509_VERIFY_PARAM_set1_ip_asc(param, sunucu.c_str()) != 1) return sertifika();
    } else {
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        if (X509_VERIFY_PARAM_set1_host(param, ad.c_str(), 0) != 1) return sertifika();
        if (SSL_set_tlsext_host_name(ssl.get(), ad.c_str()) != 1) return kurulamadi();
    }
    BIO* b = BIO_new(bio_yontemi());
    if (!b) return kurulamadi();
    BIO_set_data(b, reinterpret_cast<void*>(intptr_t(soket->tanitici())));
    SSL_set_bio(ssl.get(), b, b);

    errno = 0;
    ERR_clear_error();
    const int r = SSL_connect(ssl.get());
    if (r != 1) {
        const int e = SSL_get_error(ssl.get(), r);
        const int sistem = errno;
        if (SSL_get_verify_result(ssl.get()) != X509_V_OK) return sertifika();
        if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE)
            return hata(TlsHatasi{TlsHatasi::Io, sistem == EINTR ? ag::IoTuru::Kesildi : ag::IoTuru::ZamanAsimi});
        if (e == SSL_ERROR_SYSCALL && sistem != 0) return hata(TlsHatasi{TlsHatasi::Io, ag::errno_turu(sistem)});
        return kurulamadi();
    }
    return std::unique_ptr<ag::BaytAkisi>(new TlsAkisi(std::move(soket), std::move(ctx), std::move(ssl)));
}

}  // namespace tls
