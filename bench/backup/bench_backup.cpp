// Fills a fresh default database with one generated report spread over the tables a federal
// backup carries, writes its .zqv with the program's writer and times it against one run of the
// sqlite3 shell writing the same rows as insert lines: `sqlite3 -readonly COPIA .dump` of a copy
// of the database that holds the backup's tables alone, each with the columns and rows the
// writer writes of it (the anchor), the best of seven rounds on each side, at each size asked (62,500, 250,000 and 1,000,000 insert lines unless told), the rounds of
// the two sides taking turns and each side going first in every other round; both sides end with
// their file on the disk. Processor time is judged: the wall time of a million lines is mostly
// the disk's and the machine's other work. It fails (exit 1) when the writer takes more than 0.4
// times the shell's processor time at any size, when each line added between the smallest and
// the largest size takes it more than 0.7 times what it takes the shell, or when its processor
// time grows with a fitted exponent above 1.2. Before it fails on any of the three, both sides
// are measured three rounds more at every size, taking turns as before, each size a whole pass
// apart, and the best over all ten rounds is judged; the first figures and the final ones are
// printed ("remedido"). At the smallest size, after its rounds, the round trip: the
// backup is restored into another fresh database as the restore window does it and written
// again; the two files must be equal apart from the corrections the restore makes, which are
// listed (the program fails otherwise).
//
//   bench_backup [--lineas 62500,250000,1000000] [--out ARCHIVO] [--sin-ida-y-vuelta] [--solo-archivo]
//
// --out keeps the backup of the last size; --solo-archivo only writes it, without timing (the
// restore benchmark makes its backups so). A run that may use more than one processor pins
// itself, and the shell it starts, to the one it starts on; taskset -c N chooses it.
#include <sched.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "backup/EscritorRespaldo.h"
#include "backup/LectorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "data/builder/ConstruyeBase.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "bench/comun/Crecimiento.h"

