// quillet-bench: runs every benchmark, our code and OpenSSL's interleaved in one
// process, then prints ours/OpenSSL for each method's chain pass and each
// digest's throughput. A ratio at or below 1.00 means at least as fast.

#include "bench/bench.h"

#include "digest/sha1_compress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kOurs = "/quillet";
constexpr std::string_view kTheirs = "/openssl";

/** Shows the usual console table and keeps each benchmark's CPU time per iteration. */
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                m_times[name].push_back(run.GetAdjustedCPUTime());
            else if (run.aggregate_name == "median")
                m_medians[name] = run.GetAdjustedCPUTime();
        }
    }

    /** The median over repetitions, or 0 when the benchmark did not run. */
    double Median(const std::string& name) const
    {
        if (const auto it = m_medians.find(name); it != m_medians.end())
            return it->second;
        const auto it = m_times.find(name);
        if (it == m_times.end() || it->second.empty())
            return 0;
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

std::string CpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(line.find_first_not_of(" \t", colon + 1));
        }
    }
    return "unknown processor";
}

void PrintRatios(const RatioReporter& reporter, std::string_view prefix, const std::vector<std::string>& keys,
                 const char* unit)
{
    for (const std::string& key : keys) {
        const std::string base = std::string(prefix) + key;
        const double ours = reporter.Median(base + std::string(kOurs));
        const double theirs = reporter.Median(base + std::string(kTheirs));
        if (ours <= 0 || theirs <= 0)
            continue;
        std::printf("%-11s ratio %.2f   (quillet %.3g, openssl %.3g %s)\n", key.c_str(), ours / theirs, ours, theirs,
                    unit);
    }
}

/** Each long case against the plain chain of the same count. */
void PrintLongRatios(const RatioReporter& reporter, const std::string& prefix, const std::vector<std::string>& cases)
{
    const double chain = reporter.Median(prefix + "chain");
    for (const std::string& name : cases) {
        const double time = reporter.Median(prefix + name);
        if (chain <= 0 || time <= 0)
            continue;
        std::printf("%-11s ratio %.3f   (%.3g against %.3g ms)\n", name.c_str(), time / chain, time, chain);
    }
}

bool HasFlag(const std::vector<std::string>& args, std::string_view flag)
{
    return std::any_of(args.begin(), args.end(), [flag](const std::string& a) { return a.rfind(flag, 0) == 0; });
}

}  // namespace

int main(int argc, char** argv)
{
    // Other work on a small machine makes single runs noisy: by default every
    // comparison is repeated, the repetitions of all benchmarks are shuffled
    // together, and medians are compared.
    std::vector<std::string> args(argv, argv + argc);
    if (!HasFlag(args, "--benchmark_repetitions"))
        args.emplace_back("--benchmark_repetitions=7");
    if (!HasFlag(args, "--benchmark_enable_random_interleaving"))
        args.emplace_back("--benchmark_enable_random_interleaving=true");
    if (!HasFlag(args, "--benchmark_display_aggregates_only"))
        args.emplace_back("--benchmark_display_aggregates_only=true");
    std::vector<char*> pointers;
    for (std::string& a : args)
        pointers.push_back(a.data());
    int count = static_cast<int>(pointers.size());
    pointers.push_back(nullptr);

    benchmark::Initialize(&count, pointers.data());
    if (benchmark::ReportUnrecognizedArguments(count, pointers.data()))
        return 1;

    bench::RegisterChainBenchmarks();
    bench::RegisterDigestBenchmarks();
    bench::RegisterSeedBookBenchmarks();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nProcessor: %s\n", CpuModel().c_str());
    std::printf("SHA-1 compression: %s\n",
                digest_detail::Sha1HasShaExtensions() ? "SHA instructions" : "portable (no SHA instructions)");
    std::printf("Chain pass, ours/OpenSSL, median CPU time of a 10^4-pass chain:\n");
    PrintRatios(reporter, "chain/", {"otp-md4", "otp-md5", "otp-sha1", "otp-rmd160"}, "us per chain");
    std::printf("Throughput over 1 MiB, ours/OpenSSL, median CPU time:\n");
    PrintRatios(reporter, "digest_1MiB/", {"MD4", "MD5", "SHA-1", "RIPEMD-160"}, "us per MiB");
    std::printf("Throughput over 64 MiB, ours/OpenSSL, median CPU time:\n");
    PrintRatios(reporter, "digest_64MiB/", {"MD4", "MD5", "SHA-1", "RIPEMD-160"}, "us per 64 MiB");
    std::printf(
        "Long work against one otp-md5 chain of 10^6 passes, median CPU time\n"
        "(progress line: at most 1.01; list of all 10^6 responses: at most 3):\n");
    PrintLongRatios(reporter, "long/otp-md5/", {"progress", "list"});
    std::printf("The seed book's check of a pass phrase (about 100 ms), ours/OpenSSL, median CPU time:\n");
    PrintRatios(reporter, "seed_book/", {"check"}, "ms");
    return 0;
}
