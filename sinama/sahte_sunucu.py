#!/usr/bin/env python3
"""A stand-in for the maker's account and match server, for tests only (127.0.0.1, plain HTTP; tests
put stunnel in front of it for HTTPS).

Every reply is the server's envelope: {"success": true, "data": ...} or {"success": false,
"code": ..., "error": {"code", "message"}}. Accounts, identities, the terms digest, matches,
consoles and boards come from --durum; the rest follows what the program relies on: a refresh
rotates both tokens, an unknown or expired access token is 401 TOKEN_EXPIRED, registration with an
old terms digest is TERMS_VERSION_STALE, a deleted account waits for its final date and can be
restored, partner link codes, clientEventId deduplication (DUPLICATE_LIVE_EVENT), 404 for deleting
what is gone and 409 for a repeated deletion or a clock command already in effect.

  --port P          port on 127.0.0.1
  --gunluk FILE     one JSON line per request: time, method, path and query, lower-case headers,
                    body; a line {"yanitlandi": ...} follows each delayed reply once it is sent
  --durum FILE      the starting state (JSON)

POST /__sahte/kural puts a rule first: {"yontem", "yol", "durum", "govde" (text, or any JSON which
is written compactly), "govde_hex" (raw bytes), "basliklar", "gecikme" (seconds), "kapat" (close without a reply), "isle_ve_kapat" (carry the call out, then close without a reply), "sayi"
(how many requests it answers; none: all), "boyut" (pad the body with blanks to this many bytes),
"kes" (send the head, which announces the whole body, and only this many bytes of the body, then
close), "yarim_bas" (send the status line alone, then close), "kes_bekle" (with "kes" or
"yarim_bas": seconds to wait at the cut before closing)}.
POST /__sahte/sifirla clears the rules; GET /__sahte/kayitlar lists the goals, cards and substitutions
written.
"""

import argparse
import datetime
import hashlib
import json
import secrets
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit, parse_qs

KILIT = threading.Lock()
GUNLUK_KILIDI = threading.Lock()


class Durum:
    def __init__(self, veri):
        self.hesaplar = {}  # id -> account
        for h in veri.get("hesaplar", []):
            h = dict(h)
            h.setdefault("displayName", None)
            h.setdefault("emailVerified", False)
            self.hesaplar[h["id"]] = h
        self.kimlikler = {k: list(v) for k, v in veri.get("kimlikler", {}).items()}
        self.kosul_ozeti = veri.get("kosul_ozeti", hashlib.sha256(b"kosullar").hexdigest())
        self.baglama_kodlari = dict(veri.get("baglama_kodlari", {}))
        self.maclar = veri.get("maclar", {})
        self.konsollar = veri.get("konsollar", {})
        self.tablolar = veri.get("tablolar", {})
        self.ek_sure_gun = veri.get("ek_sure_gun", 14)
        self.erisim_suresi = veri.get("erisim_suresi", 900)
        self.erisim = {}    # access token -> (account id, expiry)
        self.yenileme = {}  # refresh token -> account id
        for y, hid in veri.get("yenileme_belirtecleri", {}).items():
            self.yenileme[y] = hid
        for e, hid in veri.get("erisim_belirtecleri", {}).items():
            self.erisim[e] = (hid, time.time() + self.erisim_suresi)
        self.olay_kimlikleri = set()
        self.kayitlar = {}   # id -> {"tur", "mac"}; written goals, cards, substitutions
        self.silinenler = set()
        self.saatler = {}    # match id -> {"basladi", "duraklatildi", "devre"}
        self.sayac = 0

    def yeni_kimlik(self, onek):
        self.sayac += 1
        return "%s-%d" % (onek, self.sayac)

    def oturum_ac(self, hid):
        e = "erisim-" + secrets.token_hex(16)
        y = "yenileme-" + secrets.token_hex(16)
        self.erisim[e] = (hid, time.time() + self.erisim_suresi)
        self.yenileme[y] = hid
        h = self.hesaplar[hid]
        return {"accessToken": e, "refreshToken": y,
                "account": {"id": h["id"], "email": h["email"], "displayName": h["displayName"],
                            "emailVerified": h["emailVerified"]}}

    def oturumlari_kapat(self, hid):
        self.erisim = {k: v for k, v in self.erisim.items() if v[0] != hid}
        self.yenileme = {k: v for k, v in self.yenileme.items() if v != hid}

    def eposta_ile(self, eposta):
        for h in self.hesaplar.values():
            if h["email"].lower() == (eposta or "").lower():
                return h
        return None


