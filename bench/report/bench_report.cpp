// Writes the printable report of a generated establishment whose every table the writers know
// holds rows, at each size asked (2,000, 8,000 and 32,000 rows a table unless told), and prints
// the processor time of the best of its rounds at each. It fails when that time grows with a
// fitted exponent above 1.2 (the report is linear in the rows: each row is one line), after
// three rounds more at every size have confirmed it (the best over all rounds is judged).
//
// Then the delivery's page, as "Generar archivos" makes it (the report written, its pictures
// embedded), of a report whose table 3.2.3 holds as many discharges and parameters as its other
// tables have rows (500, 2,000 and 8,000 unless told: pages of 12 MB, 184 MB and 2.9 GB), once at
// each size: it prints "memoria entrega <filas> <pico MB> <página MB>", the growth of the resident
// memory at its peak and the page's size, and fails when that peak passes a quarter of the page at
// the largest size, or when the delivery's processor time grows over the page's size with a
// fitted exponent above 1.2 (after its confirming rounds).
//
//   bench_report [--filas 2000,8000,32000] [--entrega 500,2000,8000] [--rondas R] [--out CARPETA]
//
// --out keeps the largest run's pagina.htm and its diagram pictures in CARPETA. A table's row
// numbers are the program's whole numbers: a size above 32,767 does not fit them.
#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "bench/comun/Crecimiento.h"
#include "bench/comun/Opciones.h"
#include "core/Globales.h"
#include "data/builder/ConstruyeBase.h"
#include "platform/db/Database.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "report/ArchivosEntrega.h"
#include "report/frmReporteWord2009.h"

