// A plain main() for a fuzz target: every file named, and every file in a
// directory named, goes through the body once, so that a finding replays in a
// debugger or in a build without libFuzzer. Arguments starting with '-' are
// taken for libFuzzer's flags and skipped, so one command line serves both.

#include "fuzz_driver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

/** Adds `path`, or the files in it, in name order so that every run takes the same order. */
bool Collect(const fs::path& path, std::vector<fs::path>& files)
{
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        if (!fs::is_regular_file(path, error)) {
            return false;
        }
        files.push_back(path);
        return true;
    }
    std::vector<fs::path> inside;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            inside.push_back(it->path());
        }
    }
    if (error) {
        return false;
    }
    std::sort(inside.begin(), inside.end());
    files.insert(files.end(), inside.begin(), inside.end());
    return true;
}

bool Replay(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        return false;
    }
    // A block of exactly the input's size, as libFuzzer gives, so that a
    // sanitizer sees a read past its end; never null, even when empty.
    const auto data = std::make_unique<std::uint8_t[]>(size);
    const auto length = static_cast<std::streamsize>(size);
    if (!in.read(reinterpret_cast<char*>(data.get()), length) || in.gcount() != length) {
        return false;
    }
    LLVMFuzzerTestOneInput(data.get(), size);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view program = argc > 0 ? argv[0] : "replay";
    std::vector<fs::path> files;
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with('-')) {
            continue;
        }
        named = true;
        if (!Collect(arg, files)) {
            std::cerr << program << ": cannot read '" << arg << "'\n";
            return 1;
        }
    }
    if (!named) {
        std::cerr << "Usage: " << program << " FILE|DIRECTORY...\n"
                  << "Runs the fuzz body once on each file, and on each file in each directory.\n";
        return 2;
    }
    // An empty corpus would otherwise pass without running anything.
    if (files.empty()) {
        std::cerr << program << ": no input files\n";
        return 1;
    }
    for (const fs::path& file : files) {
        // Named before the run, so that a crash report follows the name of its input.
        std::cerr << "replaying " << file.string() << std::endl;
        if (!Replay(file)) {
            std::cerr << program << ": cannot read '" << file.string() << "'\n";
            return 1;
        }
    }
    std::cerr << "replayed " << files.size() << " inputs\n";
    return 0;
}
