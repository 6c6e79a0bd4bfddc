// JSON written straight into one string, as it is produced. The replay's
// views and the web page's view are written at every keystroke: building a
// tree of objects first cost most of a keystroke in WebAssembly, where every
// small allocation is slow. The bytes are those nlohmann's compact dump
// writes (the same number writer, the same escapes, invalid UTF-8 replaced),
// so what the golden cases hold stays byte for byte.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace olmera {

class ScriitorJson {
  public:
    ScriitorJson& obiect() { return deschide('{'); }
    ScriitorJson& sfarsit_obiect() { return inchide('}'); }
    ScriitorJson& lista() { return deschide('['); }
    ScriitorJson& sfarsit_lista() { return inchide(']'); }
    // A list of the range's values.
    template <typename Valori>
    ScriitorJson& lista(const Valori& valori) {
        lista();
        for (const auto& v : valori) valoare(v);
        return sfarsit_lista();
    }
    // A member's name; its value is the next thing written.
    ScriitorJson& cheie(std::string_view nume);

    ScriitorJson& valoare(std::string_view text);
    ScriitorJson& valoare(const char* text) { return valoare(std::string_view(text)); }
    ScriitorJson& valoare(const std::string& text) { return valoare(std::string_view(text)); }
    // A number that is not finite is null: JSON has no infinities.
    ScriitorJson& valoare(double x);
    ScriitorJson& valoare(bool b);
    ScriitorJson& valoare(std::nullptr_t);
    template <std::integral T>
    ScriitorJson& valoare(T n) {
        return intreg(static_cast<long long>(n));
    }
    template <typename T>
    ScriitorJson& valoare(const std::optional<T>& x) {
        return x ? valoare(*x) : valoare(nullptr);
    }

    // A member: its name and its value.
    template <typename T>
    ScriitorJson& camp(std::string_view nume, const T& v) {
        return cheie(nume).valoare(v);
    }

    const std::string& text() const { return out_; }
    std::string scoate() && { return std::move(out_); }

  private:
    ScriitorJson& deschide(char c);
    ScriitorJson& inchide(char c);
    ScriitorJson& intreg(long long n);
    // Before a value or a member: the comma that separates it from the last.
    void separator();

    std::string out_;
    bool virgula_ = false;
};

}  // namespace olmera
