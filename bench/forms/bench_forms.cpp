// Times the forms that show a report's stored rows in a grid. For each report size it builds a
// fresh shipped database with a classified report whose tables hold that many rows (tables 1.2,
// 1.3 and 5.1 written by their own storage routines, the others by one insert of the columns their
// save fills), then opens each form by its registered name as the program does, offscreen, as a
// window of the shown main frame beside its menu (so that it pays for its paints as the user's
// does), saves it unchanged, saves it after one edit and closes it. For each operation it prints the processor
// time at every size and the exponent of the power law fitted to them, and fails (exit 1) when an
// exponent passes 1.2 (linear work fits 1.0, work that grows with the square of the rows 2.0), a
// form does not show every row or a save does not store every row.
//
// At 8,000 rows it also judges what each form costs the processor to open (0.25 s at most) and
// to save unchanged (0.5 s at most), and fails when a form passes either. The goals hold on a
// machine where the anchor, a plain QTableWidget filled with as many rows of 20 texts, takes 0.10
// s; on a busier one they grow as much as the anchor takes longer. The anchor takes a round right
// before and right after each measure of a form at 8,000 rows, and the best of those scales that
// form's goals. Beside them it prints the memory the open form holds against twice what the
// anchor holds (the memory informs, it does not decide).
//
//   QT_QPA_PLATFORM=offscreen bench_forms [--filas 2000,8000,32000] [--rondas R] [--tablas 1.2,4.2.1] [--out ARCHIVO]
//
// --tablas measures only the forms of the tables named, on the same report (every table filled),
// so that a form is timed alone as it is in the whole run. --out keeps the database of the
// largest report in ARCHIVO, to be opened in the program.
//
// Each figure is the best of its rounds. The rounds of a form lie a whole pass over the forms
// apart, and each measure opens a fresh copy of the stored report: rounds run back to back met
// the same moment of a busy machine. The sizes below the middle one (on a logarithmic scale) take
// R rounds (3 unless told), the others one: a busy moment can only raise a time, and there it
// can only steepen an exponent or raise a goal. A form that passes a bound is then measured 3
// rounds more at every size and judged on the passes that measured every size (4 rounds at each);
// it is marked, and its first figures printed. An operation that takes under 20 ms of processor at the largest size is not judged:
// its exponent is mostly noise. The run ends with where its time went, judged and not.
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/RegistroPrograma.h"
#include "bench/comun/Crecimiento.h"
#include "bench/comun/Opciones.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/mdiZQV.h"
#include "data/builder/ConstruyeBase.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUIQt.h"
#include "platform/ui/TreeView.h"
#include "sections/sec1/tablas/DatosTablas.h"
#include "sections/sec2/chimeneas/datos/Tabla212.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/equipos/datos/Tabla211.h"
#include "sections/sec3/datos/Aprovechamiento.h"
#include "sections/sec4/empresas43/frmSec4_3_Fix.h"
#include "sections/sec4/frmSec4_1A.h"
#include "sections/sec4/frmSec4_1B.h"
#include "sections/sec5/FormaEmiTrans.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla53.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/datos/Tabla55.h"
#include "tests/support/ReporteClasificado.h"

namespace {

using namespace zqv;

const QString kClave = QStringLiteral("bchfrm2025");
const QString kNra = QStringLiteral("NRA0000000001");
constexpr int kAnio = 2025;
constexpr double kMinimoJuzgado = 0.02;
// Goals at kFilasObjetivo rows: processor seconds to open a form and to save it unchanged, and the
// memory an open form may hold against the anchor of a QTableWidget with as many rows.
constexpr int kFilasObjetivo = 8000;
constexpr double kObjetivoAbrir = 0.25;
constexpr double kObjetivoGuardar = 0.5;
constexpr double kObjetivoMemoria = 2.0;
// The goals hold on a machine where the anchor (a QTableWidget filled with as many rows of 20
// texts) takes this many processor seconds: a quiet one, as the program's users have. Where other
// work shares the processor's cores every instruction costs more (the same form took two to three
// times as long beside the test suite): the goals grow by as much as the anchor, measured in the
// same rounds, takes longer than here, and never shrink.
constexpr double kAnclaReferencia = 0.10;
constexpr int kColumnasAncla = 20;

// Processor seconds this process has used.
double Cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Bytes of the heap in use, large blocks (which malloc maps on their own) included.
double Memoria() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks) + double(m.hblkhd);
}

// Messages a form shows are answered as a user who goes on would (Yes, or OK) and printed once,
// so that a save stopped by a question shows why.
class ServicioBanco : public ui::ServicioUIQt {
 public:
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    const QString clave = titulo + QLatin1Char('|') + texto;
    if (!vistos_.contains(clave)) {
      vistos_.insert(clave);
      std::fprintf(stderr, "  mensaje: %s: %s\n", qPrintable(titulo),
                   qPrintable(QString(texto).simplified()));
    }
    const int botones = estilo & 0x0F;
    return botones == ui::vbYesNo || botones == ui::vbYesNoCancel ? ui::vbYes : ui::vbOK;
  }
  void MostrarModal(ui::Forma& forma) override {
    std::fprintf(stderr, "  ventana modal no esperada: %s\n", qPrintable(forma.Name()));
  }

 private:
  QSet<QString> vistos_;
};

void Ejecuta(const QString& sql, const QVariantList& valores = {}) {
  core::G().gdbBase.Execute(sql, valores, db::dbFailOnError);
}

// An insert of the report's rows: ?1 is the report key and ?2, where it stands, the number of rows.
void Ejecuta_Filas(const char* sql, int filas) {
  const QString texto = QString::fromLatin1(sql);
  if (texto.contains(QLatin1String("?2")))
    Ejecuta(texto, {kClave, filas});
  else
    Ejecuta(texto, {kClave});
}

int Cuenta(const QString& sql) {
  auto rs = core::G().gdbBase.OpenRecordset(sql, {kClave}, db::dbOpenSnapshot);
  const int n = rs.Fields(0).Value().toInt();
  rs.Close();
  return n;
}

// Rows the database connection has written so far.
qint64 Cambios() {
  auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT total_changes()"), db::dbOpenSnapshot);
  const qint64 n = rs.Fields(0).Value().toLongLong();
  rs.Close();
  return n;
}

// The report as the program holds one once it is classified (every section applies), with the
// diagram processes the inputs are consumed at.
void Reporte() {
  auto& g = core::G();
  g.gsJurisdiccion = QStringLiteral("E");
  g.gnAnioCambioCatalogo = 2011;
  g.gnAnioReporte = kAnio;
  g.gsReporte = {kClave, kNra};
  pruebas::Crea_Reporte_Clasificado(g.gdbBase, kClave, kNra, kAnio, QStringLiteral("Fundidora del Norte"));
  for (int p = 1; p <= 20; ++p)
    Ejecuta(
        QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, "
                       "depro_mapr, depro_comb, depro_aire) VALUES (?, 1, ?, ?, ?, 'SI', 'SI', 'SI')"),
        {kClave, p, QString::number(p), QStringLiteral("Proceso %1").arg(p)});
}

