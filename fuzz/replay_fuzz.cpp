// Whole sessions of a user on the window: pastes, keystrokes, Backspaces,
// picks, edits of the list's text and clicks, with arbitrary texts into every
// input. The rules of invariante.hpp are checked after every single event.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/simulator.hpp"
#include "invariante.hpp"
#include "replay/script.hpp"
#include "window/fereastra_memorie.hpp"

namespace {

using namespace olmera;
using C = Control;

// Events per input: enough for a session, few enough that a cycle under the
// sanitizers (about a millisecond) keeps the fuzzer's pace.
constexpr std::size_t evenimente_maxime = 48;
constexpr unsigned char separator = 0xFF;  // ends a text in the byte form

// The byte form: one byte picks the action, the next its control, item or
// count, and a text runs to the separator or the end.
std::vector<Actiune> din_octeti(std::string_view d) {
    std::vector<Actiune> actiuni;
    std::size_t i = 0;
    const auto octet = [&]() -> unsigned {
        return i < d.size() ? static_cast<unsigned char>(d[i++]) : 0U;
    };
    const auto text = [&] {
        const std::size_t capat = std::min(d.find(static_cast<char>(separator), i), d.size());
        std::string t(d.substr(i, capat - i));
        i = capat + 1;
        return t;
    };
    while (i < d.size()) {
        const unsigned fel = octet() % 6;
        const unsigned arg = octet();
        Actiune a;
        a.control = paza::casete[arg % paza::casete.size()];
        switch (fel) {
            case 0:
                a.verb = Verb::set;
                a.argument = text();
                break;
            case 1:
                a.verb = Verb::type;
                a.argument = text();
                break;
            case 2:
                a.verb = Verb::backspace;
                a.numar = static_cast<int>(arg / paza::casete.size() % 8) + 1;
                break;
            case 3:
                // One item beyond each end, which the list ignores.
                a.verb = Verb::select;
                a.control = C::cbasig;
                a.numar = static_cast<int>(arg % 6) - 1;
                break;
            case 4:
                a.verb = Verb::edit;
                a.control = C::cbasig;
                a.argument = text();
                break;
            default:
                a.verb = Verb::click;
                a.control = (arg & 1U) != 0 ? C::Check2 : C::Check1;
                break;
        }
        actiuni.push_back(std::move(a));
    }
    return actiuni;
}

// A replay script when the input reads as one, so the seeds are scripts that
// olmera-replay runs as well; any other input is the byte form.
std::vector<Actiune> actiuni(std::string_view d) {
    std::istringstream in{std::string(d)};
    auto script = citeste_script(in);
    if (auto* a = std::get_if<std::vector<Actiune>>(&script); a != nullptr && !a->empty())
        return std::move(*a);
    return din_octeti(d);
}

[[noreturn]] void esec(const std::vector<std::string>& gresit, const std::vector<Actiune>& facut) {
    std::fprintf(stderr, "broken after these events:\n");
    for (const auto& a : facut) std::fprintf(stderr, "  %s\n", paza::arata(a).c_str());
    for (const auto& g : gresit) std::fprintf(stderr, "broken: %s\n", g.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view d(reinterpret_cast<const char*>(data), size);
    FereastraMemorie w;
    Simulator sim(w);
    paza::Paznic paznic(w, sim);
    sim.Form_Load();
    std::vector<Actiune> facut;
    if (auto gresit = paznic.verifica(); !gresit.empty()) esec(gresit, facut);

    std::size_t ramase = evenimente_maxime;
    for (auto a : actiuni(d)) {
        if (a.verb == Verb::backspace && static_cast<std::size_t>(a.numar) > ramase)
            a.numar = static_cast<int>(ramase);
        for (const auto& e : paza::evenimente(a)) {
            if (ramase == 0) return 0;
            --ramase;
            facut.push_back(e);
            if (auto gresit = paznic.executa(e); !gresit.empty()) esec(gresit, facut);
        }
    }
    return 0;
}
