// A user at the real window: every action goes through Qt's own input path
// (key presses, mouse clicks, the opened list), as a person's would.
#pragma once

#include <string_view>

#include "replay/script.hpp"
#include "ui/fereastra/form1.hpp"

namespace olmera {

class UtilizatorQt : public Utilizator {
  public:
    explicit UtilizatorQt(Form1& fereastra) : fereastra_(fereastra) {}

    void scrie(Control c, std::string_view text) override;
    void tasteaza(Control c, std::string_view text) override;
    bool sterge_inapoi(Control c) override;
    void alege(Control c, int index) override;
    void editeaza(Control c, std::string_view text) override;
    void apasa(Control c) override;

  private:
    Form1& fereastra_;
};

}  // namespace olmera