namespace {

using namespace zqv;

const QString kClave = QStringLiteral("bch1232015");
const QString kNra = QStringLiteral("NRA9000000001");
const QString kAnio = QStringLiteral("2015");

// Discharges in table 3.2.3 of the timed report.
constexpr int kDescargasReporte = 10;
// The delivery's peak memory may reach at most this fraction of its page, at the largest size.
constexpr double kPicoMaximoPagina = 0.25;

void Ejecuta(db::Database& base, const QString& sql, const QVariantList& valores) {
  base.Execute(sql, valores, db::dbFailOnError);
}

// Sections II and III: `filas` equipment with two fuels each, stacks, monitoring rows and
// emissions, water rights, and the transfer matrix of `descargas` discharges with every catalogue
// parameter and `filas` named ones, each named one measured in one discharge.
void Llena_Secciones_II_III(db::Database& base, int filas, int descargas) {
  auto equipo =
      base.Prepare(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, "
                                  "prco_temis, prco_cecc, prco_cecu) "
                                  "VALUES (?,?,?,?,?,?,?)"));
  auto combustible =
      base.Prepare(QStringLiteral("INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc, "
                                  "comb_conu) VALUES (?,?,?,?,?)"));
  auto ducto = base.Prepare(QStringLiteral(
      "INSERT INTO DUCTEMI (duce_clve_sis, duce_ndch, duce_ptem, duce_altu) VALUES (?,?,?,?)"));
  auto generacion =
      base.Prepare(QStringLiteral("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?,?,?)"));
  auto monitoreo = base.Prepare(QStringLiteral(
      "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_vmp_cant, "
      "copn_vmp_unid, copn_cant_mon1, copn_cant_prom) VALUES (?,?,?,?,?,?,?,?)"));
  auto control = base.Prepare(QStringLiteral(
      "INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi) VALUES (?,?,?,?)"));
  auto emision = base.Prepare(QStringLiteral(
      "INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid, eatm_mest) "
      "VALUES (?,?,?,?,?,?)"));
  auto otra = base.Prepare(QStringLiteral(
      "INSERT INTO OEMIATM (eatm_clve_sis, eatm_nombre, eatm_ptem, eatm_cant, eatm_unid, eatm_mest) "
      "VALUES (?,?,?,?,?,?)"));
  auto derecho = base.Prepare(QStringLiteral(
      "INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_ntas, cagu_cant, cagu_unid) VALUES (?,?,?,?,?)"));
  auto fuente = base.Prepare(
      QStringLiteral("INSERT INTO FUENEXT (fuex_clve_sis, fuex_clve_cagu, fuex_clve) VALUES (?,?,?)"));
  auto nombrado = base.Prepare(QStringLiteral(
      "INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa, opag_conc, opag_emis) VALUES (?,?,?,?,?)"));
  const char* contaminantes[] = {"BA", "NO", "PS", "MC", "BO", "PT", "HC", "CO"};
  for (int i = 1; i <= filas; ++i) {
    equipo.Execute(
        {kClave, i, QStringLiteral("028"), 8760.0, QStringLiteral("C"), i * 0.5, QStringLiteral("2")});
    combustible.Execute({kClave, i, QStringLiteral("GN"), i * 1.5, QStringLiteral("2")});
    combustible.Execute({kClave, i, QStringLiteral("DI"), i * 0.25, QStringLiteral("3")});
    ducto.Execute({kClave, QStringLiteral("Chimenea %1").arg(i), i, 12.5});
    generacion.Execute({kClave, i, i});
    generacion.Execute({kClave, i, (i % filas) + 1});
    monitoreo.Execute({kClave, i, 1, 2, 350.0, QStringLiteral("16"), i * 0.1, i * 0.1});
    control.Execute({kClave, i, 2, QStringLiteral("CC")});
    emision.Execute({kClave, QString::fromLatin1(contaminantes[i % 8]), i, i * 0.01, QStringLiteral("3"),
                     QStringLiteral("FE")});
    otra.Execute(
        {kClave, QStringLiteral("Otro %1").arg(i), i, i * 0.02, QStringLiteral("3"), QStringLiteral("BM")});
    derecho.Execute({kClave, i, QStringLiteral("NA"), i * 10.0, QStringLiteral("8")});
    fuente.Execute({kClave, i, QStringLiteral("AB")});
    nombrado.Execute({kClave, i % descargas + 1, QStringLiteral("Parámetro %1").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("0.5"), QString::number(i)});
  }
  auto descarga = base.Prepare(QStringLiteral(
      "INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_dest, dagr_volu) VALUES (?,?,?,?,?)"));
  auto valor =
      base.Prepare(QStringLiteral("INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc, "
                                  "emag_emis) VALUES (?,?,?,?,?)"));
  for (int d = 1; d <= descargas; ++d) {
    descarga.Execute({kClave, d, QStringLiteral("T"), QStringLiteral("AL"), d * 1000.0});
    for (int p = 1; p <= 17; ++p)
      valor.Execute({kClave, d, p, QStringLiteral("1.5"), QString::number(d * p)});
  }
}

