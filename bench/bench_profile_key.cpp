// A password profile's key: one derivation of the sealed form's key at the
// work factor new profiles get (seconds per key; the aim is 0.2 to 0.5 s),
// and in the same run one password tried against the Blowfish form of
// earlier versions (its key made and its enciphered key checked), with the
// ratio of the two (sealed_over_blowfish): how much slower trying passwords
// offline has become.
#include "Basket/ProfileProtection.h"
#include "Basket/ProfileSeal.h"

#include "PWOrder/Crypto.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const ProfileSalt kSalt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const UserProfile::IV kIV = {2, 7, 1, 8, 2, 8, 1, 8};

using Clock = std::chrono::steady_clock;

// The seconds per key of the last SealedKey run.
double sealedSeconds = 0;

double SecondsSince(Clock::time_point start, benchmark::IterationCount iterations)
{
    return std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(iterations);
}

void SealedKey(benchmark::State& state)
{
    InitCrypto();
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeriveProfileSealKey("Kupfer-7", kSalt, kProfileWorkFactor));
    sealedSeconds = SecondsSince(start, state.iterations());
    state.counters["work_factor"] = kProfileWorkFactor;
    state.counters["s_per_key"] = sealedSeconds;
}
BENCHMARK(SealedKey)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

void BlowfishTry(benchmark::State& state)
{
    InitCrypto();
    const UserProfile::Key stored = ProfileKeyFromPassword("Kupfer-7");
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        const UserProfile::Key candidate = ProfileKeyFromPassword("Kupfer-8");
        Cipher_BF cipher(candidate.data(), kIV.data());
        UserProfile::Key out{};
        cipher.DecryptBlock(stored.data(), 16, out.data(), 16);
        benchmark::DoNotOptimize(out == candidate);
    }
    const double seconds = SecondsSince(start, state.iterations());
    state.counters["s_per_try"] = seconds;
    if (sealedSeconds > 0)
        state.counters["sealed_over_blowfish"] = sealedSeconds / seconds;
}
BENCHMARK(BlowfishTry)->UseRealTime();

} // namespace
