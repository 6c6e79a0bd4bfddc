// This emscripten's C++ library predates std::bit_cast, which the engine and
// its tables use to handle doubles bit for bit; the compiler has had the
// builtin behind it for longer. Forced into every file of the WebAssembly
// build, and only where the library lacks it.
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
