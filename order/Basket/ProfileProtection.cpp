#include "Basket/ProfileProtection.h"

#include "Basket/ProfileStoreKey.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "PWOrder/Crypto.h"
#include "Support/TextConversion.h"

#include <optional>
#include <string>
#include <vector>

#include <wx/intl.h>
#include <wx/strconv.h>

namespace {

using Expr::Object;

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The bytes run through a fresh cipher of the key and IV.
std::vector<std::uint8_t> Run(const UserProfile::Key& key, const UserProfile::IV& iv,
                              const std::vector<std::uint8_t>& in, bool encrypt)
{
    Cipher_BF cipher(key.data(), iv.data());
    std::vector<std::uint8_t> out(in.size());
    const auto size = static_cast<unsigned>(in.size());
    if (encrypt)
        cipher.EncryptBlock(in.data(), size, out.data(), size);
    else
        cipher.DecryptBlock(in.data(), size, out.data(), size);
    return out;
}

UserProfile::Key RunKey(const UserProfile::Key& key, const UserProfile::IV& iv, const UserProfile::Key& in,
                        bool encrypt)
{
    const std::vector<std::uint8_t> out = Run(key, iv, std::vector<std::uint8_t>(in.begin(), in.end()), encrypt);
    UserProfile::Key result;
    std::copy(out.begin(), out.end(), result.begin());
    return result;
}

[[noreturn]] void NotAnInitExpression(Object* datum)
{
    throw Expr::EvalError(Expr::FormatToString(u"UserProfile::Unpack(): not an init expression: %S", {datum}));
}

// An element of a stored init expression as the value it stands for.
Object* DataValue(Expr::Context& context, Object* element, Object* datum)
{
    if (element == Expr::NIL || element == Expr::T)
        return element;
    switch (Expr::TypeOf(element)) {
    case Expr::kStringType:
    case Expr::kIntegerType:
    case Expr::kFloatType:
    case Expr::kFixpointType:
        return element;
    case Expr::kConsType:
        if (Expr::Car(element) == context.QuoteSymbol() && Expr::IsCons(Expr::Cdr(element)) &&
            Expr::Cdr(Expr::Cdr(element)) == Expr::NIL)
            return Expr::Car(Expr::Cdr(element));
        break;
    default:
        break;
    }
    NotAnInitExpression(datum);
}

} // namespace

UserProfile::Key ProfileKeyFromPassword(const wxString& password)
{
    std::u16string units = Expr::ToUtf16(password);
    if (units.empty())
        units = u" ";
    wxCSConv codePage(wxFONTENCODING_CP1252);
    UserProfile::Key key;
    for (std::size_t k = 0; k < key.size(); ++k) {
        const char16_t unit = units[k % units.size()];
        std::uint8_t byte = '?';
        if (unit < 128) {
            byte = static_cast<std::uint8_t>(unit);
        } else if (!Expr::IsHighSurrogate(unit) && !Expr::IsLowSurrogate(unit)) {
            const std::optional<std::string> narrow = Halvorn::ToNarrow(wxString(wxUniChar(unit)), codePage);
            if (narrow && narrow->size() == 1)
                byte = static_cast<std::uint8_t>((*narrow)[0]);
        }
        key[k] = byte;
    }
    return key;
}

void UserProfile::Pack(Expr::Context& context)
{
    if (has_key && !key_decrypted)
        return;
    if (!has_key) {
        keystring.clear();
        if (const std::optional<Key> storeKey = ProfileStoreKey()) {
            // Enciphered under the store's key with an IV of its own; the
            // empty key text tells it from a profile with a password.
            const std::string text = Expr::ToUtf8(Expr::WriteToString(ToInitExpr(context))->text);
            const Cipher_BF fresh;
            std::copy(fresh.GetIV(), fresh.GetIV() + iv.size(), iv.begin());
            const std::vector<std::uint8_t> cipherText = Run(*storeKey, iv, Bytes(text), true);
            initstring = Base64FromBytes(cipherText.data(), static_cast<unsigned>(cipherText.size()));
            ivstring = Base64FromBytes(iv.data(), static_cast<unsigned>(iv.size()));
            return;
        }
        // Without the store nothing can be kept secret: the bank details are
        // not kept at all.
        UserProfile open = *this;
        open.DD_iban.clear();
        open.DD_bic.clear();
        open.DD_accountNo.clear();
        open.DD_bankCode.clear();
        const std::string text = Expr::ToUtf8(Expr::WriteToString(open.ToInitExpr(context))->text);
        initstring =
            Base64FromBytes(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<unsigned>(text.size()));
        ivstring.clear();
        return;
    }
    const std::string text = Expr::ToUtf8(Expr::WriteToString(ToInitExpr(context))->text);
    const std::vector<std::uint8_t> cipherText = Run(key, iv, Bytes(text), true);
    initstring = Base64FromBytes(cipherText.data(), static_cast<unsigned>(cipherText.size()));
    key = RunKey(key, iv, key, true);
    key_decrypted = false;
    keystring = Base64FromBytes(key.data(), static_cast<unsigned>(key.size()));
    ivstring = Base64FromBytes(iv.data(), static_cast<unsigned>(iv.size()));
}

bool UserProfile::Unpack(Expr::Context& context, const wxString& password)
{
    if (initstring.empty())
        return true;
    if (!key_decrypted) {
        const Key candidate = ProfileKeyFromPassword(password);
        if (RunKey(candidate, iv, key, false) != candidate)
            return false;
        key = candidate;
        key_decrypted = true;
    }
    std::vector<std::uint8_t> bytes(initstring.length() + 1);
    bytes.resize(static_cast<std::size_t>(Base64ToBytes(initstring, bytes.data(), static_cast<int>(bytes.size()))));
    if (has_key) {
        bytes = Run(key, iv, bytes, false);
    } else if (!ivstring.empty()) {
        const std::optional<Key> storeKey = ProfileStoreKey();
        if (!storeKey)
            throw Expr::EvalError(Expr::ToUtf16(wxString::Format(
                _("Das Profil \"%s\" ist mit einem Schlüssel aus dem Schlüsselbund des Systems verschlüsselt, der "
                  "nicht erreichbar ist."),
                profileName)));
        bytes = Run(*storeKey, iv, bytes, false);
    }
    const wxString text = TextFromUtf8OrLatin1(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    Object* datum = context.ReadFromString(text);
    if (!Expr::IsCons(datum) || Expr::Car(datum) != context.Intern(u"USER-PROFILE"))
        NotAnInitExpression(datum);
    Expr::ListBuilder arguments;
    for (Object* cell = Expr::Cdr(datum); Expr::IsCons(cell); cell = Expr::Cdr(cell))
        arguments.Add(DataValue(context, Expr::Car(cell), datum));
    FromExpr(context, arguments.List());
    initstring.clear();
    keystring.clear();
    ivstring.clear();
    return true;
}

bool UserProfile::CheckPassword(const wxString& password) const
{
    if (!has_key)
        return true;
    return RunKey(ProfileKeyFromPassword(password), iv, key_enc, false) == key;
}

void UserProfile::SetPassword(const wxString& password)
{
    if (password.empty()) {
        has_key = false;
        iv.fill(0);
        key.fill(0);
        key_enc.fill(0);
        key_decrypted = true;
        return;
    }
    key = ProfileKeyFromPassword(password);
    has_key = true;
    const Cipher_BF fresh;
    std::copy(fresh.GetIV(), fresh.GetIV() + iv.size(), iv.begin());
    key_enc = RunKey(key, iv, key, true);
    key_decrypted = true;
}
