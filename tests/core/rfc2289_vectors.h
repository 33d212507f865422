#pragma once

// RFC 2289's published one-time passwords, read from the project's copy of
// them, and seed-case-vectors.tsv in the same form: seeds with A, Z, a and z
// in both cases, whose answers are those of the same seed in lower case (each
// row was computed with the seed lower-cased, so it needs no case rule to be
// right). A case rule that stops short of an end of the alphabet fails them.

#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace quillet_test {

/** One row of rfc2289-vectors.tsv or seed-case-vectors.tsv. */
struct RfcVector {
    std::string method, passPhrase, seed;
    std::int32_t count = 0;
    std::string hex;    // 16 upper-case digits, no spaces
    std::string words;  // six words, single spaces
};

inline void PrintTo(const RfcVector& v, std::ostream* os)
{
    *os << v.method << ' ' << v.count << ' ' << v.seed;
}

inline std::vector<RfcVector> LoadRfcVectors(const std::string& file = "rfc2289-vectors.tsv")
{
    std::ifstream in(QUILLET_TEST_DATA "/" + file);
    std::vector<RfcVector> vectors;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        RfcVector v;
        std::string count;
        std::getline(fields, v.method, '\t');
        std::getline(fields, v.passPhrase, '\t');
        std::getline(fields, v.seed, '\t');
        std::getline(fields, count, '\t');
        std::getline(fields, v.hex, '\t');
        std::getline(fields, v.words, '\t');
        v.count = std::stoi(count);
        vectors.push_back(v);
    }
    return vectors;
}

inline std::vector<RfcVector> LoadSeedCaseVectors()
{
    return LoadRfcVectors("seed-case-vectors.tsv");
}

}  // namespace quillet_test
