// The simulator behind the window: start-up, the calculation cycle that
// recomputes the whole offer after every change, and the window's handlers.
#pragma once

#include <functional>
#include <utility>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "core/stare.hpp"
#include "window/fereastra.hpp"

namespace olmera {

class Simulator : public Evenimente {
  public:
    explicit Simulator(Fereastra& fereastra);
    ~Simulator() override;
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // The window's load handler: once, before the window is first shown.
    void Form_Load();

    // One calculation cycle: reads the inputs, prices the offer, shows it.
    void calcule();

    void vn_Change() { calcule(); }
    void ar_Change() { calcule(); }
    void ad_Change() { calcule(); }
    void tbvp_Change() { calcule(); }
    void tbavans_Change() { calcule(); }
    void tbdurcred_Change() { calcule(); }
    void cbasig_Click() { calcule(); }
    void cbasig_Change() { calcule(); }
    void Check1_Click();
    void Check2_Click();

    void schimbare(Control c) override;
    void clic(Control c) override;

    const Stare& stare() const { return stare_; }
    // The offer the window shows: that of the last finished cycle.
    const Oferta& oferta() const { return oferta_; }
    // What the next offer carries over from the state, for pricing variants of it.
    Pastrate pastrate() const { return {stare_.cota_gest_dd, stare_.cota_gest}; }
    const Produs& produs() const { return produs_olmera; }
    long cicluri() const { return cicluri_; }
    // Called at the end of every cycle; tests watch the cycles through it.
    void la_fiecare_ciclu(std::function<void(const Stare&)> f) { dupa_ciclu_ = std::move(f); }
    // Called with the new offer at the end of every cycle: the views beside
    // the window (the schedule, the offer's actions) follow it.
    void la_fiecare_oferta(std::function<void(const Oferta&)> f) { dupa_oferta_ = std::move(f); }

  private:
    Intrari citeste_intrari() const;
    void afiseaza(const Oferta& o);
    void actualizeaza_starea(const Oferta& o);

    Fereastra& fereastra_;
    Stare stare_;
    Oferta oferta_;
    long cicluri_ = 0;
    std::function<void(const Stare&)> dupa_ciclu_;
    std::function<void(const Oferta&)> dupa_oferta_;
};

}  // namespace olmera