// `filas` rows in each measured table, every row complete and none repeated.
void Llena(int filas) {
  std::vector<sec1::RenglonInsumo> insumos;
  std::vector<sec1::RenglonProducto> productos;
  for (int i = 1; i <= filas; ++i) {
    insumos.push_back({QStringLiteral("Insumo %1").arg(i), QStringLiteral("NA"), QString(),
                       QStringLiteral("%1,%2").arg(i % 20 + 1).arg((i + 7) % 20 + 1), QStringLiteral("S"),
                       QStringLiteral("COS"), QString::number(i * 0.5), QStringLiteral("kg")});
    productos.push_back({i, QStringLiteral("Producto %1").arg(i), QStringLiteral("NA"), QStringLiteral("S"),
                         QStringLiteral("COS"), QString::number(i * 2), QString::number(i),
                         QStringLiteral("ton")});
  }
  sec1::Guarda_Insumos_Base(QStringLiteral("PT"), insumos);
  sec1::Guarda_Productos_Base(productos);

  // Table 4.2.1's rows as its save writes them.
  const char* const residuos[] = {"A1", "S1", "L1", "E1"};
  {
    db::Transaccion t(core::G().gdbBase);
    auto residuo = core::G().gdbBase.Prepare(QStringLiteral(
        "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_nrg_num, gmrp_id_rp, gmrp_corr, "
        "gmrp_cagc, gmrp_cagu, gmrp_areas, gmrp_pm) VALUES (?, ?, ?, '12345', ?, 'X', ?, '2', 'TI', "
        "'Plan')"));
    for (int i = 1; i <= filas; ++i)
      residuo.Execute(
          {kClave, i, QStringLiteral("Planta %1").arg(i), QString::fromLatin1(residuos[i % 4]), double(i)});
    t.Commit();
  }

  const QString cas[] = {QStringLiteral("100-42-5"), QStringLiteral("101-68-8"), QStringLiteral("4685-14-7")};
  std::vector<sec5::Bloque51> bloques;
  for (int i = 1; i <= filas; ++i) {
    const QString material = QStringLiteral("Material %1").arg(i);
    bloques.push_back(
        {{QStringLiteral(" "), QStringLiteral("0"), material, QStringLiteral("MP"), QStringLiteral("nombre"),
          cas[i % 3], QStringLiteral("10"), QString::number(i), QStringLiteral("kg")}});
  }
  sec5::Guarda_Insumos(core::G().gdbBase, kClave, QStringLiteral("UD"), bloques);

  std::vector<sec3::RenglonAprovechamiento> derechos;
  for (int i = 1; i <= filas; ++i)
    derechos.push_back({QStringLiteral("RIB"), QStringLiteral("T-%1").arg(i), QStringLiteral("No aplica"),
                        QString::number(i), QStringLiteral("m3")});
  sec3::Guarda_Aprovechamiento_Base(core::G().gdbBase, kClave, derechos);
}

// One measured form: its table, its registered name, the insert that stores `filas` rows of it
// (none where Llena writes them), the cell one edit changes, and the count of stored rows a save
// must keep. Inserts take the report key and the number of rows; every row is complete and none
// repeats another.
struct Forma {
  const char* tabla;
  const char* nombre;
  const char* inserta;
  int columnaEditada;
  const char* cuenta;
  std::vector<const char*> previos = {};  // rows the measured ones hang on, stored first
  std::function<void(ui::Forma&)> alAbrir = {};  // what the user does to show the rows
  std::function<ui::Forma*()> abreOrigen = {};   // the window it is opened from, opened first
};

// Clicks the form's picture of that name.
std::function<void(ui::Forma&)> Clic_Imagen(const char* nombre) {
  return [nombre](ui::Forma& f) {
    if (auto* imagen = f.findChild<ui::Image*>(QLatin1String(nombre))) emit imagen->Click();
  };
}

// Chooses a destination option of an emissions and transfers form.
std::function<void(ui::Forma&)> Elige_Destino(int opcion) {
  return [opcion](ui::Forma& f) {
    if (auto* tabla = dynamic_cast<sec5::FormaEmiTrans*>(&f)) tabla->optTipoEmiTra[size_t(opcion)]->SetValue(true);
  };
}

// Clicks the tree node of that key, as a user picks a company of the waste-management table.
std::function<void(ui::Forma&)> Clic_Nodo(const char* llave) {
  return [llave](ui::Forma& f) {
    if (auto* tabla = dynamic_cast<empresas43::frmSec4_3_Fix*>(&f))
      emit tabla->tvwPrueba->NodeClick(tabla->tvwPrueba->BuscaClave(QLatin1String(llave)));
  };
}

// Opens table 4.2.1 and chooses its first waste, from which the waste's transfers window opens.
ui::Forma* Abre_Residuo_421() {
  ui::Forma* tabla = core::Abre_Forma(QStringLiteral("frmSec4_1A"));
  QApplication::processEvents();
  auto& g = core::G();
  g.gsSeleccion[0] = QStringLiteral("1");
  g.gsSeleccion[1] = QStringLiteral("frmSec4_1A");
  g.gsSeleccion[2] = QStringLiteral("3");
  return tabla;
}

// Rows 1..?2 of a report ?1.
#define ZQV_RENGLONES "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "

// As many diagram processes as rows, numbered after the report's 20, for the tables that hold one
// row per process.
const char* const kProcesos = ZQV_RENGLONES
    "INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, depro_mapr, "
    "depro_comb, depro_aire) SELECT ?1, 1, 20 + i, CAST(20 + i AS TEXT), 'Proceso ' || (20 + i), 'SI', 'SI', "
    "'SI' FROM n";

