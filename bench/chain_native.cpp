// quillet-chain-native METHOD COUNT: runs the chain of one method natively the
// way the web app's module runs it (COtpStepper: the first pass, then every
// other in steps), and prints the processor time it took, in microseconds. The web benchmark
// (bench/web_chain.mjs) calls it between its WebAssembly runs, so both sides
// meet the same machine at the same time. It is built twice: by clang, the
// compiler emscripten uses (quillet-chain-native-clang), so that WebAssembly is
// held against the same code from the same compiler, and by the project's own
// compiler (quillet-chain-native), as the window and quillet-cli are.
//
// quillet-chain-native check SALT: what the module's start does first when the
// answer is to be remembered, the seed book's check of the pass phrase with the
// book's salt (32 hex digits), then the start of an otp-md5 chain of count 0;
// it prints the processor time and the check in four hex digits, as the book
// writes it, so that the benchmark can see both sides made the same check.

#include "core/otp.h"
#include "book/seed_book.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace {

/** Processor time rather than wall time: other load on the machine then counts less. */
long long MicrosecondsSince(std::clock_t start)
{
    return static_cast<long long>(static_cast<double>(std::clock() - start) * 1e6 / CLOCKS_PER_SEC);
}

bool ParseSalt(std::string_view hex, SeedBookSalt& salt)
{
    if (hex.size() != 2 * salt.size())
        return false;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const char c = hex[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        salt[i / 2] = static_cast<std::uint8_t>(salt[i / 2] << 4 | digit);
    }
    return true;
}

int Check(std::string_view saltHex)
{
    SeedBookSalt salt{};
    if (!ParseSalt(saltHex, salt))
        return 2;
    OtpRequest request{1, u"0 ke1234", u"This is a test."};
    COtpStepper stepper;
    const std::clock_t start = std::clock();
    const std::uint16_t check = SeedBookCheck(request.passPhrase, salt);
    if (stepper.Start(request) != OtpOutcome::Ok)
        return 2;
    const long long took = MicrosecondsSince(start);
    std::printf("%lld %04x\n", took, unsigned(check));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "check")
        return Check(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillet-chain-native METHOD COUNT | check SALT\n");
        return 2;
    }
    const auto method = static_cast<std::int32_t>(std::atoi(argv[1]));
    const std::string count = argv[2];
    const std::string challenge = count + " ke1234";
    OtpRequest request{method, std::u16string(challenge.begin(), challenge.end()), u"This is a test."};
    COtpStepper stepper;
    const std::clock_t start = std::clock();
    if (stepper.Start(request) != OtpOutcome::Ok)
        return 2;
    stepper.Step(stepper.PassesDue());
    const OtpResult result = stepper.Finish();
    const long long took = MicrosecondsSince(start);
    if (result.outcome != OtpOutcome::Ok)
        return 2;
    std::string words;
    for (const char16_t c : result.response)
        words += static_cast<char>(c);
    std::printf("%lld %s\n", took, words.c_str());
    return 0;
}
