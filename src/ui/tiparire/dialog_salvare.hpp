// The save dialog's side of saving: the name and folder it proposes, the
// extension of the chosen kind of file, the folder remembered between
// sessions, and the notice that says where the file went.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace olmera {

struct CifreOferta;

// What the agent chose: the path, and which of the offered filters.
struct FisierAles {
    QString cale;    // empty when the dialog was cancelled
    int filtru = 0;  // index in the filters offered
};

// The extension a filter such as "Documente PDF (*.pdf)" stands for: "pdf";
// the first where it names several.
QString extensie_filtru(const QString& filtru);
// Every extension it names: "Foi (*.xlsx *.XLSX)" gives "xlsx" and "XLSX".
QStringList extensii_filtru(const QString& filtru);

// `cale` as it stands where its name already ends with one of the filter's
// extensions (in any case), else with the first added: "Oferta Ionescu
// 1.500" becomes "Oferta Ionescu 1.500.pdf", and "f17.xlsx" saved as a PDF
// "f17.xlsx.pdf". A dot alone says nothing of the kind of file, so the
// toolkit's rule (add it only where the name has no dot) is not followed.
QString cu_extensia_filtrului(const QString& cale, const QString& filtru);

// A name that tells offers apart, the presentation model's
// (radacina_nume_fisier) with the extension:
// "Oferta_2026-12-13_0915_1000.00RON_12luni.pdf".
QString nume_propus(const CifreOferta& oferta, const QDateTime& cand, const QString& extensie);

// The user's home folder, for the dialog and the settings alike: the HOME
// the session gives, else (HOME unset, empty, "/" or no folder) the account's
// entry in the password database; empty when neither names a folder. Never
// a path made from an empty variable.
QString dosar_acasa();

// Where a save dialog opens: the folder last saved to while it still exists,
// else the documents folder in home ("Documente", as a Romanian desktop names
// it, or "Documents"), else home.
QString dosar_de_pornire(const QString& ultimul);

// The program's own settings file: olmera/olmera.conf in XDG_CONFIG_HOME
// where that is set, else in .config under dosar_acasa(); empty where no
// home can be found (nothing is then read or written).
QString fisier_setari();

// The folder last saved to, kept in that file.
QString ultimul_dosar();
void tine_minte_dosarul(const QString& dosar);

// The toolkit's file dialog keeps its state (last folder, view, size) in a
// settings file of its own under ~/.config; the program writes nothing the
// agent did not save, so that state is kept nowhere. Called once at start-up.
void fara_starea_dialogurilor();

// The dialog itself: the toolkit's own (translated with the program); the
// chosen filter's extension is added (cu_extensia_filtrului) before it asks
// about replacing a file.
FisierAles alege_cu_dialog(QWidget* parinte, const QString& titlu, const QString& propus,
                           const QStringList& filtre);

// A short notice at the bottom of `fereastra` that says where the file went;
// it goes away by itself and takes no focus.
void anunta_salvarea(QWidget* fereastra, const QString& cale);
// Takes the notice away (a new save begins: it would cover the dialog).
void ascunde_anuntul(QWidget* fereastra);

}  // namespace olmera