std::vector<Forma> Formas() {
  return {
      {"1.2", "frmSec1_2", nullptr, 7,
       "SELECT COUNT(*) FROM MATPRI WHERE mapri_clve_sis = ? AND mapri_tipo = 'PT'"},
      {"1.3", "frmSec1_3", nullptr, 6, "SELECT COUNT(*) FROM PRODUCTO WHERE prod_clve_sis = ?"},
      {"1.4.1", "frmsec1_4",
       ZQV_RENGLONES "INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum, coen_cant, "
                     "coen_unid, coen_otro_cf) "
                     "SELECT ?1, i, 'PP', 'CA', i, '3', 'Horno ' || i FROM n",
       2, "SELECT COUNT(*) FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = 'PP'"},
      {"1.4.2", "frmsec1_42",
       ZQV_RENGLONES
       "INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum, coen_cant, coen_unid) "
       "SELECT ?1, i, 'SE', 'SE', i, '5' FROM n",
       1, "SELECT COUNT(*) FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = 'SE'"},
      {"3.1", "frmSec3_1", nullptr, 4, "SELECT COUNT(*) FROM CONAGUA WHERE cagu_clve_sis = ?"},
      // Transfers to the sewer, each from a production origin.
      {"3.2.1",
       "frmsec3_21",
       ZQV_RENGLONES
       "INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_dest, dagr_cant, dagr_unid, dagr_volu) "
       "SELECT ?1, i, 'T', 'AL', i, '8', 77 FROM n",
       8,
       "SELECT COUNT(*) FROM DESAGRE WHERE dagr_clve_sis = ?",
       {ZQV_RENGLONES "INSERT INTO TIPODESC (tide_clve_sis, tide_des_dagr, tide_dagr_tipo, tide_clve) "
                      "SELECT ?1, i, 'T', 'PR' FROM n"},
       Clic_Imagen("imgTipo")},
      // Other parameters of the first discharge (the same row table 3.2.1 stores as its first).
      {"3.2.2",
       "frmSec3_22_temp",
       ZQV_RENGLONES "INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa, opag_conc) SELECT ?1, 1, "
                     "'Parametro ' || i, "
                     "i FROM n",
       3,
       "SELECT COUNT(*) FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_des = 1",
       {"INSERT OR IGNORE INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_dest, dagr_cant, dagr_unid, "
        "dagr_volu) VALUES (?1, 1, 'T', 'AL', 1, '8', 77)",
        "UPDATE CTTRACED SET ctcd_volu_tota = 1000 WHERE ctcd_clve_sis = ?1"}},
      {"4.1.1", "frmResSolid5",
       ZQV_RENGLONES
       "INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
       "gmrs_unid, gmrs_alma, gmrs_tmax) SELECT ?1, i, 'Area ' || i, 'RSU', 'RES-01', i, '3', 'CT', 30 FROM "
       "n",
       6, "SELECT COUNT(*) FROM GEMARESOLUR WHERE gmrs_clve_sis = ?"},
      {"4.2.1", "frmSec4_1A", nullptr, 14, "SELECT COUNT(*) FROM GEMAREPE WHERE gmrp_clve_sis = ?"},
      // Transfers of the first waste of table 4.2.1, each with the quantity of one year.
      {"4.2.1",
       "frmSec4_1B",
       ZQV_RENGLONES
       "INSERT INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve, trrp_naut_tran, trrp_nom_tran, "
       "trrp_nom_trat, trrp_naut_trat, trrp_domi, trrp_pais) SELECT ?1, 1, i, 'AUT-' || i, 'Transportista ' "
       "|| "
       "i, 'Planta ' || i, 'TRAT-' || i, 'Calle ' || i, 'México' FROM n",
       5,
       "SELECT COUNT(*) FROM TRANREPE WHERE trrp_clve_sis = ? AND trrp_clve_gmrp = 1",
       {ZQV_RENGLONES
        "INSERT INTO ANIOGEN (agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, agen_anio, agen_cant, "
        "agen_unid) SELECT ?1, 1, i, 2025, i, '2' FROM n"},
       {},
       Abre_Residuo_421},
      {"4.1.2",
       "frmResSolid6",
       ZQV_RENGLONES
       "INSERT INTO MANRESOLUR (manrs_clve_sis, manrs_moma, manrs_clve, manrs_nom, manrs_calle, "
       "manrs_numext, "
       "manrs_tire, manrs_resi, manrs_cant, manrs_unid) SELECT ?1, 'RET', i, 'Empresa ' || i, 'Calle ' || i, "
       "'1', 'RSU', 'RES-01', i, '3' FROM n",
       7,
       "SELECT COUNT(*) FROM MANRESOLUR WHERE manrs_clve_sis = ?",
       {"INSERT INTO EMPMANRESOLUR (emprs_clve_sis, emprs_moma, emprs_naut) VALUES (?, 'RET', 'AUT-1')"}},
      // One equipment per process of its own, past the report's 20 processes.
      {"2.1.1",
       "frmSec2_11",
       ZQV_RENGLONES
       "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, prco_temis, prco_db_estatus) "
       "SELECT ?1, 20 + i, '162', 100, 'C', 1 FROM n",
       sec2::kColCapacidad211,
       "SELECT COUNT(*) FROM PROCOM WHERE prco_clve_sis = ?",
       {kProcesos}},
      // One stack per process, discharging that process's own generation point.
      {"2.1.2",
       "frmSec2_12",
       ZQV_RENGLONES
       "INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem, duce_ndch, duce_altu, duce_altu_pert, duce_dint, "
       "duce_vfg, duce_pdg, duce_gavo, duce_tms, duce_db_estatus) SELECT ?1, 20 + i, 'Chimenea ' || i, 12, "
       "10, "
       "1, '5', 1, '14', '120', 0 FROM n",
       sec2::kColDiametro212,
       "SELECT COUNT(*) FROM DUCTEMI WHERE duce_clve_sis = ?",
       {kProcesos,
        ZQV_RENGLONES "INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) SELECT ?1, 20 + i, "
                      "20 + i FROM n"}},
      // One monitored parameter per process (norm 3, parameter 8), with its control system.
      {"2.2",
       "frmSec2_2",
       ZQV_RENGLONES
       "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_vmp_cant, "
       "copn_vmp_unid, copn_cant_mon1, copn_cant_prom, copn_unid_prom) SELECT ?1, 20 + i, 3, 8, 100, '3', "
       "1.5, "
       "2, '3' FROM n",
       sec2::kColPromedio,
       "SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = ?",
       {kProcesos, ZQV_RENGLONES "INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi, "
                                 "sieq_norm) SELECT ?1, 20 + i, 8, 'NA', 3 FROM n"}},
      // The first pollutant the table shows (SO2), emitted at one point per process.
      {"2.3",
       "frmSec2_3temp",
       ZQV_RENGLONES
       "INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid, eatm_mest) "
       "SELECT ?1, 'BA', 20 + i, i, '3', 'FE' FROM n",
       2,
       "SELECT COUNT(*) FROM EMIATM WHERE eatm_clve_sis = ? AND eatm_tcon_cas = 'BA'",
       {kProcesos}},
      // Roofed hazardous-waste warehouses, with the characteristics the program gives a new one.
      {"4.2.2", "frmSec4_3",
       ZQV_RENGLONES "INSERT INTO CARALMAC (caal_clve_sis, caal_nalm, caal_tial, caal_cval, caal_cvav, "
                     "caal_cvai) SELECT ?1, i, "
                     "'BJ', 'LA', 'VN', 'IN' FROM n",
       4, "SELECT COUNT(*) FROM CARALMAC WHERE caal_clve_sis = ?"},
      // Wastes of one client company, each an "other" waste of its own name.
      {"4.3",
       "frmSec4_3_Fix",
       ZQV_RENGLONES
       "INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve, marp_clve_res, marp_otro_res, marp_c, "
       "marp_cant, marp_unid) SELECT ?1, 1, i, 'O4', 'Residuo ' || i, 'X', i, '2' FROM n",
       11,
       "SELECT COUNT(*) FROM MANREPE WHERE marp_clve_sis = ? AND marp_clve_emp = 1",
       {"INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES (?1, 1, 'NRA0000000002')"},
       Clic_Nodo("Estable:1")},
      // Waste collected and transported (the modality the table opens on), one generator each.
      {"4.3",
       "frmTabla4_3",
       ZQV_RENGLONES "INSERT INTO MANRP (manr_clve_sis, manr_empr_moma, manr_clve, manr_nrg, manr_id_rp, "
                     "manr_c, manr_cant, "
                     "manr_unid) SELECT ?1, 'RET', i, 'NRG-' || i, 'A1', 'X', i, '2' FROM n",
       16,
       "SELECT COUNT(*) FROM MANRP WHERE manr_clve_sis = ? AND manr_empr_moma = 'RET'",
       {"INSERT INTO EMPMANRP (empr_clve_sis, empr_moma, empr_naut) VALUES (?1, 'RET', 'AUT-1')"}},
      // Contaminated soil treated on site, one site per registration.
      {"4.5", "frmTabla4_5",
       ZQV_RENGLONES "INSERT INTO TRATSUELO (trat_clve_sis, trat_clve, trat_nrg, trat_edo, trat_mun, "
                     "trat_motr, trat_clve_sue, "
                     "trat_b, trat_tcant, trat_tunid) SELECT ?1, i, 'NRG-' || i, '01', '01001', 'ES', 'S1', "
                     "'B1', i, '3' FROM n",
       13, "SELECT COUNT(*) FROM TRATSUELO WHERE trat_clve_sis = ?"},
      {"5.1", "frmSec5_1", nullptr, sec5::kColCantidad,
       "SELECT COUNT(*) FROM INSUZOLP WHERE insu_clve_sis = ? AND insu_tima = 'UD'"},
      // Emissions to air, each of its own material.
      {"5.2",
       "frmSec5_2",
       ZQV_RENGLONES "INSERT INTO EMITRANS (emtr_clve_sis, emtr_clve, emtr_tipo, emtr_tipoET, emtr_noma, "
                     "emtr_cas, emtr_area, "
                     "emtr_cant, emtr_unid, emtr_mest) SELECT ?1, i, 'A', 'E', 'Horno ' || i, '100-42-5', "
                     "'A1', i, '31', 'MD' "
                     "FROM n",
       sec5::kCol52Cantidad,
       "SELECT COUNT(*) FROM EMITRANS WHERE emtr_clve_sis = ? AND emtr_tipo = 'A' AND emtr_tipoET = 'E'",
       {},
       Elige_Destino(0)},
      // Accidental releases to soil, each of its own material.
      {"5.3",
       "frmSec5_3",
       ZQV_RENGLONES
       "INSERT INTO ECACCI (eacc_clve_sis, eacc_clve, eacc_tipo, eacc_noma, eacc_cas, eacc_emic, eacc_emiu, "
       "eacc_mest, eacc_otro_om, eacc_no_even, eacc_even, eacc_caus_even) SELECT ?1, i, 'C', 'Derrame ' || "
       "i, "
       "'100-42-5', i, '3', 'OM', 'balance', 1, 'FU', 'FE' FROM n",
       sec5::kCol53Cantidad,
       "SELECT COUNT(*) FROM ECACCI WHERE eacc_clve_sis = ? AND eacc_tipo = 'C'",
       {},
       Elige_Destino(2)},
      // Prevention of the materials table 5.1 holds, one substance each.
      {"5.4.1",
       "frmSec5_41",
       ZQV_RENGLONES "INSERT INTO ACPRCTCN (apcc_clve_sis, apcc_clve, apcc_noin, apcc_efis, apcc_acti, "
                     "apcc_area) SELECT ?1, "
                     "i, 'Material ' || i, 'S', 'A', 'B' FROM n",
       sec5::kCol541Area,
       "SELECT COUNT(*) FROM ACPRCTCN WHERE apcc_clve_sis = ?",
       {ZQV_RENGLONES
        "INSERT INTO PREVSUST (prev_clve_sis, prev_clve_apcc, prev_cas) SELECT ?1, i, '100-42-5' "
        "FROM n"}},
      // Reuse (the handling type the table opens on) of as many materials, one substance each.
      {"5.4.2",
       "frmSec5_42",
       ZQV_RENGLONES
       "INSERT INTO DIFINSUS (difi_clve_sis, difi_clve_disu, difi_tipo_disu, difi_cas, difi_cant, difi_unid) "
       "SELECT ?1, i, 'RE', '100-42-5', i, '3' FROM n",
       sec5::kCol542Cantidad,
       "SELECT COUNT(*) FROM DIFINSUS WHERE difi_clve_sis = ? AND difi_tipo_disu = 'RE'",
       {ZQV_RENGLONES
        "INSERT INTO DISPSUST (disu_clve_sis, disu_clve, disu_tipo, disu_noin) SELECT ?1, i, 'RE', "
        "'Material ' || i FROM n"}},
      // Hazardous waste received from as many generators.
      {"5.5", "frmSec5_5",
       ZQV_RENGLONES
       "INSERT INTO TRADISUS (tdis_clve_sis, tdis_clve, tdis_cont, tdis_naut, tdis_nure, tdis_raso, "
       "tdis_cas, "
       "tdis_cant, tdis_unid) SELECT ?1, i, 'R', 'AUT-' || i, 'REG-' || i, 'Generador ' || i, '100-42-5', i, "
       "'2' FROM n",
       sec5::kCol55Cantidad, "SELECT COUNT(*) FROM TRADISUS WHERE tdis_clve_sis = ? AND tdis_cont = 'R'"},
      {"6.1", "frmRuidVib1",
       ZQV_RENGLONES
       "INSERT INTO GENEMRUVIBR (gnrv_clve_sis, gnrv_clve, gnrv_nomb, gnrv_ruvi, gnrv_tipo, gnrv_hora, "
       "gnrv_cont, gnrv_zona) SELECT ?1, i, 'Fuente ' || i, 'R', 'C', '8', 'CO', 'IN' FROM n",
       5, "SELECT COUNT(*) FROM GENEMRUVIBR WHERE gnrv_clve_sis = ?"},
      {"RS1", "frmResSolid1",
       ZQV_RENGLONES
       "INSERT INTO GEMATRARUM (gema_clve_sis, gema_clve, gema_area, gema_tire, gema_clas, gema_cant, "
       "gema_unid) SELECT ?1, i, 'Area ' || i, 'RSU', 'RO', i, '2' FROM n",
       6, "SELECT COUNT(*) FROM GEMATRARUM WHERE gema_clve_sis = ?"},
      {"RS3", "frmResSolid3",
       ZQV_RENGLONES
       "INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_tire, rere_clas, rere_resi, rere_auto, rere_cant, "
       "rere_unid) SELECT ?1, i, 'RSU', 'RO', 'RES-' || i, 'AUT-' || i, i, '2' FROM n",
       6, "SELECT COUNT(*) FROM RERESO WHERE rere_clve_sis = ?"},
  };
}

