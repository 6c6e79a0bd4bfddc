// The engine for the web page: the in-memory window driven as its user drives
// it, and what the page shows of it, read out as JSON. The page computes
// nothing: every figure, text and rule comes from here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>

#include "core/acordare.hpp"
#include "core/comparatie.hpp"
#include "core/rambursare.hpp"
#include "core/simulator.hpp"
#include "document/cifre.hpp"
#include "document/foaie.hpp"
#include "document/grafic_text.hpp"
#include "numeric/conversii.hpp"
#include "prezentare/ajutor.hpp"
#include "prezentare/model_oferta.hpp"
#include "reluare.hpp"
#include "replay/oferta_json.hpp"
#include "replay/utilizator.hpp"
#include "window/fereastra_memorie.hpp"
#include "window/instantaneu.hpp"
#include "window/vizibilitate.hpp"

namespace olmera {

namespace {

using json = nlohmann::ordered_json;

// The controls the user does not see, by name: the page hides them.
json ascunse(const Fereastra& w) {
    auto j = json::array();
    for (const auto& d : controale)
        if (!vazut(w, d.id)) j.push_back(d.nume);
    return j;
}

// The frames: the page hides a frame itself, any other control with its row.
json cadre() {
    auto j = json::array();
    for (const auto& d : controale)
        if (d.tip == Tip::frame) j.push_back(d.nume);
    return j;
}

json text_optional(const std::optional<std::string>& t) {
    return t ? json(*t) : json(nullptr);
}

json randuri_json(const Oferta& o) {
    const auto randuri = randuri_grafic(o);
    auto j = json::array();
    for (const auto& r : randuri) j.push_back(texte_rand(r));
    return {
        {"coloane", coloane_grafic}, {"randuri", j}, {"total", texte_total(total_grafic(randuri))}};
}

// The comparison as the desktop's table shows it: the model's rows, their
// texts, and whether each may be handed out and why.
json comparatie_json(const Simulator& s) {
    auto randuri = json::array();
    for (const auto& r : comparatie_oferta(s.oferta(), s.produs(), s.pastrate()))
        randuri.push_back({{"texte", r.texte},
                           {"curenta", r.varianta.curenta},
                           {"acceptat", r.varianta.acceptat},
                           {"acordabila", r.varianta.acordabila},
                           {"motiv", text_optional(r.motiv_neacordare)}});
    return {{"coloane", coloane_comparatie}, {"randuri", randuri}};
}

}  // namespace

// The controls not seen in a window whose controls are as in the replay's
// JSON view (its "controls"), as a JSON list of names: the page's tests
// judge the native window by the same rule as the page.
std::string ascunse_in(const std::string& controale_json) {
    const auto j = json::parse(controale_json);
    FereastraMemorie w;
    for (const auto& d : controale)
        w.set_visible(d.id, j.at(std::string(d.nume)).at("visible").get<bool>());
    return ascunse(w).dump();
}

// The help as the desktop's F1 window words it, and what each result means
// by its control's name: the page renders them, it words nothing.
std::string ajutor() {
    auto sectiuni = json::array();
    for (const auto& s : sectiuni_ajutor())
        sectiuni.push_back({{"title", s.titlu}, {"paragraphs", s.paragrafe}, {"items", s.puncte}});
    auto explicatii = json::object();
    for (const auto& [control, text] : explicatii_rezultate())
        explicatii[std::string(control)] = text;
    return json{{"sections", sectiuni}, {"explanations", explicatii}}.dump();
}

// The page's window. Each call is one thing its user does; the window raises
// the same notifications as the desktop's, so the same cycles run.
class Pagina {
  public:
    Pagina() : simulator_(fereastra_), utilizator_(fereastra_) { simulator_.Form_Load(); }

    // The box's whole text after a keystroke, exactly as typed: blanks kept.
    void scrie(const std::string& control, const std::string& text) {
        if (const auto c = control_dupa_nume(control)) utilizator_.scrie(*c, text);
    }
    void alege(int index) { utilizator_.alege(Control::cbasig, index); }
    void apasa(const std::string& control) {
        if (const auto c = control_dupa_nume(control)) utilizator_.apasa(*c);
    }

