#!/usr/bin/env python3
"""Writes src/core/NearestLettersTable.inc, the nearest Windows-1250 text of characters the
code page cannot hold.

A character becomes its compatibility decomposition without the combining marks (è → e,
ñ → n, ﬁ → fi), each remaining character kept when Windows-1250 holds it and otherwise
replaced through the table below (ø → o, æ → ae, Cyrillic by the Czech transliteration).
Characters nothing fits are left out of the table; the program writes "?" for them. A
second table composes a letter and a combining mark that follows it into the one
Windows-1250 letter they make (e + ◌́ → é), as text from macOS often comes decomposed.

Run: python3 data/make_nearest_letters.py
"""

import unicodedata
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "src" / "core" / "NearestLettersTable.inc"

RANGES = [
    (0x00A0, 0x024F),  # Latin-1 supplement, Latin extended A and B
    (0x0250, 0x02FF),  # IPA and spacing modifiers
    (0x0370, 0x03FF),  # Greek
    (0x0400, 0x045F),  # Cyrillic
    (0x1E00, 0x1EFF),  # Latin extended additional (Vietnamese, Welsh, …)
    (0x2000, 0x206F),  # general punctuation
    (0x2070, 0x209F),  # superscripts and subscripts
    (0x20A0, 0x20CF),  # currency signs
    (0x2100, 0x218F),  # letterlike symbols, number forms
    (0x2190, 0x2199),  # arrows
    (0x2212, 0x2212),  # minus sign
    (0x2460, 0x2473),  # circled numbers
    (0x3000, 0x3000),  # ideographic space
    (0xFB00, 0xFB06),  # Latin ligatures
    (0xFEFF, 0xFEFF),  # byte-order mark inside a text
    (0xFF01, 0xFF5E),  # full-width ASCII
]

# What decomposition does not give.
MANUAL = {
    "ø": "o", "Ø": "O", "æ": "ae", "Æ": "AE", "œ": "oe", "Œ": "OE", "ð": "d", "Ð": "D",
    "þ": "th", "Þ": "Th", "ı": "i", "ĸ": "k", "ŋ": "ng", "Ŋ": "Ng", "ŧ": "t", "Ŧ": "T",
    "ħ": "h", "Ħ": "H", "ŀ": "l", "Ŀ": "L", "ƒ": "f", "ə": "e", "Ə": "E", "ǝ": "e",
    "ß": "ss", "ẞ": "SS", "ſ": "s", "ĳ": "ij", "Ĳ": "IJ", "ŉ": "'n",
    "\u2010": "-", "\u2011": "-", "\u2012": "-", "\u2015": "-", "\u2212": "-", "\u2043": "-",
    "\u201b": "'", "\u201f": '"', "\u2032": "'", "\u2033": '"', "\u2035": "'", "\u2036": '"',
    "\u2044": "/", "\u2052": "%", "\u2053": "~",
    "\u200b": "", "\u200c": "", "\u200d": "", "\u2060": "", "\ufeff": "", "\u200e": "", "\u200f": "",
    "\u2190": "<-", "\u2192": "->", "\u2194": "<->",
    "€": "EUR",
    # Cyrillic, as Czech writes it
    "А": "A", "Б": "B", "В": "V", "Г": "G", "Д": "D", "Е": "E", "Ё": "Jo", "Ж": "Ž", "З": "Z",
    "И": "I", "Й": "J", "К": "K", "Л": "L", "М": "M", "Н": "N", "О": "O", "П": "P", "Р": "R",
    "С": "S", "Т": "T", "У": "U", "Ф": "F", "Х": "Ch", "Ц": "C", "Ч": "Č", "Ш": "Š", "Щ": "Šč",
    "Ъ": '"', "Ы": "Y", "Ь": "'", "Э": "E", "Ю": "Ju", "Я": "Ja",
    "Є": "Je", "І": "I", "Ї": "Ji", "Ґ": "G", "Ђ": "Đ", "Ј": "J", "Љ": "Lj", "Њ": "Nj",
    "Ћ": "Ć", "Џ": "Dž", "Ѓ": "Ǵ", "Ќ": "Ḱ", "Ѕ": "Dz", "Ў": "Ŭ",
    # Greek
    "Α": "A", "Β": "V", "Γ": "G", "Δ": "D", "Ε": "E", "Ζ": "Z", "Η": "I", "Θ": "Th", "Ι": "I",
    "Κ": "K", "Λ": "L", "Μ": "M", "Ν": "N", "Ξ": "X", "Ο": "O", "Π": "P", "Ρ": "R", "Σ": "S",
    "Τ": "T", "Υ": "Y", "Φ": "F", "Χ": "Ch", "Ψ": "Ps", "Ω": "O", "ς": "s",
}
for upper, lower in [(c, c.lower()) for c in list(MANUAL) if c.isupper() and c.lower() != c]:
    value = MANUAL[upper]
    MANUAL.setdefault(lower, value if len(value) < 2 or not value[1:].islower() else value)
    if MANUAL[lower] == value:
        MANUAL[lower] = value.lower() if value not in ('"', "'") else value


def holds(text):
    try:
        text.encode("cp1250")
        return True
    except UnicodeEncodeError:
        return False


def nearest(ch, depth=0):
    if holds(ch):
        return ch
    if ch in MANUAL:
        return "".join(nearest(c, depth + 1) or "" for c in MANUAL[ch]) if depth < 3 else None
    decomposed = unicodedata.normalize("NFKD", ch)
    if decomposed == ch:
        return None
    parts = []
    for c in decomposed:
        if unicodedata.category(c) == "Mn":
            continue
        part = nearest(c, depth + 1) if depth < 3 else None
        if part is None:
            return None
        parts.append(part)
    return "".join(parts)


def c_bytes(text):
    return '"' + "".join(
        f"\\{b:03o}" if b >= 0x80 or b in (0x22, 0x5C) or b < 0x20 else chr(b) for b in text.encode("cp1250")
    ) + '"'


def main():
    entries = []
    for first, last in RANGES:
        for cp in range(first, last + 1):
            ch = chr(cp)
            if unicodedata.category(ch) == "Cn" or holds(ch):
                continue
            text = nearest(ch)
            if text is not None:
                entries.append((cp, text))
    compose = []
    for b in range(0x80, 0x100):
        try:
            ch = bytes([b]).decode("cp1250")
        except UnicodeDecodeError:
            continue
        d = unicodedata.normalize("NFD", ch)
        if len(d) == 2 and holds(d[0]) and ord(d[0]) < 0x80:
            compose.append((ord(d[0]), ord(d[1]), b))
    compose.sort()
    lines = ["// Generated by data/make_nearest_letters.py; do not edit.", "",
             "constexpr Replacement kReplacements[] = {"]
    lines += [f"    {{0x{cp:04X}, {c_bytes(text)}}}," for cp, text in entries]
    lines += ["};", "", "constexpr Composed kComposed[] = {"]
    lines += [f"    {{'{chr(base)}', 0x{mark:04X}, 0x{b:02X}}}," for base, mark, b in compose]
    lines += ["};", ""]
    OUT.write_text("\n".join(lines))
    print(f"{OUT}: {len(entries)} characters, {len(compose)} compositions")


main()
