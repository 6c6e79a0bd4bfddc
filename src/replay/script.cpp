/*
 * Parses the replay script into actions, one per line, and runs them on a user.
 * CititorScript::urmatoarea reads one bounded line, drops a trailing CR, a byte-order mark on the
 * first line and the blanks at both ends, skips blank and # lines, and hands the rest to
 * citeste_linie. That function checks the verb, whether the control fits the verb, and the
 * argument. The first bad line sets the stream's failbit, so later calls see the end of the
 * script. citeste_script gathers every action before any runs, and executa runs one.
 */
#include "replay/script.hpp"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numeric/utf8.hpp"

namespace olmera {

namespace {

// A word as an error message quotes it: a pasted paragraph would bury the message.
std::string citat(std::string_view cuvant) {
    // Counts characters, not bytes: capat_caracter steps over one whole UTF-8 character, so the
    // cut never falls inside one; a 50-character word keeps 40 and gains "...".
    constexpr int caractere_citate = 40;
    std::size_t capat = 0;
    for (int i = 0; i < caractere_citate && capat < cuvant.size(); ++i)
        capat = capat_caracter(cuvant, capat);
    std::string t = "'" + std::string(cuvant.substr(0, capat));
    if (capat < cuvant.size()) t += "...";
    return t + "'";
}

// Blanks around a line are the editor's, not the user's.
std::string_view fara_blancuri(std::string_view linie) {
    // For "  set vn 5\t" the start is 2 and the last non-blank is 9, leaving "set vn 5"; an
    // all-blank line gives empty text, which the caller skips.
    const std::size_t inceput = linie.find_first_not_of(" \t");
    if (inceput == std::string_view::npos) return {};
    return linie.substr(inceput, linie.find_last_not_of(" \t") - inceput + 1);
}

bool e_caseta_de_intrare(Control c) {
    switch (c) {
        case Control::vn:
        case Control::ar:
        case Control::ad:
        case Control::tbvp:
        case Control::tbavans:
        case Control::tbdurcred:
        case Control::tbdob:
            return true;
        default:
            return false;
    }
}

std::optional<Verb> verb_dupa_nume(std::string_view v) {
    if (v == "set") return Verb::set;
    if (v == "type") return Verb::type;
    if (v == "backspace") return Verb::backspace;
    if (v == "select") return Verb::select;
    if (v == "edit") return Verb::edit;
    if (v == "click") return Verb::click;
    if (v == "show") return Verb::show;
    return std::nullopt;
}

// At most nine digits, so the value fits in an int; from_chars takes a leading minus, hence the n
// < 0 test, and trailing text is refused; "007" reads as 7.
std::optional<int> intreg_natural(std::string_view t) {
    int n = 0;
    if (t.empty() || t.size() > 9) return std::nullopt;
    const auto [capat, eroare] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (eroare != std::errc{} || capat != t.data() + t.size() || n < 0) return std::nullopt;
    return n;
}

// What the control must be for the verb, in words, or empty when it fits.
std::string_view nepotrivire(Verb v, Control c) {
    switch (v) {
        case Verb::set:
        case Verb::type:
        case Verb::backspace:
            return e_caseta_de_intrare(c)
                       ? ""
                       : "an input text box (vn ar ad tbvp tbavans tbdurcred tbdob)";
        case Verb::select:
        case Verb::edit:
            return c == Control::cbasig ? "" : "the combo box cbasig";
        case Verb::click:
            return c == Control::Check1 || c == Control::Check2 ? ""
                                                                : "a check box (Check1 Check2)";
        case Verb::show:
            return "";
    }
    return "";
}

// A text as the script writes it: as it stands, or in double quotes, where
// \" \\ and \t are the only escapes, so that blanks at its ends, a leading
// # or an empty text can be written too.
struct Text {
    std::string text;
    std::string eroare;  // empty when the text reads
};

// Unquoted text is kept whole, inner blanks included; quoted text is decoded one byte at a time up
// to the closing quote.
Text text_argument(std::string_view scris) {
    if (!scris.starts_with('"')) return {std::string(scris), {}};
    Text t;
    for (std::size_t i = 1; i < scris.size(); ++i) {
        const char c = scris[i];
        if (c == '"') {
            if (i + 1 != scris.size())
                t.eroare = "text after the closing quote: " + citat(scris.substr(i + 1));
            return t;
        }
        if (c != '\\') {
            t.text += c;
            continue;
        }
        // A backslash as the last byte leaves nothing to escape, so the loop ends and the quote is
        // reported as unterminated.
        if (++i == scris.size()) break;
        switch (scris[i]) {
            case '"':
            case '\\':
                t.text += scris[i];
                break;
            case 't':
                t.text += '\t';
                break;
            default:
                // The quoted escape spans the backslash and the whole character after it, so a
                // multibyte character is not split.
                t.eroare = "unknown escape " +
                           citat(scris.substr(i - 1, capat_caracter(scris, i) - (i - 1))) +
                           " in a quoted text (only \\\" \\\\ \\t)";
                return t;
        }
    }
    t.eroare = "unterminated quote: the text has no closing \"";
    return t;
}

// One line, already known not to be blank or a comment.
std::variant<Actiune, std::string> citeste_linie(std::string_view linie) {
    Actiune a;
    // Only a single space separates the words, and a tab does not; in "set vn  5" the argument is
    // " 5", kept as it stands because it is not quoted.
    const std::size_t blanc = linie.find(' ');
    const std::string_view nume_verb = linie.substr(0, blanc);
    const auto verb = verb_dupa_nume(nume_verb);
    if (!verb) return "unknown verb " + citat(nume_verb);
    a.verb = *verb;
    if (a.verb == Verb::show) {
        // Blanks at the line's end are already gone, so any space here is followed by real text.
        if (blanc != std::string_view::npos) return std::string("show takes no control");
        return a;
    }
    if (blanc == std::string_view::npos) return std::string(nume_verb) + " needs a control";

    const std::string_view rest = linie.substr(blanc + 1);
    const std::size_t blanc2 = rest.find(' ');
    const std::string_view nume_control = rest.substr(0, blanc2);
    const std::optional<std::string_view> argument =
        blanc2 == std::string_view::npos ? std::nullopt : std::optional(rest.substr(blanc2 + 1));
    const auto control = control_dupa_nume(nume_control);
    if (!control) return "unknown control " + citat(nume_control);
    a.control = *control;
    if (const auto cerut = nepotrivire(a.verb, a.control); !cerut.empty())
        return std::string(nume_verb) + " is not for " + std::string(nume_control) + ": it needs " +
               std::string(cerut);

    switch (a.verb) {
        case Verb::set:
        case Verb::type:
        case Verb::edit: {
            // A missing argument reads as empty text, so "set vn" gives the box an empty text.
            Text t = text_argument(argument.value_or(""));
            if (!t.eroare.empty()) return std::move(t.eroare);
            a.argument = std::move(t.text);
            break;
        }
        case Verb::backspace:
            // Without a count, numar keeps its default of 1.
            if (argument) {
                const auto n = intreg_natural(*argument);
                if (!n) return "backspace count must be a whole number, not " + citat(*argument);
                a.numar = *n;
            }
            break;
        case Verb::select: {
            if (!argument) return std::string("select needs an item index (0 to 3)");
            const auto n = intreg_natural(*argument);
            // Only indices 0 to 3 are accepted; "4" and "-1" both fail here.
            if (!n || *n > 3) return "select needs an item index (0 to 3), not " + citat(*argument);
            a.numar = *n;
            break;
        }
        case Verb::click:
            if (argument) return std::string("click takes no argument");
            break;
        case Verb::show:
            break;
    }
    return a;
}

}  // namespace

std::variant<std::optional<Actiune>, EroareScript> CititorScript::urmatoarea() {
    // One byte more than a line may hold, and getline's terminating zero.
    linie_.resize(lungime_maxima_linie + 2);
    while (in_.good()) {
        in_.getline(linie_.data(), static_cast<std::streamsize>(linie_.size()));
        // The count includes the newline when getline found one, which is why the length below
        // subtracts one.
        const auto citite = static_cast<std::size_t>(in_.gcount());
        if (in_.bad()) return EroareScript{0, "the script could not be read"};
        // Zero bytes at the end of the file means no line is left; an empty line before a newline
        // still counts one byte.
        if (citite == 0 && in_.eof()) break;
        ++numar_;
        // Without eof, a failed read stopped for length before the line's end.
        const bool prea_lunga = in_.fail() && !in_.eof();
        // At the end of the file no newline was taken: "show\n" gives 5 bytes and length 4, while
        // "show" at the end gives 4 and 4. A last line of one byte over the limit with no newline
        // fills the buffer without failbit, so the length test below still catches it.
        const std::size_t lungime = in_.eof() ? citite : citite - 1;
        if (prea_lunga || lungime > lungime_maxima_linie) {
            in_.setstate(std::ios::failbit);  // nothing is read after a bad line
            return EroareScript{numar_, "line longer than " + std::to_string(lungime_maxima_linie) +
                                            " bytes: no box takes that much text"};
        }
        std::string_view linie(linie_.data(), lungime);
        // A line ending CR LF leaves its CR here.
        if (linie.ends_with('\r')) linie.remove_suffix(1);
        // Editors on some systems open a UTF-8 file with a byte-order mark.
        constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";
        // The mark is removed only on the stream's first line, and only when counting began at
        // zero.
        if (la_inceput_ && linie.starts_with(marca_utf8)) linie.remove_prefix(marca_utf8.size());
        la_inceput_ = false;
        const std::string_view text = fara_blancuri(linie);
        // A comment must start the trimmed line; a # later on is part of the text.
        if (text.empty() || text.front() == '#') continue;
        auto rezultat = citeste_linie(text);
        if (auto* eroare = std::get_if<std::string>(&rezultat)) {
            in_.setstate(std::ios::failbit);
            return EroareScript{numar_, std::move(*eroare)};
        }
        auto& a = std::get<Actiune>(rezultat);
        // The line number goes with the action, so that later messages can point back to it.
        a.linie = numar_;
        return std::optional(std::move(a));
    }
    if (in_.bad()) return EroareScript{0, "the script could not be read"};
    return std::optional<Actiune>{};
}

// An error throws away the actions already read, so nothing runs from a script with a bad line.
std::variant<std::vector<Actiune>, EroareScript> citeste_script(std::istream& in) {
    std::vector<Actiune> actiuni;
    CititorScript cititor(in);
    for (;;) {
        auto urmatoarea = cititor.urmatoarea();
        if (auto* eroare = std::get_if<EroareScript>(&urmatoarea)) return std::move(*eroare);
        auto& a = std::get<std::optional<Actiune>>(urmatoarea);
        if (!a) return actiuni;
        actiuni.push_back(std::move(*a));
    }
}

void executa(const Actiune& a, Utilizator& u) {
    switch (a.verb) {
        case Verb::set:
            u.scrie(a.control, a.argument);
            break;
        case Verb::type:
            u.tasteaza(a.control, a.argument);
            break;
        case Verb::backspace:
            for (int i = 0; i < a.numar; ++i)
                if (!u.sterge_inapoi(a.control)) break;  // an empty box stops the count
            break;
        case Verb::select:
            u.alege(a.control, a.numar);
            break;
        case Verb::edit:
            u.editeaza(a.control, a.argument);
            break;
        case Verb::click:
            u.apasa(a.control);
            break;
        case Verb::show:
            break;
    }
}

}  // namespace olmera
