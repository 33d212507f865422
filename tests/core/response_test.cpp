// A one-time password written back: six words whose checksum holds, or 16 hex digits; nothing else.

#include "core_test_util.h"
#include "rfc2289_vectors.h"

#include "core/response.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(ParseOtpResponse, ReadsEveryRfcVectorInWordsAndHex)
{
    for (const quillet_test::RfcVector& v : quillet_test::LoadRfcVectors()) {
        SCOPED_TRACE(v.method + " " + std::to_string(v.count) + " " + v.seed);
        const std::uint64_t value = std::stoull(v.hex, nullptr, 16);
        EXPECT_EQ(ParseOtpResponse(v.words), value);
        std::string lower = v.words;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(ParseOtpResponse("  " + lower + " \n"), value);
        EXPECT_EQ(ParseOtpResponse(v.hex), value);
        EXPECT_EQ(ParseOtpResponse(v.hex.substr(0, 4) + " " + v.hex.substr(4, 4) + "\t" + v.hex.substr(8)), value);
    }
}

TEST(ParseOtpResponse, RefusesEverythingElse)
{
    for (const char* text : {
             "",
             "BAIL TUFT BITS GANG CHEF",           // five words
             "BAIL TUFT BITS GANG CHEF THY THY",   // seven
             "BAIL TUFT BITS GANG CHEF TIC",       // the same value, a checksum that does not hold
             "BAIL TUFT BITS GANG CHEF XYZZ",      // not in the dictionary
             "BAIL,TUFT BITS GANG CHEF THY",       // punctuation
             "BAILTUFT BITS GANG CHEF THY THY",    // words run together
             "9E876134D90499D",                    // 15 hex digits
             "9E876134D90499DD0",                  // 17
             "9E876134D90499DG",                   // not hex
             "0x9E876134D90499DD",                 // a prefix
             "This is a test.",                    // a pass phrase
         }) {
        EXPECT_EQ(ParseOtpResponse(text), std::nullopt) << text;
    }
}

}  // namespace
