// The CIPHER-HANDLE object: an algorithm code and a cipher of the order
// archive. The cipher sits in a slot that the handle shares with its copies,
// so that destroying it through one handle leaves every copy with an empty
// slot ("cipher destroyed") instead of a dangling cipher.
#pragma once

#include "Interpreter/Core/Object.h"

#include <cstdint>
#include <memory>

class Cipher;

namespace Expr {

struct CipherHandle : Object {
    enum Algorithm : std::int32_t {
        kBlowfish = 0,
        kRsa = 1
    };

    std::int32_t algorithm = kBlowfish;
    // The shared slot; empty (or absent) once the cipher is destroyed.
    std::shared_ptr<std::unique_ptr<Cipher>> cipher;

    // Whether the handle still reaches a cipher.
    bool HasCipher() const { return cipher && *cipher; }
};

} // namespace Expr