// One establishment with `filas` inputs, products, processes and energy rows, spread over
// diagrams of twenty processes each, and `descargas` discharges in table 3.2.3.
void Llena(db::Database& base, const QString& carpeta, int filas, int descargas) {
  db::Transaccion t(base);
  Ejecuta(base,
          QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_tec, ctcd_farz) "
                         "VALUES (?,?,?,?,?)"),
          {kClave, kNra, kAnio, QStringLiteral("Técnico <A&B>"), QStringLiteral("1/2/2010")});
  Ejecuta(base,
          QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_ind, esta_pcap, "
                         "esta_fiop) VALUES (?,?,?,?,?,?)"),
          {kNra, kAnio, QStringLiteral("Compañía Generada"), QStringLiteral("PI"), QStringLiteral("SN"),
           QStringLiteral("3/4/1990")});
  for (const char* tipo : {"M", "F"}) {
    Ejecuta(base,
            QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, ctcd_anio, calle, "
                           "delegacion_municipio, entidad_federativa) VALUES (?,?,?,?,?,?)"),
            {kNra, QString::fromLatin1(tipo), kAnio, QStringLiteral("Calle Uno"), QStringLiteral("14039"),
             QStringLiteral("14")});
    for (int i = 0; i < 3; ++i)
      Ejecuta(base,
              QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, ctcd_anio, tipo_telefono, "
                             "codigo_area, numero) VALUES (?,?,?,?,?,?)"),
              {kNra, QString::fromLatin1(tipo), kAnio, QStringLiteral("01"), QStringLiteral("33"),
               QString::number(3000000 + i)});
  }
  auto diagrama =
      base.Prepare(QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, "
                                  "diag_nom_arch) VALUES (?,?,?,?,?)"));
  auto proceso =
      base.Prepare(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, "
                                  "depro_nomb, depro_mapr, depro_agua) VALUES (?,?,?,?,?,?,?)"));
  const int diagramas = std::max(1, filas / 20);
  for (int d = 1; d <= diagramas; ++d) {
    const QString archivo = QStringLiteral("d%1.svg").arg(d, 5, 10, QLatin1Char('0'));
    diagrama.Execute({kClave, d, d, QStringLiteral("Diagrama %1").arg(d), archivo});
    QFile f(carpeta + QLatin1Char('/') + archivo);
    if (f.open(QIODevice::WriteOnly))
      f.write(QStringLiteral(
                  "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='120'><rect x='5' y='5' "
                  "width='390' "
                  "height='110' fill='none' stroke='black'/><text x='20' y='65'>Diagrama %1</text></svg>")
                  .arg(d)
                  .toUtf8());
  }
  for (int i = 1; i <= filas; ++i)
    proceso.Execute({kClave, (i - 1) % diagramas + 1, i, QString::number(i),
                     QStringLiteral("Proceso %1").arg(i), i % 2 ? QStringLiteral("SI") : QStringLiteral("NO"),
                     QStringLiteral("SI")});
  auto insumo =
      base.Prepare(QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, "
                                  "mapri_cas, mapri_cant, mapri_unid) VALUES (?,?,?,?,?,?,?)"));
  auto consumo = base.Prepare(QStringLiteral(
      "INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) VALUES (?,?,?,?)"));
  auto forma =
      base.Prepare(QStringLiteral("INSERT INTO FORALMIN (fain_clve_sis, fain_clve_mapri, fain_clve_tipo, "
                                  "fain_falm, fain_otra) VALUES (?,?,?,?,?)"));
  auto producto = base.Prepare(QStringLiteral(
      "INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb, prod_cant, prod_unid) VALUES (?,?,?,?,?)"));
  auto almacen = base.Prepare(QStringLiteral(
      "INSERT INTO ALMAPROD (almp_clve_sis, almp_clve_prod, almp_clve, almp_otro) VALUES (?,?,?,?)"));
  auto energia = base.Prepare(QStringLiteral(
      "INSERT INTO CONENER (coen_clve_sis, coen_arco, coen_tsum, coen_cant, coen_unid) VALUES (?,?,?,?,?)"));
  const QString areas[] = {QStringLiteral("PP"), QStringLiteral("SA"), QStringLiteral("AE"),
                           QStringLiteral("SE")};
  for (int i = 1; i <= filas; ++i) {
    const QString tipo = i % 3 ? QStringLiteral("PT") : QStringLiteral("SS");
    const QString clave = QString::number(i);
    insumo.Execute({kClave, clave, tipo, QStringLiteral("Insumo %1 & cía").arg(i),
                    QStringLiteral("7732-18-5"), i * 0.5, QStringLiteral("2")});
    consumo.Execute({kClave, clave, tipo, i});
    consumo.Execute({kClave, clave, tipo, (i % filas) + 1});
    forma.Execute({kClave, clave, tipo, QStringLiteral("GT"), QVariant()});
    forma.Execute({kClave, clave, tipo, QStringLiteral("OF"), QStringLiteral("silo")});
    producto.Execute({kClave, i, QStringLiteral("Producto %1").arg(i), i * 1.25, QStringLiteral("3")});
    almacen.Execute({kClave, i, QStringLiteral("CM"), QString()});
    energia.Execute({kClave, areas[i % 4], QStringLiteral("GN"), i * 2.0, QStringLiteral("2")});
  }
  Llena_Secciones_II_III(base, filas, descargas);
  t.Commit();
}

