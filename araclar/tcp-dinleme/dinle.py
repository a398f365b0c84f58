#!/usr/bin/env python3
"""A small TCP tap for recording protocol fixtures: accepts one connection on 127.0.0.1:<dinle>,
relays it to 127.0.0.1:<hedef>, and writes what each side sent to <onek>.istemci and <onek>.sunucu.

    dinle.py <dinle kapısı> <hedef kapısı> <önek>
"""
import selectors
import socket
import sys


def main():
    dinle, hedef, onek = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    ls = socket.socket()
    ls.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    ls.bind(("127.0.0.1", dinle))
    ls.listen(1)
    ls.settimeout(30)
    istemci, _ = ls.accept()
    sunucu = socket.create_connection(("127.0.0.1", hedef))
    kayit = {istemci: open(onek + ".istemci", "wb"), sunucu: open(onek + ".sunucu", "wb")}
    karsi = {istemci: sunucu, sunucu: istemci}
    sec = selectors.DefaultSelector()
    for s in (istemci, sunucu):
        sec.register(s, selectors.EVENT_READ)
    acik = 2
    while acik:
        for anahtar, _ in sec.select(timeout=30):
            s = anahtar.fileobj
            veri = s.recv(65536)
            if not veri:
                sec.unregister(s)
                acik -= 1
                try:
                    karsi[s].shutdown(socket.SHUT_WR)
                except OSError:
                    pass
                continue
            kayit[s].write(veri)
            karsi[s].sendall(veri)
    for f in kayit.values():
        f.close()


if __name__ == "__main__":
    main()
