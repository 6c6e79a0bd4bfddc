// This emscripten's C++ library predates std::bit_cast; the tables use it to
// compare doubles bit for bit, and the compiler has had the builtin behind it
// for longer. Forced into the WebAssembly tests only, where the library lacks it.
#pragma once

#include <version>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class Catre, class Din>
constexpr Catre bit_cast(const Din& din) noexcept {
    return __builtin_bit_cast(Catre, din);
}
}  // namespace std
#endif
