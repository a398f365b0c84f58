// The per-source (ISO) files of one recording: each chosen source alone, letterboxed at the
// recording's size, in an MP4 of its own next to the programme file, without sound. At most four
// keys are tried per recording. Owned by the open recording on the "medya-hatti" thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cikis/kaydedici.h"
#include "cikis/turler.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/hat/program_cizimi.h"

namespace hat {

class IsoKayitlari {
public:
    static constexpr size_t kEnCokAnahtar = 4;

    // Files not finished when this goes stay as far as they were written (see ~cikis::Kaydedici).
    IsoKayitlari(std::filesystem::path program_yolu, const cikis::GoruntuAyari& goruntu);

    // One recording tick, after the programme frame was written: files for new keys (while fewer
    // than four were tried), then each file's source drawn alone and written at `gecen_ns` of the
    // recording's clock (a file's own time starts when it was opened).
    void tik(const std::vector<IsoGirisi>& girisler, ProgramCizici& cizici, uint64_t gecen_ns);

    // Finishes every file in order: one with frames is finished (counted when that succeeds), one
    // without any frame is deleted. The number of files finished without error.
    uint32_t bitir();

    // The paths of the files open now, in order of opening.
    std::vector<std::filesystem::path> yollar() const;

private:
    struct IsoKaydi {
        std::unique_ptr<cikis::Kaydedici> kaydedici;
        std::string anahtar;
        uint64_t baslangic_ns = 0;  // the recording's clock when the file was opened
        uint64_t yazilan = 0;
    };

    void yenileri_ac(const std::vector<IsoGirisi>& girisler, uint64_t gecen_ns);

    std::filesystem::path program_yolu_;
    cikis::GoruntuAyari goruntu_;
    std::vector<std::string> denenen_;   // keys tried, never removed while the recording runs
    std::vector<std::string> reddedilen_;  // keys past the limit, logged once each
    std::vector<IsoKaydi> kayitlar_;
};

}  // namespace hat
