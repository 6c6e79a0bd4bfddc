// The replay fuzzer's seeds from replay scripts, and the length of the
// sessions its inputs make.
//
// Usage: replay_fuzz_seeds make N DIR SCRIPT...   each seed in DIR is N scripts
//                                                 one after another, in the byte form
//        replay_fuzz_seeds count INPUT...         the events each input makes, then
//                                                 their median and largest
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "actiuni_binare.hpp"
#include "replay/script.hpp"
#include "sesiune.hpp"

namespace {

using namespace olmera;

std::string citeste(const char* cale) {
    std::ifstream in(cale, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int fa(std::size_t pe_samanta, const std::filesystem::path& dir, int argc, char** argv) {
    std::filesystem::create_directories(dir);
    std::string samanta;
    std::size_t scripturi = 0;
    std::size_t numar = 0;
    const auto scrie = [&] {
        char nume[32];
        std::snprintf(nume, sizeof nume, "sesiune_%03zu", numar++);
        std::ofstream(dir / nume, std::ios::binary) << samanta;
        samanta.clear();
    };
    for (int i = 0; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        auto citit = citeste_script(in);
        if (const auto* e = std::get_if<EroareScript>(&citit)) {
            std::fprintf(stderr, "%s:%lld: %s\n", argv[i], static_cast<long long>(e->linie),
                         e->mesaj.c_str());
            return 1;
        }
        for (const auto& a : std::get<std::vector<Actiune>>(citit)) samanta += binar::encodeaza(a);
        if (++scripturi % pe_samanta == 0) scrie();
    }
    if (!samanta.empty()) scrie();
    return 0;
}

// As the fuzz target plays them, rules checked: a broken rule is reported
// here too, though the fuzz target is where it is looked for.
int numara(int argc, char** argv) {
    std::vector<std::size_t> numere;
    for (int i = 0; i < argc; ++i) {
        const auto s = binar::joaca(citeste(argv[i]));
        if (!s.gresit.empty())
            std::fprintf(stderr, "%s: broken: %s\n", argv[i], s.gresit.front().c_str());
        numere.push_back(s.evenimente);
    }
    if (numere.empty()) return 1;
    std::sort(numere.begin(), numere.end());
    std::printf("inputs %zu, events per input: median %zu, largest %zu\n", numere.size(),
                numere[numere.size() / 2], numere.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string fel = argc > 1 ? argv[1] : "";
    if (fel == "make" && argc >= 4) {
        const std::size_t n = std::stoul(argv[2]);
        if (n > 0) return fa(n, argv[3], argc - 4, argv + 4);
    }
    if (fel == "count") return numara(argc - 2, argv + 2);
    std::fprintf(stderr,
                 "usage: replay_fuzz_seeds make N DIR SCRIPT...\n"
                 "       replay_fuzz_seeds count INPUT...\n");
    return 2;
}
