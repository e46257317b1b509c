#pragma once
// The printable report's document: lines written aside and put in place only when the whole
// report was written, in the Windows code page with CR LF line ends. It follows the elements
// opened and closed, so a writer that stops half way can close what it opened and the document
// stays well-formed.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/db/ErrorBD.h"
#include "platform/sys/EscrituraArchivo.h"

namespace zqv::report {

class DocumentoReporte {
 public:
  DocumentoReporte() = default;
  DocumentoReporte(const DocumentoReporte&) = delete;
  DocumentoReporte& operator=(const DocumentoReporte&) = delete;

  // Starts the document that will replace `ruta` (a path of this system). False with *error.
  bool Abre(const QString& ruta, QString* error);
  // One line of markup, ended by CR LF.
  void Linea(const QString& html);
  // Markup that the next write continues on the same line.
  void Texto(const QString& html);

  // Elements open right now; a writer notes it when it starts.
  int Profundidad() const { return int(mAbiertos.size()); }
  // Writes the end tags of the elements opened beyond `profundidad`, innermost first.
  void Cierra_Hasta(int profundidad);
  // The first end tag that did not match its element, or an element left open; empty when the
  // markup written so far is balanced.
  QString Falla_Estructura() const;

  // Puts the document in place. False with *error when it could not be written whole.
  bool Termina(QString* error);
  // Drops the document; the file at the path is left as it was.
  void Descarta();
  // What the document's file met when it could not be written (the disk full); Ninguna otherwise.
  db::FallaArchivo Falla_Archivo() const {
    return mArchivo ? db::FallaDe(mArchivo->Motivo()) : db::FallaArchivo::Ninguna;
  }

 private:
  void Sigue_Etiquetas(const QString& html);
  void Escribe(const QString& texto);

  std::unique_ptr<sys::ArchivoNuevo> mArchivo;
  QStringList mAbiertos;
  QString mFalla;
};

// Database text as element content or attribute value: the markup characters escaped.
QString Escapa_Html(const QString& texto);
// A column value as printed: as the grids show it (core::Texto_Campo), Null as the empty text and
// real numbers in plain decimals, no exponent, no grouping, no fixed number of decimals.
QString Texto_Valor(const QVariant& valor);
// Texto_Valor escaped for the document.
QString Html(const QVariant& valor);
// As Html, with "&nbsp;" for Null.
QString Html_O_Nbsp(const QVariant& valor);
// A file of the application folder ("\palomita.jpg") as a file URL, escaped for an attribute.
QString Url_Aplicacion(const QString& rutaAplicacion);
// The page-break element.
QString Salto_Pagina();

}  // namespace zqv::report
