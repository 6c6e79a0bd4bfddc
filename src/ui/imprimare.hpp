// The printed offer: the sheet laid out for a printer, a preview of it, or a PDF.
#pragma once

#include <QDate>
#include <QString>
#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace olmera {

struct Oferta;
struct Produs;

// The offer's sheet as a text document, dated `data`.
std::unique_ptr<QTextDocument> document_oferta(const Oferta& oferta, const Produs& produs,
                                               const QDate& data);

// The sheet as a PDF on A4, written into `iesire`.
void scrie_pdf(const QTextDocument& document, QIODevice& iesire);

// The print preview, modal; printing goes from there.
void previzualizeaza(const QTextDocument& document, QWidget* parinte);

// A file name that says what the file is: "Oferta_Olmera_2026-12-12_1000.00_RON.pdf".
QString nume_fisier_oferta(const Oferta& oferta, const QDate& data, const QString& extensie);

}  // namespace olmera
