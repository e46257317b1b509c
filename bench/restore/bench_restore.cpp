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
// restore's processor time grows with a fitted exponent above 1.2. Before it fails on either,
// both sides are measured three rounds more at every size, taking turns, each size a whole pass
// apart, and the best of all eight rounds is judged; the first figures and the final ones are
// printed ("remedido").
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
#include <memory>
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

// One size: its files, made once, and the best round of each side so far, in processor seconds
// and in milliseconds waited.
struct Medida {
  QTemporaryDir dir;
  QString archivo, rutaBase, plantilla, vaciaPlantilla, guion;
  QStringList nombres;
  backup::EncabezadoRespaldo enc;
  qint64 inserciones = 0, guardadas = 0, renglones = 0, rechazados = 0;
  double cpuRestaura = -1, cpuShell = -1;
  qint64 msRestaura = -1, msShell = -1;
  int rondas = 0;
};

// Makes what the rounds of `archivo` (the one bench_backup writes of `lineas` lines when it is
// empty) need: the backup, the fresh database and the shell's statements. 0, or 2 when it could
// not.
int Prepara(QString archivo, QString rutaBase, int lineas, Medida* m) {
  QCoreApplication& app = *QCoreApplication::instance();
  QTemporaryDir& dir = m->dir;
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
  m->archivo = archivo;
  if (rutaBase.isEmpty()) rutaBase = dir.filePath(QStringLiteral("Dbzolp.accdb"));
  // A database already there is someone's data: the benchmark never writes over it.
  if (QFile::exists(rutaBase)) {
    std::fprintf(stderr, "Ya existe %s; indique otra ruta con --db\n", qPrintable(rutaBase));
    return 2;
  }
  m->rutaBase = rutaBase;
  // Every round restores into a copy of one freshly built database; the last round's is left at
  // `rutaBase`.
  m->plantilla = dir.filePath(QStringLiteral("Plantilla.accdb"));
  QString error;
  if (!datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), m->plantilla, &error)) {
    std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
    return 2;
  }
  if (!backup::Lee_Encabezado_Respaldo(archivo, &m->enc, &error)) {
    std::fprintf(stderr, "No se pudo leer %s: %s\n", qPrintable(archivo), qPrintable(error));
    return 2;
  }
  QString tablas;
  {
    db::Database base = db::Workspace::Default().OpenDatabase(m->plantilla);
    tablas = Tablas_Vacias(base);
    base.Close();
  }
  m->nombres = Nombres_Tablas();

  // The same insert statements for the shell, in one transaction. A statement goes on over the
  // next lines while one of its texts is open (texts keep their line breaks).
  QFile entrada(archivo);
  if (!entrada.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "No se pudo leer %s\n", qPrintable(archivo));
    return 2;
  }
  m->guion = dir.filePath(QStringLiteral("inserciones.sql"));
  QFile salida(m->guion);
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
  m->inserciones = inserciones;

  // The tables are made before the clock starts: each CREATE TABLE is its own commit, which is
  // no part of what the restore is compared with.
  m->vaciaPlantilla = dir.filePath(QStringLiteral("vacia.db"));
  const QString guionTablas = dir.filePath(QStringLiteral("tablas.sql"));
  {
    QFile f(guionTablas);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write("BEGIN;\n" + tablas.toUtf8() + "COMMIT;\n");
  }
  if (!Shell({QStringLiteral("-bail"), m->vaciaPlantilla, QStringLiteral(".read ") + guionTablas}, nullptr,
             &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 2;
  }
  return 0;
}

