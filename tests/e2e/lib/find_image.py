#!/usr/bin/env python3
"""Prints where NEEDLE lies in HAYSTACK as "x y" (both 8-bit binary PPM), or exits 1:
how a test finds a window it cannot ask where it is, as on Wayland."""
import sys

def read_ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b'P6' or fields[3] != b'255':
        sys.exit('%s: not an 8-bit binary PPM' % path)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + 3 * width * height]

def main():
    nw, nh, needle = read_ppm(sys.argv[1])
    hw, hh, hay = read_ppm(sys.argv[2])
    rows = [needle[3 * nw * y:3 * nw * (y + 1)] for y in range(nh)]
    for y in range(hh - nh + 1):
        line = hay[3 * hw * y:3 * hw * (y + 1)]
        x = line.find(rows[0])
        while x >= 0:
            if x % 3 == 0 and all(
                    hay[3 * (hw * (y + k) + x // 3):3 * (hw * (y + k) + x // 3 + nw)] == rows[k] for k in range(nh)):
                print(x // 3, y)
                return 0
            x = line.find(rows[0], x + 1)
    return 1

if __name__ == '__main__':
    sys.exit(main())
