#include "ortak/gunluk.h"

int main() {
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "açıldı · geliştirme derlemesi");
    return 0;
}