// A fresh application folder in `dir` holding the shipped database with the report, opened as
// the program's report; false on failure.
bool Prepara(const QTemporaryDir& dir, int filas, int descargas) {
  const QString carpeta = dir.path();
  QString error;
  if (!datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), carpeta + QStringLiteral("/Dbzolp.accdb"),
                             &error)) {
    std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
    return false;
  }
  sys::Establece_Carpeta_Aplicacion(carpeta);
  auto& g = core::G();
  g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta + QStringLiteral("/Dbzolp.accdb"));
  g.gsReporte = {kClave, kNra};
  g.gnAnioReporte = short(kAnio.toInt());
  g.gsJurisdiccion = QStringLiteral("F");
  Llena(g.gdbBase, carpeta, filas, descargas);
  return true;
}

void Cierra() {
  core::G().gdbBase.Close();
  sys::Establece_Carpeta_Aplicacion(QString());
}

// Builds a fresh application folder with the report, writes the document and returns the
// processor seconds it took, or -1 on failure.
double Mide(int filas, const QString& copia) {
  QTemporaryDir dir;
  const QString carpeta = dir.path();
  if (!Prepara(dir, filas, kDescargasReporte)) return -1;

  QElapsedTimer reloj;
  reloj.start();
  const double cpu = banco::Cpu_Propio();
  report::frmReporteWord2009 forma;
  const bool ok = forma.cmdReporte_Click();
  const double segundos = banco::Cpu_Propio() - cpu;
  const qint64 ms = reloj.elapsed();
  if (!ok) {
    std::fprintf(stderr, "El reporte falló: %s\n", qPrintable(forma.Descripcion_Error()));
    Cierra();
    return -1;
  }
  const qint64 tamano = QFile(report::Ruta_Pagina()).size();
  QTextStream(stdout) << filas << " filas por tabla: procesador " << qint64(segundos * 1000) << " ms, " << ms
                      << " ms, " << tamano << " bytes\n";
  if (!copia.isEmpty()) {
    QDir().mkpath(copia);
    for (const QString& nombre : QDir(carpeta).entryList(
             {QStringLiteral("pagina.htm"), QStringLiteral("*.svg"), QStringLiteral("*.jpg")})) {
      QFile::remove(copia + QLatin1Char('/') + nombre);
      QFile::copy(carpeta + QLatin1Char('/') + nombre, copia + QLatin1Char('/') + nombre);
    }
  }
  Cierra();
  return segundos;
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM"); -1 when it is not there.
qint64 Estado_KB(const char* campo) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  const QByteArray prefijo = QByteArray(campo) + ':';
  for (QByteArray linea = f.readLine(); !linea.isEmpty(); linea = f.readLine())
    if (linea.startsWith(prefijo)) return linea.mid(prefijo.size()).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// One delivery's page: its processor seconds, the growth of the resident memory at its peak over
// what the process held when it began, and the page's size with its pictures in it.
struct Entrega {
  double cpu = -1;
  double picoMB = 0;
  double incrustaMB = 0;  // the peak of the embedding of the pictures alone
  double paginaMB = 0;
};

// The page of the delivery, as "Generar archivos" makes it: the report written, then its
// pictures embedded. The report's table 3.2.3 holds as many discharges and parameters as its
// other tables have rows, so the page grows with their product.
Entrega Mide_Entrega(int filas) {
  QTemporaryDir dir;
  Entrega e;
  if (!Prepara(dir, filas, filas)) return e;
  // What the build of the report left free goes back to the system, and the peak is counted from
  // here: the memory the delivery itself takes shows whole.
  malloc_trim(0);
  QFile borra(QStringLiteral("/proc/self/clear_refs"));
  const bool pico = borra.open(QIODevice::WriteOnly) && borra.write("5") == 1;
  borra.close();
  const qint64 antes = Estado_KB("VmRSS");
  const double cpu = banco::Cpu_Propio();
  QString error;
  {
    report::frmReporteWord2009 forma;
    if (!forma.cmdReporte_Click()) {
      std::fprintf(stderr, "El reporte falló: %s\n", qPrintable(forma.Descripcion_Error()));
      Cierra();
      return e;
    }
  }
  // The embedding's own peak, apart from the report's.
  const qint64 picoReporte = Estado_KB("VmHWM");
  malloc_trim(0);
  borra.open(QIODevice::WriteOnly);
  borra.write("5");
  borra.close();
  const qint64 antesIncrusta = Estado_KB("VmRSS");
  if (!report::Incrusta_Imagenes(report::Ruta_Pagina(), &error)) {
    std::fprintf(stderr, "Las imágenes no se incrustaron: %s\n", qPrintable(error));
    Cierra();
    return e;
  }
  e.cpu = banco::Cpu_Propio() - cpu;
  if (!pico) {
    std::fprintf(stderr, "No se pudo poner en cero el pico de memoria (/proc/self/clear_refs)\n");
    e.cpu = -1;
  }
  const qint64 picoIncrusta = Estado_KB("VmHWM");
  e.picoMB = double(std::max(picoReporte, picoIncrusta) - antes) / 1024.0;
  e.incrustaMB = double(picoIncrusta - antesIncrusta) / 1024.0;
  e.paginaMB = double(QFile(report::Ruta_Pagina()).size()) / (1024.0 * 1024.0);
  // A link left to a picture that is there would be a delivery without that picture (a link to
  // a file the folder lacks stays as it was).
  QFile pagina(report::Ruta_Pagina());
  if (pagina.open(QIODevice::ReadOnly)) {
    for (QByteArray bloque = pagina.read(1 << 20); !bloque.isEmpty() && e.cpu >= 0; bloque = pagina.read(1 << 20))
      for (qsizetype i = bloque.indexOf("src='file:"); i >= 0; i = bloque.indexOf("src='file:", i + 1)) {
        const qsizetype fin = bloque.indexOf('\'', i + 5);
        QString enlace = QString::fromLatin1(bloque.mid(i + 5, fin < 0 ? -1 : fin - i - 5));
        if (QFile::exists(QUrl(enlace.replace(QStringLiteral("&amp;"), QStringLiteral("&"))).toLocalFile())) {
          std::fprintf(stderr, "La página de %d filas quedó con %s sin incrustar\n", filas, qPrintable(enlace));
          e.cpu = -1;
          break;
        }
      }
  }
  Cierra();
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<int> tamanos = {2000, 8000, 32000};
  // The delivery's page grows with the square of the rows: 12 MB, 184 MB and 2.9 GB.
  std::vector<int> entregas = {500, 2000, 8000};
  // A busy machine slows a single round at random: the best of a few shows the writer itself.
  int rondas = 3;
  QString copia;
  const bool bien = banco::Lee_Opciones(
      app.arguments(), {{QStringLiteral("--out"), [&](const QString& v) { copia = v; }},
                        {QStringLiteral("--filas"), [&](const QString& v) { tamanos = banco::Lee_Tamanos(v); }},
                        {QStringLiteral("--entrega"), [&](const QString& v) { entregas = banco::Lee_Tamanos(v); }},
                        {QStringLiteral("--rondas"), [&](const QString& v) { rondas = std::max(1, v.toInt()); }}});
  const auto caben = [](const std::vector<int>& t) {
    return std::all_of(t.begin(), t.end(), [](int n) { return n <= 32767; });
  };
  const char* const uso =
      "bench_report [--filas 2000,8000,32000 (hasta 32767)] [--entrega 500,2000,8000 (hasta 32767)] [--rondas R] "
      "[--out CARPETA]";
  if (!banco::Acepta_Tamanos(bien && caben(tamanos), &tamanos, true, "--filas", uso) ||
      !banco::Acepta_Tamanos(bien && caben(entregas), &entregas, true, "--entrega", uso))
    return 2;
  // The rounds of a size lie a whole pass over the sizes apart, so that a moment in which the
  // machine is busy does not weigh on all of them.
  std::vector<double> mejores(tamanos.size(), -1);
  for (int r = 0; r < rondas; ++r)
    for (size_t t = 0; t < tamanos.size(); ++t) {
      const bool ultima = r == rondas - 1 && t + 1 == tamanos.size();
      const double s = Mide(tamanos[t], ultima ? copia : QString());
      if (s < 0) return 1;
      mejores[t] = mejores[t] < 0 ? s : std::min(mejores[t], s);
    }
  QTextStream salida(stdout);
  salida << "Mejor de " << rondas << (rondas == 1 ? " ronda" : " rondas") << ", en procesador:";
  for (size_t t = 0; t < tamanos.size(); ++t)
    salida << (t ? ", " : " ") << qint64(mejores[t] * 1000) << " ms con " << tamanos[t] << " filas";
  salida << "\n";
  salida.flush();
  // Growth past the bound is measured again before it is judged, a round at every size at a time.
  bool pasa = banco::Juzga_Crecimiento_Confirmado(QStringLiteral("reporte"), QStringLiteral("escribir"), tamanos,
                                                  &mejores, [&](std::vector<double>* ronda) {
                                                    for (int filas : tamanos) {
                                                      ronda->push_back(Mide(filas, QString()));
                                                      if (ronda->back() < 0) return false;
                                                    }
                                                    return true;
                                                  });

  // The delivery's page, once at each size: its memory does not depend on the machine's other
  // work. Its time is judged over the page's size, which grows with the square of the rows.
  std::vector<Entrega> medidas;
  std::vector<int> kilobytes;
  std::vector<double> cpuEntrega;
  for (int filas : entregas) {
    medidas.push_back(Mide_Entrega(filas));
    const Entrega& e = medidas.back();
    if (e.cpu < 0) return 1;
    salida << "memoria entrega " << filas << " " << QString::number(e.picoMB, 'f', 1) << " "
           << QString::number(e.paginaMB, 'f', 1) << "\n";
    salida << "  (" << filas << " filas: procesador " << qint64(e.cpu * 1000) << " ms, pico " << qint64(e.picoMB)
           << " MB sobre lo que el programa tenía, " << QString::number(e.incrustaMB, 'f', 1)
           << " MB al incrustar las imágenes; página de " << qint64(e.paginaMB) << " MB con sus imágenes)\n";
    salida.flush();
    kilobytes.push_back(int(std::max(1.0, e.paginaMB * 1024.0)));
    cpuEntrega.push_back(e.cpu);
  }
  const Entrega& mayor = medidas.back();
  if (mayor.picoMB > kPicoMaximoPagina * mayor.paginaMB) {
    std::fprintf(stderr, "La entrega de %d filas llegó a %.0f MB de memoria, más de %.2f de su página de %.0f MB\n",
                 entregas.back(), mayor.picoMB, kPicoMaximoPagina, mayor.paginaMB);
    pasa = false;
  }
  pasa &= banco::Juzga_Crecimiento_Confirmado(
      QStringLiteral("entrega"), QStringLiteral("página por tamaño"), kilobytes, &cpuEntrega,
      [&](std::vector<double>* ronda) {
        for (int filas : entregas) {
          ronda->push_back(Mide_Entrega(filas).cpu);
          if (ronda->back() < 0) return false;
        }
        return true;
      });
  return pasa ? 0 : 1;
}
