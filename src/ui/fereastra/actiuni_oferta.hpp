// What the agent does with the offer on screen, beside the window's contract:
// the schedule window (F3), the print preview (Ctrl+P), the PDF (Ctrl+S), the
// figures copied (Ctrl+Shift+C), the schedule as CSV and the workbook, from
// the keyboard, from a context menu on either window's background and from
// the schedule window's menu bar. Only an offer the engine's rule lets out is
// handed out: the actions that would hand out another are disabled, and say why.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "ui/fereastra/scurtaturi.hpp"
#include "ui/tiparire/dialog_salvare.hpp"

class QAction;
class QMenu;
class QTextDocument;

namespace olmera {

class ActiuniFereastra;
class FereastraGrafic;
class Form1;
class Simulator;
struct Oferta;

class ActiuniOferta : public QObject {
    Q_OBJECT

  public:
    // The actions are the window's, made from the table of shortcuts by `actiuni`.
    ActiuniOferta(Form1& fereastra, const Simulator& simulator, ActiuniFereastra& actiuni);
    ~ActiuniOferta() override;
    ActiuniOferta(const ActiuniOferta&) = delete;
    ActiuniOferta& operator=(const ActiuniOferta&) = delete;

    // After every cycle: the actions follow whether the offer may be handed
    // out, the schedule window its figures.
    void oferta_noua(const Oferta& oferta);

    // The dialogs, replaceable so that tests can answer them. The file dialog
    // gets the proposed path and the filters, and answers the path and the
    // filter chosen.
    using AlegereFisier = std::function<FisierAles(const QString& titlu, const QString& propus,
                                                   const QStringList& filtre)>;
    using Eroare = std::function<void(const QString& titlu, const QString& text)>;
    using Previzualizare = std::function<void(const QTextDocument& document)>;
    void la_alegere_fisier(AlegereFisier f) { alege_fisier_ = std::move(f); }
    void la_eroare(Eroare f) { arata_eroare_ = std::move(f); }
    void la_previzualizare(Previzualizare f) { previzualizeaza_ = std::move(f); }

    QAction* actiune_grafic() const { return grafic_; }
    QAction* actiune_tiparire() const { return tiparire_; }
    QAction* actiune_pdf() const { return pdf_; }
    QAction* actiune_copiere() const { return copiere_; }
    QAction* actiune_csv() const { return csv_; }
    QAction* actiune_xlsx() const { return xlsx_; }
    QMenu* meniu() const { return meniu_; }
    FereastraGrafic* fereastra_grafic() const { return fereastra_grafic_; }

    // The same as the menu items, for the keys and the tests.
    void arata_grafic();
    void tipareste();
    void salveaza_pdf();
    void copiaza_oferta();
    void exporta_csv();
    void exporta_xlsx();

  private:
    // The schedule window's menu bar and keys: items that stand for the main
    // window's actions, enabled and explained as they are.
    void meniuri_grafic();
    QAction* in_meniu_grafic(Comanda c, QAction* actiune);
    // A picked duration typed into the main window's box.
    void scrie_durata(double luni);
    QAction* actiune(Comanda c, void (ActiuniOferta::*f)());
    // What the user chose, the extension of the chosen filter added where the
    // name has none; an empty path when the dialog was cancelled.
    FisierAles alege(const QString& titlu, const QStringList& filtre);
    // Asks where, writes safely, says where the file went or why it was not
    // written. `scrie` gets the index of the filter chosen.
    void salveaza(const QString& titlu, const QStringList& filtre,
                  const std::function<void(class QIODevice&, int filtru)>& scrie);

    Form1& fereastra_;
    const Simulator& simulator_;
    ActiuniFereastra& actiuni_;
    FereastraGrafic* fereastra_grafic_;
    QMenu* meniu_;
    QAction* grafic_;
    QAction* tiparire_;
    QAction* pdf_;
    QAction* copiere_;
    QAction* csv_;
    QAction* xlsx_;
    bool valida_ = true;  // the offer may be handed out
    QString motiv_;       // why it may not, or empty
    AlegereFisier alege_fisier_;
    Eroare arata_eroare_;
    Previzualizare previzualizeaza_;
};

}  // namespace olmera