// The form's own save: its Guardar button, the first command of table 4.2.1's tool strip, or the
// waste grid's save of the table by company.
void Guarda(ui::Forma& f) {
  if (auto* tabla = qobject_cast<sec4::frmSec4_1A*>(&f)) {
    tabla->cmdComando_Click(0);
    return;
  }
  if (auto* transferencias = qobject_cast<sec4::frmSec4_1B*>(&f)) {
    transferencias->cmdComando_Click(0);
    return;
  }
  if (auto* tabla = qobject_cast<empresas43::frmSec4_3_Fix*>(&f)) {
    tabla->cmdComando1[1]->Click();
    return;
  }
  auto* boton = f.findChild<ui::CommandButton*>(QStringLiteral("cmdGuardar"));
  if (boton) boton->Click();
}

const char* const kOperaciones[] = {"abrir", "guardar sin cambios", "guardar con un cambio"};

// Where a run's time goes outside the judged operations: processor and wall seconds of each of
// the harness's own steps, so that a slow run shows what it spent them on.
struct Costo {
  double cpu = 0;
  double reloj = 0;
};
std::map<QString, Costo>& Costos() {
  static std::map<QString, Costo> costos;
  return costos;
}
// Runs paso and adds what it took to the harness's step of that name.
template <class Paso>
auto Costea(const QString& que, Paso&& paso) {
  QElapsedTimer reloj;
  reloj.start();
  const double cpu = Cpu();
  struct Suma {
    const QString& que;
    QElapsedTimer& reloj;
    double cpu;
    ~Suma() {
      Costo& c = Costos()[que];
      c.cpu += Cpu() - cpu;
      c.reloj += double(reloj.nsecsElapsed()) / 1e9;
    }
  } suma{que, reloj, cpu};
  return paso();
}

