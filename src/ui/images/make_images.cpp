// Draws the window's images: the logo, the figure and the window icon at its
// three sizes. They are ours, painted here, and committed as PNG next to this
// file. To draw them again after a change:
//   cmake --build build --target olmera_images
//   QT_QPA_PLATFORM=offscreen build/src/ui/olmera_images src/ui/images
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cstdio>

namespace {

const QColor albastru_inchis(11, 61, 96);
const QColor albastru(26, 120, 160);
const QColor auriu(242, 183, 5);
const QColor auriu_inchis(176, 122, 10);

QImage imagine_goala(int latime, int inaltime) {
    QImage img(latime, inaltime, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A gold coin with a white ring and, as the product's emblem, an "O".
void moneda(QPainter& p, QRectF r, bool cu_o = true) {
    QRadialGradient g(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() / 1.4);
    g.setColorAt(0, auriu.lighter(130));
    g.setColorAt(1, auriu_inchis);
    p.setPen(QPen(auriu_inchis.darker(130), std::max(1.0, r.width() / 24)));
    p.setBrush(g);
    p.drawEllipse(r);
    const double m = r.width() * 0.16;
    p.setPen(QPen(QColor(255, 250, 230), std::max(1.0, r.width() / 20)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(m, m, -m, -m));
    if (!cu_o) return;
    const double o = r.width() * 0.32;
    p.setPen(QPen(albastru_inchis, std::max(1.5, r.width() / 9)));
    p.drawEllipse(r.adjusted(o, o, -o, -o));
}

QImage logo() {
    QImage img = imagine_goala(240, 80);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundal(0, 0, 240, 80);
    fundal.setColorAt(0, albastru_inchis);
    fundal.setColorAt(1, albastru);
    p.setPen(Qt::NoPen);
    p.setBrush(fundal);
    p.drawRoundedRect(QRectF(0.5, 0.5, 239, 79), 12, 12);
    // A rising line behind the text: credit that grows into goods.
    QPainterPath linie;
    linie.moveTo(70, 66);
    linie.cubicTo(120, 64, 160, 52, 228, 18);
    p.setPen(QPen(QColor(255, 255, 255, 60), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(linie);
    moneda(p, QRectF(10, 12, 56, 56));
    QFont titlu("Liberation Sans");
    titlu.setPixelSize(30);
    titlu.setBold(true);
    p.setFont(titlu);
    p.setPen(Qt::white);
    p.drawText(QRectF(74, 8, 162, 40), Qt::AlignLeft | Qt::AlignVCenter, "OLMERA");
    QFont sub("Liberation Sans");
    sub.setPixelSize(13);
    sub.setItalic(true);
    p.setFont(sub);
    p.setPen(auriu);
    p.drawText(QRectF(76, 46, 162, 24), Qt::AlignLeft | Qt::AlignVCenter, "credit de consum");
    return img;
}

// A cheerful coin that waves: the simulator's mascot. The window shows only
// its first 105 columns, so nothing is drawn in the last five.
QImage figura() {
    QImage img = imagine_goala(110, 96);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen contur(albastru_inchis, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(contur);
    // Legs and shoes.
    p.drawLine(QPointF(44, 74), QPointF(40, 88));
    p.drawLine(QPointF(64, 74), QPointF(68, 88));
    p.setBrush(albastru_inchis);
    p.drawEllipse(QRectF(30, 85, 14, 7));
    p.drawEllipse(QRectF(64, 85, 14, 7));
    // Arms: one waving, one holding a banknote.
    p.drawLine(QPointF(28, 44), QPointF(10, 26));
    p.drawLine(QPointF(82, 48), QPointF(92, 56));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4, 18, 11, 11));
    p.setPen(QPen(QColor(30, 110, 60), 2));
    p.setBrush(QColor(120, 200, 130));
    p.drawRect(QRectF(86, 52, 16, 11));
    p.drawEllipse(QRectF(91, 54.5, 6, 6));
    // Body.
    moneda(p, QRectF(22, 14, 64, 64), false);
    // Face on the coin: eyes and a smile.
    p.setPen(Qt::NoPen);
    p.setBrush(albastru_inchis);
    p.drawEllipse(QRectF(41, 36, 6, 8));
    p.drawEllipse(QRectF(61, 36, 6, 8));
    p.setPen(QPen(albastru_inchis, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(40, 38, 28, 24), 200 * 16, 140 * 16);
    return img;
}

QImage icoana(int latura) {
    QImage img = imagine_goala(latura, latura);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = latura / 6.0;
    p.setPen(Qt::NoPen);
    p.setBrush(albastru_inchis);
    p.drawRoundedRect(QRectF(0, 0, latura, latura), r, r);
    const double m = latura / 8.0;
    moneda(p, QRectF(m, m, latura - 2 * m, latura - 2 * m));
    return img;
}

bool salveaza(const QImage& img, const QString& cale) {
    if (img.save(cale, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(cale));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dosar = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = salveaza(logo(), dosar + "/logo.png") && salveaza(figura(), dosar + "/figura.png");
    for (int latura : {48, 32, 16})
        ok = ok && salveaza(icoana(latura), dosar + QString("/icoana%1.png").arg(latura));
    return ok ? 0 : 1;
}
