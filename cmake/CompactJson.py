#!/usr/bin/env python3
# Writes a JSON file again without its indentation, for the web's download: the same document,
# keys in their order, numbers and texts as they were. Usage: CompactJson.py IN OUT
import json
import os
import sys

with open(sys.argv[1], encoding="utf-8") as source:
    document = json.load(source)
with open(sys.argv[2] + ".partial", "w", encoding="utf-8") as out:
    json.dump(document, out, ensure_ascii=False, separators=(",", ":"))
    out.write("\n")
os.replace(sys.argv[2] + ".partial", sys.argv[2])
