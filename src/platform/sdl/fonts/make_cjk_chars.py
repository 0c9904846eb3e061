#!/usr/bin/env python3
"""Writes cjk_chars.txt: the code points our CJK font subset always carries, as hex ranges.

Everything comes from Unicode blocks and from the national character sets that Python's own
codecs know, so nothing is fetched:
  - ASCII, Latin-1 punctuation, CJK symbols and punctuation, full- and half-width forms;
  - every hiragana and katakana (with the phonetic extensions);
  - hangul compatibility jamo and the 2,350 syllables of KS X 1001 (the everyday set; the full
    block of 11,172 would add about 1.3 MB for syllables almost never typed);
  - the 2,965 level-1 kanji of JIS X 0208, the set chosen for frequency of use; it holds the
    Joyo list but for a handful of later additions, which the string tables bring if they use them.
The build adds every character of our string tables on top (see cmake/fonts.cmake).
Run: python3 src/platform/sdl/fonts/make_cjk_chars.py > src/platform/sdl/fonts/cjk_chars.txt
"""
import sys


def decoded(codec, first_bytes, second_bytes):
    out = set()
    for b1 in first_bytes:
        for b2 in second_bytes:
            try:
                out.add(ord(bytes([b1, b2]).decode(codec)))
            except UnicodeDecodeError:
                pass
    return out


def blocks():
    cps = set(range(0x20, 0x7F))
    cps |= set(range(0xA0, 0x100))      # Latin-1: the punctuation and signs labels use
    cps |= {0x2010, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x203B, 0x2605, 0x2606, 0x266A}
    cps |= set(range(0x3000, 0x3040))   # CJK symbols and punctuation
    cps |= set(range(0x3040, 0x30A0))   # hiragana
    cps |= set(range(0x30A0, 0x3100))   # katakana
    cps |= set(range(0x31F0, 0x3200))   # katakana phonetic extensions
    cps |= set(range(0x3130, 0x3190))   # hangul compatibility jamo
    cps |= set(range(0xFF00, 0xFFF0))   # full- and half-width forms
    return cps


def main():
    cps = blocks()
    # JIS X 0208 rows 16-47 are level 1; in EUC-JP their first byte is 0xB0-0xCF.
    kanji = {c for c in decoded("euc_jp", range(0xB0, 0xD0), range(0xA1, 0xFF)) if 0x4E00 <= c <= 0x9FFF}
    # KS X 1001 rows 16-40 hold the precomposed hangul; in EUC-KR their first byte is 0xB0-0xC8.
    hangul = {c for c in decoded("euc_kr", range(0xB0, 0xC9), range(0xA1, 0xFF)) if 0xAC00 <= c <= 0xD7A3}
    assert len(kanji) == 2965 and len(hangul) == 2350, (len(kanji), len(hangul))
    cps |= kanji | hangul
    ranges = []
    for c in sorted(cps):
        if ranges and ranges[-1][1] == c - 1:
            ranges[-1][1] = c
        else:
            ranges.append([c, c])
    for a, b in ranges:
        sys.stdout.write(f"{a:04X}\n" if a == b else f"{a:04X}-{b:04X}\n")


if __name__ == "__main__":
    main()
