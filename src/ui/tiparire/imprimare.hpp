// The printed offer: the sheet laid out for a printer, a preview of it, or a
// PDF. Every page carries the offer's header line and "Pagina N din M", in the
// sheet's own font.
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

// The offer's sheet as a text document, dated `data`. Its title (the
// document's DocumentTitle) is the line printed atop every page.
std::unique_ptr<QTextDocument> document_oferta(const Oferta& oferta, const Produs& produs,
                                               const QDate& data);

// The document paged on `dispozitiv` (its page layout as set): the header
// line and a rule atop each page, "Pagina N din M" at its foot.
void tipareste_pagini(const QTextDocument& document, QPagedPaintDevice& dispozitiv);

// The sheet as a PDF/A-1b on A4, written into `iesire`, its title, author and subject set.
void scrie_pdf(const QTextDocument& document, QIODevice& iesire);

// The print preview, modal; printing goes from there.
void previzualizeaza(const QTextDocument& document, QWidget* parinte);

}  // namespace olmera
