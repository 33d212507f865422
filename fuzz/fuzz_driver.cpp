#include "fuzz_driver.h"

#include <exception>
#include <typeinfo>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Left to itself, an escaping exception ends in std::terminate, and the
    // report would not say which one it was.
    try {
        FuzzOne(data, size);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "exception escaped the fuzz body: %s: %s\n", typeid(e).name(), e.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "exception escaped the fuzz body: not a std::exception\n");
        std::abort();
    }
    return 0;
}
