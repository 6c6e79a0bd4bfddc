// Reading a full box: every keystroke reads all six boxes again, and a box
// holds 32,767 characters, so the cost per character of numar_din_text is
// what a long typed number costs at each key.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "numeric/conversii.hpp"

namespace {

constexpr std::size_t caseta_plina = 32767;

void citeste(benchmark::State& st, const std::string& text) {
    for (auto _ : st) benchmark::DoNotOptimize(olmera::numar_din_text(text));
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * text.size()));
}

// Digits only: too large for a double, read to the end for an exponent.
void BM_numar_din_text_cifre(benchmark::State& st) {
    citeste(st, std::string(caseta_plina, '1'));
}

// A fraction of as many digits, which a double holds.
void BM_numar_din_text_fractie(benchmark::State& st) {
    std::string t = "0.";
    while (t.size() < caseta_plina) t += "1234567890";
    t.resize(caseta_plina);
    citeste(st, t);
}

// Digits grouped by blanks ("1 234 567 ..."), read a character at a time.
void BM_numar_din_text_grupat(benchmark::State& st) {
    std::string t = "1";
    while (t.size() < caseta_plina) t += " 234";
    t.resize(caseta_plina);
    citeste(st, t);
}

// What the box's hint says (text_citit) after each key: a plain number, the
// common case, which asks no memory, and a full box of grouped digits.
void BM_text_citit_simplu(benchmark::State& st) {
    const std::string text = "2500.5";
    for (auto _ : st) benchmark::DoNotOptimize(olmera::text_citit(text));
}

void BM_text_citit_grupat(benchmark::State& st) {
    std::string t = "1";
    while (t.size() < caseta_plina) t += " 234";
    t.resize(caseta_plina);
    for (auto _ : st) benchmark::DoNotOptimize(olmera::text_citit(t));
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * t.size()));
}

}  // namespace

BENCHMARK(BM_numar_din_text_cifre)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_numar_din_text_fractie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_numar_din_text_grupat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_text_citit_simplu);
BENCHMARK(BM_text_citit_grupat)->Unit(benchmark::kMicrosecond);