    // Everything the page shows, after the last action. The message boxes
    // raised since the previous view come once, as the window shows each once.
    std::string vedere() {
        const Oferta& o = simulator_.oferta();
        const Produs& p = simulator_.produs();
        json j;
        j["titlu"] = fereastra_.title();
        j["controale"] = controale_json(fereastra_);
        j["ascunse"] = ascunse(fereastra_);
        j["cadre"] = cadre();
        auto mesaje = json::array();
        const auto& toate = fereastra_.mesaje();
        for (std::size_t i = mesaje_vazute_; i < toate.size(); ++i)
            mesaje.push_back({{"text", toate[i].text}, {"titlu", toate[i].titlu}});
        mesaje_vazute_ = toate.size();
        j["mesaje"] = mesaje;

        const auto motiv = motiv_neacordare(o, p);
        j["acordabila"] = !motiv;
        j["motiv"] = text_optional(motiv);
        j["neincadrare"] = text_optional(neincadrare(o, p));
        j["descriere"] = o.date_invalide ? "Oferta nu este valabilă: " + motiv_invalid(o, p)
                                         : descriere_oferta(o, p);
        j["grafic"] = motiv ? json(nullptr) : randuri_json(o);
        j["comparatie"] = comparatie_json(simulator_);
        j["cicluri"] = simulator_.cicluri();
        return j.dump(-1, ' ', false, json::error_handler_t::replace);
    }

    // The hand-outs: empty for an offer that may not be handed out.
    // The CSV as bytes: a JavaScript string would lose its byte-order mark.
    emscripten::val csv(bool romana) const {
        std::string text;
        if (acordabila(simulator_.oferta(), simulator_.produs()))
            text =
                grafic_csv(simulator_.oferta(), romana ? DialectCsv::romana : DialectCsv::rfc4180);
        return emscripten::val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                text.size(), reinterpret_cast<const unsigned char*>(text.data())));
    }
    std::string foaie(const std::string& data) const {
        if (!acordabila(simulator_.oferta(), simulator_.produs())) return {};
        return foaie_oferta_html(simulator_.oferta(), simulator_.produs(), data);
    }
    // The name proposed for a hand-out, as the desktop proposes it: from the
    // numbers the engine read, never from the boxes' texts. The page passes
    // its own clock's date and time.
    std::string numeFisier(int an, int luna, int zi, int ora, int minut,
                           const std::string& extensie) const {
        return radacina_nume_fisier(
                   simulator_.oferta().intrari,
                   {.an = an, .luna = luna, .zi = zi, .ora = ora, .minut = minut}) +
               '.' + extensie;
    }
    std::string copie() const {
        if (!acordabila(simulator_.oferta(), simulator_.produs())) return {};
        return cifre_tab(simulator_.oferta(), simulator_.produs());
    }

  private:
    FereastraMemorie fereastra_;
    Simulator simulator_;
    UtilizatorMemorie utilizator_;
    std::size_t mesaje_vazute_ = 0;
};

}  // namespace olmera

EMSCRIPTEN_BINDINGS(olmera) {
    using namespace emscripten;
    class_<olmera::Pagina>("Pagina")
        .constructor<>()
        .function("scrie", &olmera::Pagina::scrie)
        .function("alege", &olmera::Pagina::alege)
        .function("apasa", &olmera::Pagina::apasa)
        .function("vedere", &olmera::Pagina::vedere)
        .function("csv", &olmera::Pagina::csv)
        .function("foaie", &olmera::Pagina::foaie)
        .function("copie", &olmera::Pagina::copie)
        .function("numeFisier", &olmera::Pagina::numeFisier);
    value_object<olmera::Reluare>("Reluare")
        .field("iesire", &olmera::Reluare::iesire)
        .field("cod", &olmera::Reluare::cod);
    function("reda", &olmera::reda);
    function("ascunse", &olmera::ascunse_in);
    function("ajutor", &olmera::ajutor);
}
