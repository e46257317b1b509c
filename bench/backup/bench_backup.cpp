// Fills a fresh default database with one generated report spread over the tables a federal
// backup carries, writes its .zqv with the program's writer and times it against the sqlite3
// shell's .dump of the same tables.
//
//   bench_backup [--lineas N] [--out ARCHIVO]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "backup/EscritorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "core/Globales.h"
#include "data/builder/ConstruyeBase.h"
#include "platform/db/Esquema.h"

namespace {

using namespace zqv;

const QString kClave = QStringLiteral("bch1232012");
const QString kNra = QStringLiteral("NRA9000000001");
const QString kAnio = QStringLiteral("2012");

QTextStream& Salida() {
  static QTextStream s(stdout);
  return s;
}

// A text for row i that fits the column: short code columns get digits, longer ones a phrase
// with an apostrophe, accents and, every fifth row, a line break.
QVariant Texto(int i, int tamano, bool memo) {
  if (i % 11 == 3) return QVariant();
  if (i % 13 == 5) return QString(QLatin1String(""));
  if (!memo && tamano > 0 && tamano < 12) return QString::number(i).right(tamano);
  QString t = QString::number(i) + QStringLiteral(" Compañía O'Brien, área de producción ñ");
  if (i % 5 == 0) t += QStringLiteral("\r\nsegunda línea");
  if (i % 7 == 0) t = QStringLiteral("  ") + t + QStringLiteral("  ");
  return memo || tamano <= 0 ? t : t.left(tamano);
}

QVariant Valor(const db::FieldDef& f, int i) {
  switch (f.Type) {
    case db::dbBoolean:
      return i % 3 == 0 ? QVariant() : QVariant(i % 2 ? -1 : 0);
    case db::dbByte:
      return i % 200;
    case db::dbInteger:
      return i % 32000;
    case db::dbLong:
      return i;
    case db::dbSingle:
      return i % 9 == 0 ? QVariant() : QVariant(double(float(i) * 0.25f));
    case db::dbDouble:
      switch (i % 4) {
        case 0:
          return i * 1.5;
        case 1:
          return 1e-7 * i;
        case 2:
          return -i / 3.0;
        default:
          return QVariant();
      }
    case db::dbCurrency:
      return i * 0.01;
    case db::dbDate:
      return QStringLiteral("2012-05-01 10:00:00");
    case db::dbMemo:
      return Texto(i, 0, true);
    default:
      return Texto(i, f.Size, false);
  }
}

// Inserts `filas` rows of the report into the table; returns the rows the database kept.
int Llena_Tabla(db::Database& base, const backup::EntradaRespaldo& e, int filas) {
  const db::TableDef def = base.TableDefs()[e.tabla];
  const db::FieldDefs campos = def.Fields();
  QStringList nombres, marcas;
  std::vector<db::FieldDef> lista;
  for (int c = 0; c < campos.Count(); ++c) {
    const db::FieldDef f = campos[c];
    if (f.Attributes & db::dbAutoIncrField) continue;
    nombres << f.Name;
    marcas << QStringLiteral("?");
    lista.push_back(f);
  }
  db::Statement st = base.Prepare(QStringLiteral("INSERT INTO ") + e.tabla + QLatin1Char('(') +
                                      nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                                      marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                                  db::dbSinOpciones);
  int guardadas = 0;
  QVariantList valores;
  // Rows a key refuses (a repeated short code, a Null key part) are made up by further rows.
  for (int i = 1; guardadas < filas && i <= 4 * filas; ++i) {
    valores.clear();
    for (const db::FieldDef& f : lista) {
      if (f.Name.compare(e.campoClave, Qt::CaseInsensitive) == 0)
        valores << (e.PorNra() ? kNra : kClave);
      else if (e.PorNra() && f.Name.compare(e.campoAnio, Qt::CaseInsensitive) == 0)
        valores << kAnio;
      else if (f.Name.compare(QLatin1String("ctcd_anio"), Qt::CaseInsensitive) == 0)
        valores << kAnio;  // the report header of the backup's own year, so that a restore finds it
      else if (f.Name.compare(QLatin1String("tipo_persona"), Qt::CaseInsensitive) == 0)
        valores << QStringLiteral("M");
      else
        valores << Valor(f, i);
    }
    guardadas += st.Execute(valores);
  }
  return guardadas;
}

qint64 Cuenta_Inserciones(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // Lines end at CR LF only: a line feed inside a text value does not start a line.
  qint64 n = 0;
  bool inicio = true;
  char previo = 0, c;
  while (f.getChar(&c)) {
    if (inicio && (c == 'I' || c == '%')) ++n;
    inicio = previo == '\r' && c == '\n';
    previo = c;
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int objetivo = 100000;
  QString copia;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == u"--out" && i + 1 < args.size())
      copia = args[++i];
    else if (args[i] == u"--lineas" && i + 1 < args.size())
      objetivo = args[++i].toInt();
    else {
      std::fprintf(stderr, "uso: bench_backup [--lineas N] [--out ARCHIVO]\n");
      return 2;
    }
  }

