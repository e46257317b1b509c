// Replays a .zqv backup into a fresh default database with the program's own restore and times it
// against the sqlite3 shell running the same insert lines, in one transaction, into an empty
// database with the same tables. Without a file it restores the backup that bench_backup writes.
//
//   bench_restore [ARCHIVO] [--db RUTA]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "backup/ListaRespaldo.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "data/builder/ConstruyeBase.h"
#include "platform/db/Esquema.h"
#include "platform/sys/Texto1252.h"

namespace {

using namespace zqv;

QTextStream& Salida() {
  static QTextStream s(stdout);
  return s;
}

// The report tables as plain tables (the shell knows none of the program's collations).
QString Tablas_Vacias(db::Database& base) {
  QSet<QString> vistas;
  QString sql;
  for (bool estatal : {false, true})
    for (const auto& e : backup::Lista_Respaldo(estatal)) {
      if (vistas.contains(e.tabla.toUpper())) continue;
      vistas.insert(e.tabla.toUpper());
      QStringList columnas;
      const db::FieldDefs campos = base.TableDefs()[e.tabla].Fields();
      for (int i = 0; i < campos.Count(); ++i) columnas << campos[i].Name;
      sql += QStringLiteral("CREATE TABLE ") + e.tabla + u'(' + columnas.join(u',') + QStringLiteral(");\n");
    }
  return sql;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString archivo, rutaBase;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == u"--db" && i + 1 < args.size())
      rutaBase = args[++i];
    else if (!args[i].startsWith(u'-') && archivo.isEmpty())
      archivo = args[i];
    else {
      std::fprintf(stderr, "uso: bench_restore [ARCHIVO] [--db RUTA]\n");
      return 2;
    }
  }
  QTemporaryDir dir;
  if (archivo.isEmpty()) {
    archivo = dir.filePath(QStringLiteral("Respaldo.zqv"));
    const QString escritor =
        QDir(app.applicationDirPath()).filePath(QStringLiteral("../backup/bench_backup"));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(escritor, {QStringLiteral("--out"), archivo});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
      std::fprintf(stderr, "No se pudo generar el respaldo con %s\n", qPrintable(escritor));
      return 1;
    }
  }
  if (rutaBase.isEmpty()) rutaBase = dir.filePath(QStringLiteral("Dbzolp.accdb"));
  // A database already there is someone's data: the benchmark never writes over it.
  if (QFile::exists(rutaBase)) {
    std::fprintf(stderr, "Ya existe %s; indique otra ruta con --db\n", qPrintable(rutaBase));
    return 2;
  }
  QString error;
  if (!datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), rutaBase, &error)) {
    std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
    return 1;
  }
  auto& g = core::G();
  g.gdbBase = db::Workspace::Default().OpenDatabase(rutaBase);
  g.gsJurisdiccion = QStringLiteral("F");

  backup::EncabezadoRespaldo enc;
  if (!backup::Lee_Encabezado_Respaldo(archivo, &enc, &error)) {
    std::fprintf(stderr, "No se pudo leer %s: %s\n", qPrintable(archivo), qPrintable(error));
    return 1;
  }
  g.gnAnioReporte = short(enc.anio);
  QElapsedTimer reloj;
  reloj.start();
  backup::RecuperaRespaldo replay(g.gdbBase);
  const backup::ResultadoRecuperacion r = replay.Recupera_Respaldo_Texto(archivo, enc, 0, QString());
  const qint64 msRestaura = std::max<qint64>(1, reloj.elapsed());
  if (!r.completo) {
    std::fprintf(stderr, "%s\n", qPrintable(r.mensaje));
    return 1;
  }
  const QString tablas = Tablas_Vacias(g.gdbBase);
  g.gdbBase.Close();

  // The same insert lines for the shell, in one transaction.
  QString texto;
  if (!sys::Lee_Archivo_1252(archivo, &texto, &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  QString ordenes = tablas + QStringLiteral("BEGIN;\n");
  for (QString linea : texto.split(QStringLiteral("\r\n"))) {
    if (linea.startsWith(u'%')) linea.remove(0, 1);
    if (linea.startsWith(QLatin1String("Insert"))) ordenes += linea + u'\n';
  }
  ordenes += QStringLiteral("COMMIT;\n");
  const QString guion = dir.filePath(QStringLiteral("inserciones.sql"));
  {
    QFile f(guion);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(ordenes.toUtf8());
  }
  const QString vacia = dir.filePath(QStringLiteral("vacia.db"));
  QProcess sqlite;
  reloj.restart();
  sqlite.start(QStringLiteral("sqlite3"), {vacia, QStringLiteral(".read ") + guion});
  if (!sqlite.waitForStarted()) {
    std::fprintf(stderr, "No se pudo iniciar sqlite3\n");
    return 1;
  }
  sqlite.waitForFinished(-1);
  const qint64 msShell = std::max<qint64>(1, reloj.elapsed());

  Salida() << "Renglones recuperados: " << r.renglones << " (rechazados " << r.totalErrores << ")\n";
  Salida() << "Recuperación .zqv: " << msRestaura << " ms\n";
  Salida() << "sqlite3 (mismas inserciones): " << msShell << " ms\n";
  Salida() << "Razón recuperación / sqlite3: "
           << QString::number(double(msRestaura) / double(msShell), 'f', 2) << "\n";
  return 0;
}
