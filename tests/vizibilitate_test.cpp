// Which controls the user sees: hidden frames hide what they hold, and a
// shown notice frame hides what it lies over.
#include "window/vizibilitate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/fereastra_memorie.hpp"

namespace olmera {
namespace {

using C = Control;

struct Caz {
    std::string nume;
    std::vector<Control> aratate;  // shown, over a window with both notices hidden
    std::vector<Control> ascunse;  // hidden
    std::vector<Control> vazute;
    std::vector<Control> nevazute;
};

TEST(Vizibilitate, FramesAroundAndNoticesAbove) {
    const std::vector<Caz> cazuri = {
        {"nimic deasupra",
         {},
         {},
         {C::Frame1, C::vn, C::Frame3, C::lbdae, C::Frame4, C::lbrata, C::Label1},
         {C::Frame6, C::Label22, C::Eroare, C::Label10}},
        // Frame6 lies on Frame3's place only: the installment stays in sight.
        {"aviz de supraîndatorare peste Frame3",
         {C::Frame6},
         {},
         {C::Frame6, C::Label22, C::Label23, C::Frame4, C::lbrata, C::Frame2},
         {C::Frame3, C::Label9, C::lbdobaferenta, C::lbdae}},
        {"eroarea peste rezultate",
         {C::Eroare, C::Label10},
         {},
         {C::Eroare, C::Label10, C::Frame1, C::Frame2, C::tbvp},
         {C::Frame3, C::lbdae, C::Frame4, C::lbrata, C::lbcomisgest}},
        // The error frame is raised last: it covers the notice, not the reverse.
        {"eroarea peste aviz",
         {C::Frame6, C::Eroare, C::Label10},
         {},
         {C::Eroare, C::Label10},
         {C::Frame6, C::Label22, C::Frame3, C::Frame4}},
        {"cadru ascuns",
         {},
         {C::Frame2},
         {C::Frame1, C::vn, C::Frame3},
         {C::Frame2, C::tbvp, C::Label3, C::cbasig}},
        {"mesajul ascuns în cadrul de eroare arătat",
         {C::Eroare},
         {C::Label10},
         {C::Eroare},
         {C::Label10, C::Frame3}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        FereastraMemorie w;
        w.set_visible(C::Frame6, false);
        w.set_visible(C::Eroare, false);
        w.set_visible(C::Label10, false);
        for (Control c : caz.aratate) w.set_visible(c, true);
        for (Control c : caz.ascunse) w.set_visible(c, false);
        for (Control c : caz.vazute) EXPECT_TRUE(vazut(w, c)) << descriere(c).nume;
        for (Control c : caz.nevazute) EXPECT_FALSE(vazut(w, c)) << descriere(c).nume;
    }
}

}  // namespace
}  // namespace olmera
