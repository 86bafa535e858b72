# For each "x,y" argument, the pixel of the 7x7 window around it in the PNG that lies
# farthest from white, as "r g b" lines. The PNG is decoded with zlib alone: 8-bit RGB or
# RGBA only. Usage: SamplePng.py picture.png x,y ...
import sys, zlib, struct
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat = 8, b''
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR':
        w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        idat += body
    pos += 12 + n
assert depth == 8 and ctype in (2, 6)
bpp = 4 if ctype == 6 else 3
raw, stride = zlib.decompress(idat), w * bpp
rows, prev, at = [], bytearray(stride), 0
for y in range(h):
    f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
def rgb(x, y):
    px = rows[y][x * bpp:x * bpp + 3]
    alpha = rows[y][x * bpp + 3] if bpp == 4 else 255
    return [round(v * alpha / 255 + 255 * (1 - alpha / 255)) for v in px]
for arg in sys.argv[2:]:
    x, y = map(int, arg.split(','))
    best = max((rgb(i, j) for i in range(x - 3, x + 4) for j in range(y - 3, y + 4)),
               key=lambda c: sum(255 - v for v in c))
    print(*best)
