// The order archive's encryption: the Blowfish stream filter over 64 MiB
// (MB/s, against the cipher called on the same chunks directly), and a
// whole encrypted archive of 50 panel files of 200 KB each.
#include "Archive/Order.h"
#include "Archive/Orderfile.h"

#include "Articles/Article.h"
#include "Articles/ArticleDbBuiltins.h"
#include "Articles/ArticleForm.h"
#include "Articles/ArticleFunctions.h"
#include "Articles/Paths.h"
#include "Basket/Basket.h"
#include "Basket/BasketBuiltins.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Stream.h"

#include "PWOrder/CipherRSA.h"
#include "PWOrder/CryptoStreams.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/stream.h>

namespace {

// 67,108,864 bytes, a multiple of both chunk sizes: 1,024 writes of 65,536 bytes through the
// filter or 16,384 direct calls of 4,096. Both benchmarks therefore process exactly the byte count
// they report.
constexpr std::size_t kStreamBytes = 64u << 20;
constexpr std::size_t kWriteSize = 65536;

const std::uint8_t kKey[16] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
const std::uint8_t kIV[8] = {2, 7, 1, 8, 2, 8, 1, 8};

// An output stream that counts and drops what it is given.
class Sink : public wxOutputStream {
protected:
    // Returning the full size reports every write as complete, so the stream sees no short write.
    size_t OnSysWrite(const void*, size_t size) override { return size; }
};

void CryptoOutputStreamThroughput(benchmark::State& state)
{
    const std::vector<std::uint8_t> block(kWriteSize, 0x5A);
    for (auto _ : state) {
        Sink sink;
        // A fresh cipher per iteration starts again from the same key and IV; its set-up is part
        // of the measured time. The filter is built on sink and cipher, so it's declared last and
        // destroyed first.
        Cipher_BF cipher(kKey, kIV);
        CryptoOutputStream out(sink, cipher);
        for (std::size_t at = 0; at < kStreamBytes; at += kWriteSize)
            out.Write(block.data(), kWriteSize);
        // Inside the timed loop, so the work the filter does on a sync counts too.
        out.Sync();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kStreamBytes));
}
BENCHMARK(CryptoOutputStreamThroughput)->Unit(benchmark::kMillisecond);

// The cipher alone on 4096-byte chunks: what the filter adds is the
// difference.
void BlowfishChunksThroughput(benchmark::State& state)
{
    std::vector<std::uint8_t> plain(4096, 0x5A);
    std::vector<std::uint8_t> encrypted(4096);
    for (auto _ : state) {
        Cipher_BF cipher(kKey, kIV);
        // Every call overwrites the same output chunk, so memory use stays at two chunks.
        for (std::size_t at = 0; at < kStreamBytes; at += plain.size())
            cipher.EncryptBlock(plain.data(), 4096, encrypted.data(), 4096);
        benchmark::DoNotOptimize(encrypted.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kStreamBytes));
}
BENCHMARK(BlowfishChunksThroughput)->Unit(benchmark::kMillisecond);

// Interpreter, basket and panel files are set up before the loop. The time covers making the
// order, constructing the writer, writing and finishing the archive.
void EncryptedArchiveOfFiftyPanels(benchmark::State& state)
{
    InitCrypto();
    // Static, because the library may call this function several times while it settles the
    // iteration count; the table is filled once.
    static Expr::BuiltinTable host = [] {
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        RegisterArticleFunctions(t);
        RegisterBasketBuiltins(t);
        return t;
    }();
    // The strings back the streams and the context takes pointers to the streams, so this order of
    // declaration lets each outlive its user.
    std::u16string in, out, err;
    Expr::Stream input(in, Expr::Stream::kInput);
    Expr::Stream output(out, Expr::Stream::kOutput);
    Expr::Stream error(err, Expr::Stream::kOutput);
    Expr::Context context(&input, &output, &error, host);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pw-bench-archive";
    std::filesystem::create_directories(folder);
    const std::string distrib = std::string(PW_SOURCE_DIR) + "/data/Order";
    context.DefineVariable(u"DISTRIB-PATH", Expr::MakeList(1, NewText(wxString::FromUTF8(distrib))), 1);
    context.DefineVariable(u"SITE", context.Intern(u"KESWALD"), 1);
    context.DefineVariable(u"CURRENT-PROFILE", NewUserProfile(context, ""), 1);
    // Gives every article the price 10 and the rebate 0, whatever its arguments.
    std::u16string source = u"(defun article-price (a n) 10) (defun article-rebate-% (a n) 0)";
    Expr::Stream definitions(source, Expr::Stream::kInput);
    // Forms are evaluated one by one as they are read; the end is recognised by comparing with the
    // context's end-of-file object itself.
    for (Expr::Object* form = context.Read(definitions); form != context.EofObject(); form = context.Read(definitions))
        context.eval(form);
    ResetBasket(context);
    ArticlesList basket = *GetBasketList(context);
    // 204,800 bytes per panel, 10,240,000 for all fifty.
    std::string contents(200 * 1024, '\0');
    for (std::size_t i = 0; i < contents.size(); ++i)
        contents[i] = static_cast<char>("PANEL 0123456789 (hole 3.2 x 4.5)\n"[i % 35]);
    for (int i = 0; i < 50; ++i) {
        const std::string path = (folder / ("panel" + std::to_string(i) + ".plw")).string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the article naming it is created. Binary mode keeps the size exact.
        std::ofstream(path, std::ios::binary) << contents;
        AddArticleEntry(context, basket,
                        Expr::New<Article>(&context, wxString::FromUTF8("(\"P" + std::to_string(i) +
                                                                        "\" parameter (frontpanel value t) "
                                                                        "parameter (frontpanel-pathname value \"" +
                                                                        path + "\"))")),
                        1);
    }
    // The articles were added through the local basket, so its list goes back into BASKET before
    // MakeOrder, which is given only the context and the form data.
    context.SetVariable(u"BASKET", basket.List());
    const wxString archive = wxString::FromUTF8((folder / "bench.plx2").string());
    for (auto _ : state) {
        Orderfile writer(archive, MakeOrder(context, OrderFormData()), true, true, AcceptedUploadKeyIds());
        // Finish runs only if Write succeeded; either failure marks the benchmark as failed.
        if (!writer.Write() || !writer.Finish())
            state.SkipWithError("the archive was not written");
    }
    // Counts the panels' plain bytes, not the size of the archive.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 50 * 200 * 1024);
    // Removes the panels and the archive together, outside the timed loop; the next call creates
    // the folder again.
    std::filesystem::remove_all(folder);
}
BENCHMARK(EncryptedArchiveOfFiftyPanels)->Unit(benchmark::kMillisecond);

} // namespace
