// Restores a .zqv backup into a fresh default database as the restore window does (replay,
// clean-ups, units, activity, in one transaction) and times it against the sqlite3 shell running
// the same insert statements, in one transaction, into an empty database with the same tables.
// The shell's time counts only when it ran without an error and kept a row for every insert
// statement; the program fails when the restore takes more than 1.5 times as long. Without a file
// it restores the backup that bench_backup writes.
//
//   bench_restore [ARCHIVO] [--db RUTA]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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

// The restore may take at most this many times what the shell takes for the same rows.
constexpr double kRazonMaxima = 1.5;

QTextStream& Salida() {
  static QTextStream s(stdout);
  return s;
}

// The tables of the backup list, each once.
QStringList Nombres_Tablas() {
  QStringList nombres;
  for (bool estatal : {false, true})
    for (const auto& e : backup::Lista_Respaldo(estatal))
      if (!nombres.contains(e.tabla, Qt::CaseInsensitive)) nombres << e.tabla;
  return nombres;
}

// The report tables as plain tables (the shell knows none of the program's collations).
QString Tablas_Vacias(db::Database& base) {
  QString sql;
  for (const QString& t : Nombres_Tablas()) {
    QStringList columnas;
    const db::FieldDefs campos = base.TableDefs()[t].Fields();
    for (int i = 0; i < campos.Count(); ++i) columnas << campos[i].Name;
    sql += QStringLiteral("CREATE TABLE ") + t + u'(' + columnas.join(u',') + QStringLiteral(");\n");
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
    p.start(escritor, {QStringLiteral("--out"), archivo, QStringLiteral("--sin-ida-y-vuelta")});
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
  // The whole restore the window runs: the replay, the clean-ups, the units and the activity.
  const backup::ResultadoRecuperacion r = backup::Restaura_Respaldo_Texto(g.gdbBase, archivo, enc, QString());
  const qint64 msRestaura = std::max<qint64>(1, reloj.elapsed());
  if (!r.completo) {
    std::fprintf(stderr, "%s\n", qPrintable(r.mensaje));
    return 1;
  }
  const QString tablas = Tablas_Vacias(g.gdbBase);
  const QStringList nombres = Nombres_Tablas();
  g.gdbBase.Close();

  // The same insert statements for the shell, in one transaction. A statement goes on over the
  // next lines while one of its texts is open (texts keep their line breaks).
  QFile entrada(archivo);
  if (!entrada.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "No se pudo leer %s\n", qPrintable(archivo));
    return 1;
  }
  const QString guion = dir.filePath(QStringLiteral("inserciones.sql"));
  QFile salida(guion);
  if (!salida.open(QIODevice::WriteOnly)) return 1;
  salida.write(tablas.toUtf8() + "BEGIN;\n");
  qint64 inserciones = 0;
  QByteArray sentencia;
  qsizetype apostrofos = 0;
  while (!entrada.atEnd()) {
    QByteArray linea = entrada.readLine();
    while (linea.endsWith('\n') && !linea.endsWith("\r\n") && !entrada.atEnd()) linea += entrada.readLine();
    if (linea.endsWith("\r\n")) linea.chop(2);
    if (!sentencia.isEmpty()) {
      sentencia += "\r\n" + linea;
    } else if (linea.startsWith("Insert") || linea.startsWith("%Insert")) {
      sentencia = linea.startsWith('%') ? linea.mid(1) : linea;
      apostrofos = 0;
    } else {
      continue;
    }
    apostrofos += linea.count('\'');
    if (apostrofos % 2 != 0) continue;
    salida.write(sys::Decodifica_1252(sentencia).toUtf8() + '\n');
    ++inserciones;
    sentencia.clear();
  }
  salida.write("COMMIT;\n");
  salida.close();

  const QString vacia = dir.filePath(QStringLiteral("vacia.db"));
  QProcess sqlite;
  reloj.restart();
  sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), vacia, QStringLiteral(".read ") + guion});
  if (!sqlite.waitForStarted()) {
    std::fprintf(stderr, "No se pudo iniciar sqlite3\n");
    return 1;
  }
  sqlite.waitForFinished(-1);
  const qint64 msShell = std::max<qint64>(1, reloj.elapsed());
  const QByteArray errores = sqlite.readAllStandardError();
  if (sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0 || !errores.isEmpty()) {
    std::fprintf(stderr, "sqlite3 falló (%d): %s\n", sqlite.exitCode(), errores.constData());
    return 1;
  }
  // The baseline counts only when the shell kept every row it was given.
  QStringList cuentas;
  for (const QString& t : nombres) cuentas << QStringLiteral("(SELECT count(*) FROM ") + t + u')';
  QProcess cuenta;
  cuenta.start(QStringLiteral("sqlite3"), {vacia, QStringLiteral("SELECT ") + cuentas.join(u'+') + u';'});
  cuenta.waitForFinished(-1);
  const qint64 guardadas = cuenta.readAllStandardOutput().trimmed().toLongLong();
  if (cuenta.exitCode() != 0 || guardadas != inserciones) {
    std::fprintf(stderr, "sqlite3 guardó %lld renglones de %lld instrucciones de inserción\n", guardadas,
                 inserciones);
    return 1;
  }

  const double razon = double(msRestaura) / double(msShell);
  Salida() << "Instrucciones de inserción: " << inserciones << "\n";
  Salida() << "Renglones recuperados: " << r.renglones << " (rechazados " << r.totalErrores << ")\n";
  Salida() << "Recuperación .zqv: " << msRestaura << " ms\n";
  Salida() << "sqlite3 (mismas inserciones, " << guardadas << " renglones): " << msShell << " ms\n";
  Salida() << "Razón recuperación / sqlite3: " << QString::number(razon, 'f', 2) << " (límite "
           << QString::number(kRazonMaxima, 'f', 2) << ")\n";
  Salida().flush();
  if (razon > kRazonMaxima) {
    std::fprintf(stderr, "La recuperación tarda más de %.2f veces lo que tarda sqlite3\n", kRazonMaxima);
    return 1;
  }
  return 0;
}
