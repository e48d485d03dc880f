"""The product's mark for the pictures the catalogue scripts draw: a white
"V" of two strokes meeting at the foot, over two overlapping speech bubbles
(one text, two languages). Pixel functions, smoothed by sampling each pixel
4 x 4 times."""


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def _ellipse(px, py, cx, cy, rx, ry):
    return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0


def mark_coverage(u, v):
    """What the mark holds at (u, v) in a unit square: None, "bubble",
    "bubble2" or "v"."""
    stroke = 0.075
    if (_segment_distance(u, v, 0.24, 0.22, 0.5, 0.8) < stroke or
            _segment_distance(u, v, 0.76, 0.22, 0.5, 0.8) < stroke):
        return "v"
    if _ellipse(u, v, 0.4, 0.42, 0.34, 0.28) or (
            _segment_distance(u, v, 0.22, 0.62, 0.12, 0.86) < 0.05):
        return "bubble"
    if _ellipse(u, v, 0.62, 0.5, 0.32, 0.26) or (
            _segment_distance(u, v, 0.8, 0.7, 0.9, 0.9) < 0.05):
        return "bubble2"
    return None


def smooth(pixel, samples=4):
    """`pixel(x, y)` for floating-point positions, averaged over a grid of
    samples inside each whole pixel."""
    def averaged(x, y):
        total = [0, 0, 0]
        for i in range(samples):
            for j in range(samples):
                r, g, b = pixel(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                total[0] += r
                total[1] += g
                total[2] += b
        n = samples * samples
        return tuple(int(c / n + 0.5) for c in total)
    return averaged


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def logo(width, height, dark, light, bubble=(255, 255, 255), bubble2=(250, 205, 80)):
    """A logo picture: a gradient from `dark` (top left) to `light`, with the
    mark in a square centred on it."""
    side = min(width, height) * 0.9
    left, top = (width - side) / 2, (height - side) / 2

    def pixel(x, y):
        u, v = (x - left) / side, (y - top) / side
        held = mark_coverage(u, v) if 0 <= u <= 1 and 0 <= v <= 1 else None
        back = mix(dark, light, min(1.0, (x / width + y / height) / 2))
        if held == "v":
            return (255, 255, 255)
        if held == "bubble":
            return mix(back, bubble, 0.35)
        if held == "bubble2":
            return mix(back, bubble2, 0.45)
        return back
    return smooth(pixel)
