// The shipping tables of one carrier read as the ordering program reads its
// shipping folder at start-up, then asked what it asks: the input is four
// files separated by form feeds, written into a folder of this process as
// one carrier (its INI file, its rate table and its zone tables of Germany
// and of the other countries), read by ShippingTables, and for a
// few destinations every listed service is selected and quoted for a few
// weights, payments and order values. The readers' own errors
// (Halvorn::Goof) are answers, not findings.
#include "PWOrder/ShippingTables.h"
#include "Support/Goof.h"

#include "FuzzFolder.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <wx/log.h>

namespace {

// The carrier the INI file is of: a service is selected by the carrier its
// name begins with, so the carrier is named after the first two letters of
// the file's first section but "Global" ("XY" without one).
std::string CarrierOf(std::string_view ini)
{
    for (std::size_t at = ini.find('['); at != std::string_view::npos; at = ini.find('[', at + 1)) {
        const std::string_view name = ini.substr(at + 1, 6);
        if (name != "Global" && name.size() >= 2 && std::isupper(static_cast<unsigned char>(name[0])) &&
            std::isupper(static_cast<unsigned char>(name[1])))
            return std::string(name.substr(0, 2));
    }
    return "XY";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzSupport::ProcessFolder folder("pw_fuzz_shipping_");
    const std::uint8_t* const end = data + size;
    const std::uint8_t* const iniEnd = std::find(data, end, '\f');
    const std::string carrier =
        CarrierOf(std::string_view(reinterpret_cast<const char*>(data), static_cast<std::size_t>(iniEnd - data)));
    folder.ClearBut({});
    const std::uint8_t* part = data;
    for (const char* suffix : {".ini", "Rates.dat", "ZonesDE.dat", "ZonesXX.dat"}) {
        const std::uint8_t* next = std::find(part, end, '\f');
        if (!folder.Write(carrier + suffix, part, static_cast<std::size_t>(next - part)))
            return 0;
        part = next == end ? end : next + 1;
    }
    const wxLogNull quiet;
    try {
        ShippingTables tables(wxString::FromUTF8(folder.Path().string()));
        for (const auto& [country, postcode] :
             {std::pair{"DE", "70173"}, {"AT", "1010"}, {"US", "90210-1234"}, {"", ""}}) {
            tables.SetDestination(country, postcode);
            for (const bool account : {false, true}) {
                wxArrayString titles;
                const int count = tables.ListServiceTitles(&titles, account);
                for (int i = 0; i < count; ++i) {
                    tables.Select(i);
                    for (const std::int32_t weight : {1, 50000, 2147483647})
                        for (const char* payment : {"KK", "VK", ""})
                            (void)tables.QuoteSelected(weight, payment, 123456, account);
                }
            }
        }
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