namespace {

using namespace zqv;

const QString kClave = QStringLiteral("bch1232012");
const QString kNra = QStringLiteral("NRA9000000001");
const QString kAnio = QStringLiteral("2012");
const QDateTime kMomento(QDate(2013, 3, 9), QTime(8, 5, 7));

QTextStream& Salida() {
  static QTextStream s(stdout);
  return s;
}

// A text for row i that fits the column: short code columns get digits, longer ones a phrase
// with an apostrophe, accents and, every fifth row, a line break.
QVariant Texto(int i, int tamano, bool memo) {
  // Empty texts are left Null: the writer writes both as NULL, and in a column an index sorts an
  // empty text would put the restored rows in another order than the typed ones.
  if (i % 11 == 3 || i % 13 == 5) return QVariant();
  if (!memo && tamano > 0 && tamano < 12) return QString::number(i).right(tamano);
  QString t = QString::number(i) + QStringLiteral(" Compañía O'Brien, área de producción ñ");
  if (i % 5 == 0) t += QStringLiteral("\r\nsegunda línea");
  // Surrounding blanks, which the writer trims, only in long texts: in a column an index sorts
  // they would put the restored rows in another order than the typed ones.
  if (memo && i % 7 == 0) t = QStringLiteral("  ") + t + QStringLiteral("  ");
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

// The values a user's report holds where the restore checks or corrects them: the codes its
// lists offer, the unit each table accepts, complete addresses, coordinates inside the
// establishment's state, D&B numbers marked "NA", materials with their substances. False for a
// column left to the generic values.
bool Valor_De_Usuario(const QString& tabla, const QString& columna, int i, QVariant* v) {
  static const QHash<QString, QString> unidades = {
      {"mapri_unid", "2"}, {"prod_unid", "2"},  {"coen_unid", "3"}, {"comb_conu", "3"}, {"eatm_unid", "2"},
      {"cagu_unid", "8"},  {"dagr_unid", "8"},  {"toea_unid", "1"}, {"tooe_unid", "1"}, {"garp_unid", "2"},
      {"manr_unid", "2"},  {"trat_tunid", "3"}, {"idsu_unid", "2"}, {"emtr_unid", "2"}, {"eacc_emiu", "2"},
      {"difi_unid", "2"},  {"tdis_unid", "2"},  {"agen_unid", "2"}};
  static const QHash<QString, QString> fijos = {
      // Address of the establishment, in Mexico City.
      {"tipo_persona", "M"},
      {"entidad_federativa", "09"},
      {"delegacion_municipio", "015"},
      {"codigo_postal", "06000"},
      // Coordinates of that state, D&B numbers not given.
      {"esta_lngr", "19"},
      {"esta_lnmi", "25"},
      {"esta_lnse", "10"},
      {"esta_lwgr", "99"},
      {"esta_lwmi", "8"},
      {"esta_lwse", "20"},
      {"esta_dnb", "NA"},
      {"esta_dnb_corp", "NA"},
      // Kinds and codes of the current lists.
      {"coen_arco", "PP"},
      {"dagr_tipo", "E"},
      {"dagr_dest", "CR1"},
      // Materials of tables 5.1 and 5.4.2 and their substances share number and category.
      {"insu_tima", "I"},
      {"idsu_clve_tima", "I"},
      {"disu_tipo", "D"},
      {"difi_tipo_disu", "D"}};
  const QString c = columna.toLower();
  if (auto u = unidades.constFind(c); u != unidades.constEnd()) {
    *v = *u;
  } else if (auto f = fijos.constFind(c); f != fijos.constEnd()) {
    *v = *f;
  } else if (c == u"tipo_telefono") {
    static const char* const tipos[] = {"01", "04", "05", "06", "07", "12"};
    *v = QString::fromLatin1(tipos[i % 6]);
  } else if (c == u"tipo_correo_electronico") {
    *v = i % 2 ? QStringLiteral("01") : QStringLiteral("03");
  } else if (c == u"direccion_correo") {
    *v = QStringLiteral("planta%1@ejemplo.com.mx").arg(i);
  } else if (c == u"calle" || c == u"numero_exterior" || c == u"garp_id_rp" || c == u"prco_nomb") {
    // Required by the forms: never empty.
    *v = QStringLiteral("%1 %2").arg(c.left(5)).arg(i);
  } else if (c == u"copn_para_norm" || c == u"sieq_para_norm") {
    *v = 100 + i;  // parameters the current norms keep
  } else if (tabla == u"MOVSCLASIFICA" && c == u"mcla_clas_clave") {
    *v = 1;  // as the questionnaire saves it
  } else {
    return false;
  }
  return true;
}

// Inserts `filas` rows of the report into the table; returns the rows the database kept.
// `criterios` are the criteria a CRITREPORT row may name.
int Llena_Tabla(db::Database& base, const backup::EntradaRespaldo& e, int filas,
                const QVariantList& criterios) {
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
  // The columns that name the report hold this report's key, NRA and year.
  QHash<QString, QVariant> delReporte;
  for (const backup::ColumnaReporte& c : backup::Columnas_De_Reporte(e, nombres))
    delReporte.insert(c.nombre.toLower(), c.clase == backup::ColumnaReporte::Clave ? kClave
                                          : c.clase == backup::ColumnaReporte::Nra ? kNra
                                                                                   : kAnio);
  delReporte.insert(QStringLiteral("ctcd_anio"), kAnio);
  db::Statement st = base.Prepare(QStringLiteral("INSERT INTO ") + e.tabla + QLatin1Char('(') +
                                      nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                                      marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                                  db::dbSinOpciones);
  int guardadas = 0;
  QVariantList valores;
  QVariant v;
  // Rows a key refuses (a repeated short code, a Null key part) are made up by further rows; so
  // are rows repeated in a table without a key, which a restore stores once, as a user's forms
  // never hold them twice.
  QSet<QString> vistas;
  for (int i = 1; guardadas < filas && i <= 4 * filas; ++i) {
    valores.clear();
    for (const db::FieldDef& f : lista) {
      if (auto r = delReporte.constFind(f.Name.toLower()); r != delReporte.constEnd())
        valores << *r;
      else if (e.tabla == u"CRITREPORT" && f.Name == u"crte_id_crit")
        valores << criterios.value(i - 1);
      else if (Valor_De_Usuario(e.tabla, f.Name, i, &v))
        valores << v;
      else
        valores << Valor(f, i);
    }
    QString fila;
    for (const QVariant& x : valores) fila += (x.isNull() ? QStringLiteral("\x1eN") : x.toString()) + u'\x1f';
    if (vistas.contains(fila)) continue;
    vistas.insert(fila);
    guardadas += st.Execute(valores);
  }
  return guardadas;
}

// Insert lines in a file whose lines end at CR LF (the backup's) or at a line feed (the shell's,
// which writes a line feed inside a text as an expression).
qint64 Cuenta_Inserciones(const QString& ruta, bool crlf = true) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  qint64 n = 0;
  bool inicio = true;
  char previo = 0, c;
  while (f.getChar(&c)) {
    if (inicio && (c == 'I' || c == '%')) ++n;
    inicio = c == '\n' && (!crlf || previo == '\r');
    previo = c;
  }
  return n;
}

// What a backup holds, as the restore reads it: the statements by table, and the other lines
// (header, separators, counts) in their order.
struct Contenido {
  QStringList otras;
  QStringList tablas;  // in the order of their first statement
  QHash<QString, std::vector<backup::LineaInsert>> filas;
};

bool Lee_Contenido(const QString& ruta, Contenido* c, QString* error) {
  backup::LectorRespaldo lector;
  if (!lector.Abre(ruta, error)) return false;
  QString linea, mas;
  for (;;) {
    const auto leida = lector.Siguiente(&linea);
    if (leida == backup::LectorRespaldo::Fin) return true;
    if (leida == backup::LectorRespaldo::Invalida) {
      *error = QStringLiteral("línea %1: %2").arg(lector.Numero()).arg(lector.Motivo());
      return false;
    }
    if (!linea.startsWith(QLatin1String("Insert")) && !linea.startsWith(QLatin1String("%Insert"))) {
      c->otras << linea;
      continue;
    }
    if (linea.startsWith(u'%')) linea.remove(0, 1);
    const int numero = lector.Numero();
    backup::LineaInsert l;
    bool abierta = false;
    while (!backup::Analiza_Linea_Insert(linea, &l, error, &abierta)) {
      if (!abierta || lector.Siguiente(&mas) != backup::LectorRespaldo::Linea) {
        *error = QStringLiteral("línea %1: %2").arg(numero).arg(*error);
        return false;
      }
      linea += QStringLiteral("\r\n") + mas;
    }
    if (!c->filas.contains(l.tabla)) c->tablas << l.tabla;
    c->filas[l.tabla].push_back(std::move(l));
  }
}

QString Texto_Valor(const backup::ValorLinea& v) {
  switch (v.clase) {
    case backup::ValorLinea::Nulo:
      return QStringLiteral("NULL");
    case backup::ValorLinea::Logico:
      return v.logico ? QStringLiteral("True") : QStringLiteral("False");
    case backup::ValorLinea::Numero:
      return v.texto;
    case backup::ValorLinea::Texto:
      break;
  }
  return u'\'' + v.texto + u'\'';
}

// The changes the restore makes to a report a user could have, by table and column.
struct Correccion {
  const char* tabla;
  const char* columna;
  const char* motivo;
};
const Correccion kCorrecciones[] = {
    {"MOVSCLASIFICA", "mcla_clas_clave",
     "la recuperación pone su dígito de clasificación (0) al frente del primer valor"},
};
// Writes the backup, restores it into a fresh database as the restore window does and writes
// it again; 0 when the two files are equal apart from the corrections of the restore.
int Ida_Y_Vuelta(const QTemporaryDir& dir, const QString& primero) {
  auto& g = core::G();
  const QString rutaBase = dir.filePath(QStringLiteral("Vuelta.accdb"));
  QString error;
  if (!datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), rutaBase, &error)) {
    std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
    return 1;
  }
  g.gdbBase = db::Workspace::Default().OpenDatabase(rutaBase);
  backup::EncabezadoRespaldo enc;
  if (!backup::Lee_Encabezado_Respaldo(primero, &enc, &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  QElapsedTimer reloj;
  reloj.start();
  const backup::ResultadoRecuperacion r = backup::Restaura_Respaldo_Texto(g.gdbBase, primero, enc, QString());
  if (!r.completo || r.totalErrores != 0) {
    std::fprintf(stderr, "La recuperación falló: %s (%d renglones rechazados)\n", qPrintable(r.mensaje),
                 r.totalErrores);
    return 1;
  }
  const qint64 msRecupera = reloj.elapsed();
  const QString segundo = dir.filePath(QStringLiteral("Vuelta.zqv"));
  backup::EscritorRespaldo escritor;
  escritor.SetMomento(kMomento);
  if (!escritor.Genera(segundo).Exito()) {
    std::fprintf(stderr, "El segundo respaldo falló\n");
    return 1;
  }
  g.gdbBase.Close();

  Contenido a, b;
  if (!Lee_Contenido(primero, &a, &error) || !Lee_Contenido(segundo, &b, &error)) {
    std::fprintf(stderr, "No se pudo leer un respaldo: %s\n", qPrintable(error));
    return 1;
  }
  QStringList inexplicadas;
  if (a.otras != b.otras) inexplicadas << QStringLiteral("las líneas de encabezado, separación o cuenta");
  if (a.tablas != b.tablas) inexplicadas << QStringLiteral("las tablas o su orden");
  std::map<QString, int> corregidas;  // "tabla.columna" -> rows
  int instrucciones = 0;
  for (const QString& t : a.tablas) {
    const std::vector<backup::LineaInsert> x = a.filas.value(t), y = b.filas.value(t);
    instrucciones += int(x.size());
    if (x.size() != y.size()) {
      inexplicadas << QStringLiteral("%1: %2 renglones y luego %3").arg(t).arg(x.size()).arg(y.size());
      continue;
    }
    for (size_t i = 0; i < x.size(); ++i) {
      if (x[i].columnas != y[i].columnas) {
        inexplicadas << QStringLiteral("%1: otras columnas en el renglón %2").arg(t).arg(i + 1);
        continue;
      }
      for (int k = 0; k < x[i].columnas.size(); ++k) {
        const QString vx = Texto_Valor(x[i].valores[size_t(k)]), vy = Texto_Valor(y[i].valores[size_t(k)]);
        if (vx == vy) continue;
        const QString columna = t + u'.' + x[i].columnas[k];
        bool conocida = false;
        for (const Correccion& c : kCorrecciones)
          conocida =
              conocida || (t == QLatin1String(c.tabla) &&
                           x[i].columnas[k].compare(QLatin1String(c.columna), Qt::CaseInsensitive) == 0);
        if (conocida)
          ++corregidas[columna];
        else if (inexplicadas.size() < 20)
          inexplicadas
              << QStringLiteral("%1 en el renglón %2: %3 y luego %4").arg(columna).arg(i + 1).arg(vx, vy);
      }
    }
  }

  Salida() << "Ida y vuelta (respaldo, recuperación en una base nueva en " << msRecupera
           << " ms, respaldo otra vez): " << instrucciones << " instrucciones de inserción\n";
  if (!inexplicadas.isEmpty()) {
    Salida() << "Los respaldos difieren en:\n";
    for (const QString& d : inexplicadas) Salida() << "  " << d << "\n";
    Salida().flush();
    return 1;
  }
  Salida() << "Iguales, salvo las correcciones que hace la recuperación:\n";
  for (const auto& [columna, n] : corregidas)
    for (const Correccion& c : kCorrecciones)
      if (columna.compare(QLatin1String(c.tabla) + u'.' + QLatin1String(c.columna), Qt::CaseInsensitive) == 0)
        Salida() << "  " << columna << " (" << n << " renglones): " << QString::fromUtf8(c.motivo) << "\n";
  if (corregidas.empty()) Salida() << "  ninguna\n";
  Salida().flush();
  return 0;
}

// The writer may take at most this many times the processor time of the shell writing the same
// rows, at every size.
constexpr double kRazonMaxima = 0.4;
// Each line added between the smallest and the largest size may take the writer at most this many
// times what it takes the shell: the shell's start and its reading of this database's large schema
// do not grow with the lines and flatter the writer in the ratio of whole times.
constexpr double kRazonPorLinea = 0.7;
// Rounds on each side; the best one counts, as the others measure the machine's other work too.
// Beside a test suite five rounds left either side's best a tenth above its quiet figure in some
// runs, and the ratio of two such figures moved by as much: seven find both sides' quiet moments.
constexpr int kRondas = 7;

// Pins the run, and the shell it starts, to the processor it runs on, unless it was started
// pinned: a program moved between processors meets cold caches, and the two sides must meet the
// same machine.
void Fija_Procesador() {
  cpu_set_t permitidos;
  if (sched_getaffinity(0, sizeof permitidos, &permitidos) != 0) return;
  const int cpu = sched_getcpu();
  if (CPU_COUNT(&permitidos) > 1 && cpu >= 0) {
    cpu_set_t uno;
    CPU_ZERO(&uno);
    CPU_SET(cpu, &uno);
    if (sched_setaffinity(0, sizeof uno, &uno) == 0) Salida() << "Fijado al procesador " << cpu << "\n";
  }
}

// A database holding one generated report of about `objetivo` insert lines, at `rutaBase`; the
// report is the program's open report.
bool Construye_Reporte(const QString& rutaBase, int objetivo) {
  QString error;
  if (!datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), rutaBase, &error)) {
    std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
    return false;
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
  // A report holds one establishment, one header and one classification row, a few addresses
  // and contacts, and one row per criterion at most.
  const QHash<QString, int> pocas = {{"ESTABLE", 1},   {"CTTRACED", 1}, {"MOVSCLASIFICA", 1},
                                     {"DIRECCION", 3}, {"TELEFONO", 3}, {"CORREO_ELECTRONICO", 3}};
  QVariantList criterios;
  {
    db::Recordset rs = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT rpcr_id_crit FROM REPERRTAB ORDER BY rpcr_id_crit"), db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) criterios << rs.Fields(0).Value();
  }
  int fijas = 0;
  for (const auto& e : entradas)
    if (pocas.contains(e.tabla)) fijas += pocas[e.tabla];
  const int porTabla = std::max(1, int((objetivo - fijas) / (int(entradas.size()) - int(pocas.size()))));
  auto filas = [&](const backup::EntradaRespaldo& e) {
    if (pocas.contains(e.tabla)) return pocas[e.tabla];
    if (e.tabla == u"CRITREPORT") return std::min(porTabla, int(criterios.size()));
    return porTabla;
  };

  QElapsedTimer reloj;
  reloj.start();
  {
    db::Transaccion t(g.gdbBase);
    for (const auto& e : entradas) Llena_Tabla(g.gdbBase, e, filas(e), criterios);
    t.Commit();
  }
  Salida() << "Reporte generado en " << reloj.elapsed() << " ms (" << entradas.size() << " tablas, hasta "
           << porTabla << " filas cada una)\n";
  Salida().flush();
  return true;
}

