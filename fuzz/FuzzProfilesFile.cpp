// The profiles file read as start-up reads it: written to a file of this
// process (in /dev/shm when there is one), read entry by entry, and every
// entry unpacked with the empty password (a protected one stays closed
// unless its password is blanks), which reads its init text as data; an
// entry of the sealed form is tried with the password "pw" instead, but
// only when its work factor is cheap, so that its seal is checked without
// the derivation taking the run's time. The file's and the interpreter's
// own errors (Expr::Exn) are answers, not findings. Interpreter objects are
// never freed, by design.
#include "Basket/BasketProgram.h"
#include "Basket/ProfileSeal.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

Expr::Context& FuzzContext()
{
    static std::u16string input, output, errors;
    static Expr::Stream in(input, Expr::Stream::kInput), out(output, Expr::Stream::kOutput),
        err(errors, Expr::Stream::kOutput);
    static Expr::Context& context = []() -> Expr::Context& {
        // Keys of entries of the Blowfish form that open are cheap ones.
        static BasketProgram program;
        program.profileWorkFactor.Set(16);
        static Expr::Context made(&in, &out, &err);
        made.SetHost(&program);
        made.SetVariable(u"AVAILABLE-PAYMENTS", made.ReadFromString(wxString("((CC) (BE) (PP))")));
        made.SetVariable(u"AVAILABLE-CREDIT-CARDS", made.ReadFromString(wxString("((VISA) (MASTERCARD))")));
        return made;
    }();
    return context;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Expr::Context& context = FuzzContext();
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_profiles_", "", data, size);
    if (path.empty())
        return 0;
    try {
        int current = 0;
        for (Expr::Object* cell = ReadProfilesFile(context, current, wxString::FromUTF8(path)); Expr::IsCons(cell);
             cell = Expr::Cdr(cell)) {
            UserProfile* profile = AsUserProfile(Expr::Car(cell));
            const bool sealed = profile->has_key && profile->passwordForm == UserProfile::kSealedForm;
            if (sealed && profile->workFactor > 64)
                continue;
            try {
                profile->Unpack(context, sealed ? wxString("pw") : wxString());
            } catch (const Expr::Exn&) {
            }
        }
    } catch (const Expr::Exn&) {
    }
    return 0;
}
