#pragma once
// The printable report of the open report: pagina.htm in the application folder, with its cover,
// registration pages and section tables. No window: the delivery form runs it and shows the
// progress texts and the error it leaves.
#include <QString>
#include <utility>
#include <vector>

#include "platform/db/ErrorBD.h"

namespace zqv::report {

class frmReporteWord2009 {
 public:
  // Takes the open report's key, as the form does when it loads.
  frmReporteWord2009();

  // Writes the whole document. True when pagina.htm is complete and in place; on false no
  // pagina.htm is left in the application folder (an earlier one is removed too, so it cannot
  // be delivered as this report), and Descripcion_Error() tells why.
  bool cmdReporte_Click();

  // The run's state line and its progress and error texts, one per line.
  QString Label2() const { return mLabel2; }
  QString txtError() const { return mTxtError; }
  // The error that ended the last run; empty after a complete one.
  QString Descripcion_Error() const { return mError; }
  // The page's own file could not be written (the disk full where it goes); Ninguna otherwise.
  db::FallaArchivo Falla_Pagina() const { return mFallaPagina; }
  // Messages for the user a writer met on the way (title, text), for the caller to show.
  const std::vector<std::pair<QString, QString>>& Avisos() const { return mAvisos; }

  // The open report's system key when the form was made.
  QString Clve_Sistema;

 private:
  void Escribe_Portada(class DocumentoReporte& doc, bool estatal);

  QString mLabel2 = QStringLiteral("Detalles de la generación del reporte de la Vormelia");
  QString mTxtError;
  QString mError;
  db::FallaArchivo mFallaPagina = db::FallaArchivo::Ninguna;
  std::vector<std::pair<QString, QString>> mAvisos;
};

// The document's path in the application folder.
QString Ruta_Pagina();

}  // namespace zqv::report
