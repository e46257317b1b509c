// Restores a .zqv backup into a fresh default database as the restore window does (replay,
// clean-ups, units, activity, in one transaction) and times it against the sqlite3 shell running
// the same insert statements, in one transaction, into an empty database whose tables are made
// beforehand: only the inserts are timed on the shell's side. Each side runs five rounds, each on
// a fresh copy of its database, the rounds of the two sides taking turns, and the best round of
// each is compared, in processor time (both sides end with their file on the disk; the wall
// times are printed beside). The shell's time counts only when it ran without an error and kept
// a row for every insert statement; the program fails when the restore takes more processor time
// than the shell. Without a file it restores the backups that bench_backup writes, of each size
// asked (62,500, 250,000 and 1,000,000 insert lines unless told), and also fails when the
// restore's processor time grows with a fitted exponent above 1.2.
//
//   bench_restore [ARCHIVO] [--lineas 62500,250000,1000000] [--db RUTA]
//
// Pin the run to one processor (taskset -c N) on a machine that runs other work: the shell and
// the backup writer it starts run there too.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "backup/ListaRespaldo.h"
#include "bench/comun/Crecimiento.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "data/builder/ConstruyeBase.h"
#include "platform/db/Esquema.h"
#include "platform/sys/Texto1252.h"

namespace {

using namespace zqv;

// The restore may take at most this many times what the shell takes for the same rows.
constexpr double kRazonMaxima = 1.0;
// Rounds on each side; the best one counts, as the others measure the machine's other work too.
constexpr int kRondas = 5;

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

// Runs the sqlite3 shell with `argumentos`; false with the reason when it failed.
bool Shell(const QStringList& argumentos, QByteArray* salida, QString* error) {
  QProcess sqlite;
  sqlite.start(QStringLiteral("sqlite3"), argumentos);
  if (!sqlite.waitForStarted()) {
    *error = QStringLiteral("No se pudo iniciar sqlite3");
    return false;
  }
  sqlite.waitForFinished(-1);
  const QByteArray errores = sqlite.readAllStandardError();
  if (salida) *salida = sqlite.readAllStandardOutput();
  if (sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0 || !errores.isEmpty()) {
    *error =
        QStringLiteral("sqlite3 falló (%1): %2").arg(sqlite.exitCode()).arg(QString::fromLocal8Bit(errores));
    return false;
  }
  return true;
}

}  // namespace

// The best round of each side at one size, in processor seconds and in milliseconds waited.
struct Medida {
  qint64 inserciones = 0;
  double cpuRestaura = -1, cpuShell = -1;
  qint64 msRestaura = -1, msShell = -1;
};

