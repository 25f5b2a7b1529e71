#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns a PSF console font (version 1 or 2, gzip-packed or not, with a
Unicode table) into a C++ source: the glyph bitmaps, 8 pixels wide and 16
rows high, and the sorted table from Unicode characters to glyphs.

usage: font_to_cpp.py FONT OUTPUT.cpp
"""
import gzip
import struct
import sys


def read_font(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:2] == b'\x1f\x8b':
        data = gzip.decompress(data)
    if data[:2] == b'\x36\x04':
        return read_psf1(data)
    if data[:4] == b'\x72\xb5\x4a\x86':
        return read_psf2(data)
    sys.exit(f'{path}: not a PSF font')


def read_psf1(data):
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    if not mode & 2:
        sys.exit('the font has no Unicode table')
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    table = data[4 + count * height:]
    codes = struct.unpack(f'<{len(table) // 2}H', table[:len(table) // 2 * 2])
    mapping, glyph, in_sequence = {}, 0, False
    for code in codes:
        if code == 0xFFFF:
            glyph, in_sequence = glyph + 1, False
        elif code == 0xFFFE:
            in_sequence = True
        elif not in_sequence and glyph < count:
            mapping.setdefault(code, glyph)
    return 8, height, glyphs, mapping


def read_psf2(data):
    _, _, header, flags, count, size, height, width = struct.unpack('<8I', data[:32])
    if not flags & 1:
        sys.exit('the font has no Unicode table')
    glyphs = [data[header + i * size:header + (i + 1) * size] for i in range(count)]
    mapping = {}
    entries = data[header + count * size:].split(b'\xff')[:count]
    for glyph, entry in enumerate(entries):
        for ch in entry.split(b'\xfe')[0].decode('utf-8', 'replace'):
            mapping.setdefault(ord(ch), glyph)
    return width, height, glyphs, mapping


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    width, height, glyphs, mapping = read_font(sys.argv[1])
    if width != 8 or height != 16:
        sys.exit(f'the font is {width} x {height}, not 8 x 16')
    out = ['// Generated from ' + sys.argv[1].rsplit('/', 1)[-1] + ' at build time.',
           '#include "web/font.h"', '', 'namespace web {', '',
           f'const std::array<uint8_t, 16> kFontGlyphs[{len(glyphs)}] = {{']
    for glyph in glyphs:
        out.append('    {' + ', '.join(str(b) for b in glyph) + '},')
    out += ['};', '', f'const FontMapEntry kFontMap[{len(mapping)}] = {{']
    for code in sorted(mapping):
        out.append(f'    {{{code}, {mapping[code]}}},')
    out += ['};', '', f'const size_t kFontMapSize = {len(mapping)};', '', '}  // namespace web', '']
    with open(sys.argv[2], 'w') as f:
        f.write('\n'.join(out))


main()
