/*
 * Checks the running CRC-64: Crc64Init sets the register to all ones, Crc64Update folds in bytes,
 * and the caller inverts the register for the final value.
 */
#include "Support/Crc64.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Halvorn;

namespace {

const std::uint8_t* Bytes(const char* text)
{
    return reinterpret_cast<const std::uint8_t*>(text);
}

TEST(Crc64Test, NineDigitsGiveThePublishedCheckValue)
{
    std::uint64_t state = 0;
    Crc64Init(state);
    Crc64Update(state, Bytes("123456789"), 9);
    EXPECT_EQ(~state, 0x995DC9BBDF1939FAull);
}

TEST(Crc64Test, PiecesGiveTheSameRegisterAndNoBytesChangeNothing)
{
    std::uint64_t whole = 0;
    Crc64Init(whole);
    Crc64Update(whole, Bytes("123456789"), 9);

    std::uint64_t pieces = 0;
    Crc64Init(pieces);
    Crc64Update(pieces, Bytes("1234"), 4);
    Crc64Update(pieces, Bytes("x"), 0);
    // A negative count acts like zero, so only the 4 and 5 digits around it reach the register.
    Crc64Update(pieces, Bytes("x"), -3);
    Crc64Update(pieces, Bytes("56789"), 5);
    EXPECT_EQ(pieces, whole);

    std::uint64_t empty = 0;
    Crc64Init(empty);
    Crc64Update(empty, Bytes(""), 0);
    EXPECT_EQ(empty, ~std::uint64_t{0});
}

} // namespace
