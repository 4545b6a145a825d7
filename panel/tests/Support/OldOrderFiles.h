// Binary order files of older program versions for the tests: a builder
// that writes the "PA20" head and the records field by field.
#pragma once

#include "Panel/Model/StreamScrambling.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

class OldOrderFile {
public:
    // The head: magic and record count.
    explicit OldOrderFile(std::int32_t records, const std::string& magic = "PA20")
    {
        bytes_ = magic;
        Int(records);
    }

    // A panel-file line with its path, status and (with embedded) its bytes.
    OldOrderFile& Panel(const std::string& path, std::int32_t status = 0, std::int32_t quantity = 1,
                        const std::string* embedded = nullptr)
    {
        Head(1);
        std::string fixed(612, '\0');
        Put(fixed, 0, static_cast<std::int16_t>(path.size()));
        Put(fixed, 2, std::int32_t{41}); // FileValue1
        Put(fixed, 6, std::int32_t{42}); // FileValue2
        Put(fixed, 24, quantity);
        Put(fixed, 32, std::int32_t{0}); // ValueC
        Put(fixed, 36, status);
        Put(fixed, 56, std::int32_t{3});  // Options: both flags
        Put(fixed, 68, std::int32_t{46}); // FileValue6
        fixed.replace(100, 5, "fixed");
        bytes_ += fixed + path;
        if (embedded != nullptr) {
            Int(static_cast<std::int32_t>(embedded->size()));
            bytes_ += *embedded;
        }
        return *this;
    }

    // An other-article line with its parameter entries (number, value in
    // thousandths).
    OldOrderFile& Article(const std::string& number, std::int32_t quantity,
                          const std::vector<std::pair<std::int16_t, std::int32_t>>& parameters,
                          const std::string& text = "")
    {
        Head(3);
        std::string fixed(94, '\0');
        fixed.replace(0, number.size(), number);
        Put(fixed, 20, quantity);
        Put(fixed, 40, static_cast<std::int16_t>(text.size()));
        Put(fixed, 44, static_cast<std::int16_t>(parameters.size()));
        bytes_ += fixed + text;
        for (const auto& [parameter, value] : parameters) {
            std::string entry(14, '\0');
            Put(entry, 0, parameter);
            Put(entry, 2, value);
            bytes_ += entry;
        }
        return *this;
    }

    // A second header block.
    OldOrderFile& Extra(std::int32_t value1, std::int32_t value2, const std::string& text)
    {
        Head(2);
        std::string fixed(50, '\0');
        Put(fixed, 0, value1);
        Put(fixed, 4, value2);
        Put(fixed, 8, static_cast<std::int16_t>(text.size()));
        bytes_ += fixed + text;
        return *this;
    }

    // A text block, scrambled from the tables' first bytes.
    OldOrderFile& Block(std::string text)
    {
        Head(4, static_cast<std::int32_t>(text.size()));
        Halvorn::PWCore::StreamScrambler().Apply(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
        bytes_ += text;
        return *this;
    }

    // A record head of that type and block length.
    OldOrderFile& Head(std::uint16_t type, std::int32_t length = 0)
    {
        std::string head(6, '\0');
        Put(head, 0, type);
        Put(head, 2, length);
        bytes_ += head;
        return *this;
    }
    // Raw bytes.
    OldOrderFile& Raw(const std::string& bytes)
    {
        bytes_ += bytes;
        return *this;
    }

    const std::string& Bytes() const { return bytes_; }

    // Writes the value's bytes, lowest first, at the offset.
    template <class T>
    static void Put(std::string& bytes, std::size_t offset, T value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[offset + i] = static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
    }

private:
    void Int(std::int32_t value)
    {
        std::string field(4, '\0');
        Put(field, 0, value);
        bytes_ += field;
    }

    std::string bytes_;
};

} // namespace TestSupport
