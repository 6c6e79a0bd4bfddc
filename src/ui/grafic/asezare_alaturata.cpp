#include "ui/grafic/asezare_alaturata.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

namespace olmera {

namespace {

long long arie(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

}  // namespace

QRect loc_alaturat(const Asezare& a) {
    const QRect& ecran = a.disponibil;
    const QRect& p = a.principala;
    const int rama_orizontala = a.rama.left() + a.rama.right();
    const int rama_verticala = a.rama.top() + a.rama.bottom();
    // The most a window may be inside its frame on this screen.
    const QSize incape(std::max(1, ecran.width() - rama_orizontala),
                       std::max(1, ecran.height() - rama_verticala));
    const QSize dorita = a.dorita.boundedTo(incape);
    const QSize minim = a.minim.boundedTo(dorita);
    // The frame of a window of `marime` whose frame starts at `colt`, moved onto the screen.
    const auto cadru = [&](QPoint colt, QSize marime) {
        const QSize c = marime.grownBy(a.rama);
        return QRect(QPoint(std::clamp(colt.x(), ecran.left(), ecran.right() - c.width() + 1),
                            std::clamp(colt.y(), ecran.top(), ecran.bottom() - c.height() + 1)),
                     c);
    };

    // Beside, covering none of the main window, level with it where the
    // screen allows: on the side where the largest window fits, the first of
    // right, below, left and above among equals.
    const int dreapta = ecran.right() - p.right() - rama_orizontala;
    const int jos = ecran.bottom() - p.bottom() - rama_verticala;
    const int stanga = p.left() - ecran.left() - rama_orizontala;
    const int sus = p.top() - ecran.top() - rama_verticala;
    std::optional<QRect> alaturi;
    const auto incearca = [&](bool loc_destul, QSize m, QPoint colt) {
        if (loc_destul && (!alaturi || arie(QRect({}, m)) > arie(*alaturi)))
            alaturi = cadru(colt, m).marginsRemoved(a.rama);
    };
    incearca(dreapta >= minim.width(), {std::min(dorita.width(), dreapta), dorita.height()},
             {p.right() + 1, p.top()});
    incearca(jos >= minim.height(), {dorita.width(), std::min(dorita.height(), jos)},
             {p.left(), p.bottom() + 1});
    incearca(stanga >= minim.width(), {std::min(dorita.width(), stanga), dorita.height()},
             {p.left() - std::min(dorita.width(), stanga) - rama_orizontala, p.top()});
    incearca(sus >= minim.height(), {dorita.width(), std::min(dorita.height(), sus)},
             {p.left(), p.top() - std::min(dorita.height(), sus) - rama_verticala});
    if (alaturi) return *alaturi;

    // Over the main window: every size from the one wanted down to the least
    // worth having, at every place where an edge meets an edge of the screen,
    // the main window or one of its boxes (the least cover is always found at
    // such a place).
    std::vector<int> margini_x{ecran.left(), ecran.right() + 1, p.left(), p.right() + 1};
    std::vector<int> margini_y{ecran.top(), ecran.bottom() + 1, p.top(), p.bottom() + 1};
    std::vector<QRect> cutii = a.de_vazut;
    if (!a.in_lucru.isNull()) cutii.push_back(a.in_lucru);
    for (const QRect& c : cutii) {
        margini_x.insert(margini_x.end(), {c.left(), c.right() + 1});
        margini_y.insert(margini_y.end(), {c.top(), c.bottom() + 1});
    }
    // Boxes in a row or a column share their edges.
    for (auto* margini : {&margini_x, &margini_y}) {
        std::sort(margini->begin(), margini->end());
        margini->erase(std::unique(margini->begin(), margini->end()), margini->end());
    }
    // Least cover of the boxes, then the largest window, then the least of
    // the main window, then the nearest to where it would go beside.
    using Cost = std::tuple<long long, long long, long long, long long>;
    std::optional<std::pair<Cost, QRect>> cel_mai_bun;
    const auto cauta = [&](QSize m) {
        const QSize c = m.grownBy(a.rama);
        for (const int x : margini_x)
            for (const int xs : {x, x - c.width()})
                for (const int y : margini_y)
                    for (const int ys : {y, y - c.height()}) {
                        const QRect loc = cadru({xs, ys}, m);
                        if (!a.in_lucru.isNull() && loc.intersects(a.in_lucru)) continue;
                        long long acoperit = 0;
                        for (const QRect& d : a.de_vazut) acoperit += arie(loc & d);
                        const Cost cost{
                            acoperit, -arie(loc), arie(loc & p),
                            std::abs(loc.left() - p.right() - 1) + std::abs(loc.top() - p.top())};
                        if (!cel_mai_bun || cost < cel_mai_bun->first) cel_mai_bun = {cost, loc};
                    }
    };
    for (const QSize m : {dorita, QSize(minim.width(), dorita.height()),
                          QSize(dorita.width(), minim.height()), minim})
        cauta(m);
    // A screen so small that each of those covers the box being typed in:
    // the room beside that box, however small.
    if (!cel_mai_bun && !a.in_lucru.isNull()) {
        const QRect& f = a.in_lucru;
        for (const QSize m : {QSize(f.left() - ecran.left() - rama_orizontala, incape.height()),
                              QSize(ecran.right() - f.right() - rama_orizontala, incape.height()),
                              QSize(incape.width(), f.top() - ecran.top() - rama_verticala),
                              QSize(incape.width(), ecran.bottom() - f.bottom() - rama_verticala)})
            if (m.width() > 0 && m.height() > 0) cauta(m.boundedTo(dorita));
    }
    // Only a box that fills the screen leaves no place: the least window, in a corner.
    const QRect loc = cel_mai_bun ? cel_mai_bun->second : cadru(ecran.topLeft(), minim);
    return loc.marginsRemoved(a.rama);
}

}  // namespace olmera
