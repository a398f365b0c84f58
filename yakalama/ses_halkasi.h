// A ring of float samples with a fixed capacity, for the shared sound buffers and the mixer's delay
// line: appends and drops at either end cost nothing per sample beyond the copy, and nothing is
// allocated once the ring is made (unless `en_az` is asked for more room). Not thread-safe: its
// owner guards it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace yakalama {

class SesHalkasi {
public:
    explicit SesHalkasi(size_t kapasite) : veri_(kapasite) {}

    size_t boyut() const { return boyut_; }
    size_t kapasite() const { return veri_.size(); }
    bool bos() const { return boyut_ == 0; }

    float operator[](size_t i) const { return veri_[yer(i)]; }

    // Makes room for at least `n` samples, keeping the contents (allocates only when growing).
    void en_az(size_t n);

    // Appends at the back; the caller keeps the size within the capacity.
    void sona_ekle(std::span<const float> ornekler);
    void sona_sifir_ekle(size_t n);
    // Inserts zeros at the front.
    void basa_sifir_ekle(size_t n);
    // Drops up to `n` samples from the front.
    void bastan_at(size_t n);
    void temizle() { bas_ = 0; boyut_ = 0; }

    // Copies samples [i, i + hedef.size()) into `hedef`; the range must lie inside the ring.
    void kopyala(size_t i, std::span<float> hedef) const;

private:
    size_t yer(size_t i) const {
        size_t y = bas_ + i;
        return y >= veri_.size() ? y - veri_.size() : y;
    }

    std::vector<float> veri_;
    size_t bas_ = 0;
    size_t boyut_ = 0;
};

}  // namespace yakalama
