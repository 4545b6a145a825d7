// The first base with virtual operations of every panel element: what hands
// an element's drawing description, export attributes and export drawing
// items to displays, drafters and exporters.
#pragma once

namespace Halvorn::PWCore {

class MintingBase {
public:
    virtual ~MintingBase() = default;

protected:
    MintingBase() = default;
    MintingBase(const MintingBase&) = default;
    MintingBase& operator=(const MintingBase&) = default;
};

} // namespace Halvorn::PWCore
