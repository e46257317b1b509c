#pragma once
// What every writer of the printable report is given: the open document, the open report's key,
// NRA, year and variant, and the run's progress box.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "report/DocumentoReporte.h"

namespace zqv::report {

struct ContextoReporte {
  DocumentoReporte& doc;
  db::Database& base;
  QString clave;         // the open report's system key
  QString nra;           // the establishment's NRA
  QString anio;          // the report year as the text year columns hold it
  bool estatal = false;  // the state variant of the document
  int claveEstado = 0;
  QString& txtError;  // progress and error texts, one per line
  // Messages for the user that the caller shows once the run is over: title and text.
  std::vector<std::pair<QString, QString>>& avisos;

  // Appends a line to the progress box.
  void Agrega_Avance(const QString& texto) {
    txtError = txtError.isEmpty() ? texto : txtError + QStringLiteral("\r\n") + texto;
  }
};

// A writer appends its part to the document; an error it does not handle is thrown.
using Escritor = std::function<void(ContextoReporte&)>;

// Runs a writer that handles its own errors: on an error the elements it opened are closed,
// one log entry is written (`etiqueta`, CR LF and the description; the description alone when
// the label is empty), the description goes to the progress box when `alCuadro`, and the run
// goes on.
void Ejecuta_Atrapado(ContextoReporte& ctx, const QString& etiqueta, bool alCuadro, const Escritor& escritor);

}  // namespace zqv::report
