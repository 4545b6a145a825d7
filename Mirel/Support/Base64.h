// Base64 of byte buffers with the standard alphabet and '=' padding, as the
// enciphered settings texts store them. Every operation gives the number of
// characters or bytes written, or, when the output pointer is null, the size
// the output needs. Nothing is terminated with a zero.
#pragma once

#include <cstddef>

namespace Halvorn {

// Error codes of the codec, with texts from Base64ErrorText.
inline constexpr int kBase64Success = 0;
inline constexpr int kBase64BufferTooSmall = 1;
inline constexpr int kBase64Incomplete = 2;
inline constexpr int kBase64InvalidData = 3;

// Line-break modes of Base64EncodeLines.
inline constexpr int kBase64LinesGiven = 0; // lines of the given length
inline constexpr int kBase64NoLines = 1;
inline constexpr int kBase64Lines64 = 2;
inline constexpr int kBase64Lines76 = 3;

// Flags of Base64DecodeChecked.
inline constexpr unsigned kBase64StopAtForeign = 0x100; // neither alphabet nor white space
inline constexpr unsigned kBase64StopAtBlank = 0x200;   // blank, tab, backspace, vertical tab

// The Base64 form of data without line breaks; 0 when capacity is smaller
// than the 4 * ceil(length / 3) characters needed.
std::size_t Base64Encode(const void* data, std::size_t length, char* output, std::size_t capacity);

// The Base64 form of data in lines that end in CR LF, the last one without.
// Modes: kBase64LinesGiven (lineLength, 64 when not positive), kBase64NoLines,
// kBase64Lines64, kBase64Lines76; any other mode writes no line breaks. A too
// small capacity gives 0 and error code kBase64BufferTooSmall.
std::size_t Base64EncodeLines(const void* data, std::size_t length, char* output, std::size_t capacity, int mode,
                              int lineLength, int* errorCode);

// The bytes of Base64 text; characters outside the alphabet are skipped,
// decoding ends with the first group of four that holds '=', and a trailing
// group of two or three characters gives its one or two bytes. 0 when
// capacity is smaller than ceil(length / 4) * 3.
std::size_t Base64Decode(const char* text, std::size_t length, unsigned char* output, std::size_t capacity);

// Base64Decode with checks. kBase64StopAtForeign stops at the first character
// that is neither in the alphabet nor white space, kBase64StopAtBlank at a
// blank, tab, backspace or vertical tab; CR and LF are always skipped. A stop
// gives 0, error code kBase64InvalidData and the offending position; a lone
// character after the last full group gives 0 and kBase64Incomplete; a too
// small capacity gives 0 and kBase64BufferTooSmall.
std::size_t Base64DecodeChecked(const char* text, std::size_t length, unsigned char* output, std::size_t capacity,
                                unsigned flags, std::size_t* badPosition, int* errorCode);

// The text of an error code: 0 "Operation was successful", 1 "The given
// translation buffer was not of sufficient size", 2 "The input did not
// represent a fully formed stream of octet couplings", 3 "Invalid data"; an
// empty text for any other code.
const char* Base64ErrorText(int errorCode);

// The length of Base64ErrorText(errorCode).
std::size_t Base64ErrorTextLength(int errorCode);

} // namespace Halvorn
