# Turns a WOFF font into plain TrueType (the font atlas reads only sfnt data); other fonts are copied.
#   python3 woff_ttf.py girdi.woff cikti.ttf
import os
import shutil
import sys

from fontTools.ttLib import TTFont

girdi, cikti = sys.argv[1], sys.argv[2]
gecici = cikti + ".tmp"
if girdi.endswith(".woff") or girdi.endswith(".woff2"):
    yazi = TTFont(girdi)
    yazi.flavor = None
    yazi.save(gecici)
else:
    shutil.copyfile(girdi, gecici)
os.replace(gecici, cikti)
