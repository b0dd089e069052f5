#!/usr/bin/env python3
"""Writes znaky.dat, the alphabetical order of Windows-1250 that every list sorts by.

The program gives each byte the position of its first occurrence among the first 268
bytes of the file. The order: blanks, punctuation and symbols, digits, then the letters
in Czech order, each small letter followed by its capital and the accented forms after
their base letter; the control characters and the bytes the code page leaves undefined
come last. Every non-zero byte appears exactly once before the padding; the padding
repeats the last byte, because a zero byte in the table would let the end of a text
weigh like a character and a prefix would no longer sort first.

Run: python3 data/make_znaky.py   (writes data/znaky.dat beside this script)
"""

from pathlib import Path

TABLE_SIZE = 327
ORDERED_BYTES = 268

BLANKS = " \u00a0\t\n\v\f\r"

PUNCTUATION = (
    "_-\u00ad\u2013\u2014,;:!?.\u2026"          # _ - soft hyphen – — , ; : ! ? . …
    "'\u2018\u2019\u201a\"\u201c\u201d\u201e"   # ' ‘ ’ ‚ " “ ” „
    "\u00ab\u00bb\u2039\u203a()[]{}"            # « » ‹ › ( ) [ ] { }
    "\u00a7\u00b6@*/\\&#%\u2030\u2020\u2021"    # § ¶ @ * / \ & # % ‰ † ‡
    "\u2022\u00b7`\u00b4^\u00a8\u02d8\u02c7"    # • · ` ´ ^ ¨ ˘ ˇ
    "\u02db\u02dd\u02d9\u00b8\u00b0"            # ˛ ˝ ˙ ¸ °
    "\u00a9\u00ae\u2122"                        # © ® ™
    "+\u00b1\u00f7\u00d7<=>\u00ac|\u00a6~"      # + ± ÷ × < = > ¬ | ¦ ~
    "\u00a4$\u20ac\u00b5"                       # ¤ $ € µ
)

DIGITS = "0123456789"

# Small letters of each group in order; the capital follows each small letter. Czech
# letters of their own (č, ř, š, ž) come after the foreign variants of their base
# letter, so that for example "Śląsk" sorts among the S words, before "Šimon".
LETTER_GROUPS = [
    "aáäâăą",
    "b",
    "cćçč",
    "dďđ",
    "eéěëę",
    "f",
    "g",
    "h",
    "iíî",
    "j",
    "k",
    "lĺľł",
    "m",
    "nňń",
    "oóöôő",
    "p",
    "q",
    "rŕř",
    "sśşßš",
    "tťţ",
    "uúůüű",
    "v",
    "w",
    "x",
    "yý",
    "zźżž",
]


def encode(text):
    return text.encode("cp1250")


def letters():
    out = bytearray()
    for group in LETTER_GROUPS:
        for small in group:
            out += encode(small)
            capital = small.upper()
            if len(capital) == 1 and capital != small:  # ß has no capital of one byte
                out += encode(capital)
    return bytes(out)


def ordered_bytes():
    order = encode(BLANKS) + encode(PUNCTUATION) + encode(DIGITS) + letters()
    placed = set(order)
    assert len(placed) == len(order), "a character is listed twice"
    # What is left may only be control characters and the undefined bytes.
    rest = bytes(b for b in range(1, 256) if b not in placed)
    for b in rest:
        assert b < 0x20 or b == 0x7F or b in (0x81, 0x83, 0x88, 0x90, 0x98), f"byte {b:#04x} has no place"
    return order + rest


def table():
    order = ordered_bytes()
    assert len(order) == 255 and 0 not in order
    return order + bytes([order[-1]]) * (TABLE_SIZE - len(order))


def main():
    data = table()
    assert len(data) == TABLE_SIZE and 0 not in data[:ORDERED_BYTES]
    (Path(__file__).resolve().parent / "znaky.dat").write_bytes(data)


if __name__ == "__main__":
    main()
