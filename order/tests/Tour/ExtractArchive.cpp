// The maker's side of the tour's order server: extracts an order archive
// with the private keys of a folder, as the order server does, and prints
// the path of the zip archive it wrote. Usage: order_tour_extract <archive>
// <keys folder> <target folder>. Exit status 0 on success; 1 with the
// reason on the standard error when the archive cannot be extracted; 2 for
// a wrong command line.
#include "Archive/Orderfile.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"
#include "PWOrder/Crypto.h"

#include <cstdio>

#include <wx/init.h>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <archive> <keys folder> <target folder>\n", argv[0]);
        return 2;
    }
    const wxInitializer toolkit;
    if (!toolkit.IsOk() || !InitCrypto()) {
        std::fprintf(stderr, "the toolkit or the ciphers could not start\n");
        return 1;
    }
    try {
        const wxString zip =
            ExtractOrderArchive(wxString::FromUTF8(argv[1]), wxString::FromUTF8(argv[3]), wxString::FromUTF8(argv[2]));
        std::printf("%s\n", zip.utf8_string().c_str());
        return 0;
    } catch (const CipherError& error) {
        std::fprintf(stderr, "%s\n", error.Message().utf8_string().c_str());
    } catch (const Expr::Exn& error) {
        std::fprintf(stderr, "%s\n", Expr::ToUtf8(error.Message()).c_str());
    }
    return 1;
}