// One round of each side, the restore first; 0, or 2 when either could not be measured.
int Ronda(Medida* m) {
  auto& g = core::G();
  QElapsedTimer reloj;
  QString error;
  auto mejor = [](double& a, double b) { a = a < 0 ? b : std::min(a, b); };
  {
    // The database the previous round left is the benchmark's own.
    if (m->rondas > 0) QFile::remove(m->rutaBase);
    if (!QFile::copy(m->plantilla, m->rutaBase)) {
      std::fprintf(stderr, "No se pudo copiar la base a %s\n", qPrintable(m->rutaBase));
      return 2;
    }
    core::Reinicia_Globales();
    g.gdbBase = db::Workspace::Default().OpenDatabase(m->rutaBase);
    g.gsJurisdiccion = QStringLiteral("F");
    g.gnAnioReporte = short(m->enc.anio);
    const double cpu = banco::Cpu_Propio();
    reloj.start();
    // The whole restore the window runs: the replay, the clean-ups, the units and the activity.
    const backup::ResultadoRecuperacion r = backup::Restaura_Respaldo_Texto(g.gdbBase, m->archivo, m->enc, QString());
    const qint64 ms = std::max<qint64>(1, reloj.elapsed());
    mejor(m->cpuRestaura, banco::Cpu_Propio() - cpu);
    g.gdbBase.Close();
    if (!r.completo) {
      std::fprintf(stderr, "%s\n", qPrintable(r.mensaje));
      return 2;
    }
    m->renglones = r.renglones;
    m->rechazados = r.totalErrores;
    if (m->msRestaura < 0 || ms < m->msRestaura) m->msRestaura = ms;
  }
  const QString vacia = m->dir.filePath(QStringLiteral("vacia%1.db").arg(m->rondas));
  if (!QFile::copy(m->vaciaPlantilla, vacia)) {
    std::fprintf(stderr, "No se pudo copiar %s\n", qPrintable(m->vaciaPlantilla));
    return 2;
  }
  const double cpu = banco::Cpu_Hijos();
  reloj.restart();
  if (!Shell({QStringLiteral("-bail"), vacia, QStringLiteral(".read ") + m->guion}, nullptr, &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 2;
  }
  const qint64 ms = std::max<qint64>(1, reloj.elapsed());
  mejor(m->cpuShell, banco::Cpu_Hijos() - cpu);
  if (m->msShell < 0 || ms < m->msShell) m->msShell = ms;
  // The baseline counts only when the shell kept every row it was given.
  QStringList cuentas;
  for (const QString& t : m->nombres) cuentas << QStringLiteral("(SELECT count(*) FROM ") + t + u')';
  QByteArray cuenta;
  if (!Shell({vacia, QStringLiteral("SELECT ") + cuentas.join(u'+') + u';'}, &cuenta, &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 2;
  }
  m->guardadas = cuenta.trimmed().toLongLong();
  if (m->guardadas != m->inserciones) {
    std::fprintf(stderr, "sqlite3 guardó %lld renglones de %lld instrucciones de inserción\n", m->guardadas,
                 m->inserciones);
    return 2;
  }
  QFile::remove(vacia);
  ++m->rondas;
  return 0;
}

double Razon(const Medida& m) { return m.cpuRestaura / std::max(m.cpuShell, 1e-6); }

// Prints one size's best rounds and their ratio; 0 when within the limit, 1 past it (told on
// stderr when `final`).
int Informa(const Medida& m, bool final) {
  const double razon = Razon(m);
  Salida() << "Instrucciones de inserción: " << m.inserciones << " (" << QFileInfo(m.archivo).size() / 1024
           << " KiB)\n";
  Salida() << "Renglones recuperados: " << m.renglones << " (rechazados " << m.rechazados << ")\n";
  Salida() << "Recuperación .zqv (mejor de " << m.rondas << "): procesador " << qint64(m.cpuRestaura * 1000)
           << " ms, " << m.msRestaura << " ms con la base en el disco\n";
  Salida() << "sqlite3, solo las inserciones (mejor de " << m.rondas << ", " << m.guardadas
           << " renglones): procesador " << qint64(m.cpuShell * 1000) << " ms, " << m.msShell
           << " ms con la base en el disco\n";
  Salida() << "Razón recuperación / sqlite3 en procesador: " << QString::number(razon, 'f', 2) << " (límite "
           << QString::number(kRazonMaxima, 'f', 2) << "); en tiempo con la base en el disco "
           << QString::number(double(m.msRestaura) / double(m.msShell), 'f', 2) << "\n";
  Salida().flush();
  if (razon <= kRazonMaxima) return 0;
  if (final)
    std::fprintf(stderr, "La recuperación toma más de %.2f veces el procesador que toma sqlite3\n", kRazonMaxima);
  return 1;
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
  if (!archivo.isEmpty()) tamanos = {0};
  std::sort(tamanos.begin(), tamanos.end());
  // Each size's files stay until the end, so that a gate that fails can be measured again.
  std::vector<std::unique_ptr<Medida>> medidas;
  for (int n : tamanos) {
    medidas.push_back(std::make_unique<Medida>());
    // The database of the last size is the one left at --db.
    if (const int r = Prepara(archivo, n == tamanos.back() ? rutaBase : QString(), n, medidas.back().get()))
      return r;
    for (int ronda = 0; ronda < kRondas; ++ronda)
      if (const int r = Ronda(medidas.back().get())) return r;
    Informa(*medidas.back(), false);
  }
  std::vector<int> lineas;
  std::vector<double> primeras, cpu;
  for (const auto& m : medidas) {
    lineas.push_back(int(m->inserciones));
    primeras.push_back(Razon(*m));
    cpu.push_back(m->cpuRestaura);
  }
  const bool conCrecimiento = archivo.isEmpty();
  const double exponente = conCrecimiento ? banco::Exponente(lineas, cpu) : 0;
  // Before a gate is judged failed, both sides are measured again at every size, taking turns,
  // each size a whole pass apart, and the best over all rounds is judged.
  bool remedir = conCrecimiento && banco::Crece_De_Mas(lineas, cpu);
  for (double r : primeras) remedir |= r > kRazonMaxima;
  int resultado = 0;
  if (remedir) {
    Salida() << "Alguna razón pasa de su límite: se miden ambos lados " << banco::kRondasConfirmacion
             << " rondas más en cada tamaño\n";
    Salida().flush();
    for (int ronda = 0; ronda < banco::kRondasConfirmacion; ++ronda)
      for (auto& m : medidas)
        if (const int r = Ronda(m.get())) return r;
    cpu.clear();
    for (size_t n = 0; n < medidas.size(); ++n) {
      resultado = std::max(resultado, Informa(*medidas[n], true));
      banco::Informa_Remedido(QStringLiteral("recuperación"), QStringLiteral("razón %1").arg(lineas[n]),
                              primeras[n], Razon(*medidas[n]), banco::kRondasConfirmacion);
      cpu.push_back(medidas[n]->cpuRestaura);
    }
    if (conCrecimiento)
      banco::Informa_Remedido(QStringLiteral("recuperación"), QStringLiteral("recuperar"), exponente,
                              banco::Exponente(lineas, cpu), banco::kRondasConfirmacion);
  }
  if (conCrecimiento &&
      !banco::Juzga_Crecimiento(QStringLiteral("recuperación"), QStringLiteral("recuperar"), lineas, cpu))
    resultado = 1;
  return resultado;
}