  QTemporaryDir dir;
  const QString rutaBase = dir.filePath(QStringLiteral("Dbzolp.accdb"));
  QString error;
  if (!datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), rutaBase, &error)) {
    std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
    return 1;
  }
  auto& g = core::G();
  g.gdbBase = db::Workspace::Default().OpenDatabase(rutaBase);
  g.gsReporte = {kClave, kNra};
  g.gnAnioReporte = short(kAnio.toInt());
  g.gsJurisdiccion = QStringLiteral("F");
  g.gbEdicionEstatal = false;

  // The tables a federal report writes; the establishment and the report header hold one row.
  const backup::CondicionesReporte cond = backup::EscritorRespaldo::Condiciones();
  std::vector<backup::EntradaRespaldo> entradas;
  QSet<QString> vistas;
  for (const auto& e : backup::Lista_Respaldo(false))
    if (backup::Aplica(e.condicion, cond) && !vistas.contains(e.tabla)) {
      vistas.insert(e.tabla);
      entradas.push_back(e);
    }
  const QSet<QString> unaFila = {QStringLiteral("ESTABLE"), QStringLiteral("CTTRACED")};
  const int porTabla =
      std::max(1, int((objetivo - unaFila.size()) / (int(entradas.size()) - unaFila.size())));

  QElapsedTimer reloj;
  reloj.start();
  {
    db::Transaccion t(g.gdbBase);
    for (const auto& e : entradas) Llena_Tabla(g.gdbBase, e, unaFila.contains(e.tabla) ? 1 : porTabla);
    t.Commit();
  }
  Salida() << "Reporte generado en " << reloj.elapsed() << " ms (" << entradas.size() << " tablas, hasta "
           << porTabla << " filas cada una)\n";
  Salida().flush();

  const QString zqv = dir.filePath(QStringLiteral("Respaldo.zqv"));
  reloj.restart();
  backup::EscritorRespaldo escritor;
  const backup::ResultadoRespaldo r = escritor.Genera(zqv);
  const qint64 msRespaldo = reloj.elapsed();
  if (!r.Exito()) {
    std::fprintf(stderr, "El respaldo falló: %d %s\n", r.numero, qPrintable(r.descripcion));
    return 1;
  }
  g.gdbBase.Close();

  // The shell dumps the same tables (they hold only this report) into a file, as the writer does.
  const QString volcado = dir.filePath(QStringLiteral("volcado.sql"));
  QString ordenes = QStringLiteral(".output ") + volcado + QLatin1Char('\n');
  for (const auto& e : entradas) ordenes += QStringLiteral(".dump ") + e.tabla + QLatin1Char('\n');
  QProcess sqlite;
  reloj.restart();
  sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), rutaBase});
  if (!sqlite.waitForStarted()) {
    std::fprintf(stderr, "No se pudo iniciar sqlite3\n");
    return 1;
  }
  sqlite.write(ordenes.toUtf8());
  sqlite.closeWriteChannel();
  sqlite.waitForFinished(-1);
  const qint64 msVolcado = std::max<qint64>(1, reloj.elapsed());
  if (sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0) {
    std::fprintf(stderr, "sqlite3 falló: %s\n", sqlite.readAllStandardError().constData());
    return 1;
  }

  Salida() << "Líneas de inserción en el respaldo: " << Cuenta_Inserciones(zqv) << " ("
           << QFile(zqv).size() / 1024 << " KiB)\n";
  Salida() << "Respaldo .zqv:  " << msRespaldo << " ms\n";
  Salida() << "sqlite3 .dump:  " << msVolcado << " ms (" << QFile(volcado).size() / 1024 << " KiB)\n";
  Salida() << "Razón respaldo / .dump: " << QString::number(double(msRespaldo) / double(msVolcado), 'f', 2)
           << "\n";
  Salida().flush();

  if (!copia.isEmpty()) {
    QFile::remove(copia);
    if (!QFile::copy(zqv, copia)) {
      std::fprintf(stderr, "No se pudo copiar el respaldo a %s\n", qPrintable(copia));
      return 1;
    }
  }
  return 0;
}
