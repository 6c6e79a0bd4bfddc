// Long sessions of a user on the window: keystrokes, pastes, Backspaces,
// picks, edits of the list's text and clicks, with arbitrary texts into every
// input, read from the byte form of actiuni_binare.hpp. The rules of
// invariante.hpp are checked after every single event (sesiune.hpp).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "invariante.hpp"
#include "sesiune.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto s =
        olmera::binar::joaca(std::string_view(reinterpret_cast<const char*>(data), size));
    if (s.gresit.empty()) return 0;
    std::fprintf(stderr, "broken at event %zu, after these events:\n", s.evenimente);
    for (const auto& a : s.ultimele) std::fprintf(stderr, "  %s\n", olmera::paza::arata(a).c_str());
    for (const auto& g : s.gresit) std::fprintf(stderr, "broken: %s\n", g.c_str());
    __builtin_trap();
}
