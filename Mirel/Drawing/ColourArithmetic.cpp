#include "Drawing/ColourArithmetic.h"

#include "Support/Goof.h"

#include <algorithm>

namespace Halvorn {

namespace {

std::uint8_t Inv(std::uint8_t x)
{
    return static_cast<std::uint8_t>(255 - x);
}

// The alpha of two layers.
std::uint8_t Over(std::uint8_t x, std::uint8_t y)
{
    return static_cast<std::uint8_t>(x + y - ColorMultiply(x, y));
}

bool IsWhite(const ByteColour& c)
{
    return c[0] == 255 && c[1] == 255 && c[2] == 255;
}

ByteColour Mix(const ByteColour& a, const ByteColour& b, std::uint8_t w, std::uint8_t alpha)
{
    ByteColour out{};
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<std::uint8_t>(ColorMultiply(Inv(w), a[i]) + ColorMultiply(w, b[i]));
    out[3] = alpha;
    return out;
}

ByteColour WithAlpha(const ByteColour& c, std::uint8_t alpha)
{
    return {c[0], c[1], c[2], alpha};
}

std::string Hex(std::uint32_t value, int digits)
{
    static const char* const figures = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits) + 1, '0');
    text[0] = '#';
    for (int i = digits; i >= 1; --i) {
        text[static_cast<std::size_t>(i)] = figures[value & 0xF];
        value >>= 4;
    }
    return text;
}

} // namespace

std::uint8_t ColorMultiply(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

std::uint8_t ColorDivide(std::uint8_t a, std::uint8_t b)
{
    if (b == 0)
        throw Bug("Error in Color calculation: Division by zero not defined!");
    if (b < a)
        throw Bug("Error in Color calculation: Divisor smaller than divident!");
    return static_cast<std::uint8_t>((510 * a + b) / (2 * b));
}

bool ColorSumOverflows(std::uint8_t a, std::uint8_t b)
{
    return a + b > 255;
}

ByteColour BlendPrintColor(const ByteColour& s, const ByteColour& g, std::uint8_t f, bool whiteTransparent)
{
    if (s[3] == 0)
        return s;
    if (whiteTransparent && IsWhite(s))
        return WithAlpha(s, 0);
    const std::uint8_t m = ColorMultiply(f, s[3]);
    if (IsWhite(g)) {
        if (g[3] == 0)
            return WithAlpha(s, m);
        if (m == 0)
            return g;
        if (m == 255)
            return WithAlpha(s, 255);
        const std::uint8_t a = Over(g[3], m);
        return Mix(g, s, ColorDivide(m, a), a);
    }
    if (g[3] == 0)
        return WithAlpha(s, m);
    const std::uint8_t v = std::min({s[0], s[1], s[2]});
    if (v == 255)
        return WithAlpha(s, m);
    // The pure ink without its white part.
    std::uint8_t mInk = m;
    ByteColour ink = s;
    if (v != 0) {
        mInk = ColorMultiply(m, Inv(v));
        for (int i = 0; i < 3; ++i)
            ink[i] = Inv(ColorDivide(Inv(s[i]), Inv(v)));
    }
    if (mInk == 0)
        return WithAlpha(g, m);
    // The background laid on white, darkened by the ink.
    ByteColour t{};
    for (int i = 0; i < 3; ++i)
        t[i] = std::min<std::uint8_t>(static_cast<std::uint8_t>(Inv(g[3]) + ColorMultiply(g[3], g[i])), ink[i]);
    const std::uint8_t k = ColorMultiply(25, mInk);
    ByteColour c = WithAlpha(t, mInk);
    std::uint8_t alpha = mInk;
    if (k > 0) {
        alpha = Over(k, mInk);
        c = Mix(t, ink, ColorDivide(k, alpha), alpha);
    }
    // Coverage lost to the tint is given back with the background.
    if (alpha < m && m - alpha > 20) {
        const std::uint8_t r = ColorDivide(static_cast<std::uint8_t>(m - alpha), Inv(alpha));
        if (r > 0) {
            if (alpha == 0)
                return WithAlpha(g, r);
            const std::uint8_t a2 = Over(alpha, r);
            return Mix(g, c, ColorDivide(alpha, a2), a2);
        }
    }
    return WithAlpha(c, alpha);
}

std::string FormatHexColor24(const std::array<std::uint8_t, 3>& b)
{
    return Hex(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                   static_cast<std::uint32_t>(b[2]) << 16,
               6);
}

std::string FormatHexColor32(const std::array<std::uint8_t, 4>& b)
{
    return Hex(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                   static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24,
               8);
}

} // namespace Halvorn
