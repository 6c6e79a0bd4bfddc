// Draws the window's images: the logo, the figure and the icon at six sizes
// (the window uses 16, 32 and 48; menus and software centres the rest too),
// plus the icon as SVG for launchers that scale it. They are ours, painted
// here, and committed next to this file. To draw them again after a change:
//   cmake --build build --target olmera_images
//   QT_QPA_PLATFORM=offscreen build/src/ui/olmera_images src/ui/images
#include <QFile>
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

// A gold coin with a white ring and, as the product's emblem, an "O". Its
// measures are kept apart from the painting, so that the SVG icon below is
// the very drawing of the PNG ones.
struct Moneda {
    QRectF disc;
    double contur;   // the disc's outline
    QPointF lumina;  // the gradient's centre, up left: light from there
    double raza_luminii;
    QRectF inel;
    double grosime_inel;
    QRectF o;
    double grosime_o;
};

// The minimum widths keep the lines whole at 16 pixels.
Moneda masura_monedei(QRectF r) {
    const double m = r.width() * 0.16;
    const double o = r.width() * 0.32;
    return {r,
            std::max(1.0, r.width() / 24),
            r.center() - QPointF(r.width() / 6, r.height() / 6),
            r.width() / 1.4,
            r.adjusted(m, m, -m, -m),
            std::max(1.0, r.width() / 20),
            r.adjusted(o, o, -o, -o),
            std::max(1.5, r.width() / 9)};
}

const QColor lumina_monedei = auriu.lighter(130);
const QColor contur_monedei = auriu_inchis.darker(130);
const QColor alb_inel(255, 250, 230);

void moneda(QPainter& p, QRectF r, bool cu_o = true) {
    const Moneda d = masura_monedei(r);
    QRadialGradient g(d.lumina, d.raza_luminii);
    g.setColorAt(0, lumina_monedei);
    g.setColorAt(1, auriu_inchis);
    p.setPen(QPen(contur_monedei, d.contur));
    p.setBrush(g);
    p.drawEllipse(d.disc);
    p.setPen(QPen(alb_inel, d.grosime_inel));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(d.inel);
    if (!cu_o) return;
    p.setPen(QPen(albastru_inchis, d.grosime_o));
    p.drawEllipse(d.o);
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

// The icon: the coin on a dark blue tile with rounded corners.
double raza_colturilor(int latura) {
    return latura / 6.0;
}
QRectF locul_monedei(int latura) {
    const double m = latura / 8.0;
    return {m, m, latura - 2 * m, latura - 2 * m};
}

QImage icoana(int latura) {
    QImage img = imagine_goala(latura, latura);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = raza_colturilor(latura);
    p.setPen(Qt::NoPen);
    p.setBrush(albastru_inchis);
    p.drawRoundedRect(QRectF(0, 0, latura, latura), r, r);
    moneda(p, locul_monedei(latura));
    return img;
}

QString nr(double x) {
    return QString::number(x, 'g', 8);
}

QString elipsa(QRectF r, const QString& umplere, const QColor& contur, double grosime) {
    return QStringLiteral(
               "  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\" "
               "stroke=\"%6\" stroke-width=\"%7\"/>\n")
        .arg(nr(r.center().x()), nr(r.center().y()), nr(r.width() / 2), nr(r.height() / 2), umplere,
             contur.name(), nr(grosime));
}

// The icon at 256 pixels as SVG, drawn with the measures of icoana(256).
QString icoana_svg() {
    const int latura = 256;
    const Moneda d = masura_monedei(locul_monedei(latura));
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n"
                      "  <title>Olmera Simulator</title>\n"
                      "  <defs>\n"
                      "    <radialGradient id=\"lumina\" gradientUnits=\"userSpaceOnUse\" "
                      "cx=\"%2\" cy=\"%3\" r=\"%4\">\n"
                      "      <stop offset=\"0\" stop-color=\"%5\"/>\n"
                      "      <stop offset=\"1\" stop-color=\"%6\"/>\n"
                      "    </radialGradient>\n"
                      "  </defs>\n"
                      "  <rect width=\"%1\" height=\"%1\" rx=\"%7\" fill=\"%8\"/>\n")
                      .arg(QString::number(latura), nr(d.lumina.x()), nr(d.lumina.y()),
                           nr(d.raza_luminii), lumina_monedei.name(), auriu_inchis.name(),
                           nr(raza_colturilor(latura)), albastru_inchis.name());
    svg += elipsa(d.disc, QStringLiteral("url(#lumina)"), contur_monedei, d.contur);
    svg += elipsa(d.inel, QStringLiteral("none"), alb_inel, d.grosime_inel);
    svg += elipsa(d.o, QStringLiteral("none"), albastru_inchis, d.grosime_o);
    return svg + QStringLiteral("</svg>\n");
}

bool salveaza(const QImage& img, const QString& cale) {
    if (img.save(cale, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(cale));
    return false;
}

bool salveaza(const QString& text, const QString& cale) {
    QFile f(cale);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        f.write(text.toUtf8()) == text.toUtf8().size() && f.flush())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(cale));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dosar = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = salveaza(logo(), dosar + "/logo.png") && salveaza(figura(), dosar + "/figura.png");
    // The sizes icon themes ask for, from the menu's 16 to a software centre's 256.
    for (int latura : {256, 128, 64, 48, 32, 16})
        ok = ok && salveaza(icoana(latura), dosar + QString("/icoana%1.png").arg(latura));
    ok = ok && salveaza(icoana_svg(), dosar + "/icoana.svg");
    return ok ? 0 : 1;
}
