#pragma once
// Pieces the section writers share: rows of fixed header cells, footnote blocks, and the message
// a writer leaves for the user when it fails.
#include <QString>
#include <functional>
#include <initializer_list>

#include "report/ContextoReporte.h"

namespace zqv::report {

// One table row of fixed cells: "<tr>", each cell and "</tr>" on lines of their own.
void Escribe_Fila(DocumentoReporte& doc, std::initializer_list<const char*> celdas);
// One cell of a data row: "<td>", the content as given (already escaped) and "</td>".
QString Celda(const QString& contenido);

// The opening of a justified footnote paragraph, the one most tables' notes use.
inline constexpr const char* kNotaJustificada = "<p align='justify' class='Estilo2' style='margin:0'>";

// Footnote paragraphs, one line each: `apertura`, the note (its number first) and `cierre`.
void Escribe_Notas(DocumentoReporte& doc, const char* apertura, std::initializer_list<const char*> notas,
                   const char* cierre = " </p>");

// Runs `cuerpo`; an error it raises leaves a message for the user under `titulo` (the
// application's own title when empty): the error's number, LF CR and its description. The
// error then passes on to the caller, which logs it.
void Con_Aviso(ContextoReporte& ctx, const QString& titulo, const std::function<void()>& cuerpo);

// Items joined with ", ", those that are empty left out.
QString Une_Items(const QStringList& items);

}  // namespace zqv::report
