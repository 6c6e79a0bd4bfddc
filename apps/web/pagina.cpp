// The engine for the web page: the in-memory window driven as its user drives
// it, and what the page shows of it, read out as JSON. The page computes
// nothing: every figure, text and rule comes from here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>

#include "core/acordare.hpp"
#include "core/simulator.hpp"
#include "document/cifre.hpp"
#include "document/foaie.hpp"
#include "document/grafic_text.hpp"
#include "prezentare/ajutor.hpp"
#include "prezentare/model_oferta.hpp"
#include "replay/oferta_json.hpp"
#include "replay/prezentare_json.hpp"
#include "replay/utilizator.hpp"
#include "window/fereastra_memorie.hpp"
#include "window/instantaneu.hpp"
#include "window/scriitor_json.hpp"

namespace olmera {

// The page's window. Each call is one thing its user does; the window raises
// the same notifications as the desktop's, so the same cycles run.
class Pagina {
  public:
    Pagina() : simulator_(fereastra_), utilizator_(fereastra_) { simulator_.Form_Load(); }

    // The box's whole text after a keystroke, exactly as typed: blanks kept.
    void scrie(const std::string& control, const std::string& text) {
        const auto c = control_dupa_nume(control);
        if (!c) return;
        inceput(*c == Control::tbdurcred ? text : fereastra_.text(Control::tbdurcred));
        utilizator_.scrie(*c, text);
    }
    void alege(int index) {
        inceput(fereastra_.text(Control::tbdurcred));
        utilizator_.alege(Control::cbasig, index);
    }
    void apasa(const std::string& control) {
        const auto c = control_dupa_nume(control);
        if (!c) return;
        inceput(fereastra_.text(Control::tbdurcred));
        utilizator_.apasa(*c);
    }

    // Everything the page shows, after the last action, in the replay's JSON
    // vocabulary (its "presentation" built by the same code). The message
    // boxes raised by the last action come once, as the window shows each
    // once, with the notice the page keeps until the next action.
    std::string vedere() {
        ScriitorJson j;
        j.obiect().camp("title", fereastra_.title()).camp("cycles", simulator_.cicluri());
        j.cheie("messages").lista();
        const auto& toate = fereastra_.mesaje();
        for (std::size_t i = mesaje_vazute_; i < toate.size(); ++i)
            j.obiect().camp("text", toate[i].text).camp("title", toate[i].titlu).sfarsit_obiect();
        j.sfarsit_lista().cheie("notice");
        if (toate.size() > mesaje_inainte_) {
            // Only the duration's limit raises a message box.
            const auto& m = toate.back();
            j.obiect()
                .camp("title", m.titlu)
                .camp("text", m.text)
                .camp("line", text_durata_inlocuita(durata_inainte_, simulator_.produs()))
                .sfarsit_obiect();
        } else {
            j.valoare(nullptr);
        }
        mesaje_vazute_ = toate.size();
        controale_json(j.cheie("controls"), fereastra_);
        oferta_json(j.cheie("offer"), simulator_.oferta(), simulator_.produs());
        prezentare_json(j.cheie("presentation"), fereastra_, simulator_);
        return std::move(j.sfarsit_obiect()).scoate();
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
    // An action starts: what the duration box held, for the notice.
    void inceput(const std::string& durata) {
        durata_inainte_ = durata;
        mesaje_inainte_ = fereastra_.mesaje().size();
    }

    FereastraMemorie fereastra_;
    Simulator simulator_;
    UtilizatorMemorie utilizator_;
    std::size_t mesaje_vazute_ = 0;
    std::size_t mesaje_inainte_ = 0;
    std::string durata_inainte_;
};

// The help as the desktop's F1 window words it, and what each result means
// by its control's name: the page renders them, it words nothing.
std::string ajutor() {
    ScriitorJson j;
    j.obiect().cheie("sections").lista();
    for (const auto& s : sectiuni_ajutor()) {
        j.obiect()
            .camp("title", s.titlu)
            .cheie("paragraphs")
            .lista(s.paragrafe)
            .cheie("items")
            .lista(s.puncte)
            .sfarsit_obiect();
    }
    j.sfarsit_lista().cheie("explanations").obiect();
    for (const auto& [control, text] : explicatii_rezultate()) j.camp(control, text);
    return std::move(j.sfarsit_obiect().sfarsit_obiect()).scoate();
}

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
    function("ajutor", &olmera::ajutor);
}
