// quillet-chain-native METHOD COUNT: runs the chain of one method natively the
// way the web app's module runs it (COtpStepper: the first pass, then every
// other in steps), and prints the microseconds it took. The web benchmark
// (bench/web_chain.mjs) calls it between its WebAssembly runs, so both sides
// meet the same machine at the same time. It is built twice: by clang, the
// compiler emscripten uses (quillet-chain-native-clang), so that WebAssembly is
// held against the same code from the same compiler, and by the project's own
// compiler (quillet-chain-native), as the window and quillet-cli are.

#include "core/otp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    const auto start = std::chrono::steady_clock::now();
    if (stepper.Start(request) != OtpOutcome::Ok)
        return 2;
    stepper.Step(stepper.PassesDue());
    const OtpResult result = stepper.Finish();
    const auto took = std::chrono::steady_clock::now() - start;
    if (result.outcome != OtpOutcome::Ok)
        return 2;
    std::string words;
    for (const char16_t c : result.response)
        words += static_cast<char>(c);
    std::printf("%lld %s\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()),
                words.c_str());
    return 0;
}
