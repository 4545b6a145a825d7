/*
 * Computes how an ink colour looks on a key colour, in 8-bit steps where 255 stands for one.
 * MixColor splits off white, darkens and tints the key, then makes up for lost coverage;
 * MixColorConverter wraps it for callers that pass an output colour.
 */
#include "Display/ColourMixing.h"

#include "Drawing/ColourArithmetic.h"

#include <algorithm>

namespace Halvorn {

namespace {

std::uint8_t Inv(std::uint8_t x)
{
    return static_cast<std::uint8_t>(255 - x);
}

} // namespace

TDrawArea::Color MixColor(const TDrawArea::Color& colour, const TDrawArea::Color& key, bool hidden)
{
    const TDrawArea::Color keyOnly{key[0], key[1], key[2], 0};
    const std::uint8_t alpha = hidden ? 0 : colour[3];
    if (colour[0] == 255 && colour[1] == 255 && colour[2] == 255)
        return keyOnly;
    const std::uint8_t m = std::min({colour[0], colour[1], colour[2]});
    std::uint8_t a1 = alpha;
    std::array<std::uint8_t, 3> x{colour[0], colour[1], colour[2]};
    // In 255, 128, 128 the white share m is 128; taking it out leaves 255, 0, 0 at a lower alpha.
    // Pure white has already returned, so Inv(m) is never a zero divisor.
    if (m > 0) {
        a1 = ColorMultiply(alpha, Inv(m));
        for (std::uint8_t& c : x)
            c = Inv(ColorDivide(Inv(c), Inv(m)));
    }
    // Catches hidden and transparent colours, and those whose alpha rounds down to nothing.
    if (a1 == 0)
        return keyOnly;
    std::array<std::uint8_t, 3> d{};
    for (int i = 0; i < 3; ++i)
        d[i] = std::min(x[i], key[i]);
    const std::uint8_t s = ColorMultiply(25, a1);
    std::uint8_t a2 = a1;
    std::array<std::uint8_t, 3> p = d;
    if (s > 0) {
        // Coverage of two layers together: the sum less their product.
        a2 = static_cast<std::uint8_t>(s + a1 - ColorMultiply(s, a1));
        const std::uint8_t w = ColorDivide(s, a2);
        for (int i = 0; i < 3; ++i)
            p[i] = static_cast<std::uint8_t>(ColorMultiply(w, x[i]) + ColorMultiply(Inv(w), d[i]));
    }
    // Small losses are ignored: 200 against 180 differs by just 20 and is left alone. As a2 is
    // below alpha here, Inv(a2) cannot be zero.
    if (alpha > a2 && alpha - a2 > 20) {
        const std::uint8_t v = ColorDivide(static_cast<std::uint8_t>(alpha - a2), Inv(a2));
        if (v > 0) {
            const std::uint8_t t = ColorDivide(a2, static_cast<std::uint8_t>(a2 + v - ColorMultiply(a2, v)));
            TDrawArea::Color out{0, 0, 0, 0};
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<std::uint8_t>(ColorMultiply(t, p[i]) + ColorMultiply(Inv(t), key[i]));
            return out;
        }
    }
    return {p[0], p[1], p[2], 0};
}

void MixColorConverter(const TDrawArea::Color& input, TDrawArea::Color& output, const TDrawArea::Color& key)
{
    const TDrawArea::Color mixed = MixColor(input, key, false);
    // The output's alpha keeps the value it had.
    output[0] = mixed[0];
    output[1] = mixed[1];
    output[2] = mixed[2];
}

} // namespace Halvorn
