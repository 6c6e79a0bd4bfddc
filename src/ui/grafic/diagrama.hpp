// A small line chart painted by hand: one or two curves over the same x axis,
// the first read on the left scale, the second on the right, and one x value
// marked. Painting a few dozen points directly keeps a new offer under a
// millisecond, where a scene-based chart costs several.
#pragma once

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/grafic/scale_diagrama.hpp"

class QPainter;

namespace olmera {

class Diagrama : public QWidget {
    Q_OBJECT

  public:
    struct Curba {
        QString nume;
        QColor culoare;
        std::vector<QPointF> puncte;  // in increasing x
    };

    explicit Diagrama(QWidget* parinte = nullptr);

    // The curves (at most two are drawn), the x marked, and what x counts.
    void arata(std::vector<Curba> curbe, std::optional<double> x_marcat, const QString& unitate_x);

    const std::vector<Curba>& curbe() const { return curbe_; }
    std::optional<double> x_marcat() const { return x_marcat_; }

    QSize sizeHint() const override { return {480, 170}; }
    QSize minimumSizeHint() const override { return {240, 110}; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    // The scales of the curves at this size, made again after a new offer,
    // size or font.
    const ScaleDiagrama& scale();
    // The layers, bottom up.
    void deseneaza_grila(QPainter& p, const ScaleDiagrama& s);
    void deseneaza_scalele(QPainter& p, const ScaleDiagrama& s);
    void deseneaza_axa_x(QPainter& p, const ScaleDiagrama& s);
    void deseneaza_marcajul(QPainter& p, const ScaleDiagrama& s);
    void deseneaza_curba(QPainter& p, const ScaleDiagrama& s, std::size_t i);
    void deseneaza_legenda(QPainter& p, const ScaleDiagrama& s);
    void scrie(QPainter& p, const QString& text, const QRect& loc, Qt::Alignment aliniere);

    std::vector<Curba> curbe_;
    ScaleDiagrama scale_;
    bool scale_vechi_ = true;
    QHash<QString, QStaticText> texte_;  // the labels, laid out
    std::optional<double> x_marcat_;
    QString unitate_x_;
};

}  // namespace olmera
