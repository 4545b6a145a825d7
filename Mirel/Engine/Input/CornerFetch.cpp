// The corner code each point of a working chain takes from the input point
// it was made from.
#include "Engine/Input/EngineInput.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/PointRef.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t markerRef = -88888;
constexpr std::int32_t nosePointIndex = -668;
constexpr std::int32_t toolRadiusCode = -1000;
constexpr std::int32_t unknownCode = -4000;
} // namespace

// Follows two references for each point: var2 of the working point leads to a point of the
// builder's chains, and that point's var2 leads to the input point whose corner code is wanted.
// The code goes into dir.
std::int32_t EngineInput::FetchCorner2(AccessPointVector& input, AccessPPList& working)
{
    AccessPPList& source = work_.figureBuilder.chains;
    const std::int32_t chain = working.currentChain;
    work_.markerSeen = false;
    const std::int32_t n = working.currentPointCount;
    for (std::int32_t i = 0; i < n; ++i) {
        FigurePoint p = working.GetPoint(i);
        if (p.aux1 > 0)
            continue;
        const std::int32_t ref = p.var2;
        std::int32_t k = -1;
        std::int32_t sourceChain = -1;
        UnpackPointRef(ref, k, sourceChain);
        // The point index of the reference, negative references included.
        const std::int32_t pointIndex = ((ref & 0xFFFFF) ^ 0x80000) - 0x80000;
        // The default stays for a marker, for negative references other than the nose, and where
        // an index along the way names no point.
        std::int32_t code = toolRadiusCode;
        if (ref == markerRef) {
            work_.markerSeen = true;
        } else if (pointIndex == nosePointIndex) {
            // Sign-extending the low 20 bits turns 0xFFD64 back into -668, whatever the higher
            // bits of the reference hold.
            code = unknownCode;
        } else if (ref >= 0) {
            if (source.SelectChain(sourceChain) < 0) {
                code = unknownCode;
            } else {
                const std::int32_t inputChain = source.sourceChain[static_cast<std::size_t>(sourceChain)];
                if (k < 0 || k >= source.currentPointCount) {
                    // The source chain has no such point, so the default code stays and just the
                    // selection in input moves.
                    input.SelectChain(inputChain);
                } else {
                    const FigurePoint q = source.GetPoint(k);
                    // Without the input chain the source chain names there is
                    // no corner to read.
                    if (input.SelectChain(inputChain) < 0) {
                        code = unknownCode;
                    } else {
                        std::int32_t k2 = -1;
                        std::int32_t unusedChain = -1;
                        UnpackPointRef(q.var2, k2, unusedChain);
                        if (k2 >= 0) {
                            const ChainPoint c = input.GetPoint(k2);
                            // For a line point var1 is the corner request itself and is passed on
                            // unchanged; a curve point has no corner of its own.
                            code = c.typ == PointKind::line ? c.var1 : toolRadiusCode;
                        }
                    }
                }
            }
        }
        p.dir = code;
        working.SetPoint(p, i, chain);
        EngineLog("FetchCorner " + IntToStr(i) + ": " + IntToStr(code));
    }
    // Leaves the chain that was worked on selected.
    working.SelectChain(chain);
    return 0;
}

} // namespace Halvorn::Mirel
