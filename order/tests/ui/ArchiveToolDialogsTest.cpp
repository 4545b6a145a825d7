// The decrypter command on a real encrypted archive with a generated key
// pair, and the article database conversion through a script function.
#include "ui/ArchiveToolDialogs.h"

#include "Archive/Order.h"
#include "Archive/Orderfile.h"
#include "Articles/Article.h"
#include "Interpreter/Core/List.h"
#include "PWOrder/CipherRSA.h"
#include "PWOrder/Crypto.h"

#include "DialogScript.h"
#include "GuiTestSupport.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"
#include "TestKeys.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/textctrl.h>

namespace {

using TestSupport::DialogScript;

// Fills the three fields and presses "&Extract" (or ends with end).
DialogScript::Step Decrypt(std::string archive, std::string keys, std::string target, int end = wxID_OK)
{
    // The strings are captured by value because the step runs later, when the arguments of this
    // call are gone. The cast to a reference throws std::bad_cast if some other dialog comes up.
    return [=](wxDialog& dialog) {
        auto& d = dynamic_cast<PLX2DecrypterDlg&>(dialog);
        d.archive->SetValue(archive);
        d.keys->SetValue(keys);
        d.target->SetValue(target);
        return end;
    };
}

TEST(DecrypterTest, ExtractsOnceTheKeysFolderIsRight)
{
    // The crypto library is set up before the key pair is generated, and the test stops here if
    // that fails.
    ASSERT_TRUE(InitCrypto());
    const TestSupport::TestKeyPair pair("Upload");
    TestSupport::TempFolder folder;
    for (const char* name : {"distrib", "keys", "wrong", "out"})
        std::filesystem::create_directory(folder.File(name));
    std::filesystem::copy_file(pair.Certificate(), folder.File("distrib/upload.pub"));
    const wxString keyId = Cipher_RSA(wxString::FromUTF8(pair.Certificate()), "").GetKeyId();
    // The private key is stored under the id computed from its certificate, with the ending
    // ".priv". The folder "wrong" stays empty, so a search there finds no key.
    std::filesystem::copy_file(pair.Key(), folder.File("keys/" + keyId.utf8_string() + ".priv"));

    // An encrypted archive of an empty order.
    TestSupport::Interpreter in;
    // The writer below is given the key's id and no path; the certificate lies in the folder that
    // this variable names.
    in.Context().DefineVariable(u"DISTRIB-PATH", Expr::MakeList(1, NewText(folder.File("distrib"))), 1);
    const std::string archive = folder.File("order.plx2");
    {
        // The block ends the writer's life before the archive is read back.
        Orderfile writer(archive, MakeOrder(in.Context(), OrderFormData()), true, true, {keyId});
        ASSERT_TRUE(writer.WriteHeader());
        ASSERT_TRUE(writer.Finish());
    }

    DialogScript script;
    // Three tries within a single call: an empty keys field, a folder without the key, then the
    // right folder. After a failure the command shows a message and brings the dialog back.
    script.steps = {Decrypt(archive, "", folder.File("out")),
                    Decrypt(archive, folder.File("wrong"), folder.File("out")), [&](wxDialog& dialog) {
                        // The entries stay: only the keys folder is corrected.
                        auto& d = dynamic_cast<PLX2DecrypterDlg&>(dialog);
                        EXPECT_EQ(d.archive->GetValue(), archive);
                        d.keys->SetValue(folder.File("keys"));
                        return int(wxID_OK);
                    }};
    const wxString extracted = DecryptArchive(script.prompts);
    // The result takes its name from the archive and its place from the target folder: order.plx2
    // becomes out/order.zip.
    EXPECT_EQ(extracted, folder.File("out/order.zip"));
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_EQ(script.messages[0], "Missing stuff: Please fill in all the text boxes.");
    // What went wrong in the user's words, the cipher's own as a detail.
    const std::string failed = "Error while extracting: Die Bestellung konnte nicht entpackt werden.\n\nEinzelheiten: ";
    // rfind with position 0 compares the beginning alone, so this tests for a prefix. The size
    // check that follows demands that some detail comes after it.
    EXPECT_EQ(script.messages[1].rfind(failed, 0), 0u) << script.messages[1];
    EXPECT_GT(script.messages[1].size(), failed.size()) << script.messages[1];
    EXPECT_EQ(script.messages[2], "Extraction successful: Extracted file:\n" + folder.File("out/order.zip"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("out/order.zip")));

    // Blanks count as filled; Cancel ends without extraction.
    script.messages.clear();
    // A blank passes the check for empty fields and fails in the extraction, hence a different
    // message from the first try above. The second step has correct entries, yet wxID_CANCEL ends
    // the command with an empty result and no message.
    script.steps = {Decrypt(" ", " ", " "), Decrypt(archive, folder.File("keys"), folder.File("out"), wxID_CANCEL)};
    EXPECT_EQ(DecryptArchive(script.prompts), "");
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].rfind(failed, 0), 0u) << script.messages[0];
}

