#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the sources (src/, app/) is missing from the German translation, or when a
# German entry is unfinished, and names each such text. lupdate runs over the sources into a
# temporary copy of the committed file, which stays as it is.
#   sources_translated.sh LUPDATE SOURCE_DIR TS_FILE
set -euo pipefail
lupdate=$1 source_dir=$2 committed=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$committed" "$work/updated.ts"
"$lupdate" -silent -locations none -no-obsolete -I "$source_dir/src" "$source_dir/src" "$source_dir/app" -ts "$work/updated.ts" \
  >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; echo "sources_translated: lupdate failed"; exit 1; }

python3 - "$committed" "$work/updated.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET

# lupdate writes a carriage return as <byte value="xd"/> inside the text.
def text_of(element):
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text

def entries(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            found[(name, text_of(message.find("source")), text_of(message.find("comment")))] = kind
    return found

committed, updated = entries(sys.argv[1]), entries(sys.argv[2])
problems = []
for key, kind in updated.items():
    context, source, _ = key
    if kind in ("vanished", "obsolete"):
        continue
    if key not in committed or committed[key] in ("vanished", "obsolete"):
        problems.append(f"not in the translation: {context}: {source!r}")
    elif kind == "unfinished":
        problems.append(f"unfinished: {context}: {source!r}")
for problem in sorted(problems):
    print(problem)
if problems:
    print(f"sources_translated: FAIL: {len(problems)} text(s) to translate; run the target "
          "update_translations and finish them in i18n/corvexis_de.ts")
    sys.exit(1)
print("sources_translated: ok")
PY