// A copy of the report's database at `rutaCopia` that holds the backup's tables alone, each with
// the columns and rows the writer writes of it, in the writer's order: what one .dump of it
// writes, the same values as insert lines, is the anchor. The database holds this report alone,
// so a block's rows are its table's rows under the block's own condition. The number of tables
// in *tablas; false when the copy could not be made.
bool Construye_Copia(db::Database& base, const QString& rutaCopia, int* tablas) {
  QFile::remove(rutaCopia);
  // The program's connection opens no new files: an empty file is an empty database.
  if (QFile vacia(rutaCopia); !vacia.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "No se pudo crear %s\n", qPrintable(rutaCopia));
    return false;
  }
  const backup::CondicionesReporte cond = backup::EscritorRespaldo::Condiciones();
  QSet<QString> hechas;
  try {
    base.Execute(QStringLiteral("ATTACH DATABASE ? AS copia"), {rutaCopia}, db::dbFailOnError);
    db::Transaccion t(base);
    for (const auto& e : backup::Lista_Respaldo(cond.estatal)) {
      if (!backup::Aplica(e.condicion, cond)) continue;
      QString columnas = e.columnas;
      if (columnas.isEmpty()) {
        QStringList todas;
        const db::FieldDefs campos = base.TableDefs()[e.tabla].Fields();
        for (int c = 0; c < campos.Count(); ++c)
          if (campos[c].Name.compare(QLatin1String("nodo_clve"), Qt::CaseInsensitive) != 0) todas << campos[c].Name;
        columnas = todas.join(QLatin1Char(','));
      }
      const QString filas =
          QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM main.") + e.tabla +
          (e.filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + e.filtro) +
          (e.tabla == u"CRITREPORT" ? QStringLiteral(" ORDER BY crte_id_crit") : QString());
      const bool nueva = !hechas.contains(e.tabla.toUpper());
      hechas.insert(e.tabla.toUpper());
      base.Execute((nueva ? QStringLiteral("CREATE TABLE copia.") : QStringLiteral("INSERT INTO copia.")) + e.tabla +
                       (nueva ? QStringLiteral(" AS ") : QStringLiteral(" ")) + filas,
                   {}, db::dbFailOnError);
    }
    t.Commit();
    base.Execute(QStringLiteral("DETACH DATABASE copia"), {}, db::dbFailOnError);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "No se pudo hacer la copia de las tablas del respaldo: %s\n", ex.what());
    return false;
  }
  *tablas = int(hechas.size());
  return true;
}

