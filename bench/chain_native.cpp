// quillet-chain-native METHOD COUNT: runs the chain of one method natively the
// way the web app's module runs it (COtpStepper: the first pass, then every
// other in steps), and prints the processor time it took, in microseconds. The web benchmark
// (bench/web_chain.mjs) calls it between its WebAssembly runs, so both sides
// meet the same machine at the same time. It is built twice: by clang, the
// compiler emscripten uses (quillet-chain-native-clang), so that WebAssembly is
// held against the same code from the same compiler, and by the project's own
// compiler (quillet-chain-native), as the window and quillet-cli are.

#include "core/otp.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillet-chain-native METHOD COUNT\n");
        return 2;
    }
    const auto method = static_cast<std::int32_t>(std::atoi(argv[1]));
    const std::string count = argv[2];
    const std::string challenge = count + " ke1234";
    OtpRequest request{method, std::u16string(challenge.begin(), challenge.end()), u"This is a test."};
    COtpStepper stepper;
    // Processor time rather than wall time: other load on the machine then counts less.
    const std::clock_t start = std::clock();
    if (stepper.Start(request) != OtpOutcome::Ok)
        return 2;
    stepper.Step(stepper.PassesDue());
    const OtpResult result = stepper.Finish();
    const std::clock_t took = std::clock() - start;
    if (result.outcome != OtpOutcome::Ok)
        return 2;
    std::string words;
    for (const char16_t c : result.response)
        words += static_cast<char>(c);
    std::printf("%lld %s\n", static_cast<long long>(static_cast<double>(took) * 1e6 / CLOCKS_PER_SEC), words.c_str());
    return 0;
}
