"""Writes plain RGB PNG files from a pixel function, for the scripts that make
the catalogues' pictures (kept in the repository, so the build needs no image
tools)."""
import struct
import zlib


def png(path, width, height, pixel):
    """Writes `path`: `pixel(x, y)` gives the (red, green, blue) of each pixel."""
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