// One side's best round: milliseconds waited and processor seconds.
struct Mejor {
  qint64 ms = -1;
  double cpu = -1;
  void Toma(qint64 m, double c) {
    if (ms < 0 || m < ms) ms = m;
    if (cpu < 0 || c < cpu) cpu = c;
  }
};

// One run of the shell, `sqlite3 -readonly COPIA .dump`, until its file is on the disk; false
// when it failed. The writer's file is on the disk when it returns (a safe replacement syncs it
// before putting it in place): the shell's file is synced as well, so that both sides end at the
// same point.
bool Corre_Shell(const QString& rutaCopia, const QString& volcado, Mejor* mejor) {
  QProcess sqlite;
  sqlite.setStandardOutputFile(volcado, QIODevice::Truncate);
  const double cpu = banco::Cpu_Hijos();
  QElapsedTimer reloj;
  reloj.start();
  sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), rutaCopia, QStringLiteral(".dump")});
  if (!sqlite.waitForStarted()) {
    std::fprintf(stderr, "No se pudo iniciar sqlite3\n");
    return false;
  }
  sqlite.waitForFinished(-1);
  const QByteArray errores = sqlite.readAllStandardError();
  if (sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0 || !errores.isEmpty()) {
    std::fprintf(stderr, "sqlite3 falló: %s\n", errores.constData());
    return false;
  }
  // The file goes to the disk from here, as the writer's goes from the writer: the processor time
  // of that (handing its pages to the disk) is the shell's side's, as it is the writer's.
  const double cpuDisco = banco::Cpu_Propio();
  QFile archivo(volcado);
  if (!archivo.open(QIODevice::ReadOnly) || ::fdatasync(archivo.handle()) != 0) {
    std::fprintf(stderr, "No se pudo llevar al disco %s\n", qPrintable(volcado));
    return false;
  }
  const double disco = banco::Cpu_Propio() - cpuDisco;
  mejor->Toma(std::max<qint64>(1, reloj.elapsed()), banco::Cpu_Hijos() - cpu + disco);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<int> tamanos = {62500, 250000, 1000000};
  QString copia;
  bool idaYVuelta = true;
  bool soloArchivo = false;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == u"--out" && i + 1 < args.size()) {
      copia = args[++i];
    } else if (args[i] == u"--lineas" && i + 1 < args.size()) {
      tamanos = banco::Lee_Tamanos(args[++i]);
      if (tamanos.empty()) break;
    } else if (args[i] == u"--sin-ida-y-vuelta") {
      idaYVuelta = false;
    } else if (args[i] == u"--solo-archivo") {
      soloArchivo = true;
      idaYVuelta = false;
    } else {
      tamanos.clear();
      break;
    }
  }
  if (!banco::Acepta_Tamanos(true, &tamanos, !soloArchivo, "--lineas",
                             "bench_backup [--lineas 62500,250000,1000000] [--out ARCHIVO] [--sin-ida-y-vuelta] "
                             "[--solo-archivo]"))
    return 2;

  Fija_Procesador();
  // Each size's database stays until the end, so that a gate that fails can be measured again.
  struct Tamano {
    QTemporaryDir dir;
    QString base, zqv, volcado, copia;
    int tablas = 0;
    Mejor respaldo, shell;
    qint64 escritas = 0;
  };
  std::vector<std::unique_ptr<Tamano>> medidos;
  auto& g = core::G();
  auto respalda = [&](Tamano& t) -> bool {
    if (!g.gdbBase.IsOpen()) {
      g.gdbBase = db::Workspace::Default().OpenDatabase(t.base);
      // The program's connection has read the database's schema long before the user asks for a
      // backup: its first statement reads the schema of every table, which the timed backup does
      // not do in the program (the shell reads the copy's, which is its own run's work).
      db::Lectura esquema = g.gdbBase.Lee(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
      esquema.Siguiente();
    }
    const double cpu = banco::Cpu_Propio();
    QElapsedTimer reloj;
    reloj.start();
    backup::EscritorRespaldo escritor;
    escritor.SetMomento(kMomento);
    const backup::ResultadoRespaldo r = escritor.Genera(t.zqv);
    const qint64 ms = std::max<qint64>(1, reloj.elapsed());
    const double usado = banco::Cpu_Propio() - cpu;
    if (!r.Exito()) {
      std::fprintf(stderr, "El respaldo falló: %d %s\n", r.numero, qPrintable(r.descripcion));
      return false;
    }
    t.respaldo.Toma(ms, usado);
    g.gdbBase.Close();
    return true;
  };
  // One round of each side. They take turns, each going first in every other round, so that a
  // moment in which the machine is busy weighs on both alike and neither always finds the file in
  // the cache the other left.
  auto ronda = [&](Tamano& t, int r) {
    return r % 2 == 0 ? respalda(t) && Corre_Shell(t.copia, t.volcado, &t.shell)
                      : Corre_Shell(t.copia, t.volcado, &t.shell) && respalda(t);
  };
  for (size_t n = 0; n < tamanos.size(); ++n) {
    medidos.push_back(std::make_unique<Tamano>());
    Tamano& t = *medidos.back();
    t.base = t.dir.filePath(QStringLiteral("Dbzolp.accdb"));
    if (!Construye_Reporte(t.base, tamanos[n])) return 1;
    t.zqv = t.dir.filePath(QStringLiteral("Respaldo.zqv"));
    t.volcado = t.dir.filePath(QStringLiteral("volcado.sql"));
    t.copia = t.dir.filePath(QStringLiteral("Copia.db"));
    if (!soloArchivo && !Construye_Copia(g.gdbBase, t.copia, &t.tablas)) return 1;
    if (soloArchivo) {
      if (!respalda(t)) return 1;
    } else {
      for (int r = 0; r < kRondas; ++r)
        if (!ronda(t, r)) return 1;
    }
    g.gdbBase.Close();

    t.escritas = Cuenta_Inserciones(t.zqv);
    Salida() << "Líneas de inserción en el respaldo: " << t.escritas << " (" << QFile(t.zqv).size() / 1024
             << " KiB)\n";
    if (!soloArchivo) {
      const qint64 delShell = Cuenta_Inserciones(t.volcado, false);
      Salida() << "Respaldo .zqv (mejor de " << kRondas << "): procesador " << qint64(t.respaldo.cpu * 1000)
               << " ms, " << t.respaldo.ms << " ms con el archivo en el disco\n";
      Salida() << "sqlite3 .dump de una copia con las " << t.tablas << " tablas del respaldo (mejor de " << kRondas
               << "): procesador " << qint64(t.shell.cpu * 1000) << " ms, " << t.shell.ms
               << " ms con el archivo en el disco; " << delShell << " líneas de inserción, "
               << QFile(t.volcado).size() / 1024 << " KiB\n";
      if (delShell != t.escritas) {
        std::fprintf(stderr, "sqlite3 escribió %lld líneas de inserción y el respaldo %lld\n",
                     (long long)delShell, (long long)t.escritas);
        return 1;
      }
      Salida().flush();
    }
    if (!copia.isEmpty() && n + 1 == tamanos.size()) {
      QFile::remove(copia);
      if (!QFile::copy(t.zqv, copia)) {
        std::fprintf(stderr, "No se pudo copiar el respaldo a %s\n", qPrintable(copia));
        return 1;
      }
    }
    // The round trip holds both files in memory: it is made at the smallest size.
    if (idaYVuelta && n == 0 && Ida_Y_Vuelta(t.dir, t.zqv) != 0) return 1;
  }
  if (soloArchivo) return 0;

  // The three gates on the best rounds so far: the ratio at every size, the ratio per line added
  // between the smallest size and the largest (what either side's fixed costs do not touch), and
  // the writer's growth.
  std::vector<int> lineas;
  for (const auto& t : medidos) lineas.push_back(int(t->escritas));
  struct Juicio {
    std::vector<double> razones;
    double usRespaldo = 0, usShell = 0, razonLinea = 0, exponente = 0;
    bool pasa = true;
  };
  auto juzga = [&] {
    Juicio j;
    std::vector<double> cpu;
    for (const auto& t : medidos) {
      j.razones.push_back(t->respaldo.cpu / std::max(t->shell.cpu, 1e-6));
      j.pasa &= j.razones.back() <= kRazonMaxima;
      cpu.push_back(t->respaldo.cpu);
    }
    const double d = double(lineas.back() - lineas.front());
    j.usRespaldo = 1e6 * (medidos.back()->respaldo.cpu - medidos.front()->respaldo.cpu) / d;
    j.usShell = 1e6 * (medidos.back()->shell.cpu - medidos.front()->shell.cpu) / d;
    j.razonLinea = j.usShell > 0 ? j.usRespaldo / j.usShell : 1e9;
    j.pasa &= j.razonLinea <= kRazonPorLinea;
    j.exponente = banco::Exponente(lineas, cpu);
    j.pasa &= !banco::Crece_De_Mas(lineas, cpu);
    return j;
  };
  // Before a gate is judged failed, both sides are measured again at every size, taking turns,
  // each size a whole pass apart, and the best over all rounds is judged: one busy moment in one
  // side's best round passed a bound alone, a writer that really costs more does not.
  const Juicio primero = juzga();
  if (!primero.pasa) {
    Salida() << "Alguna razón pasa de su límite: se miden ambos lados " << banco::kRondasConfirmacion
             << " rondas más en cada tamaño\n";
    Salida().flush();
    for (int r = 0; r < banco::kRondasConfirmacion; ++r)
      for (auto& t : medidos)
        if (!ronda(*t, kRondas + r)) return 1;
  }
  const Juicio final = juzga();
  const int todas = kRondas + (primero.pasa ? 0 : banco::kRondasConfirmacion);
  bool excede = false;
  for (size_t n = 0; n < medidos.size(); ++n) {
    const Tamano& t = *medidos[n];
    Salida() << lineas[n] << " líneas (mejor de " << todas << "): respaldo " << qint64(t.respaldo.cpu * 1000)
             << " ms de procesador, sqlite3 " << qint64(t.shell.cpu * 1000)
             << " ms; razón respaldo / sqlite3 en procesador: " << QString::number(final.razones[n], 'f', 2)
             << " (límite " << QString::number(kRazonMaxima, 'f', 2) << "); en tiempo con el archivo en el disco "
             << QString::number(double(t.respaldo.ms) / double(t.shell.ms), 'f', 2) << "\n";
    if (!primero.pasa)
      banco::Informa_Remedido(QStringLiteral("respaldo"), QStringLiteral("razón %1").arg(lineas[n]),
                              primero.razones[n], final.razones[n], banco::kRondasConfirmacion);
    if (final.razones[n] > kRazonMaxima) {
      std::fprintf(stderr, "El respaldo de %d líneas toma más de %.2f veces el procesador que toma sqlite3\n",
                   lineas[n], kRazonMaxima);
      excede = true;
    }
  }
  Salida() << "Por línea, de " << lineas.front() << " a " << lineas.back() << " líneas, en procesador: respaldo "
           << QString::number(final.usRespaldo, 'f', 2) << " µs, sqlite3 " << QString::number(final.usShell, 'f', 2)
           << " µs; razón " << QString::number(final.razonLinea, 'f', 2) << " (límite "
           << QString::number(kRazonPorLinea, 'f', 2) << ")\n";
  Salida().flush();
  if (!primero.pasa) {
    banco::Informa_Remedido(QStringLiteral("respaldo"), QStringLiteral("razón por línea"), primero.razonLinea,
                            final.razonLinea, banco::kRondasConfirmacion);
    banco::Informa_Remedido(QStringLiteral("respaldo"), QStringLiteral("escribir"), primero.exponente,
                            final.exponente, banco::kRondasConfirmacion);
  }
  if (final.razonLinea > kRazonPorLinea) {
    std::fprintf(stderr, "Cada línea del respaldo toma más de %.2f veces el procesador que toma en sqlite3\n",
                 kRazonPorLinea);
    excede = true;
  }
  std::vector<double> cpu;
  for (const auto& t : medidos) cpu.push_back(t->respaldo.cpu);
  if (!banco::Juzga_Crecimiento(QStringLiteral("respaldo"), QStringLiteral("escribir"), lineas, cpu)) excede = true;
  return excede ? 1 : 0;
}