// One measure of a form: the seconds waited and the processor seconds of each operation, and
// the bytes the open form holds.
struct Medida {
  std::vector<double> tiempos;
  std::vector<double> cpu;
  double memoria = 0;

  void Mejor(const Medida& otra) {
    if (tiempos.empty()) {
      *this = otra;
      return;
    }
    for (size_t k = 0; k < otra.tiempos.size() && k < tiempos.size(); ++k) {
      tiempos[k] = std::min(tiempos[k], otra.tiempos[k]);
      cpu[k] = std::min(cpu[k], otra.cpu[k]);
    }
    memoria = std::min(memoria, otra.memoria);
  }
};

// Each operation on one form; the error says what went wrong (a save that lost rows).
Medida Mide(const Forma& forma, int filas, QString* error) {
  const QString nombre = QString::fromLatin1(forma.nombre);
  QElapsedTimer reloj;
  Medida m;
  std::vector<double>& tiempos = m.tiempos;
  double cpu = 0;
  QPointer<ui::Forma> origen = forma.abreOrigen ? forma.abreOrigen() : nullptr;
  QApplication::processEvents();
  const double memoriaAntes = Memoria();
  reloj.start();
  cpu = Cpu();
  QPointer<ui::Forma> f = core::Abre_Forma(nombre);
  if (f && forma.alAbrir) forma.alAbrir(*f);
  QApplication::processEvents();
  tiempos.push_back(reloj.nsecsElapsed() / 1e9);
  m.cpu.push_back(Cpu() - cpu);
  m.memoria = Memoria() - memoriaAntes;
  ui::FlexGrid* grid = f ? f->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid")) : nullptr;
  auto cierra = [&] {
    Costea(QStringLiteral("cerrar las formas"), [&] {
      if (f) f->Unload();
      if (origen) origen->Unload();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
  };
  if (!grid) {
    *error = QStringLiteral("%1 no se abrió con su grid").arg(nombre);
    cierra();
    return m;
  }

  reloj.restart();
  cpu = Cpu();
  Guarda(*f);
  QApplication::processEvents();
  tiempos.push_back(reloj.nsecsElapsed() / 1e9);
  m.cpu.push_back(Cpu() - cpu);

  // A quantity of a row in the middle, which every table stores.
  if (grid->Rows() - grid->FixedRows() < filas)
    *error = QStringLiteral("%1 muestra %2 renglones de %3").arg(nombre).arg(grid->Rows() - grid->FixedRows()).arg(filas);
  int fila = grid->FixedRows() + (grid->Rows() - grid->FixedRows()) / 2;
  // A hidden row separates blocks of rows and holds no data.
  while (fila + 1 < grid->Rows() && grid->RowHeight(fila) == 0) ++fila;
  // A value no generated row holds, so that no table refuses it as a repeated row.
  grid->SetTextMatrix(fila, forma.columnaEditada, QStringLiteral("987654"));
  const qint64 antes = Cambios();
  reloj.restart();
  cpu = Cpu();
  Guarda(*f);
  QApplication::processEvents();
  tiempos.push_back(reloj.nsecsElapsed() / 1e9);
  m.cpu.push_back(Cpu() - cpu);
  // A save that its checks stopped writes nothing, and its time says nothing of the save.
  if (error->isEmpty() && Cambios() == antes)
    *error = QStringLiteral("%1 no guardó el cambio").arg(nombre);

  const int guardadas = Cuenta(QString::fromLatin1(forma.cuenta));
  if (error->isEmpty() && guardadas != filas)
    *error = QStringLiteral("%1: %2 renglones guardados de %3").arg(nombre).arg(guardadas).arg(filas);
  cierra();
  return m;
}

// The anchor a form's open is weighed against: a plain QTableWidget filled with `filas` rows of
// 20 texts, its processor seconds and the bytes it holds, the best of `rondas`.
Medida Ancla(int filas, int rondas) {
  Medida mejor;
  for (int r = 0; r < rondas; ++r) {
    Medida m;
    QApplication::processEvents();
    const double memoria = Memoria();
    const double cpu = Cpu();
    {
      auto tabla = std::make_unique<QTableWidget>();
      tabla->resize(1000, 600);
      tabla->show();
      tabla->setUpdatesEnabled(false);
      tabla->setColumnCount(kColumnasAncla);
      tabla->setRowCount(filas);
      for (int i = 0; i < filas; ++i)
        for (int c = 0; c < kColumnasAncla; ++c)
          tabla->setItem(i, c, new QTableWidgetItem(QStringLiteral("Texto %1-%2").arg(i).arg(c)));
      tabla->setUpdatesEnabled(true);
      QApplication::processEvents();
      m.cpu.push_back(Cpu() - cpu);
      m.tiempos.push_back(m.cpu.back());
      m.memoria = Memoria() - memoria;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mejor.Mejor(m);
  }
  return mejor;
}

// The program's own windows, which end or restart it as they close: no table among them.
const QSet<QString> kSinTabla = {QStringLiteral("frmPrincipal"), QStringLiteral("frmReloj")};
// Grids not measured, each with its reason: most show no stored rows of a report of their own.
const std::map<QString, const char*> kSinRenglonesGuardados = {
    {QStringLiteral("frmChkCrit"), "the criteria a verification computes"},
    {QStringLiteral("frmExportar"), "a preview of the file being exported"},
    {QStringLiteral("frmImportar4_3"), "a preview of the file being imported"},
    {QStringLiteral("frmImportarExcel"), "a preview of the workbook being imported"},
    {QStringLiteral("frmCheckList"), "a check list of the sections, computed from the other tables"},
    {QStringLiteral("frmTablaResumen"), "a read-only summary of the diagram's processes"},
    {QStringLiteral("frmSec1_1"), "the diagram editor, whose grid lists the processes drawn"},
    {QStringLiteral("frmResSolid2"), "the record of one waste, opened from table 4.1.1"},
    {QStringLiteral("frmSec5_6"), "one row per substance of the catalogue, which holds 200"},
};

// The registered forms that hold a grid, opened as the program opens them on the current report.
QStringList Formas_Con_Grid() {
  QStringList conGrid;
  for (const QString& nombre : core::Formas_Registradas()) {
    // The frame's own windows (the menu) stay open through the run.
    if (kSinTabla.contains(nombre) || ui::Forms::Busca(nombre)) continue;
    QPointer<ui::Forma> f = core::Abre_Forma(nombre);
    QApplication::processEvents();
    if (!f) continue;
    if (!f->findChildren<ui::FlexGrid*>().isEmpty()) conGrid << nombre;
    if (f) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return conGrid;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer relojRun;
  relojRun.start();
  const double cpuRun = Cpu();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<int> tamanos = {2000, kFilasObjetivo, 32000};
  int rondas = 3;
  QStringList tablas;
  QString copia;
  const bool bien = banco::Lee_Opciones(
      app.arguments(), {{QStringLiteral("--filas"), [&](const QString& v) { tamanos = banco::Lee_Tamanos(v); }},
                        {QStringLiteral("--rondas"), [&](const QString& v) { rondas = std::max(1, v.toInt()); }},
                        {QStringLiteral("--tablas"), [&](const QString& v) { tablas = v.split(QLatin1Char(',')); }},
                        {QStringLiteral("--out"), [&](const QString& v) { copia = v; }}});
  if (!banco::Acepta_Tamanos(bien, &tamanos, true, "--filas",
                             "bench_forms [--filas 2000,8000,32000] [--rondas R] [--tablas 1.2,4.2.1] [--out ARCHIVO]"))
    return 2;

  ServicioBanco servicio;
  ui::InstalaServicioUI instalado(&servicio);
  app::Registra_Formas_Programa();
  const std::vector<Forma> todas = Formas();
  std::vector<Forma> formas;
  for (const Forma& forma : todas)
    if (tablas.isEmpty() || tablas.contains(QString::fromLatin1(forma.tabla)))
      formas.push_back(forma);
  // A report of `filas` rows in every table, stored once in a folder of its own; each form is
  // measured on a fresh copy of it, so that it meets the report as stored and not as the saves of
  // the forms measured before left the file (their rewritten tables lie scattered over it).
  struct Reporte_Lleno {
    QTemporaryDir carpeta;
    int filas = 0;
    QString Base() const { return carpeta.path() + QStringLiteral("/Dbzolp.accdb"); }
    QString Plantilla() const { return carpeta.path() + QStringLiteral("/Plantilla.accdb"); }
  };
  // The shipped database is built once; each report starts from a copy of it.
  QTemporaryDir carpetaVacia;
  const QString vacia = carpetaVacia.path() + QStringLiteral("/Vacia.accdb");
  bool conVacia = false;
  const auto prepara = [&](int filas, Reporte_Lleno& r, QString* error) {
    return Costea(QStringLiteral("construir los reportes"), [&] {
      r.filas = filas;
      if (!conVacia && !datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), vacia, error)) return false;
      conVacia = true;
      if (!QFile::copy(vacia, r.Plantilla())) {
        *error = QStringLiteral("no se pudo copiar la base a %1").arg(r.Plantilla());
        return false;
      }
      sys::Establece_Carpeta_Aplicacion(r.carpeta.path());
      core::Reinicia_Globales();
      core::G().gdbBase = db::Workspace::Default().OpenDatabase(r.Plantilla());
      core::Carga_Colores_Celdas();
      Reporte();
      Llena(filas);
      // Rows that several tables hang on are stored once.
      std::set<const char*> previos;
      for (const Forma& forma : todas)
        if (forma.inserta) {
          for (const char* previo : forma.previos)
            if (previos.insert(previo).second) Ejecuta_Filas(previo, filas);
          Ejecuta_Filas(forma.inserta, filas);
        }
      core::G().gdbBase.Close();
      return true;
    });
  };
  // One measure of a form on a fresh copy of the report.
  const auto mide = [&](const Forma& forma, const Reporte_Lleno& r, QString* error) {
    const bool abierta = Costea(QStringLiteral("copiar y abrir el reporte"), [&] {
      sys::Establece_Carpeta_Aplicacion(r.carpeta.path());
      QFile::remove(r.Base());
      if (!QFile::copy(r.Plantilla(), r.Base())) {
        *error = QStringLiteral("no se pudo copiar el reporte de %1 renglones").arg(r.filas);
        return false;
      }
      core::G().gdbBase = db::Workspace::Default().OpenDatabase(r.Base());
      return true;
    });
    if (!abierta) return Medida();
    Medida t = Mide(forma, r.filas, error);
    Costea(QStringLiteral("copiar y abrir el reporte"), [&] { core::G().gdbBase.Close(); });
    return t;
  };
  QString error;

  // A first small report, not measured, warms the caches and the windowing up, so that the first
  // form measured pays for nothing the others do not. On it every registered form with a grid of
  // stored rows is checked to be measured; one that is not yet is named, and fails the run, so a
  // new table cannot pass unseen.
  QStringList sinMedir;
  {
    Reporte_Lleno calentamiento;
    if (!prepara(10, calentamiento, &error)) {
      std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
      return 1;
    }
    // The forms open as the user opens them: windows of the shown main frame, beside its menu,
    // each painted as it fills and shows.
    if (!Costea(QStringLiteral("copiar y abrir el reporte"), [&] {
          sys::Establece_Carpeta_Aplicacion(calentamiento.carpeta.path());
          QFile::remove(calentamiento.Base());
          if (!QFile::copy(calentamiento.Plantilla(), calentamiento.Base())) return false;
          core::G().gdbBase = db::Workspace::Default().OpenDatabase(calentamiento.Base());
          return true;
        })) {
      std::fprintf(stderr, "No se pudo copiar el reporte de prueba\n");
      return 1;
    }
    auto* marco = new core::mdiZQV();
    marco->SetLiberarAlDescargar(true);
    marco->Show();
    core::Abre_Forma(QStringLiteral("frmMenu2"));
    QApplication::processEvents();
    core::G().gdbBase.Close();
    if (!ui::MarcoMDI::Actual() || !ui::MarcoMDI::Actual()->isVisible()) {
      std::fprintf(stderr, "El marco principal no se mostró\n");
      return 1;
    }
    for (const Forma& forma : formas) {
      mide(forma, calentamiento, &error);
      if (!error.isEmpty()) {
        std::fprintf(stderr, "Falla: %s\n", qPrintable(error));
        return 1;
      }
    }
    if (tablas.isEmpty()) {
      Costea(QStringLiteral("revisar las formas registradas"), [&] {
        core::G().gdbBase = db::Workspace::Default().OpenDatabase(calentamiento.Base());
        for (const QString& nombre : Formas_Con_Grid()) {
          const bool medida = std::any_of(formas.begin(), formas.end(), [&](const Forma& forma) {
            return nombre.compare(QLatin1String(forma.nombre), Qt::CaseInsensitive) == 0;
          });
          if (!medida && !kSinRenglonesGuardados.count(nombre)) sinMedir << nombre;
        }
        core::G().gdbBase.Close();
      });
    }
  }

  std::vector<std::unique_ptr<Reporte_Lleno>> reportes;
  for (int filas : tamanos) {
    std::fprintf(stderr, "%d renglones por tabla...\n", filas);
    reportes.push_back(std::make_unique<Reporte_Lleno>());
    if (!prepara(filas, *reportes.back(), &error)) {
      std::fprintf(stderr, "No se pudo construir la base: %s\n", qPrintable(error));
      return 1;
    }
  }
  // The largest report kept for a run of the program itself (its database in an application
  // folder), so that a form's open can be tried as the user meets it.
  if (!copia.isEmpty()) {
    QFile::remove(copia);
    if (!QFile::copy(reportes.back()->Plantilla(), copia)) {
      std::fprintf(stderr, "No se pudo copiar el reporte a %s\n", qPrintable(copia));
      return 1;
    }
  }
  // Each round measures the forms asked at every size, and a form's figure is its best round: the
  // rounds of one form lie a whole pass apart, so that a moment in which the machine is busy does
  // not weigh on all of them. medidas[tamaño][forma]. Right before a form's operations at the
  // goals' size the anchor takes a round of its own, so that the form's goals are scaled by what
  // the machine gave at the moments the form was measured: anclas[forma].
  std::vector<std::vector<Medida>> medidas(reportes.size(), std::vector<Medida>(formas.size()));
  const bool conObjetivo = std::find(tamanos.begin(), tamanos.end(), kFilasObjetivo) != tamanos.end();
  std::vector<Medida> anclas(formas.size());
  // The best of the passes that measured every size.
  std::vector<std::vector<Medida>> completas = medidas;
  Costo juzgadas;
  // Processor time that other work shares only grows, so a busy moment can only raise a figure:
  // at a size whose logarithm lies above the mean of the sizes' it steepens the fitted exponent
  // (and raises a goal), which the confirming rounds below then measure again, and only at a size
  // below the mean can it flatter the exponent. Those sizes, which are also the cheapest, take
  // every round of the first pass; the others take its first round alone. A form past a bound
  // after it takes the confirming rounds at every size.
  double mediaLog = 0;
  for (int n : tamanos) mediaLog += std::log(double(n)) / double(tamanos.size());
  const auto halaga = [&](size_t t) { return std::log(double(tamanos[t])) < mediaLog - 1e-9; };
  const auto ancla = [&](size_t f) {
    anclas[f].Mejor(Costea(QStringLiteral("ancla"), [] { return Ancla(kFilasObjetivo, 1); }));
  };
  const auto pasada = [&](const std::vector<size_t>& cuales, bool todosLosTamanos) {
    for (size_t t = 0; t < reportes.size(); ++t)
      for (size_t f : cuales) {
        if (!todosLosTamanos && !halaga(t)) continue;
        const bool objetivo = conObjetivo && tamanos[t] == kFilasObjetivo;
        // Right before the form's operations at the goals' size and right after them.
        if (objetivo) ancla(f);
        const Medida medido = mide(formas[f], *reportes[t], &error);
        if (!error.isEmpty()) {
          std::fprintf(stderr, "Falla: %s\n", qPrintable(error));
          return false;
        }
        if (objetivo) ancla(f);
        if (todosLosTamanos) completas[t][f].Mejor(medido);
        for (size_t o = 0; o < medido.cpu.size(); ++o) {
          juzgadas.cpu += medido.cpu[o];
          juzgadas.reloj += medido.tiempos[o];
        }
        medidas[t][f].Mejor(medido);
      }
    return true;
  };
  std::vector<size_t> todasLasFormas(formas.size());
  for (size_t f = 0; f < formas.size(); ++f) todasLasFormas[f] = f;
  for (int r = 0; r < rondas; ++r)
    if (!pasada(todasLasFormas, r == 0)) return 1;

  const size_t tObjetivo = size_t(std::find(tamanos.begin(), tamanos.end(), kFilasObjetivo) - tamanos.begin());
  const auto cpuDe = [&](size_t f, size_t o) {
    std::vector<double> cpu;
    for (size_t t = 0; t < tamanos.size(); ++t) cpu.push_back(medidas[t][f].cpu[o]);
    return cpu;
  };
  const auto juzgada = [&](size_t f, size_t o) { return medidas.back()[f].cpu[o] >= kMinimoJuzgado; };
  // The goals grow as much as the anchor measured beside the form took longer than on a quiet
  // machine, and never shrink.
  const auto escala = [&](size_t f) { return std::max(1.0, anclas[f].cpu[0] / kAnclaReferencia); };
  const auto pasaObjetivo = [&](size_t f) {
    QStringList pasadas;
    if (!conObjetivo) return pasadas;
    const Medida& m = medidas[tObjetivo][f];
    if (m.cpu[0] > kObjetivoAbrir * escala(f)) pasadas << QStringLiteral("abrir");
    if (m.cpu[1] > kObjetivoGuardar * escala(f)) pasadas << QStringLiteral("guardar");
    return pasadas;
  };
  const auto falla = [&](size_t f) {
    for (size_t o = 0; o < std::size(kOperaciones); ++o)
      if (juzgada(f, o) && banco::Crece_De_Mas(tamanos, cpuDe(f, o))) return true;
    return !pasaObjetivo(f).isEmpty();
  };

  // Before a form is judged past a bound, it is measured again at every size, each size a whole
  // pass apart, and the best over all rounds is judged: a form failed on one busy moment in its
  // best round at one size passes, work that really grows faster than the rows does not.
  const std::vector<std::vector<Medida>> primeras = medidas;
  const std::vector<Medida> primerasAnclas = anclas;
  std::vector<size_t> remedidas;
  for (size_t f = 0; f < formas.size(); ++f)
    if (falla(f)) remedidas.push_back(f);
  if (!remedidas.empty()) {
    std::fprintf(stderr, "%d formas pasan de un límite: se miden %d rondas más en cada tamaño...\n",
                 int(remedidas.size()), banco::kRondasConfirmacion);
    for (int r = 0; r < banco::kRondasConfirmacion; ++r)
      if (!pasada(remedidas, true)) return 1;
    // A form measured again is judged on the passes that measured every size, as many rounds at
    // each: the best of more rounds at the smallest size alone would steepen its exponent.
    for (size_t f : remedidas)
      for (size_t t = 0; t < tamanos.size(); ++t) medidas[t][f] = completas[t][f];
  }
  const auto esRemedida = [&](size_t f) { return std::find(remedidas.begin(), remedidas.end(), f) != remedidas.end(); };
  core::Reinicia_Globales();
  sys::Establece_Carpeta_Aplicacion(QString());

  const auto titulo = [&](size_t f) {
    return QStringLiteral("%1 %2").arg(QLatin1String(formas[f].tabla), QLatin1String(formas[f].nombre));
  };
  std::printf("%-22s %-22s", "forma", "operación");
  for (int t : tamanos) std::printf(" %10s", qPrintable(QString::number(t)));
  std::printf("  (procesador; mejor de %d rondas con", rondas);
  for (size_t t = 0; t < tamanos.size(); ++t)
    if (halaga(t)) std::printf(" %d", tamanos[t]);
  std::printf(" renglones, de una con los demás, salvo las remedidas)\n");
  bool excede = false;
  for (size_t f = 0; f < formas.size(); ++f)
    for (size_t o = 0; o < std::size(kOperaciones); ++o) {
      const std::vector<double> cpu = cpuDe(f, o);
      std::printf("%-22s %-22s", qPrintable(titulo(f)), kOperaciones[o]);
      for (double c : cpu) std::printf(" %9.3fs", c);
      if (!juzgada(f, o)) {
        std::printf("  sin juzgar: menos de %.0f ms\n", kMinimoJuzgado * 1000);
        continue;
      }
      std::printf("  exponente %.2f%s\n", banco::Exponente(tamanos, cpu),
                  esRemedida(f) ? qPrintable(QStringLiteral(" (remedida: mejor de %1 rondas en cada tamaño)").arg(1 + banco::kRondasConfirmacion))
                                : "");
    }
  // The judged lines go together after the table, one per operation; an operation measured again
  // tells, first, its exponent over the first rounds and over all of them.
  std::printf("\n");
  for (size_t f = 0; f < formas.size(); ++f)
    for (size_t o = 0; o < std::size(kOperaciones); ++o) {
      if (!juzgada(f, o)) continue;
      const QString que = QString::fromLatin1(formas[f].tabla) + u'/' + QLatin1String(formas[f].nombre);
      const QString operacion = QString::fromUtf8(kOperaciones[o]);
      const std::vector<double> cpu = cpuDe(f, o);
      if (esRemedida(f)) {
        std::vector<double> antes;
        for (size_t t = 0; t < tamanos.size(); ++t) antes.push_back(primeras[t][f].cpu[o]);
        if (banco::Crece_De_Mas(tamanos, antes))
          banco::Informa_Remedido(que, operacion, banco::Exponente(tamanos, antes), banco::Exponente(tamanos, cpu),
                                  banco::kRondasConfirmacion);
      }
      if (!banco::Juzga_Crecimiento(que, operacion, tamanos, cpu)) excede = true;
    }

  if (!conObjetivo) {
    std::printf("\nSin %d renglones entre los tamaños: los objetivos no se juzgan\n", kFilasObjetivo);
  } else {
    std::printf(
        "\nCon %d renglones: procesador al abrir (objetivo %.2f s) y al guardar sin cambios (objetivo "
        "%.2f s), memoria de la forma abierta (%.0f veces la del ancla, informativa)\n",
        kFilasObjetivo, kObjetivoAbrir, kObjetivoGuardar, kObjetivoMemoria);
    double menor = 1e9, mayor = 0;
    for (const Medida& a : anclas) {
      menor = std::min(menor, a.cpu[0]);
      mayor = std::max(mayor, a.cpu[0]);
    }
    std::printf(
        "Ancla: QTableWidget de %d renglones de %d textos, una ronda justo antes y otra justo después de cada medida de "
        "una forma con %d renglones; la mejor de las de cada forma escala sus objetivos (%.2f s en una máquina sin otro "
        "trabajo): de %.3f s a %.3f s entre las formas, %.1f MB\n",
        kFilasObjetivo, kColumnasAncla, kFilasObjetivo, kAnclaReferencia, menor, mayor, anclas[0].memoria / 1e6);
    std::printf("%-22s %10s %10s %10s %7s %8s %9s %9s\n", "forma", "abrir", "guardar", "memoria", "razón", "ancla",
                "obj.abrir", "obj.guard");
    bool pasa = false;
    for (size_t f = 0; f < formas.size(); ++f) {
      const Medida& m = medidas[tObjetivo][f];
      const double razonMemoria = anclas[f].memoria > 0 ? m.memoria / anclas[f].memoria : 0;
      QStringList pasadas = pasaObjetivo(f);
      pasa |= !pasadas.isEmpty();
      if (razonMemoria > kObjetivoMemoria) pasadas << QStringLiteral("memoria (informativa)");
      QString remedida;
      if (esRemedida(f)) {
        const Medida& p = primeras[tObjetivo][f];
        remedida = QStringLiteral("  remedida: antes %1 s, %2 s, ancla %3 s")
                       .arg(p.cpu[0], 0, 'f', 3)
                       .arg(p.cpu[1], 0, 'f', 3)
                       .arg(primerasAnclas[f].cpu[0], 0, 'f', 3);
      }
      std::printf("%-22s %9.3fs %9.3fs %7.1f MB %7.2f %7.3fs %8.2fs %8.2fs%s%s\n", qPrintable(titulo(f)), m.cpu[0],
                  m.cpu[1], m.memoria / 1e6, razonMemoria, anclas[f].cpu[0], kObjetivoAbrir * escala(f),
                  kObjetivoGuardar * escala(f),
                  pasadas.isEmpty() ? "" : qPrintable(QStringLiteral("  > objetivo: ") + pasadas.join(u',')),
                  qPrintable(remedida));
    }
    std::printf(pasa ? "Alguna forma pasa de su objetivo de tiempo\n"
                     : "Todas las formas dentro de sus objetivos de tiempo\n");
    excede |= pasa;
  }
  if (!sinMedir.isEmpty())
    std::printf("Formas con renglones guardados en un grid que el banco aún no mide (%d): %s\n",
                int(sinMedir.size()), qPrintable(sinMedir.join(QStringLiteral(", "))));

  // What the run spent, judged and not.
  const double cpuTotal = Cpu() - cpuRun, relojTotal = double(relojRun.nsecsElapsed()) / 1e9;
  std::printf("\nLa corrida: %.1f s de procesador, %.1f s de reloj; %d rondas%s\n", cpuTotal, relojTotal, rondas,
              remedidas.empty() ? ""
                                : qPrintable(QStringLiteral(" y %1 más de %2 formas")
                                                 .arg(banco::kRondasConfirmacion)
                                                 .arg(remedidas.size())));
  Costo resto{cpuTotal - juzgadas.cpu, relojTotal - juzgadas.reloj};
  const auto linea = [](const QString& que, const Costo& c) {
    std::printf("  %-36s %8.1f s de procesador, %8.1f s de reloj\n", qPrintable(que), c.cpu, c.reloj);
  };
  linea(QStringLiteral("operaciones juzgadas, todas las rondas"), juzgadas);
  for (const auto& [que, c] : Costos()) {
    linea(que, c);
    resto.cpu -= c.cpu;
    resto.reloj -= c.reloj;
  }
  linea(QStringLiteral("lo demás"), resto);
  return excede || !sinMedir.isEmpty() ? 1 : 0;
}
