/*
 * Gathers yes-or-no probes, each of which turns a missing item into false. The order in the file
 * check matters: configuracion.ini comes first because it gives the folder, kept in
 * G().gsCarpetaEstatal, that the later file probes look in. The table probe runs a query, so
 * G().gdbBase must already be open.
 */
#include "core/Arranque.h"

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::core {

namespace {

// The list is built on first use and returned by reference, so an assignment through it replaces
// the folders for every later call.
QStringList& CarpetasElegidas() {
  static QStringList carpetas;
  return carpetas;
}

bool Existe_En_Carpeta_Estatal(const QString& archivo) {
  return zqv::sys::Existe_Archivo(G().gsCarpetaEstatal + QLatin1Char('\\') + archivo);
}

}  // namespace

bool Existe_Tabla(const QString& nombre) { return Existe_Tabla(G().gdbBase, nombre); }

bool Existe_Tabla(zqv::db::Database& base, const QString& nombre) {
  // Restore passes names read from a backup file: in brackets the text stays a name and can never
  // become a statement of its own. No row is read, so a large table costs nothing to probe.
  if (nombre.isEmpty() || nombre.contains(QLatin1Char(']'))) return false;
  // Whatever keeps the query from opening counts as absence, not only a table that does not exist.
  try {
    zqv::db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT * FROM [%1] WHERE 1 = 0").arg(nombre), zqv::db::dbOpenSnapshot);
    rs.Close();
    return true;
  } catch (...) {
    return false;
  }
}

bool Verifica_Archivos_Estatales() {
  bool resultado = true;
  if (zqv::sys::Existe_Archivo(QStringLiteral("\\configuracion.ini"))) {
    bool encontrada = false;
    const QString carpeta =
        Lee_Carpeta_Estatal(zqv::sys::Ruta_Aplicacion(QStringLiteral("\\configuracion.ini")), &encontrada);
    // Without a key line the folder already in G() stays, and the probes below use it.
    if (encontrada) G().gsCarpetaEstatal = carpeta;
  } else {
    resultado = false;
  }
  for (const char* archivo : {"Logo_Edo.bmp", "Logo_Edo1.bmp", "Logo_Edo2.bmp", "cfrg"})
    if (!Existe_En_Carpeta_Estatal(QString::fromLatin1(archivo))) resultado = false;
  // Either format of the report is enough; only the lack of both fails the check.
  if (!Existe_En_Carpeta_Estatal(QStringLiteral("frzqve.rep")) &&
      !Existe_En_Carpeta_Estatal(QStringLiteral("frzqve.docx")))
    resultado = false;
  if (!Existe_Tabla(QStringLiteral("GEMATRARUM"))) resultado = false;
  return resultado;
}

QStringList Carpetas_Instalacion() {
  if (!CarpetasElegidas().isEmpty()) return CarpetasElegidas();
#ifdef Q_OS_WIN
  return {QStringLiteral("C:\\Archivos de programa\\ZQV"), QStringLiteral("C:\\Program files\\ZQV")};
#else
  return {QStringLiteral("/opt/ZQV"), QStringLiteral("/usr/local/ZQV")};
#endif
}

void Establece_Carpetas_Instalacion(const QStringList& carpetas) { CarpetasElegidas() = carpetas; }

}  // namespace zqv::core