TEST(ConvertAdbTest, CallsTheScriptsConversion)
{
    TestSupport::Interpreter in;
    DialogScript script;
    // The pointers are captured as they are, which holds because the callers pass string literals.
    const auto convert = [](const char* input, const char* output) -> DialogScript::Step {
        return [=](wxDialog& dialog) {
            auto& d = dynamic_cast<ConvertAdbDlg&>(dialog);
            d.input->SetValue(input);
            d.output->SetValue(output);
            return int(wxID_OK);
        };
    };
    // Without CONVERT-ADB the error is shown and the dialog comes again.
    script.steps = {convert("", "b.db"), convert("a.lisp", "b.db"), [&](wxDialog& dialog) {
                        // The function is defined while the dialog is open. The same command that
                        // failed one step earlier then finds it, so the name must be looked up
                        // anew at each try.
                        in.Run("(defvar converted nil) (defun convert-adb (i o) (set converted (list i o)))");
                        EXPECT_EQ(dynamic_cast<ConvertAdbDlg&>(dialog).input->GetValue(), "a.lisp");
                        return int(wxID_OK);
                    }};
    EXPECT_EQ(ConvertArticleDatabase(in.Context(), script.prompts), "b.db");
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_EQ(script.messages[0], "Missing stuff: Please fill in all the text boxes.");
    EXPECT_EQ(script.messages[1].rfind("Error while converting: ", 0), 0u);
    EXPECT_NE(script.messages[1].find("CONVERT-ADB"), std::string::npos) << script.messages[1];
    EXPECT_EQ(script.messages[2], "Conversion complete: Converted file:\nb.db");
    // The script's function receives the input first and the output second, as strings.
    EXPECT_EQ(in.Run("converted"), "(\"a.lisp\" \"b.db\")");

    script.messages.clear();
    script.steps = {[](wxDialog&) { return int(wxID_CANCEL); }};
    EXPECT_EQ(ConvertArticleDatabase(in.Context(), script.prompts), "");
    EXPECT_TRUE(script.messages.empty());
}

// The real dialogs: a file chooser that is cancelled leaves the field.
TEST(ArchiveToolDialogsTest, CancelledChooserKeepsTheField)
{
    PLX2DecrypterDlg dialog(nullptr, PLX2DecrypterDlg::ID_DIALOG, "PLX2 Decrypter");
    // No name is given on construction, so the dialog carries the default dialog name of
    // wxWidgets.
    EXPECT_EQ(dialog.GetName(), "dialog");
    dialog.archive->SetValue("/kept.plx2");
    // The chooser is a native GTK dialog and is answered by a response id rather than by a click
    // on a wx button. The responder is armed before anything can open it.
    const auto cancel = TestSupport::WhenGtkDialogShown(
        [](GtkDialog* chooser) { return TestSupport::ClickResponse(chooser, -6 /* GTK_RESPONSE_CANCEL */); });
    bool pictureSaved = false;
    const auto press =
        TestSupport::WhenShown([&dialog]() -> wxWindow* { return dialog.IsModal() ? &dialog : nullptr; },
                               [&](wxWindow*) {
                                   pictureSaved = TestSupport::SaveWindowPicture(&dialog, "PLX2DecrypterDlg.png");
                                   TestSupport::ClickButton(&dialog, PLX2DecrypterDlg::ID_CHOOSE_ARCHIVE);
                                   // A cancelled chooser leaves the decrypter dialog open, so it
                                   // is ended by hand for ShowModal() to return.
                                   dialog.EndModal(wxID_CANCEL);
                               });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(dialog.archive->GetValue(), "/kept.plx2");
    EXPECT_TRUE(pictureSaved);
}

} // namespace