// Times the restore of `archivo` (the one bench_backup writes of `lineas` lines when it is empty)
// against the shell; 0 when within the limit, 1 past it, 2 when it could not be measured.
int Mide(QString archivo, QString rutaBase, int lineas, Medida* m) {
  QCoreApplication& app = *QCoreApplication::instance();
  QTemporaryDir dir;
  if (archivo.isEmpty()) {
    archivo = dir.filePath(QStringLiteral("Respaldo.zqv"));
    const QString escritor =
        QDir(app.applicationDirPath()).filePath(QStringLiteral("../backup/bench_backup"));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(escritor, {QStringLiteral("--lineas"), QString::number(lineas), QStringLiteral("--out"), archivo,
                       QStringLiteral("--solo-archivo")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
      std::fprintf(stderr, "No se pudo generar el respaldo con %s\n", qPrintable(escritor));
      return 2;
    }
  }
  if (rutaBase.isEmpty()) rutaBase = dir.filePath(QStringLiteral("Dbzolp.accdb"));
  // A database already there is someone's data: the benchmark never writes over it.
  if (QFile::exists(rutaBase)) {
    std::fprintf(stderr, "Ya existe %s; indique otra ruta con --db\n", qPrintable(rutaBase));
    return 2;
  }
  // Every round restores into a copy of one freshly built database; the last round's is left at
  // `rutaBase`.
  const QString plantilla = dir.filePath(QStringLiteral("Plantilla.accdb"));
  QString error;
  if (!datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), plantilla, &error)) {
    std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
    return 2;
  }
  backup::EncabezadoRespaldo enc;
  if (!backup::Lee_Encabezado_Respaldo(archivo, &enc, &error)) {
    std::fprintf(stderr, "No se pudo leer %s: %s\n", qPrintable(archivo), qPrintable(error));
    return 2;
  }
  auto& g = core::G();
  QString tablas;
  {
    db::Database base = db::Workspace::Default().OpenDatabase(plantilla);
    tablas = Tablas_Vacias(base);
    base.Close();
  }
  const QStringList nombres = Nombres_Tablas();

  // The same insert statements for the shell, in one transaction. A statement goes on over the
  // next lines while one of its texts is open (texts keep their line breaks).
  QFile entrada(archivo);
  if (!entrada.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "No se pudo leer %s\n", qPrintable(archivo));
    return 2;
  }
  const QString guion = dir.filePath(QStringLiteral("inserciones.sql"));
  QFile salida(guion);
  if (!salida.open(QIODevice::WriteOnly)) return 2;
  salida.write("BEGIN;\n");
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

  // The tables are made before the clock starts: each CREATE TABLE is its own commit, which is
  // no part of what the restore is compared with.
  const QString vaciaPlantilla = dir.filePath(QStringLiteral("vacia.db"));
  const QString guionTablas = dir.filePath(QStringLiteral("tablas.sql"));
  {
    QFile f(guionTablas);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write("BEGIN;\n" + tablas.toUtf8() + "COMMIT;\n");
  }
  if (!Shell({QStringLiteral("-bail"), vaciaPlantilla, QStringLiteral(".read ") + guionTablas}, nullptr,
             &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 2;
  }
  // The rounds of the two sides alternate, so that a moment in which the machine is busy weighs
  // on both alike.
  qint64& msRestaura = m->msRestaura;
  qint64& msShell = m->msShell;
  backup::ResultadoRecuperacion r;
  QElapsedTimer reloj;
  qint64 guardadas = 0;
  auto mejor = [](double& a, double b) { a = a < 0 ? b : std::min(a, b); };
  for (int ronda = 0; ronda < kRondas; ++ronda) {
    {
      const QString ruta =
          ronda + 1 == kRondas ? rutaBase : dir.filePath(QStringLiteral("Ronda%1.accdb").arg(ronda));
      if (!QFile::copy(plantilla, ruta)) {
        std::fprintf(stderr, "No se pudo copiar la base a %s\n", qPrintable(ruta));
        return 2;
      }
      core::Reinicia_Globales();
      g.gdbBase = db::Workspace::Default().OpenDatabase(ruta);
      g.gsJurisdiccion = QStringLiteral("F");
      g.gnAnioReporte = short(enc.anio);
      const double cpu = banco::Cpu_Propio();
      reloj.start();
      // The whole restore the window runs: the replay, the clean-ups, the units and the activity.
      r = backup::Restaura_Respaldo_Texto(g.gdbBase, archivo, enc, QString());
      const qint64 ms = std::max<qint64>(1, reloj.elapsed());
      mejor(m->cpuRestaura, banco::Cpu_Propio() - cpu);
      g.gdbBase.Close();
      if (!r.completo) {
        std::fprintf(stderr, "%s\n", qPrintable(r.mensaje));
        return 2;
      }
      if (msRestaura < 0 || ms < msRestaura) msRestaura = ms;
      if (ronda + 1 < kRondas) QFile::remove(ruta);
    }
    const QString vacia = dir.filePath(QStringLiteral("vacia%1.db").arg(ronda));
    if (!QFile::copy(vaciaPlantilla, vacia)) {
      std::fprintf(stderr, "No se pudo copiar %s\n", qPrintable(vaciaPlantilla));
      return 2;
    }
    const double cpu = banco::Cpu_Hijos();
    reloj.restart();
    if (!Shell({QStringLiteral("-bail"), vacia, QStringLiteral(".read ") + guion}, nullptr, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 2;
    }
    const qint64 ms = std::max<qint64>(1, reloj.elapsed());
    mejor(m->cpuShell, banco::Cpu_Hijos() - cpu);
    if (msShell < 0 || ms < msShell) msShell = ms;
    // The baseline counts only when the shell kept every row it was given.
    QStringList cuentas;
    for (const QString& t : nombres) cuentas << QStringLiteral("(SELECT count(*) FROM ") + t + u')';
    QByteArray cuenta;
    if (!Shell({vacia, QStringLiteral("SELECT ") + cuentas.join(u'+') + u';'}, &cuenta, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 2;
    }
    guardadas = cuenta.trimmed().toLongLong();
    if (guardadas != inserciones) {
      std::fprintf(stderr, "sqlite3 guardó %lld renglones de %lld instrucciones de inserción\n", guardadas,
                   inserciones);
      return 2;
    }
    QFile::remove(vacia);
  }

  m->inserciones = inserciones;
  const double razon = m->cpuRestaura / std::max(m->cpuShell, 1e-6);
  Salida() << "Instrucciones de inserción: " << inserciones << " (" << QFileInfo(archivo).size() / 1024
           << " KiB)\n";
  Salida() << "Renglones recuperados: " << r.renglones << " (rechazados " << r.totalErrores << ")\n";
  Salida() << "Recuperación .zqv (mejor de " << kRondas << "): procesador " << qint64(m->cpuRestaura * 1000)
           << " ms, " << msRestaura << " ms con la base en el disco\n";
  Salida() << "sqlite3, solo las inserciones (mejor de " << kRondas << ", " << guardadas
           << " renglones): procesador " << qint64(m->cpuShell * 1000) << " ms, " << msShell
           << " ms con la base en el disco\n";
  Salida() << "Razón recuperación / sqlite3 en procesador: " << QString::number(razon, 'f', 2) << " (límite "
           << QString::number(kRazonMaxima, 'f', 2) << "); en tiempo con la base en el disco "
           << QString::number(double(msRestaura) / double(msShell), 'f', 2) << "\n";
  Salida().flush();
  if (razon > kRazonMaxima) {
    std::fprintf(stderr, "La recuperación toma más de %.2f veces el procesador que toma sqlite3\n", kRazonMaxima);
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString archivo, rutaBase;
  std::vector<int> tamanos = {62500, 250000, 1000000};
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == u"--db" && i + 1 < args.size()) {
      rutaBase = args[++i];
    } else if (args[i] == u"--lineas" && i + 1 < args.size()) {
      tamanos = banco::Lee_Tamanos(args[++i]);
      if (tamanos.empty()) break;
    } else if (!args[i].startsWith(u'-') && archivo.isEmpty()) {
      archivo = args[i];
    } else {
      tamanos.clear();
      break;
    }
  }
  if (!banco::Acepta_Tamanos(true, &tamanos, archivo.isEmpty(), "--lineas",
                             "bench_restore [ARCHIVO] [--lineas 62500,250000,1000000] [--db RUTA]"))
    return 2;
  // A database already there is someone's data: the benchmark never writes over it.
  if (!rutaBase.isEmpty() && QFile::exists(rutaBase)) {
    std::fprintf(stderr, "Ya existe %s; indique otra ruta con --db\n", qPrintable(rutaBase));
    return 2;
  }
  Medida una;
  if (!archivo.isEmpty()) return Mide(archivo, rutaBase, 0, &una);
  std::sort(tamanos.begin(), tamanos.end());
  int resultado = 0;
  std::vector<int> lineas;
  std::vector<double> cpu;
  for (int n : tamanos) {
    // The database of the last size is the one left at --db.
    Medida m;
    const int r = Mide(QString(), n == tamanos.back() ? rutaBase : QString(), n, &m);
    if (r > 1) return r;
    resultado = std::max(resultado, r);
    lineas.push_back(int(m.inserciones));
    cpu.push_back(m.cpuRestaura);
  }
  if (!banco::Juzga_Crecimiento(QStringLiteral("recuperación"), QStringLiteral("recuperar"), lineas, cpu))
    resultado = 1;
  return resultado;
}