def basari(veri=None, veri_var=True):
    g = {"success": True}
    if veri_var:
        g["data"] = veri
    return g


def ret(kod, mesaj, ek=None):
    hata = {"code": kod, "message": mesaj}
    if ek is not None:
        hata["data"] = ek
    return {"success": False, "code": kod, "error": hata}


class Yanit(Exception):
    def __init__(self, durum, govde):
        super().__init__(durum)
        self.durum = durum
        self.govde = govde


class Sunucu(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class Isleyici(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "sahte-sunucu"
    sys_version = ""

    def log_message(self, *a):
        pass

    def do_GET(self):
        self.isle()

    def do_POST(self):
        self.isle()

    def do_PATCH(self):
        self.isle()

    def do_DELETE(self):
        self.isle()

    def do_PUT(self):
        self.isle()

    def do_CONNECT(self):
        # Used as a proxy by a test: the tunnel request is logged and refused.
        self.gunluge_yaz({"zaman": time.time(), "yontem": "CONNECT", "yol": self.path,
                          "basliklar": {k.lower(): v for k, v in self.headers.items()}, "govde": ""})
        self.close_connection = True
        self.gonder(403, ret("NO_TUNNEL", "Bu sunucu tünel açmaz."))

    def govdeyi_oku(self):
        n = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(n) if n > 0 else b""

    def gunluge_yaz(self, satir):
        if not self.server.gunluk:
            return
        with GUNLUK_KILIDI:
            with open(self.server.gunluk, "a", encoding="utf-8") as f:
                f.write(json.dumps(satir, ensure_ascii=False) + "\n")

    def gonder(self, durum, govde, basliklar=None, boyut=None, kes=None, kes_bekle=None):
        if isinstance(govde, (dict, list)):
            govde = json.dumps(govde, ensure_ascii=False, separators=(",", ":"))
        veri = govde.encode("utf-8") if isinstance(govde, str) else govde
        if boyut is not None and len(veri) < boyut:
            veri += b" " * (boyut - len(veri))
        self.send_response(durum)
        ozel = {k.lower() for k in (basliklar or {})}
        for k, v in (basliklar or {}).items():
            self.send_header(k, v)
        if "content-type" not in ozel:
            self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(veri)))
        self.end_headers()
        if kes is not None:
            self.wfile.write(veri[:int(kes)])
            self.wfile.flush()
            if kes_bekle:
                time.sleep(float(kes_bekle))
            self.kapat()
            return
        self.wfile.write(veri)
        self.wfile.flush()

    def kapat(self):
        self.close_connection = True
        try:
            self.connection.shutdown(2)
        except OSError:
            pass  # the client has gone already

    def isle(self):
        govde = self.govdeyi_oku()
        parca = urlsplit(self.path)
        yol = parca.path
        if yol.startswith("/__sahte/"):
            return self.yonet(yol, govde)
        self.gunluge_yaz({
            "zaman": time.time(),
            "yontem": self.command,
            "yol": self.path,
            "basliklar": {k.lower(): v for k, v in self.headers.items()},
            "govde": govde.decode("utf-8", "replace"),
        })
        kural = self.kural_bul(yol, self.path)
        if kural is not None and kural.get("isle_ve_kapat"):
            # The call takes effect, but its answer is lost with the connection.
            try:
                with KILIT:
                    self.yonlendir(yol, parse_qs(parca.query), govde)
            except Yanit:
                pass
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if kural is not None:
            if kural.get("gecikme"):
                time.sleep(float(kural["gecikme"]))
            if kural.get("kapat"):
                self.kapat()
                return
            if kural.get("yarim_bas"):
                self.wfile.write(("HTTP/1.1 %d Tamam\r\n" % int(kural.get("durum", 200))).encode())
                self.wfile.flush()
                if kural.get("kes_bekle"):
                    time.sleep(float(kural["kes_bekle"]))
                self.kapat()
                return
            g = bytes.fromhex(kural["govde_hex"]) if "govde_hex" in kural else kural.get("govde", "")
            try:
                self.gonder(int(kural.get("durum", 200)), g, kural.get("basliklar"), kural.get("boyut"),
                            kural.get("kes"), kural.get("kes_bekle"))
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True
                return
            if kural.get("gecikme"):
                self.gunluge_yaz({"yanitlandi": self.path, "zaman": time.time()})
            return
        try:
            with KILIT:
                durum, cevap = self.yonlendir(yol, parse_qs(parca.query), govde)
        except Yanit as y:
            durum, cevap = y.durum, y.govde
        self.gonder(durum, cevap)

    def kural_bul(self, yol, tam):
        with KILIT:
            for k in self.server.kurallar:
                if k.get("yontem") and k["yontem"] != self.command:
                    continue
                if k.get("yol") and k["yol"] != (tam if "?" in k["yol"] else yol):
                    continue
                if k.get("sayi") is not None:
                    if k["sayi"] <= 0:
                        continue
                    k["sayi"] -= 1
                return k
        return None

    def yonet(self, yol, govde):
        if yol == "/__sahte/kural":
            k = json.loads(govde or b"{}")
            if not isinstance(k.get("govde", ""), str):
                k["govde"] = json.dumps(k["govde"], ensure_ascii=False, separators=(",", ":"))
            with KILIT:
                self.server.kurallar.insert(0, k)
            return self.gonder(200, basari(None))
        if yol == "/__sahte/kayitlar":
            with KILIT:
                return self.gonder(200, basari(self.server.durum.kayitlar))
        if yol == "/__sahte/sifirla":
            with KILIT:
                self.server.kurallar.clear()
            return self.gonder(200, basari(None))
        return self.gonder(404, ret("NOT_FOUND", "yok"))

    # --- the API ---------------------------------------------------------------------------

    def json_govde(self, govde):
        try:
            v = json.loads(govde or b"null")
        except ValueError:
            raise Yanit(400, ret("INVALID_JSON", "Gövde JSON değil."))
        if not isinstance(v, dict):
            raise Yanit(400, ret("INVALID_JSON", "Gövde bir nesne olmalı."))
        return v

    def hesap(self):
        d = self.server.durum
        a = self.headers.get("Authorization") or ""
        if not a.startswith("Bearer "):
            raise Yanit(401, ret("TOKEN_MISSING", "Oturum gerekli."))
        e = d.erisim.get(a[len("Bearer "):])
        if e is None or e[1] < time.time():
            raise Yanit(401, ret("TOKEN_EXPIRED", "Oturumun süresi doldu."))
        h = d.hesaplar.get(e[0])
        if h is None or h.get("silinme"):
            raise Yanit(401, ret("DESKTOP_ACCOUNT_INACTIVE", "Hesap kapalı."))
        return h

    def yonlendir(self, yol, sorgu, govde):
        d = self.server.durum
        y = yol[3:] if yol.startswith("/v1") else None
        if y is None:
            return 404, ret("NOT_FOUND", "Böyle bir yol yok.")
        m = self.command

        if m == "GET" and y == "/yasal/surumler":
            oz = {"terms": {"ozet": d.kosul_ozeti}}
            return 200, basari({"tr": oz, "en": oz})

        if m == "POST" and y == "/auth/register":
            b = self.json_govde(govde)
            if b.get("termsVersion") != d.kosul_ozeti:
                return 409, ret("TERMS_VERSION_STALE", "Koşulların yeni bir sürümü var.")
            if d.eposta_ile(b.get("email")):
                return 409, ret("EMAIL_TAKEN", "Bu e-posta ile bir hesap var.")
            hid = d.yeni_kimlik("hesap")
            d.hesaplar[hid] = {"id": hid, "email": b.get("email", ""), "password": b.get("password", ""),
                               "displayName": b.get("displayName"), "emailVerified": False}
            return 201, basari(d.oturum_ac(hid))

        if m == "POST" and y == "/auth/login":
            b = self.json_govde(govde)
            h = d.eposta_ile(b.get("email"))
            if h is None or h.get("password") != b.get("password"):
                return 401, ret("DESKTOP_LOGIN_FAILED", "Giriş yapılamadı.")
            if h.get("silinme"):
                return 403, ret("DESKTOP_ACCOUNT_PENDING_DELETION", "Hesap silinmeyi bekliyor.",
                                {"deletionDueAt": h["silinme"]})
            return 200, basari(d.oturum_ac(h["id"]))

        if m == "POST" and y == "/auth/refresh":
            b = self.json_govde(govde)
            hid = d.yenileme.pop(b.get("refreshToken"), None)
            if hid is None or hid not in d.hesaplar:
                return 401, ret("TOKEN_EXPIRED", "Oturumun süresi doldu.")
            if d.hesaplar[hid].get("silinme"):
                return 401, ret("DESKTOP_ACCOUNT_INACTIVE", "Hesap kapalı.")
            return 200, basari(d.oturum_ac(hid))

        if m == "POST" and y == "/auth/logout":
            b = self.json_govde(govde)
            d.yenileme.pop(b.get("refreshToken"), None)
            return 200, basari(veri_var=False)

        if m == "POST" and y == "/auth/password/forgot":
            self.json_govde(govde)
            return 200, basari(veri_var=False)

        if m == "POST" and y == "/auth/account/restore":
            b = self.json_govde(govde)
            h = d.eposta_ile(b.get("email"))
            if h is None or h.get("password") != b.get("password"):
                return 401, ret("DESKTOP_LOGIN_FAILED", "Giriş yapılamadı.")
            if not h.get("silinme"):
                return 409, ret("DESKTOP_ACCOUNT_NOT_PENDING", "Hesap silinmeyi beklemiyor.")
            if h["silinme"] < datetime.datetime.utcnow().strftime("%Y-%m-%dT%H:%M:%SZ"):
                return 410, ret("DESKTOP_RESTORE_EXPIRED", "Geri alma süresi doldu.")
            del h["silinme"]
            return 200, basari(d.oturum_ac(h["id"]))

        if m == "GET" and y == "/auth/account/deletion":
            h = self.hesap()
            return 200, basari({"graceDays": d.ek_sure_gun, "deletionDueAt": self.silinme_zamani(),
                                "confirmWith": h.get("confirmWith", "PASSWORD"),
                                "ordersToCancel": h.get("ordersToCancel", [])})

        if m == "DELETE" and y == "/auth/account":
            h = self.hesap()
            b = self.json_govde(govde)
            if "password" in b:
                if b["password"] != h.get("password"):
                    return 403, ret("DESKTOP_PASSWORD_WRONG", "Parola yanlış.")
            elif b.get("confirmEmail", "").lower() != h["email"].lower():
                return 400, ret("DESKTOP_DELETE_CONFIRM_MISMATCH", "E-posta uyuşmuyor.")
            if h.get("ordersToCancel") and h.get("bekleyenSiparis"):
                return 409, ret("DESKTOP_ACCOUNT_PENDING_ORDER", "Bekleyen sipariş var.")
            h["silinme"] = self.silinme_zamani()
            d.oturumlari_kapat(h["id"])
            return 200, basari({"deletionDueAt": h["silinme"]})

        if m == "POST" and y == "/identities/korvatek":
            h = self.hesap()
            b = self.json_govde(govde)
            kod = d.baglama_kodlari.get(b.get("code"))
            if kod is None:
                return 400, ret("INVALID_DEVICE_CODE", "Kod geçersiz ya da süresi dolmuş.")
            liste = d.kimlikler.setdefault(h["id"], [])
            eski = next((k for k in liste if k["provider"] == "KORVATEK"), None)
            yeni = {"provider": "KORVATEK", "label": kod.get("label"),
                    "linkedAt": datetime.datetime.utcnow().strftime("%Y-%m-%dT%H:%M:%SZ"), "lastUsedAt": None}
            if eski is not None and eski.get("label") == yeni["label"]:
                return 200, basari({"outcome": "ZATEN_BAGLI", "identities": liste})
            if eski is not None:
                liste.remove(eski)
                liste.append(yeni)
                return 200, basari({"outcome": "DEGISTIR", "replacedLabel": eski.get("label"), "identities": liste})
            liste.append(yeni)
            return 200, basari({"outcome": "YENI", "identities": liste})

        if m == "DELETE" and y.startswith("/identities/"):
            h = self.hesap()
            saglayici = y[len("/identities/"):]
            liste = d.kimlikler.setdefault(h["id"], [])
            kalan = [k for k in liste if k["provider"] != saglayici]
            if len(kalan) == len(liste):
                return 404, ret("IDENTITY_NOT_FOUND", "Böyle bir bağlantı yok.")
            d.kimlikler[h["id"]] = kalan
            return 200, basari({"outcome": "KALDIRILDI", "identities": kalan})

        # --- matches ---
        if m == "GET" and y == "/matches":
            self.hesap()
            pencere = (sorgu.get("window") or [""])[0]
            if pencere not in ("today", "week", "open"):
                return 400, ret("INVALID_WINDOW", "Geçersiz pencere.")
            return 200, basari(d.maclar.get(pencere, {"matches": []}))
        parcalar = y.strip("/").split("/")
        if m == "GET" and len(parcalar) == 3 and parcalar[0] == "matches" and parcalar[2] == "console":
            self.hesap()
            if parcalar[1] not in d.konsollar:
                return 404, ret("MATCH_NOT_FOUND", "Maç yok.")
            return 200, basari(d.konsollar[parcalar[1]])
        if m == "GET" and len(parcalar) == 4 and parcalar[0] == "matches" and parcalar[2] == "boards":
            self.hesap()
            tablolar = d.tablolar.get(parcalar[1], {})
            if parcalar[3] not in tablolar:
                return 404, ret("BOARD_NOT_FOUND", "Tablo yok.")
            # A board given as null: the match has no such board yet (success without data).
            return 200, basari(tablolar[parcalar[3]])
        if len(parcalar) >= 2 and parcalar[0] == "matches" and m in ("POST", "PATCH", "DELETE"):
            self.hesap()
            return self.mac_yazimi(m, parcalar, govde)
        if m == "POST" and len(parcalar) == 4 and parcalar[:2] == ["live", "tournament"]:
            self.hesap()
            return self.saat(parcalar[2], parcalar[3], self.json_govde(govde))
        return 404, ret("NOT_FOUND", "Böyle bir yol yok.")

    def silinme_zamani(self):
        t = datetime.datetime.utcnow() + datetime.timedelta(days=self.server.durum.ek_sure_gun)
        return t.strftime("%Y-%m-%dT%H:%M:%SZ")

    def mac_yazimi(self, m, p, govde):
        d = self.server.durum
        turler = {"goals": "gol", "cards": "kart", "substitutions": "degisiklik"}
        if m == "POST" and len(p) == 3 and p[2] in turler:
            b = self.json_govde(govde)
            olay = b.get("clientEventId")
            if olay is not None:
                if olay in d.olay_kimlikleri:
                    return 409, ret("DUPLICATE_LIVE_EVENT", "Bu olay zaten kaydedildi.")
                d.olay_kimlikleri.add(olay)
            kimlik = d.yeni_kimlik(turler[p[2]])
            d.kayitlar[kimlik] = {"tur": p[2], "mac": p[1], "govde": b}
            return 201, basari({"id": kimlik})
        if m == "PATCH" and len(p) == 4 and p[2] == "goals":
            b = self.json_govde(govde)
            k = d.kayitlar.get(p[3])
            if k is None:
                return 404, ret("NOT_FOUND", "Gol yok.")
            k["govde"].update(b)
            return 200, basari({"id": p[3]})
        if m == "DELETE":
            kimlik = p[-1]
            if kimlik in d.silinenler:
                return 409, ret("ALREADY_DELETED", "Zaten silindi.")
            if kimlik not in d.kayitlar:
                return 404, ret("NOT_FOUND", "Kayıt yok.")
            del d.kayitlar[kimlik]
            d.silinenler.add(kimlik)
            return 200, basari({"id": kimlik})
        return 404, ret("NOT_FOUND", "Böyle bir yol yok.")

    def saat(self, mac, islem, b):
        s = self.server.durum.saatler.setdefault(mac, {"basladi": False, "duraklatildi": False, "devre": None})
        zaten = {"start": s["basladi"], "pause": s["duraklatildi"], "resume": s["basladi"] and not s["duraklatildi"],
                 "period": s["devre"] == b.get("period"), "takeover": False}
        if islem not in zaten:
            return 404, ret("NOT_FOUND", "Böyle bir saat işlemi yok.")
        if zaten[islem]:
            return 409, ret("CLOCK_ALREADY_SET", "Saat zaten bu durumda.")
        if islem == "start":
            s["basladi"] = True
        elif islem == "pause":
            s["duraklatildi"] = True
        elif islem == "resume":
            s["duraklatildi"] = False
        elif islem == "period":
            s["devre"] = b.get("period")
        return 200, basari({"ok": True})


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--port", type=int, required=True)
    a.add_argument("--gunluk")
    a.add_argument("--durum")
    s = a.parse_args()
    veri = {}
    if s.durum:
        with open(s.durum, encoding="utf-8") as f:
            veri = json.load(f)
    sunucu = Sunucu(("127.0.0.1", s.port), Isleyici)
    sunucu.durum = Durum(veri)
    sunucu.kurallar = []
    sunucu.gunluk = s.gunluk
    sys.stdout.write("dinliyor %d\n" % s.port)
    sys.stdout.flush()
    try:
        sunucu.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
